/*
 * Checks the row of kind buttons: which are shown for a bowl, how they are spaced, which one is
 * highlighted, and how a selection reaches the tube and the coins. Highlighted reads the selection
 * back from the scene, so the tests judge what is visible and not a stored value. The remaining
 * tests cover the random first choice, the start of the task and the layout on wide screens.
 */
#include <set>
#include <string>
#include <vector>

#include "coinsort_fixture.hpp"

using namespace coinsorttest;
using puzzle::CoinSortUIController;
using puzzle::CollectibleType;
using T = puzzle::CollectibleType;

namespace {

std::vector<CollectibleType> Highlighted(CoinSortUIController& ui) {
    std::vector<CollectibleType> out;
    // The result follows the order of ALL_COLLECTIBLE_TYPES. A kind without a highlight object is
    // skipped, and a highlight under a hidden parent does not count.
    for (CollectibleType kind : puzzle::ALL_COLLECTIBLE_TYPES)
        if (platform::GameObject* h = ui.HighlightOf(kind); h && h->activeInHierarchy()) out.push_back(kind);
    return out;
}

struct ButtonsCase {
    int bowl;
    std::vector<CollectibleType> shown;
};

class CoinSortButtons : public CoinSortTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(CoinSortButtons, TheBowlsKindsHaveButtonsSideBySideAndOneOfThemIsSelected) {
    Build(GetParam().bowl);
    std::vector<CollectibleType> shown;
    std::vector<float> xs;
    for (CollectibleType kind : puzzle::ALL_COLLECTIBLE_TYPES)
        if (platform::Button* b = ui().ButtonOf(kind); b->gameObject().activeInHierarchy()) {
            shown.push_back(kind);
            xs.push_back(b->gameObject().GetComponent<platform::RectTransform>()->anchoredPosition().x);
        }
    // Compared as sets, since the cases list their kinds in a different order from the loop above.
    std::set<CollectibleType> expected(GetParam().shown.begin(), GetParam().shown.end());
    EXPECT_EQ(std::set<CollectibleType>(shown.begin(), shown.end()), expected);
    // Evenly spaced about the middle.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 250.0f);
    EXPECT_FLOAT_EQ(xs.front() + xs.back(), 0.0f);
    const std::vector<CollectibleType> selected = Highlighted(ui());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(expected.count(selected.front()));
}

INSTANTIATE_TEST_SUITE_P(Bowls, CoinSortButtons,
                         ::testing::Values(ButtonsCase{0, {T::Gold, T::Silver}}, ButtonsCase{1, {T::Gold, T::Silver, T::Yen}},
                                           ButtonsCase{2, {T::Silver, T::Gold, T::Euro, T::Yen}},
                                           ButtonsCase{3, {T::Euro, T::Yen, T::Gold}}));

TEST_F(CoinSortTest, TheRandomSelectionIsOneDrawAmongTheShownButtonsNeverARetry) {
    Build(1);  // three of the four buttons shown
    std::set<CollectibleType> picked;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        platform::Random::Seed(seed);
        ui().PressRandomButton();
        // This draw probes the state of the generator. Reseeding, drawing once from 0 to 3 by hand
        // and probing again gives the same number only if the press used up exactly one such draw;
        // a retry would shift the sequence.
        const int after = platform::Random::Range(0, 1 << 30);
        platform::Random::Seed(seed);
        platform::Random::Range(0, 3);
        EXPECT_EQ(after, platform::Random::Range(0, 1 << 30)) << "seed " << seed;
        const std::vector<CollectibleType> selected = Highlighted(ui());
        ASSERT_EQ(selected.size(), 1u);
        picked.insert(selected.front());
    }
    // Thirty seeds must reach each of the three shown kinds, and never the hidden Euro.
    EXPECT_EQ(picked, (std::set<CollectibleType>{T::Gold, T::Silver, T::Yen}));
}

TEST_F(CoinSortTest, TappingAKindButtonSelectsItsKindForTheTubeAndTheCoins) {
    Build(2);
    Start();
    std::vector<CollectibleType> heard;
    // Subscribed after the start, so only the tap can be heard; the exact list below also rules
    // out a second raise.
    platform::Subscription s = hub().VacuumTypeChanged.Add([&](CollectibleType k) { heard.push_back(k); });
    Tap(ButtonPoint("buttonEuro"));
    EXPECT_EQ(heard, std::vector<CollectibleType>{T::Euro});
    EXPECT_EQ(Highlighted(ui()), std::vector<CollectibleType>{T::Euro});
    for (puzzle::CollectibleObject* coin : Coins()) {
        // Coins already sorted are left out, as the layer rule checked here concerns loose ones.
        if (coin->IsSorted) continue;
        EXPECT_EQ(coin->gameObject().layer(), coin->type == T::Euro ? puzzle::CollectibleObject::UnlockedLayer()
                                                                       : puzzle::CollectibleObject::LockedLayer());
    }
}

TEST_F(CoinSortTest, StartingShowsTheHintAndSwitchesTouchesOn) {
    Build(0);
    // Switched off beforehand, so that input being on at the end must come from the start.
    input->DisableInput();
    EXPECT_TRUE(mainUi->hints.empty());
    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Sort The Coins"});
    EXPECT_TRUE(input->IsInputEnabled());
}

TEST_F(CoinSortTest, OnAWideScreenTheButtonsShrinkToThreeQuartersAndSitAtMinus520) {
    Build(0);
    auto* row = world.Find("kindButtons")->GetComponent<platform::RectTransform>();
    const platform::Vec2 before = row->anchoredPosition();
    // A ratio of 9/16, or 0.5625, counts as narrow and changes nothing; 0.75 counts as wide, and
    // there the row keeps its x.
    ui().ApplyScreenShape(9.0f / 16.0f);
    EXPECT_EQ(row->anchoredPosition(), before);
    EXPECT_EQ(row->transform().localScale(), platform::Vec3(1));
    ui().ApplyScreenShape(0.75f);
    EXPECT_EQ(row->transform().localScale(), platform::Vec3(0.75f));
    EXPECT_EQ(row->anchoredPosition(), platform::Vec2(before.x, -520));
}

}  // namespace
