#include <cmath>
#include <string>
#include <vector>

#include "tests/core/ui_fixture.hpp"
#include "core/currency/currency_presenter.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"

namespace uitest {
namespace {

struct ClaimTest : UiTest {
    // The game-end page of day 2 (no meter), without the flow's controller: claims are the UI's.
    void ReachGameEnd(int currency) {
        StorePlayer({2, 1, currency});
        Build(/*withGame=*/false);
        hub().ScheduleCreated.Raise(14);
        BeginDay();
        Step(2);
        TapButton("buttonStart");
        hub().TaskCompleted.Raise();
        StepSeconds(0.8);
        recorder->Clear();
    }
    std::size_t SoftImpacts() const {
        std::size_t n = 0;
        for (const auto& r : platform::Edges::recordingHaptics()->records())
            n += r.preset == platform::HapticPreset::Soft ? 1 : 0;
        return n;
    }
    core::CurrencyPresenter& presenter() { return *ui->currencyPresenter(); }
};

TEST_F(ClaimTest, ATaskClaimBurstsCountsUpFliesInAndHandsBack) {
    ReachGameEnd(120);
    EXPECT_EQ(TextOf("textCurrency"), "120");
    platform::Edges::recordingHaptics()->Clear();
    TapButton("buttonClaim");  // the claim lands on the release frame
    EXPECT_EQ(data().Currency(), 150);
    EXPECT_TRUE(Shows("blocker"));

    std::size_t mostInFlight = 0;
    double handedBackAt = -1;
    std::vector<int> shown;
    for (int frame = 0; frame < 180 && handedBackAt < 0; ++frame) {
        Step(1);
        mostInFlight = std::max(mostInFlight, presenter().iconsInFlight());
        shown.push_back(std::stoi(TextOf("textCurrency")));
        if (Count("UITaskCompleted") > 0) handedBackAt = (frame + 1) * FRAME;
    }
    EXPECT_EQ(mostInFlight, static_cast<std::size_t>(core::CurrencyPresenter::CLAIM_ANIM_MONEY_COUNT));
    // The badge counts from what it showed up to the new total, never past it.
    EXPECT_EQ(shown.front(), 120);
    EXPECT_EQ(shown.back(), 150);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // A frame, 25 bursts a frame apart, 25 flights two frames apart, half a second, a frame.
    EXPECT_GT(handedBackAt, 1.6);
    EXPECT_LT(handedBackAt, 2.0);
    EXPECT_EQ(Count("UITaskCompleted"), 1u);
    EXPECT_FALSE(Shows("blocker"));
    EXPECT_EQ(presenter().iconsInFlight(), 0u);
    EXPECT_EQ(SoftImpacts(), 50u);  // one per burst and one per flight
    // Heard as well: each impact, and each icon as it lands in the counter.
    EXPECT_EQ(platform::Edges::recordingSounds()->count(platform::SoundCue::Soft), 50);
    EXPECT_EQ(platform::Edges::recordingSounds()->count(platform::SoundCue::MoneyLanded), 25);
}

TEST_F(ClaimTest, AClaimOverTakenByASceneLoadDoesNotAskForTheSceneAgain) {
    ReachGameEnd(0);
    TapButton("buttonClaim");
    StepSeconds(0.5);
    hub().LoadingSceneStarted.Raise();  // the flow moved on before the money landed
    StepSeconds(2.0);
    EXPECT_EQ(Count("UITaskCompleted"), 0u);
    EXPECT_FALSE(Shows("blocker"));
    EXPECT_EQ(presenter().iconsInFlight(), 0u);
}

TEST_F(ClaimTest, AWarmPoolMakesNoObjectsDuringAClaim) {
    ReachGameEnd(0);
    const std::size_t objects = world->ObjectCount();
    TapButton("buttonClaim");
    for (int frame = 0; frame < 150; ++frame) {
        Step(1);
        ASSERT_EQ(world->ObjectCount(), objects) << "frame " << frame;
    }
    EXPECT_EQ(Count("UITaskCompleted"), 1u);
}

TEST_F(ClaimTest, NoHapticsWhenTheSettingIsOff) {
    platform::PlayerPrefs::SetInt(core::prefs::KEY_HAPTIC_ENABLED, 0);
    ReachGameEnd(0);
    platform::Edges::recordingHaptics()->Clear();
    TapButton("buttonClaim");
    StepSeconds(2.2);
    EXPECT_EQ(Count("UITaskCompleted"), 1u);
    EXPECT_TRUE(platform::Edges::recordingHaptics()->records().empty());
}

TEST_F(ClaimTest, OfflineClaimEndsWithItsOwnEvent) {
    StorePlayer({3, 1, 10});
    Build(/*withGame=*/false);
    BeginDay();
    Step(2);
    hub().BonusCurrencyEarned.Raise(450);
    hub().OfflineRewardsClaimed.Raise();
    EXPECT_TRUE(Shows("blocker"));
    StepSeconds(2.2);
    EXPECT_EQ(Count("OfflineRewardsClaimCompleted"), 1u);
    EXPECT_EQ(Count("UITaskCompleted"), 0u);
    EXPECT_EQ(TextOf("textCurrency"), "<hidden>");  // the day-start page hides the badge
    EXPECT_EQ(ui->elements().textCurrency->text(), "460");
    EXPECT_FALSE(Shows("blocker"));
}

TEST_F(ClaimTest, BurstPointsLieOnTheCircleAroundTheStart) {
    platform::Random::Seed(21);
    const platform::Vec3 start{300, 700, 5};
    for (int i = 0; i < 200; ++i) {
        const platform::Vec3 p = core::CurrencyPresenter::BurstPoint(start);
        EXPECT_EQ(p.z, start.z);
        const float d = glm::length(platform::Vec2(p.x - start.x, p.y - start.y));
        EXPECT_TRUE(std::fabs(d - core::CurrencyPresenter::BURST_RADIUS) < 1e-3f || d < 1e-3f) << d;
    }
}

TEST_F(ClaimTest, CurrencyEventsReachTheBadge) {
    StorePlayer({2, 1, 40});
    Build(/*withGame=*/false);
    platform::Image& base = *ui->elements().currencyBase;
    hub().CurrencyUpdated.Raise(75);
    EXPECT_EQ(ui->elements().textCurrency->text(), "75");

    hub().CurrencyEarned.Raise(5);
    StepSeconds(0.3);
    EXPECT_EQ(base.color(), platform::Color::White());

    hub().CurrencyEarned.Raise(-1);  // a penalty flashes the badge red, then white again
    StepSeconds(0.5);
    EXPECT_NEAR(base.color().g, 0.0f, 0.05f);
    EXPECT_NEAR(base.color().r, 1.0f, 1e-3f);
    StepSeconds(0.4);
    EXPECT_EQ(base.color(), platform::Color::White());
    EXPECT_EQ(ui->elements().textCurrency->text(), "44");  // 40 + 5 − 1, from the data controller
}

}  // namespace
}  // namespace uitest
