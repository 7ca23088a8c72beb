// The bonus day's game from the start button to time up: its length, the intro, the time
// text and the bonus paid.
#include <cmath>

#include "let_it_rain_fixture.hpp"

using namespace letitraintest;

namespace {

TEST(LetItRainTuning, TheDifficultySetsTheGamesLengthAndTheGunsShots) {
    struct Case {
        float difficulty;
        float seconds;
        int shots;
    } cases[] = {{0, 20, 60}, {1, 30, 100}, {0.25f, 22.5f, 70}, {0.5f, 25, 80}, {0.75f, 27.5f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        EXPECT_FLOAT_EQ(puzzle::LetItRainController::GameLength(c.difficulty), c.seconds);
        EXPECT_EQ(puzzle::MoneyGunController::GetFireAmount(c.difficulty), c.shots);
    }
}

TEST(LetItRainTuning, TheTimeTextShowsSecondsWithOneDecimal) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{12.34f, "12.3"}, {22.5f, "22.5"}, {0, "0.0"}, {9.96f, "10.0"}, {0.04f, "0.0"}, {30, "30.0"}};
    for (const Case& c : cases) EXPECT_EQ(puzzle::LetItRainUIController::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(LetItRainTest, TheTimeTextIsTheGamesLengthTimesTheFractionLeft) {
    Build();
    ui().SetTimerMax(20);
    hub().TimerUpdated.Raise(12.34f / 20);
    EXPECT_EQ(TimeText(), "12.3");
    EXPECT_FLOAT_EQ(Element("timerPanel/timer").GetComponent<platform::Slider>()->value(), 12.34f / 20);
}

TEST_F(LetItRainTest, TheIntroShowsTheTitleThenTheHintThenStartsTheClock) {
    Build();
    EXPECT_EQ(Shown("timerPanel/timerText"), nullptr) << "the time text is hidden until the game begins";
    EXPECT_FLOAT_EQ(Element("timerPanel/timer").GetComponent<platform::Slider>()->value(), 1);
    EXPECT_FALSE(core::InputController::Instance()->IsInputEnabled());
    Start();
    Frame();
    EXPECT_TRUE(core::InputController::Instance()->IsInputEnabled());
    Seconds(1.0);
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Give People The Money"});
    auto& title = platform::RectTransform::Of(Element("titleBonusRound"));
    EXPECT_NEAR(title.anchoredPosition().y, -450, 1);
    EXPECT_FALSE(controller().gameStarted());
    // Notes thrown in the intro count, but not against the clock.
    Tap();
    Tap();
    EXPECT_EQ(controller().earnedBonus(), 2);
    EXPECT_FALSE(controller().timerEnabled());
    Seconds(2.0);
    ASSERT_TRUE(controller().gameStarted());
    EXPECT_TRUE(Shown("timerPanel/timerText"));
    EXPECT_TRUE(ui().meterEnabled());
    EXPECT_FLOAT_EQ(controller().timer(), 22.5f);  // 20 + 10 x 0.25
    Seconds(0.6);
    EXPECT_NEAR(Element("titleBonusRound").GetComponent<platform::CanvasGroup>()->alpha(), 0, 0.01f) << "faded out";
}

TEST_F(LetItRainTest, TheFirstTouchAfterTheHintStartsTheGameAtOnceAndALaterOneRestartsTheClock) {
    Build();
    Start();
    Seconds(1.1);
    core::EventManager::Instance().TaskStarted.Raise();  // what the main UI's hint raises on that touch
    EXPECT_TRUE(controller().gameStarted());
    EXPECT_FLOAT_EQ(controller().timerValue(), 22.5f);
    Seconds(3.0);
    EXPECT_NEAR(controller().timerValue(), 19.5f, 0.02f) << "the intro did not start it a second time";
    core::EventManager::Instance().TaskStarted.Raise();
    EXPECT_FLOAT_EQ(controller().timerValue(), 22.5f);
}

TEST_F(LetItRainTest, TimeUpPaysTheBonusOnceThenCompletesTheTask) {
    Play();
    const double clock = 22.5;
    Seconds(clock - 0.5);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 1));
    EXPECT_EQ(TimeText(), "0.0");
    EXPECT_EQ(PaidBonus(), 0);
    const auto names = events.Names();
    const auto paid = std::find(names.begin(), names.end(), "BonusCurrencyEarned");
    ASSERT_NE(paid, names.end());
    EXPECT_EQ(*(paid + 1), "TaskCompleted") << "the bonus first, then the task";
    EXPECT_FALSE(core::InputController::Instance()->IsInputEnabled());
    // A late start of the game, a tap, another frame: nothing more is paid or completed.
    core::EventManager::Instance().TaskStarted.Raise();
    core::InputController::Instance()->EnableInput();
    Tap();
    Seconds(30);
    EXPECT_EQ(Count("BonusCurrencyEarned"), 1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0) << "there is no failure";
}

TEST_F(LetItRainTest, ThirtyTappedNotesAndAGunPhaseOfSixtyPayOneHundredFifty) {
    Build();
    Start();
    Frame();
    // In the intro the meter does not run, so these cannot hand out the gun.
    Throw(ThrowSource::MoneyBulk, 30);
    Throw(ThrowSource::MoneyGun, 60);
    EXPECT_EQ(player().state(), State::ThrowingNotes);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 30));
    EXPECT_EQ(PaidBonus(), 30 + 120);
}

TEST_F(LetItRainTest, ARealGameOfThirtyTapsAndOneGunPhasePaysEachNote) {
    Play();
    // Two taps a second never fill the meter.
    for (int i = 0; i < 30; ++i) {
        Tap();
        Seconds(0.5);
    }
    EXPECT_EQ(player().state(), State::ThrowingNotes);
    const int tapped = controller().earnedBonus();
    EXPECT_EQ(tapped, 30);
    // Then the gun, by its button; it fires the 70 shots of difficulty 0.25.
    hub().MoneyGunActivated.Raise();
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 30));
    EXPECT_EQ(PaidBonus(), 30 + 2 * 70);
    EXPECT_EQ(controller().thrownMoneyAmount(), 100);
}

}  // namespace
