/*
 * Checks what upgrade items cost and which one a room offers next. Prices come from the order of
 * the tiers in a room and a ceiling for each tier, while the offer comes from a stored item index
 * for each room. The first tests call the price function directly with small lists; the scene
 * tests store currency and indices, launch, and then read the rooms that were built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "upgrade_fixture.hpp"
#include "upgrades/model/upgradable_room.hpp"
#include "upgrades/model/upgradable_room_controller.hpp"

namespace {

using upgrades::UpgradableItemTier;
using upgrades::UpgradableRoom;
using upgrades::UpgradableRoomController;
using T = UpgradableItemTier;

struct PriceCase {
    const char* name;
    std::vector<UpgradableItemTier> tiers;  // in purchase order
    std::vector<int> prices;                // in purchase order
};

class MixedTierPrices : public ::testing::TestWithParam<PriceCase> {};

// The prices of a tier climb from the ceiling of the tier before it to its own, in steps of the
// difference divided by the number of items. In the worked example Tier1 has three items up to
// 500, so the step is 500 / 3 = 166; Tier2 has two from 500 to 1000, giving 750 and 1000. Each
// item takes the next price of its own tier, wherever it stands in the list.
TEST_P(MixedTierPrices, RiseInEqualStepsWithinEachTier) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(UpgradableRoom::MixedTierPrices(c.tiers, UpgradableRoomController::DefaultPriceDictionary()), c.prices);
}

// Only tiers that occur move the base, apart from Tier1. Two Tier3 items start at 500 and not at
// the Tier2 ceiling: (2500 - 500) / 2 = 1000, so 1500 and 2500.
INSTANTIATE_TEST_SUITE_P(
    Rooms, MixedTierPrices,
    ::testing::Values(
        // Prices follow the tiers while purchases follow the list.
        PriceCase{"WorkedExample", {T::Tier1, T::Tier1, T::Tier2, T::Tier1, T::Tier3, T::Tier2},
                  {166, 332, 750, 498, 2500, 1000}},
        // No Tier1 item: the base is still the Tier1 ceiling.
        PriceCase{"TwoTier3", {T::Tier3, T::Tier3}, {1500, 2500}},
        // The integer step leaves the last item below the ceiling.
        PriceCase{"ThreeTier1", {T::Tier1, T::Tier1, T::Tier1}, {166, 332, 498}},
        // A skipped tier: Tier4 starts from the Tier1 ceiling it follows.
        PriceCase{"Tier1ThenTier4", {T::Tier4, T::Tier1}, {5000, 500}},
        PriceCase{"Empty", {}, {}}),
    [](const auto& info) { return info.param.name; });

// With a ceiling of zero the step for Tier2 is (0 - 500) / 1 = -500, which brings its single item
// from the base of 500 down to 0. The log counts tiers from zero, so Tier2 appears as tier 1.
TEST(MixedTierPricesEdge, AMissingCeilingIsLoggedAndCountsAsZero) {
    platform::Log::Clear();
    platform::Log::SetEcho(false);
    const std::vector<int> prices =
        UpgradableRoom::MixedTierPrices({T::Tier1, T::Tier2}, {{T::Tier1, 500}});  // no Tier2 ceiling
    EXPECT_EQ(prices, (std::vector<int>{500, 0}));
    EXPECT_TRUE(platform::Log::Contains("no price ceiling for tier 1"));
    platform::Log::SetEcho(true);
}

using ScenePrices = upgradetest::UpgradeSceneTest;

TEST_F(ScenePrices, TheLobbySellsTheWorkedExampleFirst) {
    LaunchShown();
    std::vector<int> firstSix;
    for (int i = 0; i < 6; ++i) firstSix.push_back(room(upgradetest::LOBBY).items()[i]->Price());
    EXPECT_EQ(firstSix, (std::vector<int>{166, 332, 750, 498, 2500, 1000}));
    EXPECT_EQ(room(upgradetest::LOBBY).tierItemCount(T::Tier4), 4);
}

TEST_F(ScenePrices, EveryRoomHasManyItemsOfMixedTiers) {
    LaunchShown();
    for (const auto& ref : rooms().rooms()) {
        const UpgradableRoom& r = *ref.Get();
        EXPECT_GE(r.items().size(), 10u) << upgrades::RoomTypeName(r.RoomType());
        for (T tier : {T::Tier1, T::Tier2, T::Tier3, T::Tier4})
            EXPECT_GT(r.tierItemCount(tier), 0) << upgrades::RoomTypeName(r.RoomType()) << " tier " << static_cast<int>(tier);
        for (const auto& item : r.items()) EXPECT_GT(item->Price(), 0);
    }
}

TEST_F(ScenePrices, BoughtItemsShowAtOnceAndTheNextIsOffered) {
    StoreCurrency(5000);
    // The indices are given for Lobby, Vault and Office. With two items bought, the Lobby's next
    // one costs 750, so the Vault wins.
    StoreItemIndices(2, 0, 0);
    // Whatever was stored, the scene opens on the room with the cheapest next item.
    PlayerPrefs::SetInt("LastUpgradedRoom", 0);
    LaunchShown();
    ASSERT_EQ(currentRoomIndex(), upgradetest::VAULT) << "the Vault's 166 is the cheapest next item";
    const UpgradableRoom& lobby = room(upgradetest::LOBBY);
    for (int i = 0; i < static_cast<int>(lobby.items().size()); ++i) {
        const auto& item = *lobby.items()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(item.gameObject().activeSelf(), i < 2) << item.gameObject().name();
        // Items bought earlier are simply there; the pop animation is not played for them on
        // loading.
        EXPECT_FALSE(item.isPopping()) << item.gameObject().name();
    }
    EXPECT_EQ(room(upgradetest::LOBBY).GetCurrentUpgradeItem()->Price(), 750);
}

// An index counts the items already bought. A negative one becomes 0, one past the end leaves the
// room complete, and the valid 1 is kept unchanged.
TEST_F(ScenePrices, StoredIndicesOutsideTheListAreLoggedAndKeptInside) {
    StoreItemIndices(-3, 99, 1);
    LaunchShown();
    EXPECT_EQ(room(upgradetest::LOBBY).itemIndex(), 0);
    EXPECT_TRUE(room(upgradetest::VAULT).IsComplete());
    EXPECT_EQ(room(upgradetest::OFFICE).itemIndex(), 1);
    EXPECT_TRUE(platform::Log::Contains("stored item index -3"));
    EXPECT_TRUE(platform::Log::Contains("stored item index 99"));
}

}  // namespace
