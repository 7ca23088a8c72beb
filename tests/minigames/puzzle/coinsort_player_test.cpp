/*
 * Checks the automatic player of the Coin sort scene from both ends: what it reads and what it
 * does. One test compares the static readers of CoinSortPlayer with the live scene in the
 * four-slot bowl. The other lets a player made by MakeCoinSortPlayer work through each bowl with
 * scripted touches, while the hub's AllCoinsSorted event and the count of TaskCompleted tell how
 * far it has come. The scene must be built and started before the player takes its first step.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/coinsort_player.hpp"
#include "coinsort_fixture.hpp"

using namespace coinsorttest;
using puzzle::CoinSortLayout;
using puzzle::CoinSortPlayer;
using T = puzzle::CollectibleType;

namespace {

TEST_F(CoinSortTest, ThePlayerReadsTheSlotsCoinsButtonsAndPercentagesFromTheScreen) {
    Build(2);
    const std::vector<CoinSortPlayer::SlotView> slots = CoinSortPlayer::ReadSlots(world);
    ASSERT_EQ(slots.size(), 4u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].color, CoinSortLayout::SlotColor(bowl().slots[i]->type));
        EXPECT_FLOAT_EQ(slots[i].sweep, 90.0f);
    }
    const std::vector<CoinSortPlayer::CoinView> coins = CoinSortPlayer::ReadCoins(world);
    ASSERT_EQ(coins.size(), 204u);
    EXPECT_EQ(std::count_if(coins.begin(), coins.end(), [](const auto& c) { return c.color == CoinSortLayout::CoinColor(T::Euro); }), 51);
    const std::vector<CoinSortPlayer::ButtonView> buttons = CoinSortPlayer::ReadButtons(world);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](const auto& b) { return b.highlighted; }), 1);
    EXPECT_EQ(buttons[1].color, CoinSortLayout::CoinColor(T::Gold));
    EXPECT_NEAR(buttons[1].screen.x, ButtonPoint("buttonGold").x, 0.5f);
    std::vector<int> shown = CoinSortPlayer::ReadPercentages(world);
    EXPECT_EQ(shown.size(), 4u);
    // A label that is not a number is left out of the result, not read as zero, so four entries
    // become three.
    world.Find("percYen")->GetComponent<platform::Visual>()->SetLabel("n/a");
    EXPECT_EQ(CoinSortPlayer::ReadPercentages(world).size(), 3u);
}

// Each step of the difficulty curve with one of the bowls (two, three, four and three slots).
class CoinSortAutoplay : public CoinSortTest, public ::testing::WithParamInterface<int> {};

TEST_P(CoinSortAutoplay, APlayerSortsEveryCoinByTouchAlone) {
    platform::Random::Seed(4242);
    // The parameter picks both bowl and difficulty; the seed is set first so that the random draws
    // made while building repeat as well.
    Build(GetParam(), GetParam());
    Start();
    std::unique_ptr<core::TaskPlayer> player = puzzle::MakeCoinSortPlayer();
    std::vector<std::string> shares;  // as the last coin came home
    platform::Subscription s = hub().AllCoinsSorted.Add([&] {
        // Only the first raise is recorded, so a later one could not add shares twice.
        if (!shares.empty()) return;
        for (const char* name : {"percSilver", "percGold", "percEuro", "percYen"})
            if (PercentText(name) != "(none)") shares.push_back(PercentText(name));
    });
    const bool won = RunUntil(
        [&] {
            // The condition has a side effect: each time it is evaluated the player takes one
            // step, so the wait itself drives the game.
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        400);
    ASSERT_TRUE(won);
    EXPECT_EQ(shares, std::vector<std::string>(puzzle::CoinSortLayout::BowlKinds()[static_cast<std::size_t>(GetParam())].size(), "100%"));
    EXPECT_GT(static_cast<CoinSortPlayer&>(*player).dropsMade(), 1);
    // Three more seconds of play give a second completion the chance to show up.
    Seconds(3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DifficultySteps, CoinSortAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
