/*
 * Tests the page shown when a task is completed: which claim offers appear and when, the needle
 * meter that sets a multiplier, the bonus day, and the payday bar that fills over a schedule. Most
 * tests store a player, play through to the completion and then step time past the page's
 * animations. A claim made with a video passes through two events, the request and, once the video
 * has been watched, the claim itself, so the tests check both. Loops over several cases destroy
 * game and world before building the next.
 */
#include <string>
#include <vector>

#include "tests/core/ui_fixture.hpp"
#include "core/flow/service_hooks.hpp"

namespace uitest {
namespace {

using GameEndTest = UiTest;

// Plays to the game-end page of the stored day: start, then the task's completion.
struct GameEndFixture : UiTest {
    // Leaves the test one frame into the game-end page, and later delays count from there. Day one
    // starts by itself and has no button to tap, hence the check of the page; the 0.2 seconds
    // cover its automatic start.
    void ReachGameEnd(Player p, bool withGame = true) {
        StorePlayer(p);
        Build(withGame);
        BeginDay();
        Step(2);
        if (Page() == "DayStart") TapButton("buttonStart");
        StepSeconds(0.2);
        hub().TaskCompleted.Raise();
        Step(1);
    }
};

using MeterTest = GameEndFixture;
using PaydayTest = GameEndFixture;
using GameEndPageTest = GameEndFixture;

TEST_F(GameEndPageTest, MeterDaysOfferTheMeterOtherDaysTheDoubleClaim) {
    struct Case {
        int day;
        bool meter;
        const char* week;
    };
    // With the default interval of 4, the meter days are the multiples of four. A week has seven
    // days, so day 7 is still week 1 and day 8 opens week 2.
    const std::vector<Case> cases = {{2, false, "1"}, {3, false, "1"}, {4, true, "1"},  {7, false, "1"},
                                     {8, true, "2"},  {9, false, "2"}, {12, true, "2"}, {14, false, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        store.DeleteAll();
        ReachGameEnd({c.day, 1, 0});
        EXPECT_EQ(Page(), "GameEnd");
        EXPECT_EQ(TextOf("textRibbon"), "TASK\nCOMPLETE");
        EXPECT_EQ(TextOf("textWeek"), c.week);
        EXPECT_EQ(Shows("meter"), c.meter);
        EXPECT_EQ(HasButton("buttonClaimRewarded"), c.meter);
        EXPECT_EQ(HasButton("buttonClaimX2"), !c.meter);
        // The plain claim comes later: 1.5 s with the meter, 0.75 s without.
        EXPECT_FALSE(HasButton("buttonClaim"));
        StepSeconds(0.7);
        EXPECT_FALSE(HasButton("buttonClaim"));
        StepSeconds(0.1);
        EXPECT_EQ(HasButton("buttonClaim"), !c.meter);
        // About 1.57 seconds after completion, so the later delay of the meter days is over too.
        StepSeconds(0.75);
        EXPECT_TRUE(HasButton("buttonClaim"));
        // The day was closed while the page was built.
        EXPECT_EQ(data().Day(), c.day + 1);
        game.reset();
        world.reset();
    }
}

TEST_F(MeterTest, TheNeedleSetsTheMultiplierAndTheButtonsAmount) {
    ReachGameEnd({4, 2, 0});
    ASSERT_TRUE(Shows("meter"));
    core::NeedleSwing& swing = *ui->elements().meterAnimation;
    EXPECT_TRUE(swing.isPlaying());
    struct Case {
        float degrees;
        int multiplier;
    };
    // The multiplier depends on the distance from 0 to either side, so 350 counts as 10 and 340 as
    // 20. A distance of 10 still gives 5, 14 to 20 give 3, and 27 or more give 2.
    const std::vector<Case> cases = {{10, 5}, {350, 5}, {20, 3}, {340, 3}, {14, 3}, {27, 2}, {30, 2}, {320, 2}, {0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A swinging needle would leave the chosen angle during the frame that updates the
        // multiplier.
        swing.Stop();
        swing.SetAngle(c.degrees);
        Step(1);
        EXPECT_EQ(ui->rewardMultiplier(), c.multiplier);
        // Promotion level 2: 2 × 30 × multiplier.
        EXPECT_EQ(TextOf("textRewardedVideoButton"), "$" + std::to_string(60 * c.multiplier));
    }
}

TEST_F(MeterTest, ClaimingWithTheMeterFreezesTheNeedleAndAsksForItsMultiplier) {
    ReachGameEnd({8, 1, 0});
    core::NeedleSwing& swing = *ui->elements().meterAnimation;
    swing.SetAngle(20);
    Step(1);
    TapButton("buttonClaimRewarded");
    EXPECT_FALSE(swing.isPlaying());
    EXPECT_EQ(IntPayloads("ClaimRewardedButtonPressed").size(), 1u);
    const int asked = IntPayloads("ClaimRewardedButtonPressed").front();
    // The needle keeps swinging during the frames of the tap, so the exact multiplier is not fixed
    // here. What must hold is that the amount asked for is the one the UI has kept.
    EXPECT_TRUE(asked == 5 || asked == 3 || asked == 2) << asked;
    EXPECT_EQ(asked, ui->rewardMultiplier());
    EXPECT_EQ(Count("RewardClaimed"), 0u);  // that waits for the video
    const float frozen = swing.angle();
    Step(10);
    EXPECT_EQ(swing.angle(), frozen);
    // A video closed early: the needle swings on and the plain claim stays.
    hub().RewardedDismissed.Raise(false);
    Step(3);
    EXPECT_NE(swing.angle(), frozen);
    StepSeconds(1.5);
    EXPECT_TRUE(HasButton("buttonClaim"));
}

TEST_F(MeterTest, TheVideosRewardComesBackAsAClaim) {
    ReachGameEnd({4, 1, 0});
    ui->elements().meterAnimation->SetAngle(0);
    ui->elements().meterAnimation->Stop();
    Step(1);
    TapButton("buttonClaimRewarded");
    ASSERT_EQ(IntPayloads("ClaimRewardedButtonPressed"), std::vector<int>{5});
    // The claim carries the multiplier asked for before the video: 30 × 5 = 150 at promotion level
    // 1.
    hub().RewardedCompleted.Raise();  // the flow turns the video's reward into the claim
    EXPECT_EQ(IntPayloads("RewardClaimed"), std::vector<int>{5});
    EXPECT_EQ(data().Currency(), 150);
    StepSeconds(1.5);
    EXPECT_FALSE(HasButton("buttonClaim"));  // the claim is already flying in
}

// A remote-configuration value reaches the page through the rewarded-video controller.
class FixedInterval final : public platform::Component, public core::RewardedVideoHooks {
public:
    explicit FixedInterval(float interval) : _interval(interval) {}
    void Init(float) override {}
    float RewardedMeterInterval() const override { return _interval; }

private:
    float _interval;
};

// Day 4 would be a meter day by default. The remainder of 4 by -4 or by -1 is 0 as well, so a
// divisibility check alone would let negative intervals through, and an interval of zero cannot be
// divided by at all.
TEST_F(MeterTest, AnIntervalOfZeroOrBelowNeverOffersTheMeter) {
    for (int stored : {0, -4}) {
        SCOPED_TRACE(testing::Message() << "stored " << stored);
        store.DeleteAll();
        platform::PlayerPrefs::SetInt(core::prefs::KEY_REWARDED_METER_INTERVAL, stored);
        ReachGameEnd({4, 1, 0});
        EXPECT_FALSE(Shows("meter"));
        EXPECT_TRUE(HasButton("buttonClaimX2"));
        game.reset();
        world.reset();
    }
    for (float remote : {0.0f, -1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "remote " << remote);
        store.DeleteAll();
        StorePlayer({4, 1, 0});
        Build();
        // The component can be added only after Build, which creates the world, and must be there
        // before the task completes, when the page picks its offers.
        world->CreateObject("ads").AddComponent<FixedInterval>(remote);
        BeginDay();
        Step(2);
        TapButton("buttonStart");
        hub().TaskCompleted.Raise();
        Step(1);
        // An interval of 2 divides day 4, which shows that the remote value is really used and
        // that the other two are turned down for being zero or negative.
        EXPECT_EQ(Shows("meter"), remote == 2.0f);
        game.reset();
        world.reset();
    }
}

TEST_F(GameEndPageTest, DoubleClaimAsksForAVideoWithTwo) {
    ReachGameEnd({2, 1, 0});
    TapButton("buttonClaimX2");
    EXPECT_EQ(IntPayloads("ClaimRewardedButtonPressed"), std::vector<int>{2});
    // The offer stops pulsating once it is pressed, although nothing is paid until the video has
    // been watched.
    EXPECT_FALSE(ui->elements().pulsatingAnimationClaimX2->isPlaying());
    EXPECT_EQ(Count("RewardClaimed"), 0u);
}

TEST_F(GameEndPageTest, PlainClaimPaysOnceAndHidesTheOtherOffers) {
    ReachGameEnd({4, 1, 0});
    StepSeconds(1.6);
    TapButton("buttonClaim");
    EXPECT_EQ(IntPayloads("RewardClaimed"), std::vector<int>{1});
    EXPECT_FALSE(HasButton("buttonClaimRewarded"));
    EXPECT_FALSE(HasButton("buttonClaimX2"));
    EXPECT_FALSE(ui->elements().buttonPaydayFillImage->interactable());
    // The claim animation blocks every button until it hands control back.
    EXPECT_TRUE(Shows("blocker"));
    EXPECT_FALSE(HasButton("buttonClaim"));
    // Touches the button's place directly, because TapButton would fail on a button that is
    // covered. The blocker has to swallow the touch, so the claim count stays at one.
    Tap(ui->elements().buttonClaim->rectTransform().ScreenCenter());
    EXPECT_EQ(IntPayloads("RewardClaimed"), std::vector<int>{1});
    StepSeconds(0.4);
    EXPECT_FALSE(Shows("meter"));  // shrunk away
}

TEST_F(GameEndPageTest, ASecondTaskCompletedDoesNotBuildThePageAgain) {
    ReachGameEnd({3, 1, 0});
    // The bar needs about half a second to fill, so the value read next is its final one and not a
    // point along the way.
    StepSeconds(0.6);
    const float paid = ui->paydayBar().value();
    const int day = data().Day();
    ASSERT_EQ(day, 4);
    // Building the page again would close another day and pay into the bar a second time.
    hub().TaskCompleted.Raise();  // a skip video ending as the scene completes
    StepSeconds(0.6);
    EXPECT_EQ(ui->paydayBar().value(), paid);
    EXPECT_EQ(data().Day(), day);
    EXPECT_EQ(Page(), "GameEnd");
}

TEST_F(GameEndPageTest, ASecondTaskCompletedIsIgnoredEvenWithoutTheFlow) {
    StorePlayer({3, 1, 0});
    Build(/*withGame=*/false);
    // Without the flow no schedule is built, so the event that announces its fourteen regular days
    // is raised by hand.
    hub().ScheduleCreated.Raise(14);
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    hub().TaskCompleted.Raise();
    StepSeconds(0.6);
    const float paid = ui->paydayBar().value();
    platform::Log::Clear();
    // With no flow in between, the event reaches the UI directly, so the UI itself has to refuse
    // the second build.
    hub().TaskCompleted.Raise();
    StepSeconds(0.6);
    EXPECT_EQ(ui->paydayBar().value(), paid);
    EXPECT_TRUE(platform::Log::Contains("not built twice"));
    // The next task's scene builds its own page again.
    hub().LoadingSceneStarted.Raise();
    BeginDay();
    Step(2);
    hub().TaskCompleted.Raise();
    StepSeconds(0.6);
    EXPECT_GT(ui->paydayBar().value(), paid);
}

TEST_F(GameEndPageTest, BonusDay) {
    // Day 15 is the bonus day; an interval of 5 would make it a meter day too.
    platform::PlayerPrefs::SetInt(core::prefs::KEY_REWARDED_METER_INTERVAL, 5);
    StorePlayer({15, 1, 0});
    Build();
    ASSERT_EQ(game->CurrentGame(), core::GameType::LetItRain);
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    // The earnings have to be reported before the completion, as the page shows them when it is
    // built.
    hub().BonusCurrencyEarned.Raise(240);
    hub().TaskCompleted.Raise();
    Step(2);
    EXPECT_EQ(TextOf("textRibbon"), "BONUS\nCOMPLETE");
    EXPECT_FALSE(Shows("progressBar"));
    EXPECT_TRUE(Shows("bonusPage"));
    EXPECT_EQ(TextOf("textBonusAmount"), "+$240");
    EXPECT_FALSE(Shows("meter"));
    EXPECT_TRUE(Shows("buttonClaimX2"));
    // The bonus money flies into the badge at once, handing nothing back to the flow.
    EXPECT_TRUE(Shows("blocker"));
    EXPECT_GT(ui->currencyPresenter()->iconsInFlight(), 0u);
    // The claim button waits for the bonus money to land, past its usual 0.75 s.
    StepSeconds(1.0);
    EXPECT_FALSE(HasButton("buttonClaim"));
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("textCurrency"), "240");
    EXPECT_FALSE(Shows("blocker"));
    // That event would hand control back to the flow, but the player has still to claim the reward
    // for the day.
    EXPECT_EQ(Count("UITaskCompleted"), 0u);
    EXPECT_TRUE(HasButton("buttonClaim"));
    // Closing the bonus day ended the schedule: promoted, with a fresh payday bar.
    EXPECT_EQ(data().PromotionLevel(), 2);
    EXPECT_EQ(ui->paydayBar().value(), 0.0f);
    // The reward for a task is 30 × promotion level, so level 2 gives $60.
    EXPECT_EQ(ui->elements().textTaskReward->text(), "$60");
}

TEST_F(PaydayTest, FullAfterTheFourteenthRegularDay) {
    StorePlayer({14, 1, 0});
    Build();
    // 13 × 30 = 390 of 420 is 92.86 percent, rounded up.
    EXPECT_EQ(ui->elements().textPromotionBar->text(), "93%");  // 13 of 14 days paid
    EXPECT_EQ(ui->elements().textTaskReward->text(), "$30");
    BeginDay();
    Step(2);
    TapButton("buttonStart");
    hub().TaskCompleted.Raise();
    // The payday button can be pressed only once the bar is full, so it stays off while the last
    // part is filling.
    EXPECT_FALSE(ui->elements().buttonPaydayFillImage->interactable());
    StepSeconds(0.3);
    const std::string midway = TextOf("textPromotionBar");
    // 408 of 420 is 97.1 percent and rounds up to 98; a frame less gives just under 97 and shows
    // 97, so both are accepted.
    EXPECT_TRUE(midway == "97%" || midway == "98%") << midway;  // linear: 390 + 30 × 0.6
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("textPromotionBar"), "100%");
    EXPECT_TRUE(ui->elements().buttonPaydayFillImage->interactable());
    EXPECT_TRUE(ui->elements().pulsatingAnimationPayday->isPlaying());
    StepSeconds(0.6);
    EXPECT_NEAR(ui->elements().paydaySunburst->transform().localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(ui->elements().paydayFillImage->fillAmount(), 1.0f, 1e-3);
    // The payday button is a claim like the plain one.
    TapButton("buttonPaydayFillImage");
    EXPECT_EQ(IntPayloads("RewardClaimed"), std::vector<int>{1});
    EXPECT_FALSE(ui->elements().buttonPaydayFillImage->interactable());
}

TEST_F(PaydayTest, StartsWhereTheScheduleStands) {
    struct Case {
        int day, promotion;
        const char* percent;
        const char* reward;
    };
    // value = R × ((day − L) mod 14), of 14 R.
    const std::vector<Case> cases = {{1, 1, "0%", "$30"}, {5, 1, "29%", "$30"}, {16, 2, "0%", "$60"}, {20, 2, "29%", "$60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        store.DeleteAll();
        StorePlayer({c.day, c.promotion, 0});
        Build();
        EXPECT_EQ(ui->elements().textPromotionBar->text(), c.percent);
        EXPECT_EQ(ui->elements().textTaskReward->text(), c.reward);
        game.reset();
        world.reset();
    }
}

TEST(PaydayMaths, PercentRoundsUpAndSurvivesAnEmptyRange) {
    EXPECT_EQ(core::PaydayBar::Percent(0, 420), 0);
    // Rounding up makes the smallest payment visible: 1 of 420 is 0.24 percent and shows as 1.
    EXPECT_EQ(core::PaydayBar::Percent(1, 420), 1);
    EXPECT_EQ(core::PaydayBar::Percent(390, 420), 93);
    EXPECT_EQ(core::PaydayBar::Percent(420, 420), 100);
    // A range of zero gives 0 instead of a division by zero.
    EXPECT_EQ(core::PaydayBar::Percent(5, 0), 0);
    // The tolerance takes in the rounding error of a float, here the next value above 1, but not a
    // gap of a thousandth.
    EXPECT_TRUE(core::PaydayBar::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(core::PaydayBar::Approximately(0.999f, 1.0f));
}

}  // namespace
}  // namespace uitest
