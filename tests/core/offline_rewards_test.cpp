/*
 * Tests the reward for time spent away from the game. Each test puts a start time, and sometimes a
 * rate, into a preference store of its own, fixes the wall clock, then creates the controller,
 * which works out the reward as it is created. Going to the background writes the start time for
 * the next launch, unless a reward is still waiting. Clock, preferences and log are shared state,
 * so the fixture sets them up before each test.
 */
#include <gtest/gtest.h>

#include "core/events/event_manager.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"

namespace {

using core::OfflineRewardsController;
using platform::LocalDateTime;
using platform::PlayerPrefs;
using platform::WallClock;

const LocalDateTime NOW = *LocalDateTime::FromFields(2024, 1, 5, 15, 4, 5);

class OfflineRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        PlayerPrefs::Use(&store);
        WallClock::SetNow(NOW);
    }
    void TearDown() override {
        // The controller goes while the store is still in use; after the next line the preferences
        // no longer point at it.
        world.reset();
        PlayerPrefs::Use(nullptr);
        platform::Log::SetEcho(true);
    }
    // A launch: the controller is created with the main scene and computes the reward.
    OfflineRewardsController& Launch() {
        // Destroys the previous controller before the new one exists, so two never react to the
        // same events. References returned by an earlier launch are dangling from here on.
        world.reset();
        world = std::make_unique<platform::World>();
        return world->CreateObject("OfflineRewardsController").AddComponent<OfflineRewardsController>();
    }
    // A negative argument puts the start in the future. The text form holds whole seconds only.
    void AwaySince(double secondsAgo) {
        PlayerPrefs::SetString("Key_OfflineTimerStart", NOW.AddSeconds(-secondsAgo).ToEnUsText());
    }

    platform::PreferenceStore store;
    std::unique_ptr<platform::World> world;
};

struct AwayCase {
    const char* name;
    double secondsAway;
    int multiplier;
    int reward;
};

class OfflineRewardAway : public OfflineRewardsTest, public ::testing::WithParamInterface<AwayCase> {};

// Reward = whole minutes × rate, with the minutes capped at 1440. 119 seconds is one whole minute,
// so at rate 5 it pays 5; three days at rate 10 pay 1440 × 10 = 14400. 1440 × 2000000000 does not
// fit an int, and the result stays at the largest int instead of wrapping round.
TEST_P(OfflineRewardAway, PaysTheRatePerWholeMinuteUpToOneDay) {
    const AwayCase& c = GetParam();
    AwaySince(c.secondsAway);
    PlayerPrefs::SetInt("Key_OfflineRewardMultiplier", c.multiplier);
    OfflineRewardsController& offline = Launch();
    EXPECT_EQ(offline.RewardMultiplier(), c.multiplier);
    EXPECT_EQ(offline.OfflineReward(), c.reward);
    EXPECT_EQ(offline.IsRewardCollectible(), c.reward > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineRewardAway,
                         ::testing::Values(AwayCase{"NinetyMinutes", 90 * 60, 5, 450},
                                           AwayCase{"ThreeDaysIsCapped", 3 * 86400, 10, 14400},
                                           AwayCase{"FiftyNineSeconds", 59, 5, 0},
                                           AwayCase{"JustUnderTwoMinutes", 119, 5, 5},
                                           AwayCase{"ClockSetBack", -3600, 5, 0},
                                           AwayCase{"HugeRateSaturates", 86400, 2000000000, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineRewardsTest, ANegativeStoredRateIsTheDefaultAndAFutureStartPaysNothing) {
    // The double factor matters: 400 years is about 1.26e10 seconds, more than an int can hold.
    AwaySince(-400 * 86400.0 * 365);  // a start centuries ahead
    PlayerPrefs::SetInt("Key_OfflineRewardMultiplier", -5);
    OfflineRewardsController& offline = Launch();
    EXPECT_EQ(offline.RewardMultiplier(), OfflineRewardsController::DEFAULT_REWARD_MULTIPLIER);
    EXPECT_EQ(offline.OfflineReward(), 0);
    EXPECT_FALSE(offline.IsRewardCollectible());
    EXPECT_TRUE(platform::Log::Contains("is negative"));
    EXPECT_TRUE(platform::Log::Contains("lies in the future"));
}

TEST_F(OfflineRewardsTest, FirstLaunchHasNothingAndTheBackgroundStartsTheTimer) {
    OfflineRewardsController& offline = Launch();
    EXPECT_EQ(offline.OfflineReward(), 0);
    EXPECT_FALSE(offline.IsRewardCollectible());
    EXPECT_EQ(offline.RewardMultiplier(), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("Key_OfflineTimerStart"));
    WallClock::Move(30);
    // The launch itself writes no start time; the pause does, with the clock now at 15:04:05 plus
    // 30 seconds.
    platform::Edges::appLifecycle().NotifyPause(true);
    EXPECT_EQ(PlayerPrefs::GetString("Key_OfflineTimerStart"), "1/5/2024 3:04:35 PM");
}

TEST_F(OfflineRewardsTest, AWaitingRewardKeepsItsStartTimeUntilClaimed) {
    AwaySince(2 * 3600);
    const std::string start = PlayerPrefs::GetString("Key_OfflineTimerStart");
    OfflineRewardsController& offline = Launch();
    ASSERT_TRUE(offline.IsRewardCollectible());
    // Writing the current time here would wipe out the two hours that the unclaimed reward is
    // based on.
    offline.OnApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetString("Key_OfflineTimerStart"), start);

    // Relaunch an hour later without claiming: counted from the first start.
    WallClock::Move(3600);
    OfflineRewardsController& again = Launch();
    // Two hours before the first launch plus the hour since make 180 minutes, at the default rate
    // of 5. From here on only the second controller may be used.
    EXPECT_EQ(again.OfflineReward(), 3 * 60 * 5);

    // The claim ends the wait, so the next pause is free to store a new start time.
    core::EventManager::Instance().OfflineRewardsClaimed.Raise();
    EXPECT_FALSE(again.IsRewardCollectible());
    again.OnApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetString("Key_OfflineTimerStart"), WallClock::Now().ToEnUsText());
}

TEST_F(OfflineRewardsTest, TheRateVideoRaisesTheRateByFiveAndStoresIt) {
    OfflineRewardsController& offline = Launch();
    core::EventManager::Instance().OfflineRewardsUpgraded.Raise();
    EXPECT_EQ(offline.RewardMultiplier(), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("Key_OfflineRewardMultiplier", 0), 10);
}

TEST_F(OfflineRewardsTest, AnUnreadableStartTimeCountsAsAbsentAndRestartsTheTimer) {
    PlayerPrefs::SetString("Key_OfflineTimerStart", "yesterday-ish");
    OfflineRewardsController& offline = Launch();
    EXPECT_EQ(offline.OfflineReward(), 0);
    EXPECT_FALSE(offline.IsRewardCollectible());
    // Unlike a first launch, which leaves the key absent, an unreadable value is replaced at once
    // with the current time. The ten minutes that follow therefore pay 10 × 5 = 50.
    EXPECT_EQ(PlayerPrefs::GetString("Key_OfflineTimerStart"), NOW.ToEnUsText());
    ASSERT_EQ(platform::Log::Lines().size(), 1u);
    EXPECT_TRUE(platform::Log::Contains("yesterday-ish"));

    WallClock::Move(10 * 60);
    EXPECT_EQ(Launch().OfflineReward(), 50) << "the next launch counts from the restart";
}

}  // namespace
