/*
 * Builds the coin sorting bowls, lets the simulated physics run and checks how coins are poured,
 * counted, locked, sent back and finally completed. Coins start in slots of another kind; one that
 * lies loose in its own slot is reported through the hub, which raises that kind's count and
 * percentage text, and leaving the slot lowers them again. The layer of a loose coin depends on
 * the selected kind, while sorted and returning coins stay locked. Some tests raise hub or trigger
 * events by hand to reach states that the physics would bring about only by chance.
 */
#include <map>
#include <string>
#include <vector>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/trigger_volume.hpp"
#include "platform/tween/tween.hpp"
#include "coinsort_fixture.hpp"

using namespace coinsorttest;
using puzzle::BowlController;
using puzzle::CollectibleObject;
using puzzle::CollectibleType;
using T = puzzle::CollectibleType;

namespace {

// ---- Filling --------------------------------------------------------------------------

struct FillCase {
    int bowl;
    std::vector<CollectibleType> slots;  // kinds in child order
    // Entry i is the kind poured into slot i, which is the kind of the slot before it, with the
    // first slot taking the last one's.
    std::vector<CollectibleType> kinds;  // the filling order
    // Coins of each kind. The cases all come to 204 coins: 2 x 102, 3 x 68 and 4 x 51.
    int perKind;
};

class CoinSortFill : public CoinSortTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CoinSortFill, EverySlotHoldsItsNeighboursCoinsAndNoneStartsHome) {
    const FillCase& c = GetParam();
    Build(c.bowl);
    ASSERT_EQ(bowl().slots.size(), c.slots.size());
    for (std::size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(bowl().slots[i]->type, c.slots[i]);
    EXPECT_EQ(bowl().CollectibleTypes, c.kinds);
    EXPECT_EQ(bowl().coinCountEachSlot(), c.perKind);
    EXPECT_FLOAT_EQ(bowl().slotAngle(), 360.0f / static_cast<float>(c.slots.size()));
    // The usable width is 80 % of the rim's diameter.
    EXPECT_FLOAT_EQ(bowl().bowlWidth(), 0.8f * 2 * puzzle::CoinSortLayout::RIM_RADIUS);

    // Slot i holds the coins of kind i of the filling order, none of them its own. Only a coin
    // poured so near the border that it reaches over into its own slot counts as home.
    std::map<const puzzle::BowlSlot*, std::map<CollectibleType, int>> held;
    for (CollectibleObject* coin : Coins()) {
        const platform::Vec3 p = coin->transform().position();
        const puzzle::BowlSlot* slot = SlotAt(p);
        // Stops here if a coin lies in no slot, because the slot is dereferenced just below.
        ASSERT_NE(slot, nullptr);
        ++held[slot][coin->type];
        EXPECT_NE(slot->type, coin->type);
        if (coin->IsSorted) {
            const platform::Vec3 f = slot->transform().forward();
            // Angle between the coin and the middle of the slot it lies in, in radians. DeltaAngle
            // takes the short way round, so headings on both sides of 180 degrees still compare
            // correctly.
            const float gap = std::fabs(platform::DeltaAngle(std::atan2(f.x, f.z) * platform::kRad2Deg,
                                                             std::atan2(p.x, p.z) * platform::kRad2Deg)) *
                              platform::kDeg2Rad;
            // Distance from the coin to the nearer border line of the slot. In a four-slot bowl a
            // coin 1 unit out and 40 degrees off the middle is sin(5 degrees) = 0.087 away,
            // already too far in to count as home.
            const float toBorder = std::hypot(p.x, p.z) * std::sin(bowl().slotAngle() / 2 * platform::kDeg2Rad - gap);
            // Half a coin block's diagonal, its skin and the volume's.
            EXPECT_LT(toBorder, 0.085f) << "a coin well inside its neighbour's slot counts as home";
        }
    }
    // The integer division drops any remainder, so every slot gets the same number of coins.
    EXPECT_EQ(static_cast<int>(Coins().size()), BowlController::TOTAL_COIN_AMOUNT / static_cast<int>(c.slots.size()) *
                                                     static_cast<int>(c.slots.size()));
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        // Comparing the whole map also fails if a single coin of another kind lies in the slot.
        const std::map<CollectibleType, int> expected{{c.kinds[i], c.perKind}};
        EXPECT_EQ(held[bowl().slots[i].Get()], expected) << "slot " << i;
        EXPECT_EQ(bowl().CoinCount(c.slots[i]), c.perKind);
        // A few coins may reach over the border, but fewer than a tenth: with 51 per kind, 51 / 10
        // = 5, so at most 4.
        EXPECT_LT(bowl().SortedCount(c.slots[i]), c.perKind / 10);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Slots (A, B, C) give the list (C, A, B): a slot gets the kind of the slot before it.
INSTANTIATE_TEST_SUITE_P(Bowls, CoinSortFill,
                         ::testing::Values(FillCase{0, {T::Gold, T::Silver}, {T::Silver, T::Gold}, 102},
                                           FillCase{1, {T::Gold, T::Silver, T::Yen}, {T::Yen, T::Gold, T::Silver}, 68},
                                           FillCase{2, {T::Silver, T::Gold, T::Euro, T::Yen},
                                                    {T::Yen, T::Silver, T::Gold, T::Euro}, 51},
                                           FillCase{3, {T::Euro, T::Yen, T::Gold}, {T::Gold, T::Euro, T::Yen}, 68}));

TEST_F(CoinSortTest, CoinsArePouredOverTheMiddleOfEachSlotAtItsVolumesHeight) {
    platform::Random::Seed(5);
    Build(2);
    const puzzle::BowlSlot& slot = *bowl().slots[1];
    // Many draws from one fixed seed test the limits of the random point while keeping the result
    // repeatable.
    for (int i = 0; i < 200; ++i) {
        const platform::Vec3 p = bowl().GetRandomPointInSlot(slot);
        const float r = std::hypot(p.x, p.z);
        EXPECT_GE(r, BowlController::SPAWN_MIN_RADIUS - 1e-4f);
        EXPECT_LE(r, bowl().bowlWidth() / 2 + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, slot.Center.y);
        // Within 80 % of the slot's sector about its middle.
        const platform::Vec3 f = slot.transform().forward();
        const float gap = platform::DeltaAngle(std::atan2(f.x, f.z) * platform::kRad2Deg, std::atan2(p.x, p.z) * platform::kRad2Deg);
        // 0.4 of the slot angle to either side makes the 80 %. In this four-slot bowl that is 36
        // degrees each way, plus a little for rounding.
        EXPECT_LE(std::fabs(gap), 0.4f * bowl().slotAngle() + 1e-3f);
        const platform::Vec3 e = BowlController::GetRandomRotation();
        EXPECT_EQ(e.x, 90.0f);
        EXPECT_TRUE(e.y >= 0 && e.y <= 180 && e.z >= 0 && e.z <= 180);
    }
}

// ---- Percentages ----------------------------------------------------------------------

TEST(CoinSortPercent, TheShareIsWholePercentsRoundedDownAndAKindWithoutCoinsShowsNone) {
    struct Case {
        int sorted, count;
        const char* text;
    };
    // 25 of 51 is 49.02 and 67 of 68 is 98.5, both cut down, so 100% appears only when no coin is
    // missing. A count of zero gives 0% even with 5 sorted, without dividing by zero.
    const Case cases[] = {{25, 51, "49%"}, {0, 51, "0%"}, {51, 51, "100%"}, {67, 68, "98%"}, {1, 102, "0%"}, {0, 0, "0%"}, {5, 0, "0%"}};
    for (const Case& c : cases) EXPECT_EQ(BowlController::PercentText(c.sorted, c.count), c.text) << c.sorted << " of " << c.count;
}

TEST_F(CoinSortTest, EachSlotShowsItsOwnKindsShareOnTheBowl) {
    Build(2);
    // Coins poured near a border may already lie partly home.
    const std::pair<const char*, CollectibleType> texts[] = {{"percSilver", T::Silver}, {"percGold", T::Gold},
                                                             {"percEuro", T::Euro}, {"percYen", T::Yen}};
    for (const auto& [name, kind] : texts) {
        // Checked loosely, since the exact number depends on how the coins settled; the next check
        // then compares the text with the actual count.
        EXPECT_LT(bowl().SortedCount(kind), 10) << name;
        EXPECT_EQ(PercentText(name), BowlController::PercentText(bowl().SortedCount(kind), 51)) << name;
    }
    // One coin stands in for all: the count goes up with each raised event and does not look at
    // whether the coin was counted before. 25 of 51 then reads 49%.
    CollectibleObject& euro = *CoinsOf(T::Euro).front();
    while (bowl().SortedCount(T::Euro) < 25) hub().CollectibleSorted.Raise(euro);
    EXPECT_EQ(PercentText("percEuro"), "49%");
    // One coin less is 24 of 51, or 47.06, shown as 47%.
    hub().CollectibleUnsorted.Raise(euro);
    EXPECT_EQ(PercentText("percEuro"), "47%");
    EXPECT_EQ(Count("TaskCompleted"), 0);
}

TEST_F(CoinSortTest, ABowlShowsTheTextsOfItsOwnKindsOnly) {
    Build(1);  // gold, silver, yen
    // This bowl has no euro slot, so there is no percentage to read, which differs from a slot
    // standing at 0%.
    EXPECT_EQ(PercentText("percEuro"), "(none)");
    EXPECT_EQ(PercentText("percYen"), "0%");
}

// ---- Sorting through the physics --------------------------------------------------------

TEST_F(CoinSortTest, ACoinThatFallsIntoItsOwnSlotIsSortedLockedAndCounted) {
    // The recorder is reached through a global access point, so pulses from earlier tests could
    // otherwise satisfy the search at the end.
    platform::Edges::recordingHaptics()->Clear();
    Build(0);  // gold on the left, silver on the right
    Select(T::Gold);
    CollectibleObject& gold = *CoinsOf(T::Gold).front();
    EXPECT_EQ(gold.gameObject().layer(), CollectibleObject::UnlockedLayer());
    Place(gold, InSlot(*SlotOfKind(T::Gold), 0.5f));
    ASSERT_TRUE(RunUntil([&] { return gold.IsSorted; }, 2));
    EXPECT_EQ(gold.gameObject().layer(), CollectibleObject::LockedLayer());
    EXPECT_EQ(bowl().SortedCount(T::Gold), 1);
    EXPECT_EQ(PercentText("percGold"), "0%");  // 1 of 102
    // A sorted coin keeps its lock whatever kind is chosen.
    Select(T::Silver);
    Select(T::Gold);
    EXPECT_EQ(gold.gameObject().layer(), CollectibleObject::LockedLayer());
    // Searched and not compared as a whole, because other pulses may have been recorded along the
    // way.
    const auto& records = platform::Edges::recordingHaptics()->records();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        platform::RecordingHaptics::Record{platform::RecordingHaptics::Record::Kind::Preset,
                                                           platform::HapticPreset::Medium, 0, 0}),
              records.end());
}

// Knocked out of its slot, a sorted coin counts no more and is loose again: on the layer the
// selected kind gives it, so the tube can take it again when its kind is chosen.
class CoinSortKnockOut : public CoinSortTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinSortKnockOut, ASortedCoinKnockedOutTakesTheSelectedKindsLayerAgain) {
    // The parameter decides whether gold, the coin's own kind, is selected when the coin leaves
    // its slot, and with that which layer it must end up on.
    const bool ownKindSelected = GetParam();
    Build(0);
    Select(T::Gold);
    CollectibleObject& gold = *CoinsOf(T::Gold).front();
    Place(gold, InSlot(*SlotOfKind(T::Gold), 0.5f));
    ASSERT_TRUE(RunUntil([&] { return gold.IsSorted; }, 2));
    // The choice is made while the coin is still sorted and therefore locked. The layer checked at
    // the end must then come from the coin's unsorting and not from this selection.
    Select(ownKindSelected ? T::Gold : T::Silver);
    Place(gold, InSlot(*SlotOfKind(T::Silver), 0.5f));
    ASSERT_TRUE(RunUntil([&] { return !gold.IsSorted; }, 1));
    EXPECT_EQ(bowl().SortedCount(T::Gold), 0);
    EXPECT_EQ(PercentText("percGold"), "0%");
    EXPECT_FALSE(gold.IsCollected);
    EXPECT_FALSE(gold.body()->isKinematic());
    EXPECT_EQ(gold.gameObject().layer(), ownKindSelected ? CollectibleObject::UnlockedLayer() : CollectibleObject::LockedLayer());
}

INSTANTIATE_TEST_SUITE_P(SelectedKind, CoinSortKnockOut, ::testing::Bool());

TEST_F(CoinSortTest, LeavingANeighboursVolumeAtTheBorderDoesNotUnsortACoin) {
    Build(0);
    CollectibleObject& gold = *CoinsOf(T::Gold).front();
    Place(gold, InSlot(*SlotOfKind(T::Gold), 0.5f));
    ASSERT_TRUE(RunUntil([&] { return gold.IsSorted; }, 2));
    // The silver slot's volume says goodbye to a gold coin it never counted.
    SlotOfKind(T::Silver)->trigger()->BodyExited.Raise(*gold.body());
    // A handler that reacted to an exit from any slot would take the coin off the gold count while
    // it still lies at home.
    EXPECT_TRUE(gold.IsSorted);
    EXPECT_EQ(bowl().SortedCount(T::Gold), 1);
}

TEST_F(CoinSortTest, ACoinThatCameInHeldCountsOnceItLiesLooseInItsOwnSlot) {
    Build(0);
    CollectibleObject& gold = *CoinsOf(T::Gold).front();
    // Carried in, still held: it does not count yet.
    gold.Collect();
    gold.transform().SetPosition(InSlot(*SlotOfKind(T::Gold), 0.5f, 0, 0.05f));
    Seconds(0.2);
    // Makes sure that the volume has already noticed the coin, so that the sorting after the
    // release cannot come from a new entry.
    ASSERT_TRUE(SlotOfKind(T::Gold)->trigger()->Contains(*gold.body()));
    EXPECT_FALSE(gold.IsSorted);
    // Let go where it is, inside the volume already: no new entry comes, yet it counts, once
    // (the heap settling round it may bring other gold coins home meanwhile).
    int counted = 0;
    // Compares addresses, so that other gold coins arriving in the meantime are left out of the
    // count.
    platform::Subscription s = hub().CollectibleSorted.Add([&](CollectibleObject& c) { counted += &c == &gold ? 1 : 0; });
    gold.Release();
    Frame();
    EXPECT_TRUE(gold.IsSorted);
    // Half a second more gives a second report time to turn up.
    Seconds(0.5);
    EXPECT_EQ(counted, 1);
}

TEST_F(CoinSortTest, ACoinFlyingBackIsNotForTheTubeEvenOnTheFrameItStartedBack) {
    Build(0);
    Start();
    Select(T::Gold);
    CollectibleObject& gold = *CoinsOf(T::Gold).front();
    gold.BeginReturn();
    auto* mouth = world.Find("VacuumMouth")->GetComponent<platform::TriggerVolume>();
    // The vacuum is switched on, so that the coin can be refused only because it is flying back.
    tube().EnableVacuum();
    // Raised by hand straight after BeginReturn with no frame in between, which is the earliest
    // moment at which the tube could meet the coin.
    mouth->BodyEntered.Raise(*gold.body());
    EXPECT_FALSE(gold.IsCollected);
    EXPECT_EQ(tube().heldCount(), 0u);
    hub().ObjectVacuumed.Raise(gold);  // nor when it is handed over all the same
    EXPECT_FALSE(gold.IsCollected);
    // Let go of in any way, it is loose again.
    gold.Release();
    EXPECT_FALSE(gold.isReturning());
    EXPECT_TRUE(gold.isLoose());
}

TEST_F(CoinSortTest, ACoinThatFallsOffTheBowlFliesBackIntoASlotOfAnotherKind) {
    Build(2);
    // Yen is chosen so that one of the three fallen coins is of the selected kind and would be
    // unlocked if it were loose.
    Select(T::Yen);
    std::vector<CollectibleObject*> fallen;
    // Each point is 1.7 to 1.75 units from the centre, spread round the bowl so that the coins do
    // not hit each other.
    const platform::Vec3 offBowl[] = {{1.7f, 0.3f, 0.2f}, {-1.6f, 0.3f, -0.6f}, {0.4f, 0.3f, 1.7f}};
    const CollectibleType kinds[] = {T::Silver, T::Gold, T::Yen};
    for (int i = 0; i < 3; ++i) {
        CollectibleObject* coin = CoinsOf(kinds[i]).back();
        Place(*coin, offBowl[i]);
        fallen.push_back(coin);
    }
    // All three have to be on their way at the same moment, which is why they are placed together
    // without running frames in between.
    ASSERT_TRUE(RunUntil([&] { return std::all_of(fallen.begin(), fallen.end(), [](auto* c) { return c->isReturning(); }); }, 2));
    for (CollectibleObject* coin : fallen) {
        // This holds for the yen coin too: while a coin returns, the selected kind does not unlock
        // it.
        EXPECT_EQ(coin->gameObject().layer(), CollectibleObject::LockedLayer());
        EXPECT_TRUE(coin->body()->isKinematic());
    }
    ASSERT_TRUE(RunUntil([&] { return std::none_of(fallen.begin(), fallen.end(), [](auto* c) { return c->isReturning(); }); }, 2));
    // The flight ends above the bowl, so the coins get time to drop and settle before their
    // positions are read.
    Seconds(1.5);
    for (CollectibleObject* coin : fallen) {
        const platform::Vec3 p = coin->transform().position();
        EXPECT_LT(std::hypot(p.x, p.z), puzzle::CoinSortLayout::RIM_RADIUS) << puzzle::CollectibleTypeName(coin->type);
        EXPECT_LT(p.y, 0.3f);
        const puzzle::BowlSlot* slot = SlotAt(p);
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(slot->type, coin->type);
        EXPECT_FALSE(coin->IsSorted);
        EXPECT_FALSE(coin->body()->isKinematic());
        // Loose again: unlocked only when its own kind is chosen.
        EXPECT_EQ(coin->gameObject().layer(),
                  coin->type == T::Yen ? CollectibleObject::UnlockedLayer() : CollectibleObject::LockedLayer());
    }
}

TEST_F(CoinSortTest, TheWayBackIsOneDrawAmongTheSlotsOfOtherKindsNeverARetry) {
    Build(2);
    CollectibleObject& coin = *CoinsOf(T::Gold).front();
    // Half the angular width in which points are drawn; the replay below must ask for the same
    // range as the bowl does.
    const float spread = BowlController::SLOT_SPREAD * bowl().slotAngle();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        platform::Random::Seed(seed);
        bowl().OnCollectibleGotOutOfGameArea(coin);
        // The next number of the sequence serves as a fingerprint: it depends on how many draws
        // the handler made before it.
        const int after = platform::Random::Range(0, 1 << 30);
        // Ends the flight and frees the coin, so that the next seed starts with a loose coin and
        // no movement left over.
        platform::KillTweensOf(coin.gameObject());
        coin.Release();
        // One pick among the three other slots, then the point in it.
        platform::Random::Seed(seed);
        platform::Random::Range(0, 3);
        platform::Random::Range(-spread, spread);
        platform::Random::Range(BowlController::SPAWN_MIN_RADIUS, bowl().bowlWidth() / 2);
        // Equal numbers mean that both sequences stand at the same place after exactly three
        // draws. A retry would have used up more and shifted the result.
        EXPECT_EQ(after, platform::Random::Range(0, 1 << 30)) << "seed " << seed;
    }
}

// ---- Completion --------------------------------------------------------------------------

TEST_F(CoinSortTest, WhenEveryCoinLiesHomeConfettiPlaysAndTheTaskCompletesOnceTwoSecondsLater) {
    Build(0);
    Start();
    auto* confetti = world.Find("CoinSortConfetti")->GetComponent<platform::ParticleSystem>();
    int sorted = 0;
    platform::Subscription s = hub().AllCoinsSorted.Add([&] { ++sorted; });
    std::map<CollectibleType, int> placed;
    for (CollectibleObject* coin : Coins()) {
        // Running number within the coin's kind. Its remainder by 6 sets the first value below,
        // the next group of 6 the second, and each full 36 coins one step of height. Coin 50 gets
        // 0.25 + 0.55 x 2 / 5 = 0.47, then -60 + 24 x 2 = -12, and height 0.06 + 0.035 = 0.095.
        // With 102 coins per kind this makes three layers.
        const int k = placed[coin->type]++;
        // Spread over the slot's floor, each a little higher than the last.
        Place(*coin, InSlot(*SlotOfKind(coin->type), 0.25f + 0.55f * static_cast<float>(k % 6) / 5.0f,
                            -60.0f + 24.0f * static_cast<float>((k / 6) % 6), 0.06f + 0.035f * static_cast<float>(k / 36)));
    }
    ASSERT_TRUE(RunUntil([&] { return sorted > 0; }, 8));
    EXPECT_EQ(PercentText("percGold"), "100%");
    EXPECT_EQ(PercentText("percSilver"), "100%");
    EXPECT_TRUE(confetti->isPlaying());
    // 1.9 s is just short of the two second delay and the 0.2 s after it goes past.
    Seconds(1.9);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    // Sorting on after the end reports nothing more.
    hub().AllCoinsSorted.Raise();
    // Longer than the two second delay, so a second completion started by the repeated event would
    // show up here.
    Seconds(3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

// ---- Bowls in turn -----------------------------------------------------------------------

TEST(CoinSortBowls, TheNextBowlFollowsTheStoredOneAndStaysInTheList) {
    struct Case {
        int stored, count, next;
    };
    // The result is the stored index plus one, wrapped into the list: 9 gives 10 mod 4 = 2, and -6
    // gives -5, which wraps to 3. The plain remainder of -5 by 4 is -1 in C++, so negative values
    // need their own handling. An empty list gives -1, as there is no bowl to choose.
    const Case cases[] = {{-1, 4, 0}, {0, 4, 1}, {2, 4, 3}, {3, 4, 0}, {9, 4, 2}, {-6, 4, 3}, {0, 1, 0}, {5, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(puzzle::CoinSortController::NextBowlIndex(c.stored, c.count), c.next) << c.stored << " of " << c.count;
}

TEST_F(CoinSortTest, TheFirstVisitSetsOutBowlZeroAndStoresItsIndex) {
    // Clearing the stored values makes this a first visit, with no last bowl to follow on from.
    platform::PlayerPrefs::DeleteAll();
    core::DifficultyController::Instance().SetIndex(0);
    // The scene is built directly and not through Build, which names a bowl, so that the
    // controller makes the choice itself.
    puzzle::BuildCoinSortScene(world);
    Frame();
    // The default of -5 is no possible bowl index, so a key that was never written cannot pass for
    // a stored zero.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(puzzle::CoinSortController::KEY_LAST_BOWL_INDEX, -5), 0);
    EXPECT_EQ(bowl().gameObject().name(), "Bowl_0");
}

}  // namespace
