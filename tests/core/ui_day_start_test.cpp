/*
 * Tests how a day begins in the real main UI, from the day being announced to the start of play.
 * Day one and the upgrade scene start by themselves after a short delay; later days show a page
 * and wait for its button. The tests move time by stepping frames, since the delays, fades and
 * slides advance only with the world. Each stores a player, if it needs one, before building the
 * UI, because the build loads the data.
 */
#include <string>
#include <vector>

#include "tests/core/ui_fixture.hpp"
#include "platform/time/time.hpp"

namespace uitest {
namespace {

using DayStartTest = UiTest;

TEST_F(DayStartTest, DayOneStartsByItselfWithoutTheDayStartPage) {
    Build();
    BeginDay();
    EXPECT_EQ(Page(), "none");
    // Three frames are 0.05 seconds, still within the delay before the automatic start; the 0.1
    // seconds after that go past it.
    Step(3);
    EXPECT_EQ(Count("StartButtonPressed"), 0u);
    StepSeconds(0.1);
    EXPECT_EQ(Count("StartButtonPressed"), 1u);
    EXPECT_EQ(Page(), "InGame");
    EXPECT_TRUE(Shows("currency"));
    EXPECT_EQ(TextOf("textDay"), "<hidden>");  // the label is on the day-start page
    // The black cover fades away over a second.
    StepSeconds(1.1);
    EXPECT_FALSE(Shows("imageBlack"));
}

TEST_F(DayStartTest, LaterDaysShowTheDayStartPageAndStartOnThePress) {
    StorePlayer({2, 1, 0});
    Build();
    BeginDay();
    Step(2);
    EXPECT_EQ(Page(), "DayStart");
    EXPECT_EQ(TextOf("textDay"), "DAY 2");
    EXPECT_FALSE(Shows("currency"));
    EXPECT_EQ(Count("StartButtonPressed"), 0u);
    TapButton("buttonStart");
    EXPECT_EQ(Count("StartButtonPressed"), 1u);
    EXPECT_EQ(Page(), "InGame");
    EXPECT_TRUE(Shows("currency"));
    EXPECT_FALSE(Shows("pageStart"));
}

TEST_F(DayStartTest, TheTitleShowsOnTheFirstDayStartPageOfASessionOnly) {
    StorePlayer({3, 1, 0});
    Build();
    BeginDay();
    Step(2);
    EXPECT_TRUE(Shows("imageTitle"));
    // A retry loads the scene again: the same day starts again, without the title.
    hub().LoadingSceneStarted.Raise();
    EXPECT_EQ(Page(), "none");
    BeginDay();
    Step(2);
    EXPECT_EQ(Page(), "DayStart");
    EXPECT_FALSE(Shows("imageTitle"));
}

// The currency must exceed the cheapest price, not just equal it: with the default of 55, 55 shows
// no alert and 56 does.
TEST_F(DayStartTest, RewardAlertWhenAnUpgradeIsAffordable) {
    struct Case {
        int currency;
        int cheapest;  // -1: not stored (55)
        bool alert;
    };
    const std::vector<Case> cases = {{0, -1, false}, {55, -1, false}, {56, -1, true}, {200, 300, false}, {301, 300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "currency " << c.currency << " cheapest " << c.cheapest);
        store.DeleteAll();
        StorePlayer({2, 1, c.currency});
        if (c.cheapest >= 0) platform::PlayerPrefs::SetInt(core::prefs::KEY_CHEAPEST_UPGRADE, c.cheapest);
        Build();
        BeginDay();
        Step(2);
        EXPECT_EQ(Shows("imageRewardAlert"), c.alert);
        // The game goes before the world, as in the fixture's TearDown, and both go before the
        // next case builds its own.
        game.reset();
        world.reset();
    }
}

TEST_F(DayStartTest, UpgradeButtonAsksForTheUpgradeSceneAndResumesTime) {
    StorePlayer({5, 1, 0});
    Build();
    BeginDay();
    Step(2);
    platform::Time::SetTimeScale(0);
    Step(1);
    // Clicks the button directly instead of sending a touch, as time is stopped at this point. The
    // press has to set the time scale back to 1, or the next scene would stand still.
    ui->elements().buttonUpgrade->Click();
    EXPECT_EQ(Count("UpgradeButtonPressed"), 1u);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(game->CurrentGame(), core::GameType::Upgrade);
}

TEST_F(DayStartTest, UpgradeSceneStartsByItselfAndHidesTheDayLabel) {
    StorePlayer({5, 1, 0});
    Build();
    // Raised by hand in place of a button press, so the flow switches to the upgrade task before
    // the day begins.
    hub().UpgradeButtonPressed.Raise();
    ASSERT_EQ(game->CurrentGame(), core::GameType::Upgrade);
    BeginDay();
    StepSeconds(0.15);
    EXPECT_EQ(Count("StartButtonPressed"), 1u);
    EXPECT_EQ(Page(), "InGame");
    EXPECT_FALSE(ui->elements().dayLabel->activeSelf());
}

TEST_F(DayStartTest, SkipButtonSlidesInFiveSecondsAfterPlayStartsAndLeavesAtTheEnd) {
    StorePlayer({2, 1, 0});
    Build();
    ui->SetSkipButton(true);
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    auto x = [this] { return ui->elements().buttonSkip->rectTransform().anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(), core::UIController::SKIP_BUTTON_HIDDEN_X);
    EXPECT_FALSE(HasButton("buttonSkip"));  // beyond the screen's edge
    StepSeconds(4.9);
    EXPECT_FLOAT_EQ(x(), core::UIController::SKIP_BUTTON_HIDDEN_X);
    // That makes 5.6 seconds since the start: the slide begins at five and has reached its resting
    // place by now.
    StepSeconds(0.7);
    EXPECT_NEAR(x(), core::UIController::SKIP_BUTTON_SHOWN_X, 0.01);
    TapButton("buttonSkip");
    EXPECT_EQ(Count("SkipButtonPressed"), 1u);

    hub().TaskCompleted.Raise();
    // Checked with no frame stepped in between, so the button has to jump back at once rather than
    // slide.
    EXPECT_FLOAT_EQ(x(), core::UIController::SKIP_BUTTON_HIDDEN_X);
}

TEST_F(DayStartTest, NoSkipButtonWhereTheFlowHidesIt) {
    StorePlayer({2, 1, 0});
    Build();
    ui->SetSkipButton(false);
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    // Longer than the 5.6 seconds within which an enabled button would have arrived.
    StepSeconds(6);
    EXPECT_FALSE(Shows("buttonSkip"));
}

}  // namespace
}  // namespace uitest
