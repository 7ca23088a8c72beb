// The flow with the real main UI: pages and buttons as a player meets them.
#include "core/ui/ui_controller.hpp"
#include "platform/ui/button.hpp"
#include "services/ads/local_ad_network.hpp"
#include "tests/core/flow_fixture.hpp"

namespace flowtest {
namespace {

using core::GameType;
using services::VideoOutcome;

// Runs the flow with the real pages, so each test drives the game by button names and reads the
// result back from the page name, the stored data and the recorded events. The flag is set after
// the base SetUp and before any test calls Boot.
class MainUiFlowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        realUi = true;
    }
    // Dereferences the instance unchecked, so this and page() may be used only once Boot has
    // created the controller.
    core::UIController& mainUi() { return *core::UIController::Instance(); }
    std::string page() { return mainUi().currentPageName(); }

    // Presses the named button as soon as a player could, waiting at most a few seconds.
    bool Press(const std::string& name, double within = 3.0) {
        // The lookup is repeated on each step. A missing object, a missing Button and a Click that
        // returns false all count as "not yet", so a button that appears or becomes pressable
        // later is still caught.
        return StepUntil(
            [&] {
                platform::GameObject* object = world->Find(name);
                auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
                return button && button->Click();
            },
            static_cast<int>(within / FRAME));
    }
    // From the game-end page: a plain claim, then the next task's scene.
    void ClaimAndGoOn() {
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // expectations.
        ASSERT_TRUE(Press("buttonClaim")) << "no claim button on " << page();
        ASSERT_TRUE(StepUntilNextDayStarted(600)) << "the claim never led to the next scene";
    }
};

TEST_F(MainUiFlowTest, AFreshInstallPlaysItsFirstDaysThroughThePages) {
    Boot();
    EXPECT_EQ(scene(), "Stamp");
    StepSeconds(0.2);
    EXPECT_EQ(page(), "InGame") << "day 1 starts by itself";
    ASSERT_TRUE(task()->started);
    task()->Win();
    // No frame is stepped after Win: the page is built and the day closed inside that call.
    EXPECT_EQ(page(), "GameEnd");
    EXPECT_EQ(data().Day(), 2) << "the page closed the day as it was built";
    ClaimAndGoOn();
    EXPECT_EQ(data().Currency(), 30);
    EXPECT_EQ(scene(), "Withdraw");

    StepSeconds(0.2);
    EXPECT_EQ(page(), "DayStart");
    EXPECT_FALSE(task()->started);
    ASSERT_TRUE(Press("buttonStart"));
    EXPECT_TRUE(task()->started);
    EXPECT_EQ(page(), "InGame");
    task()->Win();
    ClaimAndGoOn();
    // Two plain claims at the first promotion level: 30 + 30.
    EXPECT_EQ(data().Currency(), 60);
    EXPECT_EQ(scene(), "Deposit");
    EXPECT_EQ(recorder->Count("UITaskCompleted"), 2u);
}

TEST_F(MainUiFlowTest, ARepeatedTaskCompletedBuildsOnePageAndClosesOneDay) {
    Boot();
    StepSeconds(0.2);
    task()->Win();
    // Raised directly on the hub, past the task, so the listeners themselves have to ignore the
    // repeat. Handled twice, it would leave the day at 3.
    hub().TaskCompleted.Raise();
    EXPECT_EQ(data().Day(), 2);
    EXPECT_EQ(recorder->Count("DayCompleted"), 1u);
    ClaimAndGoOn();
    EXPECT_EQ(data().Currency(), 30);
    EXPECT_EQ(scene(), "Withdraw");
}

TEST_F(MainUiFlowTest, ClaimTwiceThroughAWatchedVideo) {
    Boot();
    StepSeconds(1.0);
    task()->Win();
    ASSERT_TRUE(Press("buttonClaimX2"));
    ASSERT_TRUE(StepUntilNextDayStarted(600));
    // Twice the plain 30, paid through a single RewardClaimed and not through two claims of 30.
    EXPECT_EQ(data().Currency(), 60);
    EXPECT_EQ(recorder->Count("RewardClaimed"), 1u);
}

TEST_F(MainUiFlowTest, AClaimVideoClosedEarlyLeavesThePlainClaim) {
    Boot();
    StepSeconds(1.0);
    task()->Win();
    // Has to come before the press, because it sets how the next video ends.
    services::SetNextRewardedOutcome(*world, VideoOutcome::Closed);
    ASSERT_TRUE(Press("buttonClaimX2"));
    StepSeconds(1.0);
    EXPECT_EQ(page(), "GameEnd");
    // A closed video pays nothing, and the page stays open with its plain claim still to be had.
    EXPECT_EQ(data().Currency(), 0);
    ClaimAndGoOn();
    EXPECT_EQ(data().Currency(), 30);
}

TEST_F(MainUiFlowTest, TheSkipButtonSkipsTheTaskWithAWatchedVideo) {
    Boot();
    PlayCurrentDay();  // day 1 by hand, so day 2 has its start page
    StepSeconds(0.2);
    ASSERT_TRUE(Press("buttonStart"));
    // The default wait of 3 s would run out before the button arrives; 7 s leaves room after the 5
    // s.
    ASSERT_TRUE(Press("buttonSkip", 7.0)) << "the skip button slides in 5 s after play starts";
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return page() == "GameEnd"; }, 120));
    // Time stood still for the video, so it has to run again before the claim can lead on.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The skip closes day 2 just as a win would, hence 3.
    EXPECT_EQ(data().Day(), 3);
    ClaimAndGoOn();
    EXPECT_EQ(scene(), "Deposit");
}

TEST_F(MainUiFlowTest, RetryFromTheFailurePageReloadsTheTask) {
    Boot();
    StepSeconds(0.2);
    task()->Fail();
    EXPECT_TRUE(mainUi().isFailPageOpen());
    ASSERT_TRUE(Press("buttonRetry"));
    ASSERT_TRUE(StepUntilNextDayStarted());
    EXPECT_EQ(scene(), "Stamp");
    EXPECT_FALSE(mainUi().isFailPageOpen());
    // A failure closes no day: the retry loads the same task again.
    EXPECT_EQ(data().Day(), 1);
}

}  // namespace
}  // namespace flowtest
