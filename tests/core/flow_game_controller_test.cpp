/*
 * Plays the game flow from day 2 on and checks how tasks end, restart, are skipped and pay out.
 * Tests raise hub events as the buttons would, step the world for whatever takes time, such as
 * scene loads and videos, and then compare the recorded events with the day, the currency and the
 * current game. Closing a day moves the day and the current game at once, while the scene changes
 * only after the page reports that it is finished. The disk tests and the patch tests check what
 * survives a relaunch.
 */
#include "services/ads/ad_controller.hpp"
#include "services/ads/local_ad_network.hpp"
#include "tests/core/flow_fixture.hpp"

namespace flowtest {
namespace {

using core::GameType;
using core::RewardedVideoRequestType;
using services::VideoOutcome;

// Shared start for the flow tests. The assertions inside its helpers return only from the helper
// itself, not from the test that called it.
class GameControllerTest : public FlowTest {
protected:
    // Boots and plays day 1, so the next task shows its day-start page (day 2, Withdraw).
    void BootAtDayTwo() {
        Boot();
        // Playing day 1 also claims its reward, so tests begin day 2 with a currency of 30.
        PlayCurrentDay();
        ASSERT_EQ(scene(), "Withdraw");
        ASSERT_EQ(data().Day(), 2);
        StepSeconds(1.0);  // the ad network has loaded its first video by now
        // Drops the events of booting and day 1, so counts in the tests start from zero on day 2.
        recorder->Clear();
    }
    void StartTask() {
        hub().StartButtonPressed.Raise();
        // No frame is stepped first: a raise calls its listeners before it returns.
        ASSERT_TRUE(task()->started);
    }
    services::LocalAdNetwork& ads() { return services::LocalAdNetwork::Of(*world); }
};

TEST_F(GameControllerTest, RetryReloadsTheSameSceneWithTheSameDay) {
    BootAtDayTwo();
    StartTask();
    task()->Fail();
    EXPECT_EQ(ui().failPages, 1);
    EXPECT_EQ(recorder->Count("TaskFailedScreenShown"), 1u);
    // This reference turns false once its object is destroyed, which is how the test tells a
    // reloaded scene from one that was merely reset.
    platform::Ref<FixtureTask> before = task();
    hub().RetryButtonPressed.Raise();
    ASSERT_TRUE(StepUntilNextDayStarted());
    EXPECT_EQ(scene(), "Withdraw");
    EXPECT_FALSE(before) << "the scene restarts from scratch";
    EXPECT_FALSE(task()->started);
    EXPECT_EQ(recorder->entries().back().payload, core::EventRecorder::Payload(2));
    EXPECT_EQ(data().Day(), 2);
    // The stored index counts from 0 and the day from 1, so day 2 is index 1; a retry moves
    // neither.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), 1);
}

TEST_F(GameControllerTest, TheUpgradeSceneIsEnteredAndLeftWithoutMovingTheDay) {
    BootAtDayTwo();
    hub().UpgradeButtonPressed.Raise();
    ASSERT_TRUE(StepUntilNextDayStarted());
    EXPECT_EQ(scene(), "UpgradeNew");
    EXPECT_EQ(game().CurrentGame(), GameType::Upgrade);
    EXPECT_FALSE(ui().skipButton);
    // Ten frames are about 0.17 s, enough for the automatic start that comes after 0.1 s.
    StepFrames(10);
    EXPECT_TRUE(task()->started) << "the upgrade scene starts by itself";

    hub().UpgradeButtonPressed.Raise();  // a second press must not make the upgrade its own way back
    StepFrames(3);
    // The way back must still be Withdraw; had the second press recorded Upgrade as the previous
    // game, the back button would lead nowhere.
    EXPECT_EQ(game().PreviousGame(), GameType::Withdraw);

    hub().UpgradeBackButtonPressed.Raise();
    ASSERT_TRUE(StepUntilNextDayStarted());
    EXPECT_EQ(scene(), "Withdraw");
    EXPECT_EQ(game().CurrentGame(), GameType::Withdraw);
    EXPECT_EQ(data().Day(), 2);
    EXPECT_EQ(recorder->entries().back().payload, core::EventRecorder::Payload(2));
    EXPECT_TRUE(ui().skipButton);
    // The same wait as in the upgrade scene, but on day 2 in a normal task nothing starts by
    // itself.
    StepFrames(10);
    EXPECT_FALSE(task()->started) << "back to the task's day-start page";

    hub().UpgradeBackButtonPressed.Raise();  // outside the upgrade scene: nothing to go back from
    StepFrames(3);
    EXPECT_EQ(scene(), "Withdraw");
}

// Skip with each outcome of the video. Game time stays paused while a video plays.
struct SkipCase {
    VideoOutcome outcome;
    bool skipped;
    // Expected names in exact order, without the StartButtonPressed that begins the task.
    std::vector<std::string> events;
};

// Adds only the parameter interface, because the fixture already derives from the test base class
// and TestWithParam would bring in a second copy of it.
class SkipTest : public GameControllerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, SkipEndsTheTaskOnlyWhenTheVideoIsWatched) {
    const SkipCase& c = GetParam();
    BootAtDayTwo();
    StartTask();
    // Must be set before the button is pressed, since an unavailable video is settled within that
    // same raise.
    services::SetNextRewardedOutcome(*world, c.outcome);
    hub().SkipButtonPressed.Raise();
    if (c.outcome == VideoOutcome::Unavailable) {
        EXPECT_EQ(platform::Time::timeScale(), 1.0f) << "paused and resumed within the same raise";
    } else {
        EXPECT_EQ(platform::Time::timeScale(), 0.0f);
        EXPECT_EQ(game().RewardedVideoRequest(), RewardedVideoRequestType::SkipLevel);
        // After 0.4 s a failed video has already given up and time runs again, while watched and
        // closed ones are still playing with time paused. Stepping continues although the time
        // scale is 0.
        StepSeconds(0.4);
        EXPECT_EQ(platform::Time::timeScale(), c.outcome == VideoOutcome::Failed ? 1.0f : 0.0f);
    }
    StepSeconds(1.5);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(game().RewardedVideoRequest(), RewardedVideoRequestType::None);
    std::vector<std::string> flow;
    for (const auto& name : recorder->Names())
        if (name != "StartButtonPressed") flow.push_back(name);
    EXPECT_EQ(flow, c.events);
    EXPECT_EQ(game().TaskClosed(), c.skipped);
    // Only a watched video closes the day and moves it from 2 to 3; otherwise the player stays on
    // day 2 with the task open.
    EXPECT_EQ(data().Day(), c.skipped ? 3 : 2);
}

// In the watched case the reward completes the task and closes the day before the dismissal is
// reported. A failed video reports its dismissal first and the failure after it, whereas an
// unavailable one reports the dismissal alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SkipTest,
    ::testing::Values(
        SkipCase{VideoOutcome::Watched, true,
                 {"SkipButtonPressed", "RewardedCompleted", "TaskCompleted", "DayCompleted", "RewardedDismissed"}},
        SkipCase{VideoOutcome::Closed, false, {"SkipButtonPressed", "RewardedDismissed"}},
        SkipCase{VideoOutcome::Unavailable, false, {"SkipButtonPressed", "RewardedDismissed"}},
        SkipCase{VideoOutcome::Failed, false, {"SkipButtonPressed", "RewardedDismissed", "RewardedFailed"}}),
    [](const auto& info) { return std::string(services::VideoOutcomeName(info.param.outcome)); });

TEST_F(GameControllerTest, ClaimTwiceWithAWatchedVideoPaysDoubleAndAClosedOneNothing) {
    BootAtDayTwo();
    StartTask();
    task()->Win();
    // Read after the win, so that the differences below come from the claim alone.
    const int before = data().Currency();

    services::SetNextRewardedOutcome(*world, VideoOutcome::Closed);
    hub().ClaimRewardedButtonPressed.Raise(2);
    StepSeconds(1.5);
    // A closed video pays nothing, not even the single reward, and leaves the claim open for the
    // second try.
    EXPECT_EQ(data().Currency(), before);
    EXPECT_EQ(recorder->Count("RewardedDismissed"), 1u);
    EXPECT_EQ(recorder->entries().back().payload, core::EventRecorder::Payload(false));
    StepSeconds(1.0);  // the next video loads

    hub().ClaimRewardedButtonPressed.Raise(2);
    StepSeconds(1.5);
    // The day's reward is 30, so a factor of 2 adds 60 and takes the currency from 30 to 90.
    EXPECT_EQ(data().Currency(), before + 2 * 30);
    EXPECT_EQ(recorder->Count("RewardClaimed"), 1u);
    EXPECT_EQ(game().RewardedVideoRequest(), RewardedVideoRequestType::None);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f) << "claim videos never pause the game";
}

TEST_F(GameControllerTest, ASecondTaskCompletedClosesTheDayOnlyOnce) {
    BootAtDayTwo();
    StartTask();
    const int pages = ui().gameEndPages;
    task()->Win();
    hub().TaskCompleted.Raise();  // e.g. a skip video finishing as the scene completes
    EXPECT_EQ(ui().gameEndPages, pages + 1);
    EXPECT_EQ(data().Day(), 3);
    EXPECT_EQ(recorder->Count("DayCompleted"), 1u);
    // The next game is chosen as soon as the day closes, although the Withdraw scene is still
    // loaded; Deposit loads only after UITaskCompleted below.
    EXPECT_EQ(game().CurrentGame(), GameType::Deposit);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ReviewNagCounter", 0), 2) << "one per task, days 1 and 2";

    game().SetCurrentDay();  // a page built twice must not close the next day too
    EXPECT_EQ(data().Day(), 3);
    EXPECT_EQ(game().CurrentGame(), GameType::Deposit);

    hub().RewardClaimed.Raise(1);
    hub().UITaskCompleted.Raise();
    ASSERT_TRUE(StepUntilNextDayStarted());
    EXPECT_EQ(scene(), "Deposit");
    StepFrames(5);
    hub().StartButtonPressed.Raise();
    task()->Win();
    // The guard against closing twice must be lifted for each new task, or the day would stay at 3
    // here.
    EXPECT_EQ(data().Day(), 4) << "the next task closes its own day";
}

TEST_F(GameControllerTest, TaskCompletedReachesTheFlowThenThePageThenTheReviewCounter) {
    BootAtDayTwo();
    StartTask();
    task()->Win();
    EXPECT_FALSE(ui().inputEnabledAtGameEnd);
    // Day 1 left the counter at 1. The page still sees 1 because the review counter listens after
    // it, and the value becomes 2 once the raise is over.
    EXPECT_EQ(ui().reviewCounterAtGameEnd, 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ReviewNagCounter", 0), 2);
}

TEST_F(GameControllerTest, ATapWinsOnlyWhileInputIsEnabled) {
    BootAtDayTwo();
    StartTask();
    touches.Down(0, {500, 500});
    // The scripted touch is read during a frame, so press and release each need a step of their
    // own.
    StepFrames(1);
    touches.Up(0, {500, 500});
    StepFrames(1);
    EXPECT_TRUE(game().TaskClosed());
    EXPECT_FALSE(core::InputController::Instance()->IsInputEnabled()) << "input is off once the task is done";
}

TEST_F(GameControllerTest, RewardedRequestsFromTheUpgradeSceneResumeTimeOnly) {
    BootAtDayTwo();
    const int before = data().Currency();
    hub().OfflineRewardsUpgradeRequested.Raise();
    EXPECT_EQ(game().RewardedVideoRequest(), RewardedVideoRequestType::OfflineReward);
    // Long enough for the video to play out; no outcome was set, and the default one counts as
    // watched.
    StepSeconds(1.5);
    EXPECT_EQ(game().RewardedVideoRequest(), RewardedVideoRequestType::None);
    EXPECT_EQ(data().Currency(), before);
    EXPECT_EQ(recorder->Count("RewardedCompleted"), 1u);
    // The upgrade's own listeners are to act on the completed video, so the flow must neither pay
    // a claim nor finish the task for this kind of request.
    EXPECT_EQ(recorder->Count("RewardClaimed"), 0u);
    EXPECT_EQ(recorder->Count("TaskCompleted"), 0u);
}

TEST_F(GameControllerTest, StartTaskButtonBecomesTaskStartedOnlyWithAListener) {
    BootAtDayTwo();
    hub().StartTaskButtonPressed.Raise();
    EXPECT_EQ(recorder->Count("TaskStarted"), 1u);  // the recorder listens
    // Destroying the recorder removes its listener, leaving the counting lambda as the one this
    // test adds.
    recorder.reset();
    int started = 0;
    {
        auto listener = hub().TaskStarted.Add([&] { ++started; });
        hub().StartTaskButtonPressed.Raise();
    }
    EXPECT_EQ(started, 1);
}

TEST_F(GameControllerTest, AClaimedRewardSurvivesTheAppBeingKilledBeforeTheNextDayEnds) {
    // Opened before the boot, so everything saved from day 1 onwards goes to the folder that the
    // relaunch reads.
    UseDiskStore();
    BootAtDayTwo();
    const int claimed = data().Currency();
    ASSERT_EQ(claimed, 30);
    StartTask();
    task()->Win();
    hub().RewardClaimed.Raise(1);  // written when the next day ends, were it not saved at once
    CrashAndBoot();
    // 30 from day 1 plus 30 from the claim just made; without a save at the claim, the kill would
    // lose the second half.
    EXPECT_EQ(data().Currency(), 60);
    EXPECT_EQ(data().Day(), 3);
    EXPECT_EQ(game().CurrentGame(), GameType::Deposit);
}

TEST_F(GameControllerTest, GoingToTheBackgroundWritesTheRecordAndStartsTheOfflineTimer) {
    UseDiskStore();
    BootAtDayTwo();
    hub().CurrencyEarned.Raise(7);
    platform::PlayerPrefs::DeleteKey("KEY_UserData");  // as if the earlier save had not happened
    // Pausing has to write the record anew, since the key was just deleted and the crash that
    // follows flushes nothing.
    platform::Edges::appLifecycle().NotifyPause(true);
    CrashAndBoot();
    // 30 from day 1 plus the 7 earned above, read back from the record written on pause.
    EXPECT_EQ(data().Currency(), 37);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("Key_OfflineTimerStart"));
}

// The data patch for players from before 1.47.
struct PatchCase {
    // Counts from 0, like the stored key.
    int storedDayIndex;
    bool patchedBefore;
    int dayIndexAfter;
};

class PatchTest : public FlowTest, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchTest, ResetsADayIndexPastTheScheduleOnce) {
    const PatchCase& c = GetParam();
    platform::PlayerPrefs::SetInt("DayIndex", c.storedDayIndex);
    if (c.patchedBefore) platform::PlayerPrefs::SetInt("VersionTesting_1_47_Patch", 1);
    // Called without launching a game, because the patch needs nothing but the preferences.
    core::GameController::CreatePatch_1_47();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), c.dayIndexAfter);
    // The mark is set even when the index was fine, so a later stray value is not reset by the
    // patch.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("VersionTesting_1_47_Patch", 0), 1);
}

// The limit lies between 14, which stays, and 15, which goes back to 0. With the mark already set,
// 15 is left alone.
INSTANTIATE_TEST_SUITE_P(Cases, PatchTest,
                         ::testing::Values(PatchCase{15, false, 0}, PatchCase{40, false, 0}, PatchCase{14, false, 14},
                                           PatchCase{3, false, 3}, PatchCase{15, true, 15}));

TEST_F(GameControllerTest, ThePatchRunsOnceThenAStrayDayIndexIsOnlyClampedInMemory) {
    platform::PlayerPrefs::SetInt("DayIndex", 17);
    Boot();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), 0);
    EXPECT_EQ(game().CurrentGame(), GameType::Stamp);
    // Ends the first launch but keeps the store, and with it the mark that the patch has run.
    world.reset();

    platform::PlayerPrefs::SetInt("DayIndex", 17);  // left by something else later
    // Day 18 matches index 17, so the record and the index agree on the same stray position.
    platform::PlayerPrefs::SetString("KEY_UserData", R"({"Day":18,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":0})");
    platform::Log::Clear();
    Boot();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), 17) << "the patch does not run again";
    EXPECT_TRUE(platform::Log::Contains("DayIndex 17 is outside the schedule"));
    // The game falls back to Stamp, the first task, while the stored index stays at 17.
    EXPECT_EQ(game().CurrentGame(), GameType::Stamp);
}

}  // namespace
}  // namespace flowtest
