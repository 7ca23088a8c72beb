/*
 * Checks that a routine waiting for a tween resumes once the tween is over, however it ended, and
 * keeps waiting while it is only paused. The steps of 0.125 seconds are exact in binary, so times
 * add up without rounding and the frame number in each log entry can be compared exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/tween/tweens.hpp"

using namespace platform;

namespace {

struct AwaitRunner : Component {};

// The tween handle is copied into the coroutine's frame, but world and log are references and must
// still exist whenever the routine resumes.
Routine AwaitTween(Tween tween, World& world, std::vector<std::string>& log) {
    log.push_back("waiting@" + std::to_string(world.time().frameCount));
    co_await tween;
    log.push_back("resumed@" + std::to_string(world.time().frameCount));
}

TEST(TweenAwaitTest, ARoutineResumesOnceTheTweenHasEndedWhicheverWayItEnds) {
    struct Case {
        const char* name;
        // Runs between the first step and the second, so a tween ended here lets its routine go on
        // in frame 2.
        std::function<void(World&, GameObject&, Tween&)> afterFirstFrame;
        std::string resumed;
    };
    const Case cases[] = {
        // Completes in the tween step of frame 2; routines run before tweens, so frame 3.
        {"completes", [](World&, GameObject&, Tween&) {}, "resumed@3"},
        {"killed", [](World&, GameObject&, Tween& t) { t.Kill(); }, "resumed@2"},
        {"completed by hand", [](World&, GameObject&, Tween& t) { t.Complete(); }, "resumed@2"},
        {"target destroyed", [](World& w, GameObject& g, Tween&) { w.Destroy(g); }, "resumed@2"},
        {"paused", [](World&, GameObject&, Tween& t) { t.Pause(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto& runner = world.CreateObject("runner").AddComponent<AwaitRunner>();
        auto& target = world.CreateObject("bill");
        Tween t = MoveX(target.transform(), 1, 0.25f);
        std::vector<std::string> log;
        runner.StartRoutine(AwaitTween(t, world, log));
        world.Step(0.125);
        c.afterFirstFrame(world, target, t);
        for (int i = 0; i < 5; ++i) world.Step(0.125);
        std::vector<std::string> expected{"waiting@0"};
        // A paused tween has not ended, so that case expects only the first entry even after six
        // steps.
        if (!c.resumed.empty()) expected.push_back(c.resumed);
        EXPECT_EQ(log, expected);
    }
}

TEST(TweenAwaitTest, AwaitingAnEndedTweenOrASequenceWorks) {
    World world;
    auto& runner = world.CreateObject("runner").AddComponent<AwaitRunner>();
    auto& target = world.CreateObject("bill");
    Tween over = MoveX(target.transform(), 1, 0.25f);
    over.Kill();
    std::vector<std::string> log;
    runner.StartRoutine(AwaitTween(over, world, log));
    // A tween that is already over does not hold the routine up: both entries are written inside
    // StartRoutine, before any step.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting@0", "resumed@0"}));

    log.clear();
    // The move and the interval take 0.125 seconds each, so the sequence ends in step 2 and the
    // routine resumes in step 3.
    Sequence seq = NewSequence(target).Append(MoveX(target.transform(), 2, 0.125f)).AppendInterval(0.125f);
    runner.StartRoutine(AwaitTween(seq, world, log));
    for (int i = 0; i < 4; ++i) world.Step(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting@0", "resumed@3"}));
}

}  // namespace
