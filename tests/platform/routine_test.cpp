/*
 * Checks coroutines that components run across frames. StartRoutine runs a routine at once up to
 * its first wait, and later world steps resume it when time, a frame count or a condition allows.
 * The routines write to a trace, so both the order and the frame of each resumption can be
 * compared exactly. The remaining tests end routines from outside: by id, or with the component
 * that owns them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.hpp"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;

struct RoutineRunner : Component {
    std::vector<std::string> trace;
    // The label is taken by value so that it is kept in the coroutine's frame; a reference to the
    // caller's temporary string would dangle after the first wait.
    Routine Timed(double seconds, std::string label) {
        co_await Wait::Seconds(seconds);
        trace.push_back(label);
    }
    Routine Unscaled(double seconds) {
        co_await Wait::SecondsUnscaled(seconds);
        trace.push_back("unscaled");
    }
    Routine Inner() {
        trace.push_back("inner start");
        co_await Wait::Frames(2);
        trace.push_back("inner end");
    }
    Routine Outer() {
        trace.push_back("outer start");
        co_await Inner();
        trace.push_back("outer end");
    }
    bool ready = false;
    Routine WaitReady() {
        int frames = 0;
        // Capturing a local by reference works here because locals live in the coroutine's frame,
        // which stays in place while it is suspended.
        co_await Wait::Until([this, &frames] {
            ++frames;
            return ready;
        });
        trace.push_back("ready after " + std::to_string(frames) + " checks");
    }
    // Has no end of its own, so it goes on until it is stopped or its owner goes.
    Routine Forever() {
        for (;;) {
            co_await Wait::Frames(1);
            trace.push_back("tick");
        }
    }
};

struct RoutineTest : ::testing::Test {
    World world;
    RoutineRunner* runner = nullptr;
    void SetUp() override { runner = &world.CreateObject("runner").AddComponent<RoutineRunner>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

TEST_F(RoutineTest, SecondsWaitCountsGameTimeFromTheNextFrame) {
    runner->StartRoutine(runner->Timed(1.0, "done"));
    Frames(59);
    EXPECT_TRUE(runner->trace.empty());
    Frames(1);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineTest, TimeScaleZeroPausesScaledWaitsOnly) {
    runner->StartRoutine(runner->Timed(0.5, "scaled"));
    runner->StartRoutine(runner->Unscaled(0.5));
    Time::SetTimeScale(0);
    // Two seconds of unscaled time, in which the scaled wait gathers nothing. It still needs its
    // full 30 frames once the scale is back at 1.
    Frames(120);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"unscaled"}));
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesItsCaller) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer start", "inner start"}));
    // The caller resumes in the same step in which the inner routine ends, so no third frame is
    // needed.
    Frames(2);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWithItsOwnerDisabledOrDestroyed) {
    runner->StartRoutine(runner->Forever());
    Frames(3);
    EXPECT_EQ(runner->trace.size(), 3u);
    runner->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(runner->trace.size(), 3u);
    // Enabling again does not revive the old routine: one frame takes the trace from 3 to 4, where
    // two live routines would have made it 5.
    runner->SetEnabled(true);
    runner->StartRoutine(runner->Forever());
    Frames(1);
    EXPECT_EQ(runner->trace.size(), 4u);
    // The component goes with its object, so from here on the test asks the world and no longer
    // touches runner.
    world.Destroy(runner->gameObject());
    Frames(3);
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, UntilChecksFromTheNextFrameAndResumesOnceItHolds) {
    runner->StartRoutine(runner->WaitReady());
    Frames(3);
    EXPECT_TRUE(runner->trace.empty());
    // Three checks have failed by now, and the one in the next frame is the fourth.
    runner->ready = true;
    Frames(1);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"ready after 4 checks"}));
}

TEST_F(RoutineTest, StopByIdAndEndOfFrame) {
    auto id = runner->StartRoutine(runner->Forever());
    Frames(1);
    runner->StopRoutine(id);
    Frames(2);
    EXPECT_EQ(runner->trace.size(), 1u);
    EXPECT_FALSE(runner->IsRunning(id));
}

struct SelfStopper : Component {
    int steps = 0;
    Routine Body() {
        ++steps;
        co_await Wait::Frames(1);
        ++steps;
        World::Get().Destroy(gameObject());  // ending its own owner mid-step is safe
        co_await Wait::Frames(1);
        ++steps;
    }
};

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsCleanly) {
    auto& s = world.CreateObject("self").AddComponent<SelfStopper>();
    s.StartRoutine(s.Body());
    // The plain reference s dangles once the object is destroyed, whereas a Ref can still be asked
    // and then reads as false.
    Ref<SelfStopper> ref = &s;
    Frames(4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.routines().Count(), 0u);
}

}  // namespace
