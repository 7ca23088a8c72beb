/*
 * Drives the built interface through the shared fixture to check the hint shown at the start of a
 * task and the failure page. The hint tests begin play, call ShowHint, advance simulated time and
 * count StartTaskButtonPressed events, so one touch too many or too few shows up as a wrong count.
 * The failure tests open their page with ShowTaskFailedScreen and leave it by the retry button or
 * by a new day. A player is stored before Build, and BeginDay comes before taps, because the start
 * button belongs to the day's page.
 */
#include <string>

#include "tests/core/ui_fixture.hpp"
#include "core/ui/ui_hint.hpp"

namespace uitest {
namespace {

struct HintTest : UiTest {
    // The second value of the player is the promotion level, which decides further down whether
    // hints appear at all.
    void StartPlay(Player p) {
        StorePlayer(p);
        Build();
        BeginDay();
        Step(2);
        TapButton("buttonStart");
    }
    float HintAlpha() const { return ui->elements().hint->alpha(); }
};

TEST_F(HintTest, TheHintFadesInAndTheFirstTouchStartsTheTask) {
    StartPlay({2, 1, 0});
    ui->ShowHint("Tap the customer");
    EXPECT_EQ(TextOf("textHint"), "<hidden>");  // still transparent
    StepSeconds(0.35);
    EXPECT_NEAR(HintAlpha(), 1.0f, 1e-3);
    EXPECT_EQ(TextOf("textHint"), "Tap the customer");
    // By now 1.25 s have passed since ShowHint: the text was opaque at 0.35 s and must be gone
    // again here.
    StepSeconds(0.9);
    EXPECT_NEAR(HintAlpha(), 0.0f, 1e-3);
    EXPECT_EQ(Count("StartTaskButtonPressed"), 0u);
    // Fading out does not end the wait for the first touch.
    EXPECT_TRUE(ui->isHintListening());
    Tap({540, 900});
    EXPECT_EQ(Count("StartTaskButtonPressed"), 1u);
    // The listener fires once, so a second tap leaves the count at 1.
    Tap({540, 900});
    EXPECT_EQ(Count("StartTaskButtonPressed"), 1u);
}

TEST_F(HintTest, ATouchDismissesAHintStillShowing) {
    StartPlay({2, 1, 0});
    ui->ShowHint("Swipe the card");
    StepSeconds(0.4);
    // The finger goes down and is not lifted, so the press alone must count, within one frame.
    touches.Down(0, {200, 300});
    Step(1);
    EXPECT_EQ(Count("StartTaskButtonPressed"), 1u);
    StepSeconds(0.6);
    EXPECT_NEAR(HintAlpha(), 0.0f, 1e-3);
}

TEST_F(HintTest, TheTapOnStartIsNotTheFirstTouchAfterTheHint) {
    StorePlayer({2, 1, 0});
    Build();
    // A scene that shows its hint as play starts, like every task scene does.
    platform::Subscription scene = hub().StartButtonPressed.Add([this] { ui->ShowHint("Go"); });
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    // ShowHint ran inside the start button's own event, so these frames give that same tap the
    // chance to be mistaken for the first touch.
    Step(3);
    EXPECT_EQ(Count("StartTaskButtonPressed"), 0u);
    Tap({540, 900});
    EXPECT_EQ(Count("StartTaskButtonPressed"), 1u);
}

TEST_F(HintTest, NoHintsFromPromotionLevelThree) {
    for (int promotion : {3, 4}) {
        SCOPED_TRACE(promotion);
        store.DeleteAll();
        StartPlay({31, promotion, 0});
        ui->ShowHint("Count the bills");
        StepSeconds(0.4);
        EXPECT_EQ(TextOf("textHint"), "<hidden>");
        Tap({540, 900});
        EXPECT_EQ(Count("StartTaskButtonPressed"), 0u);
        // The next pass builds everything anew, so both are released here, game before world.
        game.reset();
        world.reset();
    }
}

TEST_F(HintTest, ASceneLoadDropsTheHintsListener) {
    StartPlay({2, 1, 0});
    ui->ShowHint("Drag the stamp");
    // Raised while the hint still waits for its touch; otherwise the tap below would count as 1.
    hub().LoadingSceneStarted.Raise();
    Tap({540, 900});
    EXPECT_EQ(Count("StartTaskButtonPressed"), 0u);
}

TEST_F(HintTest, ASceneHintPanelHidesOnTheFirstTouch) {
    StartPlay({2, 1, 0});
    platform::GameObject& panel = world->CreateObject("tutorialHint");
    panel.AddComponent<core::UIHint>();
    Step(2);
    EXPECT_TRUE(panel.activeSelf());
    Tap({100, 100});
    EXPECT_FALSE(panel.activeSelf());
}

using FailurePageTest = UiTest;

TEST_F(FailurePageTest, RetryHidesThePageAndAsksForTheSceneAgain) {
    StorePlayer({12, 1, 0});
    Build();
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    ui->ShowTaskFailedScreen();
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1u);
    EXPECT_TRUE(ui->isFailPageOpen());
    StepSeconds(0.6);
    EXPECT_NEAR(ui->elements().buttonRetry->transform().localScale().x, 0.8f, 1e-3);
    TapButton("buttonRetry");
    EXPECT_EQ(Count("RetryButtonPressed"), 1u);
    EXPECT_FALSE(ui->isFailPageOpen());
    // Compared exactly with zero: closing resets the scale from 0.8, so a later opening can grow
    // the button again.
    EXPECT_EQ(ui->elements().buttonRetry->transform().localScale().x, 0.0f);
}

TEST_F(FailurePageTest, TheNextDayStartClosesIt) {
    StorePlayer({12, 1, 0});
    Build();
    BeginDay();
    Step(2);
    ui->ShowTaskFailedScreen();
    BeginDay();
    EXPECT_FALSE(ui->isFailPageOpen());
    EXPECT_EQ(Page(), "DayStart");
}

}  // namespace
}  // namespace uitest
