// The money-gun meter: what fills it, what drains it, its colour, and how a full meter or the
// money-gun button hands out the gun.
#include <algorithm>
#include <string>

#include "let_it_rain_fixture.hpp"
#include "platform/input/touch.hpp"
#include "platform/ui/rect_transform.hpp"

using namespace letitraintest;

namespace {

// Each note adds 0.05 and no frame passes between them, so 19 give exactly 0.95 and the twentieth
// fills the meter. Filling it switches the meter off and starts the grab within the same call,
// which is why the state can be checked without a frame.
TEST_F(LetItRainTest, TwentyNotesWithoutAPauseFillTheMeterAndHandOutTheGun) {
    Play();
    Throw(ThrowSource::MoneyBulk, 19);
    EXPECT_NEAR(ui().fill(), 0.95f, 1e-4f);
    EXPECT_EQ(player().state(), State::ThrowingNotes);
    Throw(ThrowSource::MoneyBulk);
    EXPECT_FLOAT_EQ(ui().fill(), 1);
    EXPECT_FALSE(ui().meterEnabled());
    EXPECT_TRUE(SunburstShown());
    EXPECT_EQ(player().state(), State::GrabbingGun);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ui().fill(), 1) << "a stopped meter does not drain";
}

// The meter loses 0.1 a second. The half second and the tap's own frames take slightly more than
// the 0.05 a tap brings, so it is empty again before the next tap and never stands above one tap's
// worth.
TEST_F(LetItRainTest, TwoTapsASecondNeverFillTheMeter) {
    Play();
    float highest = 0;
    // Forty rounds last about 21.3 seconds, just inside the 22.5 of the clock. More rounds would
    // run past time up.
    for (int i = 0; i < 40; ++i) {
        Tap();
        highest = std::max(highest, ui().fill());
        Seconds(0.5);
    }
    EXPECT_LE(highest, 0.05f + 1e-4f);
    EXPECT_EQ(player().state(), State::ThrowingNotes);
    EXPECT_FALSE(SunburstShown());
}

TEST_F(LetItRainTest, QuickTapsFillTheMeterWhileTimeDrainsIt) {
    Play();
    ASSERT_TRUE(TapUntilTheGunComes());
    // A tap every other frame: each brings 0.05, each pair of frames takes 0.1 / 30.
    EXPECT_EQ(bulk().singleShotCount(), 22);
    EXPECT_EQ(Count("TaskCompleted"), 0);
}

TEST_F(LetItRainTest, TheMeterEmptiesShotByShotAsTheGunFires) {
    Play();
    int shots = 0;
    // Only gun notes are counted, because the taps that fill the meter raise the same event.
    auto counting = hub().MoneyThrown.Add([&](ThrowSource source) { shots += source == ThrowSource::MoneyGun ? 1 : 0; });
    ASSERT_TRUE(TapUntilTheGunComes());
    ASSERT_TRUE(AwaitFiring());
    float last = 1;
    int drops = 0;
    while (gun().firing()) {
        Frame();
        if (shots == 0) continue;
        // The 70 is the number of shots at difficulty 0.25, which is what Play uses by default.
        // The level must follow from the shots alone, with no drain by time on top.
        EXPECT_NEAR(ui().fill(), 1.0f - shots / 70.0f, 1e-4f) << shots;
        EXPECT_LE(ui().fill(), last);
        drops += ui().fill() < last ? 1 : 0;
        last = ui().fill();
        if (shots == 35) {
            EXPECT_NEAR(ui().fill(), 0.5f, 1e-4f) << "half the shots, half the meter";
        }
    }
    EXPECT_EQ(shots, 70);
    // This counts frames in which the level fell, so two shots in one frame count once. That is
    // why fewer than 70 are accepted.
    EXPECT_GE(drops, 60) << "it steps down with the shots, not at once at the end";
    EXPECT_FLOAT_EQ(ui().fill(), 0);
    EXPECT_FALSE(SunburstShown());
    EXPECT_TRUE(ui().meterEnabled()) << "it restarts empty";
}

TEST_F(LetItRainTest, TheMetersColourFollowsItsLevelFromRedThroughYellowToGreen) {
    const auto gradient = puzzle::LetItRainUIController::MeterGradient();
    EXPECT_EQ(gradient.Evaluate(0), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.5f), (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(gradient.Evaluate(1), (platform::Color{0, 1, 0, 1}));
    // Halfway between red and yellow: red stays at 1, and green is half of 0.92, which gives 0.46.
    const platform::Color quarter = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 1);
    EXPECT_NEAR(quarter.g, 0.46f, 0.01f);
    Play();
    const auto* fill = Element("moneyGunMeterGroup/moneyGunMeter/moneyGunMeterFillArea/moneyGunMeterFill")
                           .GetComponent<platform::Image>();
    Throw(ThrowSource::MoneyBulk, 10);
    Frame();
    // The frame after the ten notes drains a little, so the level is just under 0.5. The expected
    // colour is therefore taken from the current level and not from the middle of the gradient.
    EXPECT_NEAR(fill->color().g, gradient.Evaluate(ui().fill()).g, 1e-5f);
    EXPECT_GT(fill->color().g, 0.8f) << "about half full reads yellow";
}

TEST_F(LetItRainTest, AFullMeterAndTheButtonStartOneGunPhaseHoweverOftenTheyFire) {
    Play();
    auto& button = *Element("buttonMoneyGun").GetComponent<platform::Button>();
    int started = 0;
    auto starts = hub().MoneyGunStarted.Add([&](int) { ++started; });
    // This alone starts the grab. The two requests that follow come when the player has already
    // left the throwing state and must change nothing.
    Throw(ThrowSource::MoneyBulk, 20);  // full
    hub().MoneyGunActivated.Raise();    // what the button raises, whatever the state
    button.onClick.Raise();
    int gunNotes = 0;
    auto counting = hub().MoneyThrown.Add([&](ThrowSource source) { gunNotes += source == ThrowSource::MoneyGun ? 1 : 0; });
    ASSERT_TRUE(AwaitFiring());
    button.onClick.Raise();
    hub().MoneyGunActivated.Raise();
    ASSERT_TRUE(RunUntil([this] { return !gun().firing(); }, 10));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gunNotes, 70);
    // Checked in the moment firing ends, before the gun is away, so that the next press falls into
    // that state.
    EXPECT_EQ(player().state(), State::PuttingGunAway);
    // Asked for again while the gun is being put away: still nothing.
    button.onClick.Raise();
    Seconds(1);
    EXPECT_EQ(player().state(), State::ThrowingNotes);
    EXPECT_EQ(started, 1);
    // The roles have changed back: touches go to the bulk again and the gun no longer hears
    // swipes.
    EXPECT_TRUE(bulk().listening());
    EXPECT_FALSE(gun().listening());
}

TEST_F(LetItRainTest, AfterTheLastShotAHeavyImpactAndThePlayerTapsAgain) {
    Play();
    ASSERT_TRUE(TapUntilTheGunComes());
    EXPECT_FALSE(bulk().listening()) << "touches throw nothing while the gun is grabbed";
    Tap();
    // Still the 22 notes that filled the meter: the tap during the grab has added none.
    EXPECT_EQ(controller().thrownMoneyAmount(), 22);
    // Drops what the 22 taps recorded, so that the counts below start with the gun phase.
    platform::Edges::recordingHaptics()->Clear();
    ASSERT_TRUE(AwaitFiring());
    EXPECT_TRUE(gun().listening());
    ASSERT_TRUE(RunUntil([this] { return !gun().firing(); }, 10));
    // 70 gun notes, each a heavy impact, and one more after the last.
    EXPECT_EQ(Haptics(platform::HapticPreset::Heavy), 71);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    ASSERT_TRUE(RunUntil([this] { return player().state() == State::ThrowingNotes; }, 2));
    const int before = controller().thrownMoneyAmount();
    Tap();
    EXPECT_EQ(controller().thrownMoneyAmount(), before + 1);
    EXPECT_EQ(bulk().singleShotCount(), 1) << "the bulk starts over";
    // Nothing has been cleared since before the firing, so this also shows that the gun phase gave
    // no soft impact: the only one comes from the tap just made.
    EXPECT_EQ(Haptics(platform::HapticPreset::Soft), 1);
}

TEST_F(LetItRainTest, TheGlowingBadgeStaysInsideTheScreenThroughItsPulse) {
    Play();
    Throw(ThrowSource::MoneyBulk, 20);
    ASSERT_TRUE(SunburstShown());
    const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
    // A whole glow cycle, at its largest too.
    for (int frame = 0; frame < 60; ++frame) {
        for (const char* part : {"moneyGunSunburst", "moneyGunBadge", "moneyGunMeter"}) {
            const platform::Rect r = Element((std::string("moneyGunMeterGroup/") + part).c_str())
                                         .GetComponent<platform::RectTransform>()
                                         ->screenRect();
            // The rectangles are upright, so if two opposite corners are on the screen the whole
            // part is.
            EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << part << " at frame " << frame;
        }
        Frame();
    }
}

}  // namespace
