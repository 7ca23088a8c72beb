/*
 * Checks that the headless backend drives the world in fixed steps of one sixtieth of a second,
 * carries the wall clock along, turns seconds into whole frames and feeds scripted touches to the
 * input. The touch test leans on scope: the backend is destroyed first, then the world is stepped
 * without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "backends/headless/headless_backend.hpp"
#include "platform/clock/wall_clock.hpp"

using namespace platform;

TEST(HeadlessBackendTest, EveryFrameIsOneSixtiethAndMovesTheWallClockAsMuch) {
    World world;
    HeadlessBackend backend(world);
    // Taken off the system clock, so the only movement Now() can show is the backend's.
    WallClock::FollowSystemClock(false);
    WallClock::SetNow(*LocalDateTime::FromFields(2024, 1, 1, 12, 0, 0));
    Time::SetTimeScale(0.5f);
    backend.Step(90);
    EXPECT_EQ(world.time().frameCount, 90u);
    EXPECT_NEAR(world.time().unscaledTime, 1.5, 1e-9);
    EXPECT_NEAR(world.time().time, 0.75, 1e-9) << "game time follows the time scale";
    EXPECT_EQ(WallClock::Now().ToText(), "2024-01-01 12:00:01") << "the clock follows real time";
    EXPECT_EQ(WallClock::Now().millisecond(), 500);
}

TEST(HeadlessBackendTest, FramesForCountsWholeFramesCoveringTheTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Part of a frame counts as a whole one: 1.01 s is 60.6 frames, so 61. Zero, negative and NaN
    // times give 0.
    const std::pair<double, int> cases[] = {{0, 0},     {-1, 0},  {nan, 0}, {1.0 / 60, 1},
                                            {0.001, 1}, {0.5, 30}, {1, 60},  {1.01, 61}};
    for (auto [seconds, frames] : cases) EXPECT_EQ(HeadlessBackend::FramesFor(seconds), frames) << seconds;
}

TEST(HeadlessBackendTest, ScriptedTouchesReachTheInputWhileTheBackendLives) {
    World world;
    {
        HeadlessBackend backend(world);
        backend.touches().Down(0, {100, 200});
        backend.Step();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
        backend.Step();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary) << "a finger left down stays";
    }
    EXPECT_EQ(world.System<InputSystem>().source(), nullptr) << "no dangling source once the backend is gone";
    world.Step(1.0 / 60);
    EXPECT_TRUE(Input::touches().empty());
}
