/*
 * Checks how a player is assigned to an experiment variant: drawn by weight on first request,
 * stored in the preferences by name, and read back from there afterwards. The fixture gives the
 * manager one usable group and one whose weights are all zero. Tests steer the outcome by deleting
 * or overwriting the stored name, then watch the returned pointer, the stored key and the number
 * of log lines.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/flow/ab_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"

namespace {

using core::ABGroup;
using core::ABManager;
using core::ABVariant;
using platform::PlayerPrefs;

class ABManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        PlayerPrefs::Use(&store);
        // A fixed seed makes the weighted draws repeatable from run to run.
        platform::Random::Seed(3);
        ab = &world.CreateObject("ABManager").AddComponent<ABManager>();
        // Tutorial has weights 1 and 3, so a total of 4; Broken has a total of 0 and nothing to
        // draw from.
        ab->abGroups = {ABGroup{"Tutorial", {ABVariant{"Short", 1, "3"}, ABVariant{"Long", 3, "6"}}},
                        ABGroup{"Broken", {ABVariant{"A", 0, ""}, ABVariant{"B", 0, ""}}}};
    }
    void TearDown() override {
        // The store is a fixture member, so the preferences must let go of it before it is
        // destroyed.
        PlayerPrefs::Use(nullptr);
        platform::Log::SetEcho(true);
    }

    platform::World world;
    platform::PreferenceStore store;
    // Not owned here: the component belongs to an object in the world.
    ABManager* ab = nullptr;
};

TEST_F(ABManagerTest, AnAssignmentIsDrawnOnceAndKeptForGood) {
    const ABVariant* first = ab->GetCurrentABVariant("Tutorial");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("AssignedGroup_Tutorial"), first->variantName);
    // Pointers are compared, not names, so repeated calls must return the very same variant entry.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ab->GetCurrentABVariant("Tutorial"), first);
}

TEST_F(ABManagerTest, NewPlayersAreSpreadByWeight) {
    std::map<std::string, int> picks;
    for (int i = 0; i < 2000; ++i) {
        // Without the stored name the next call has to draw again; leaving it would repeat the
        // first pick 2000 times.
        PlayerPrefs::DeleteKey("AssignedGroup_Tutorial");
        picks[ab->GetCurrentABVariant("Tutorial")->variantName]++;
    }
    // Long has 3 of the 4 weight units, so 0.75; the tolerance allows 1400 to 1600 picks out of
    // 2000.
    EXPECT_NEAR(picks["Long"] / 2000.0, 0.75, 0.05);
    EXPECT_NEAR(picks["Short"] / 2000.0, 0.25, 0.05);
}

TEST_F(ABManagerTest, UnknownGroupsUnknownStoredNamesAndZeroWeightsGiveNoVariant) {
    EXPECT_EQ(ab->GetCurrentABVariant("Nope"), nullptr);
    PlayerPrefs::SetString("AssignedGroup_Tutorial", "Medium");
    EXPECT_EQ(ab->GetCurrentABVariant("Tutorial"), nullptr);
    // An unknown group and an unknown stored name give null silently; only the zero-weight group
    // below logs a line, and it stores no assignment.
    EXPECT_TRUE(platform::Log::Lines().empty());
    EXPECT_EQ(ab->GetCurrentABVariant("Broken"), nullptr);
    EXPECT_EQ(platform::Log::Lines().size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey("AssignedGroup_Broken"));
}

TEST_F(ABManagerTest, SetVariantOverridesTheFirstGroupAndRefusesBadIndices) {
    ab->SetABVariant(0);
    EXPECT_EQ(ab->GetCurrentABVariant("Tutorial")->variantName, "Short");
    ab->SetABVariant(1);
    EXPECT_EQ(ab->GetCurrentABVariant("Tutorial")->variantValue, "6");
    // Index 2 is one past the last variant, so the call logs one line and leaves the earlier
    // choice of Long stored.
    ab->SetABVariant(2);
    EXPECT_EQ(PlayerPrefs::GetString("AssignedGroup_Tutorial"), "Long");
    EXPECT_EQ(platform::Log::Lines().size(), 1u);
}

}  // namespace
