/*
 * Follows a launch from the first frame to a running first day, and checks what has to hold when
 * parts of it are late, absent or doubled. Tests about timing call Launch and step the clock
 * themselves, while the others use Boot and begin with the first day's scene loaded. The
 * recorder's list shows the order of the startup events, and the preferences show what has been
 * written and what has not.
 */
#include "tests/core/flow_fixture.hpp"

#include "services/analytics/local_analytics_service.hpp"

namespace flowtest {
namespace {

using core::GameType;

class StartupTest : public FlowTest {};

TEST_F(StartupTest, FreshInstallStartsStampAfterTheLoadingWaitAndPlaysWithoutAStartPage) {
    Launch();
    // 1.9 s and then 0.2 s more put the check on both sides of the 2 s wait.
    StepSeconds(1.9);
    EXPECT_FALSE(core::AppController::Instance()->Initialized()) << "Init must wait the full 2 s";
    StepSeconds(0.2);
    ASSERT_TRUE(core::AppController::Instance()->Initialized());
    ASSERT_TRUE(StepUntil([&] { return recorder->Count("DayStarted") > 0; }, 10));

    EXPECT_EQ(scene(), "Stamp");
    EXPECT_EQ(game().CurrentGame(), GameType::Stamp);
    EXPECT_EQ(data().Data(), core::PlayerData{});
    EXPECT_TRUE(ui().skipButton);
    std::vector<std::string> expected{"ScheduleCreated", "LoadingSceneStarted", "GameSceneLoaded", "DayStarted"};
    // Compares the whole list, so an extra, missing or reordered startup event fails here.
    EXPECT_EQ(recorder->Names(), expected);
    // By the order just checked, the last entry is DayStarted with day 1 and the first is
    // ScheduleCreated with 14.
    EXPECT_EQ(recorder->entries().back().payload, core::EventRecorder::Payload(1));
    EXPECT_EQ(recorder->entries().front().payload, core::EventRecorder::Payload(14));
    // Nothing is written for a new player until the first save point.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("KEY_UserData"));

    // Day 1 starts by itself 0.1 s after the scene has loaded.
    StepFrames(3);
    // Three frames fall short of the 0.1 s; the five that follow take it past.
    EXPECT_FALSE(task()->started);
    StepFrames(5);
    EXPECT_TRUE(task()->started);
    EXPECT_EQ(ui().hints, std::vector<std::string>{FixtureTask::HINT});
}

TEST_F(StartupTest, RemoteConfigurationThatNeverArrivesDelaysInitByAtMostThreeSeconds) {
    Launch();
    StepFrames(1);
    services::LocalAnalyticsService::Of(*world).SetRemoteConfigArrives(false);
    // The 2 s loading wait and the 3 s limit add up to 5 s: one frame and 4.9 s stay just under
    // it, and 0.2 s more goes over.
    StepSeconds(4.9);
    EXPECT_FALSE(core::AppController::Instance()->Initialized());
    StepSeconds(0.2);
    EXPECT_TRUE(core::AppController::Instance()->Initialized());
}

TEST_F(StartupTest, WithoutServicesTheGameStillStartsAndVideosAreNeverAvailable) {
    Boot(/*withServices=*/false);
    EXPECT_EQ(scene(), "Stamp");
    EXPECT_TRUE(platform::Log::Contains("no rewarded-video controller"));
    // Skip with nobody to show a video: time stays paused, which is why the real game
    // always has the controller; the flow itself does not crash.
    hub().SkipButtonPressed.Raise();
    // The request stays pending, since no video ever ends to settle it.
    EXPECT_EQ(game().RewardedVideoRequest(), core::RewardedVideoRequestType::SkipLevel);
}

TEST_F(StartupTest, PersistentControllersSurviveTaskSceneLoads) {
    Boot();
    // Playing the day replaces the first task scene, which gives the objects below a load to
    // survive.
    PlayCurrentDay();
    EXPECT_EQ(scene(), "Withdraw");
    for (const char* name : {"AppController", "DataController", "InputController", "OfflineRewardsController",
                             "Services", "ABManager", "FakeMainUi"})
        EXPECT_NE(world->Find(name), nullptr) << name;
    EXPECT_EQ(world->FindObjectsOfType<FixtureTask>().size(), 1u) << "the previous task scene must be gone";
}

TEST_F(StartupTest, ADuplicateControllerDestroysItsOwnObject) {
    Boot();
    platform::GameObject& second = world->CreateObject("SecondData");
    core::DataController& duplicate = second.AddComponent<core::DataController>();
    // The duplicate is compared by address before the next step, which destroys it with its
    // object; the reference must not be used after that.
    EXPECT_NE(core::DataController::Instance(), &duplicate);
    StepFrames(1);
    EXPECT_EQ(world->Find("SecondData", true), nullptr);
    // The duplicate's end must not clear the instance that was there first.
    EXPECT_NE(core::DataController::Instance(), nullptr);
}

TEST_F(StartupTest, HapticToggleIsStoredAndAbsentMeansOn) {
    Boot();
    EXPECT_TRUE(core::AppController::Instance()->Settings().Haptic);
    hub().HapticButtonPressed.Raise();
    EXPECT_FALSE(core::AppController::Instance()->Settings().Haptic);
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("haptic_enabled", -1), 0);
    hub().HapticButtonPressed.Raise();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("haptic_enabled", -1), 1);
}

}  // namespace
}  // namespace flowtest
