// The money gun: aiming by swipes within its limit, and time up stopping it for good.
#include <cmath>

#include "let_it_rain_fixture.hpp"

using namespace letitraintest;

namespace {

using core::SwipeDirection;
using puzzle::MoneyGunController;

// The two points differ only along x, and in the same sense for each direction. The way the gun
// turns must therefore come from the direction value, while the points supply only the length.
core::SwipeData Swipe(SwipeDirection direction, float pixels) {
    return {{100 + pixels, 500}, {100, 500}, direction};
}

// The rows follow from 10 degrees per pixel and second: 24 pixels x 10 / 60 is 4 degrees. A
// current angle of 350 counts as -10, so 24 pixels to the right give -6 and 12 to the left give
// -12. Without that conversion, a gun turned left would be taken for one far beyond the right
// limit.
TEST(MoneyGunAim, ASwipeTurnsTheGunByItsLengthAndNeverBeyondTwelveDegrees) {
    constexpr float dt = 1.0f / 60;
    struct Case {
        const char* what;
        float current;  // as read back, in [0, 360)
        SwipeDirection direction;
        float pixels;
        float yaw;
    } cases[] = {
        {"left from straight", 0, SwipeDirection::Left, 24, -4},
        {"right from straight", 0, SwipeDirection::Right, 24, 4},
        {"up turns right", 0, SwipeDirection::Up, 24, 4},
        {"down turns right", 0, SwipeDirection::Down, 24, 4},
        {"right from turned left", 350, SwipeDirection::Right, 24, -6},
        {"left from turned left", 350, SwipeDirection::Left, 12, -12},
        {"a long left from turned left stays at the left limit", 350, SwipeDirection::Left, 600, -12},
        {"a long right", 5, SwipeDirection::Right, 600, 12},
        {"a huge left from the right limit", 12, SwipeDirection::Left, 1e6f, -12},
        {"right at the right limit", 12, SwipeDirection::Right, 30, 12},
        {"left at the left limit", 348, SwipeDirection::Left, 30, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float yaw = MoneyGunController::AimedYaw(c.current, Swipe(c.direction, c.pixels), dt);
        EXPECT_NEAR(yaw, c.yaw, 1e-3f);
        // No tolerance here, unlike the line above: the result is cut to the limit itself, even
        // for a million pixels.
        EXPECT_LE(std::fabs(yaw), MoneyGunController::GUN_ROTATION_LIMIT);
    }
}

TEST_F(LetItRainTest, SwipesAimTheFiringGunLeftAndRightWithinItsLimit) {
    Play();
    ASSERT_TRUE(TapUntilTheGunComes());
    ASSERT_TRUE(AwaitFiring());
    // The angle is brought into a signed range, so that 348 reads as -12 and can be compared with
    // the limits.
    auto yaw = [this] { return platform::WrapAngle180(gun().transform().localEulerAngles().y); };
    // A slow drag to the left: a swipe every 20 pixels.
    fingers.Down(0, {540, 900});
    Frame();
    float lowest = 0;
    // The finger covers 432 pixels in steps of 8. At 10 / 60 degrees per pixel that is worth about
    // 72 degrees, so the gun is pushed against its limit for most of the drag.
    for (float x = 540; x > 100; x -= 8) {
        fingers.Move(0, {x, 900});
        Frame();
        lowest = std::min(lowest, yaw());
        // The small margin allows for rounding when the angle is read back from the rotation.
        EXPECT_GE(yaw(), -12.001f);
    }
    fingers.Up(0, {100, 900});
    Seconds(0.2);
    EXPECT_NEAR(lowest, -12, 0.01f);
    EXPECT_NEAR(yaw(), -12, 0.01f) << "held at the left limit";
    // Then all the way right, fast.
    fingers.Down(0, {100, 900});
    Frame();
    for (float x = 100; x < 1000; x += 60) {
        fingers.Move(0, {x, 900});
        Frame();
        EXPECT_LE(yaw(), 12.001f);
        EXPECT_GE(yaw(), -12.001f);
    }
    fingers.Up(0, {1000, 900});
    Seconds(0.2);
    EXPECT_NEAR(yaw(), 12, 0.01f);
    // The notes leave along the gun's aim.
    int launched = 0;
    // Counting starts only now that the gun points fully right, so the note waited for is launched
    // with that aim.
    auto watch = hub().MoneyThrown.Add([&](ThrowSource) { ++launched; });
    ASSERT_TRUE(RunUntil([&] { return launched > 0; }, 1));
    Frame();
    Frame();
    bool rightward = false;
    // Thrown notes are scaled above 2, which leaves out the small copies on the ground. At 12
    // degrees the sideways part of the direction is about 0.21, so 0.15 passes with room to spare.
    // One such note is enough, as notes from the earlier aim may still be flying.
    for (platform::GameObject* note : world.FindAll("Currency_Green", false))
        if (note->transform().localScale().x > 2) rightward |= note->transform().forward().x > 0.15f;
    EXPECT_TRUE(rightward);
}

TEST_F(LetItRainTest, TimeUpWhileTheGunFiresStopsItSoNoNoteIsThrownOrCountedAfterThePayment) {
    Play();
    // Close to the end of the clock, then the gun.
    Seconds(controller().timerValue() - 2.0);
    ASSERT_TRUE(TapUntilTheGunComes());
    ASSERT_TRUE(AwaitFiring());
    int afterPayment = 0;
    bool paid = false;
    auto paying = core::EventManager::Instance().BonusCurrencyEarned.Add([&](int) { paid = true; });
    // The flag is set by the payment event itself, so even a note thrown later in the same frame
    // as the payment is caught.
    auto counting = hub().MoneyThrown.Add([&](ThrowSource) { afterPayment += paid ? 1 : 0; });
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 5));
    EXPECT_FALSE(gun().firing());
    EXPECT_FALSE(gun().listening());
    // Taken at completion and compared after five more seconds, which shows that the totals are
    // frozen as well as the events.
    const int thrown = controller().thrownMoneyAmount();
    const int bonus = controller().earnedBonus();
    Seconds(5);
    EXPECT_EQ(afterPayment, 0);
    EXPECT_EQ(controller().thrownMoneyAmount(), thrown);
    EXPECT_EQ(PaidBonus(), bonus);
    EXPECT_EQ(player().state(), State::Stopped);
}

TEST_F(LetItRainTest, TimeUpWhileTheGunIsGrabbedMeansItNeverFires) {
    Play();
    // The taps use about 0.73 of the 0.9 seconds, so time runs out during the grab. The state
    // assertion below fails if a change in timing moves it elsewhere.
    Seconds(controller().timerValue() - 0.9);
    ASSERT_TRUE(TapUntilTheGunComes());
    ASSERT_EQ(player().state(), State::GrabbingGun);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 2));
    int started = 0, thrown = 0;
    // These listeners join after the task is complete, so they count only what the abandoned grab
    // might still set off.
    auto starts = hub().MoneyGunStarted.Add([&](int) { ++started; });
    auto counting = hub().MoneyThrown.Add([&](ThrowSource) { ++thrown; });
    Seconds(3);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(thrown, 0);
    EXPECT_FALSE(gun().firing());
    EXPECT_EQ(Count("BonusCurrencyEarned"), 1);
}

}  // namespace
