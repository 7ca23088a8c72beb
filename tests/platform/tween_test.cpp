/*
 * Checks single tweens from creation to their end: timing, loops, start and end values, transform
 * shorthands, and what happens when they are killed, completed or lose their target. A tween is
 * created on an object of the fixture's world, and each world step then moves it and fires its
 * callbacks. Most tests drive one shared float, and many wrap the tween so that its five lifecycle
 * callbacks append words to a trace. Expected numbers come from counting equal steps, usually with
 * a linear ease so that value and time are proportional.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/tween/tweens.hpp"

using namespace platform;

namespace {

constexpr double DT = 0.125;  // exact in binary, so step counts land on tween ends exactly

// Runs a hook from inside a frame's Update, for tests that need a tween to be made while a step is
// in progress.
struct TweenProbe : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            // The callable is moved into a local first, so a hook may assign onUpdate again while
            // it runs without destroying itself.
            auto f = std::move(onUpdate);
            f();
        }
    }
};

struct TweenTest : ::testing::Test {
    World world;
    GameObject& holder = world.CreateObject("holder");
    float value = 0;
    std::vector<std::string> trace;

    void SetUp() override { Log::Clear(); }

    // Leaves the ease at its default, so tests that expect proportional values set Linear
    // themselves. The getter and setter share value, which means two such tweens alive at once
    // write over each other.
    Tween FloatTo(float end, float duration) {
        return To(holder, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Each of these setters holds one callback, so a test that calls OnUpdate on the returned
    // handle replaces the "update" entry and does not add to it.
    Tween Traced(Tween t) {
        return t.OnStart([this] { trace.push_back("start"); })
            .OnUpdate([this] { trace.push_back("update"); })
            .OnStepComplete([this] { trace.push_back("step"); })
            .OnComplete([this] { trace.push_back("complete"); })
            .OnKill([this] { trace.push_back("kill"); });
    }
    void Steps(int n, double dt = DT) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

using Trace = std::vector<std::string>;

// ---- timing --------------------------------------------------------------------------

TEST_F(TweenTest, DefaultEaseIsOutQuadAndNothingMovesBeforeTheFirstStep) {
    Tween t = FloatTo(10, 1);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(t.IsActive());
    Steps(4);  // half way
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so 7.5 of 10.
    EXPECT_FLOAT_EQ(value, 7.5f);
    Steps(4);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndTheTweenEndsAfterItsLastStep) {
    Tween t = Traced(FloatTo(4, 0.25f));
    Steps(1);
    EXPECT_EQ(trace, (Trace{"start", "update"}));
    Steps(1);
    // The final step fires the ordinary update first, then the end of the loop, the completion and
    // the kill. A tween that ends by itself is therefore also reported as killed.
    EXPECT_EQ(trace, (Trace{"start", "update", "update", "step", "complete", "kill"}));
    Steps(3);
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_EQ(value, 4.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesOnTheNextFrame) {
    auto& probe = holder.AddComponent<TweenProbe>();
    Steps(1);  // the probe starts
    // Update runs in the middle of frame 2. The tween made there does not take that frame's time,
    // so value stays 0 until frame 3 moves it by 8 * 0.125 = 1.
    probe.onUpdate = [this] { FloatTo(8, 1).SetEase(Ease::Linear); };
    Steps(1);
    EXPECT_EQ(value, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRestOfTheStepIntoTheTween) {
    Tween t = Traced(FloatTo(8, 1).SetEase(Ease::Linear).SetDelay(0.1875f));
    Steps(1);
    // The first step ends at 0.125, inside the delay, so not even the start callback has run.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(value, 0);
    Steps(1);  // 0.25 s: 0.0625 s into the tween
    EXPECT_EQ(trace, (Trace{"start", "update"}));
    // The part of the step left over after the delay is not lost: 8 * 0.0625 = 0.5.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweensExceptThoseOnRealTime) {
    float unscaled = 0;
    FloatTo(8, 1).SetEase(Ease::Linear);
    To(holder, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 8.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    Steps(2);
    world.time().timeScale = 0;
    Steps(4);
    // The scaled tween moved for 0.25 s and then stood still, while the one on real time went on
    // for all 6 steps, 0.75 s.
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FLOAT_EQ(unscaled, 6.0f);
    world.time().timeScale = 0.5;
    Steps(2);
    // Two steps at half speed add 0.125 s, which is one more unit.
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, PauseHoldsATweenUntilPlay) {
    Tween t = FloatTo(8, 1).SetEase(Ease::Linear);
    Steps(1);
    t.Pause();
    // A paused tween still counts as active, so IsActive alone does not tell whether it is moving.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Steps(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.Play();
    Steps(1);
    // The three paused steps are not made up for after Play: only 2 steps of movement count.
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, ZeroAndNegativeDurationsEndOnTheFirstStep) {
    Tween zero = Traced(FloatTo(3, 0));
    Steps(1);
    EXPECT_EQ(value, 3.0f);
    // All five callbacks fire within one step, and still in the usual order.
    EXPECT_EQ(trace, (Trace{"start", "update", "step", "complete", "kill"}));
    EXPECT_FALSE(zero.IsActive());

    FloatTo(-1, -2.0f);
    // The warning comes when the tween is created. The tween itself is kept and then behaves as
    // one with duration 0.
    EXPECT_TRUE(Log::Contains("tween duration -2"));
    Steps(1);
    EXPECT_EQ(value, -1.0f);
}

// ---- loops ---------------------------------------------------------------------------

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        int steps;  // 4 steps per loop
        float expected;
        int stepCompletes;
        bool active;
    };
    // Each step moves the value by 2. Restart after 6 steps is 2 steps into loop two, so 4.
    // Endless yoyo after 45 steps has finished 11 loops and is one step into a backward one, so 8
    // - 2 = 6. An odd number of yoyo loops ends at 8, an even number at 0, and a loop count of 0
    // plays once.
    const Case cases[] = {
        {2, LoopType::Restart, 6, 4, 1, true},  {2, LoopType::Restart, 8, 8, 2, false},
        {2, LoopType::Yoyo, 5, 6, 1, true},     {2, LoopType::Yoyo, 8, 0, 2, false},
        {3, LoopType::Yoyo, 12, 8, 3, false},   {-1, LoopType::Restart, 41, 2, 10, true},
        {-1, LoopType::Yoyo, 45, 6, 11, true},  {0, LoopType::Restart, 4, 8, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") +
                     " after " + std::to_string(c.steps) + " steps");
        value = 0;
        int stepCompletes = 0;
        Tween t = FloatTo(8, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++stepCompletes;
        });
        Steps(c.steps);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(stepCompletes, c.stepCompletes);
        EXPECT_EQ(t.IsActive(), c.active);
        // Unfinished cases must be stopped here, or their tween would go on writing value during
        // the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesTheLoopInProgress) {
    Tween t = Traced(FloatTo(8, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo));
    Steps(5);  // in the second, backward loop
    trace.clear();
    t.Complete();
    // There is no last loop to jump to, so it goes to the end of the current one. That loop runs
    // from 8 back to 0, and it reports a single "step".
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(trace, (Trace{"update", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

// ---- values --------------------------------------------------------------------------

TEST_F(TweenTest, RelativeAndFromTweensReadTheirOtherEndFromTheTarget) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> setUp;
        float afterSetUp;
        float atEnd;
    };
    // With value 3 and argument 2, relative ends at 3 + 2 = 5. From swaps the ends, starting at 2
    // and returning to 3, and relative from starts at 3 + 2 = 5 and returns to 3.
    const Case cases[] = {
        {"relative", [](Tween& t) { t.SetRelative(); }, 3, 5},
        {"from", [](Tween& t) { t.From(); }, 2, 3},
        {"relative from", [](Tween& t) { t.From(true); }, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 3;
        Tween t = FloatTo(2, 0.5f);
        c.setUp(t);
        // Checked before any step: From writes the new start value at the call, while SetRelative
        // leaves the target as it is.
        EXPECT_EQ(value, c.afterSetUp);
        Steps(4);
        EXPECT_FLOAT_EQ(value, c.atEnd);
    }
}

TEST_F(TweenTest, SettingsThatShapeTheTimelineAreRefusedOnceStarted) {
    Tween t = FloatTo(8, 1).SetEase(Ease::Linear);
    Steps(1);
    t.SetRelative().SetDelay(5).SetLoops(3);
    EXPECT_TRUE(Log::Contains("tween already started: relative end ignored"));
    EXPECT_TRUE(Log::Contains("tween already started: delay ignored"));
    Steps(7);
    EXPECT_EQ(value, 8.0f);
    // These are 8 steps in all, the tween's original second. A delay or two more loops taking hold
    // would have left it active.
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, NumbersGoToTheirCallbackAndIntsRoundHalfToEven) {
    std::vector<int> seen;
    Number(holder, 100, 600, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Steps(8);
    // Each step adds 62.5. The halves go to the even neighbour, so 162.5 gives 162 but 287.5 gives
    // 288. The start value of 100 is not reported, since the first call comes with the first step.
    EXPECT_EQ(seen, (std::vector<int>{162, 225, 288, 350, 412, 475, 538, 600}));

    Color c;
    Number(holder, Color::Black(), Color::White(), 0.5f, [&](Color v) { c = v; });
    Steps(4);
    EXPECT_EQ(c, Color::White());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    DelayedCall(holder, 0.25f, [&] { ++calls; });
    Steps(1);
    EXPECT_EQ(calls, 0);
    // Runs on past the due time to show that the call is not repeated.
    Steps(3);
    EXPECT_EQ(calls, 1);
}

// ---- transform shorthands ------------------------------------------------------------

TEST_F(TweenTest, TransformShorthandsReachTheirEndsInTheRightSpace) {
    // Each case pairs the shorthand with a reader for the space it works in, so one that wrote to
    // the wrong space would miss its expected value.
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        std::function<Vec3(const Transform&)> read;
        Vec3 expected;
    };
    // Named with an underscore because a local called world would hide the fixture's member, which
    // is needed further down.
    auto world_ = [](const Transform& t) { return t.position(); };
    auto local = [](const Transform& t) { return t.localPosition(); };
    auto scale = [](const Transform& t) { return t.localScale(); };
    auto euler = [](const Transform& t) { return t.eulerAngles(); };
    auto localEuler = [](const Transform& t) { return t.localEulerAngles(); };
    const Case cases[] = {
        {"Move", [](Transform& t) { return Move(t, {0, 5, 0}, 1); }, world_, {0, 5, 0}},
        {"MoveX", [](Transform& t) { return MoveX(t, 3, 1); }, world_, {3, 1, -1}},
        {"MoveY", [](Transform& t) { return MoveY(t, 3, 1); }, world_, {11, 3, -1}},
        {"MoveZ", [](Transform& t) { return MoveZ(t, 3, 1); }, world_, {11, 1, 3}},
        {"LocalMove", [](Transform& t) { return LocalMove(t, {2, 2, 2}, 1); }, local, {2, 2, 2}},
        {"LocalMoveX", [](Transform& t) { return LocalMoveX(t, 7, 1); }, local, {7, 1, 1}},
        {"LocalMoveY", [](Transform& t) { return LocalMoveY(t, 7, 1); }, local, {1, 7, 1}},
        {"LocalMoveZ", [](Transform& t) { return LocalMoveZ(t, 7, 1); }, local, {1, 1, 7}},
        {"Rotate", [](Transform& t) { return Rotate(t, {0, 180, 0}, 1); }, euler, {0, 180, 0}},
        {"RotateQuaternion", [](Transform& t) { return RotateQuaternion(t, EulerToQuat({30, 0, 0}), 1); }, euler,
         {30, 0, 0}},
        {"LocalRotate", [](Transform& t) { return LocalRotate(t, {0, 45, 0}, 1); }, localEuler, {0, 45, 0}},
        {"LocalRotateQuaternion",
         [](Transform& t) { return LocalRotateQuaternion(t, EulerToQuat({0, 0, 20}), 1); }, localEuler,
         {0, 0, 20}},
        {"Scale", [](Transform& t) { return Scale(t, 2.0f, 1); }, scale, {2, 2, 2}},
        {"Scale Vec3", [](Transform& t) { return Scale(t, {1, 2, 3}, 1); }, scale, {1, 2, 3}},
        {"ScaleX", [](Transform& t) { return ScaleX(t, 3, 1); }, scale, {3, 1, 1}},
        {"ScaleY", [](Transform& t) { return ScaleY(t, 3, 1); }, scale, {1, 3, 1}},
        {"ScaleZ", [](Transform& t) { return ScaleZ(t, 3, 1); }, scale, {1, 1, 3}},
    };
    // The parent is moved and turned so that world and local ends differ.
    auto& parent = world.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new child, so the pose left by one shorthand does not become the start
        // of the next.
        auto& child = world.CreateObject("child", parent);
        // The parent's 90 degree turn about y takes (1, 1, 1) to (1, 1, -1), and its offset adds
        // 10 to x. The single-axis world cases expect these values on the axes they leave alone.
        child.transform().SetLocalPosition({1, 1, 1});  // world (11, 1, -1)
        Tween t = c.make(child.transform());
        Steps(8);
        EXPECT_FALSE(t.IsActive());
        const Vec3 got = c.read(child.transform());
        // Compared with a tolerance because the values pass through the parent's rotation or
        // through quaternions and pick up rounding.
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-3f);
        world.Destroy(child);
    }
}

TEST_F(TweenTest, RotationsTurnTheShortWayRound) {
    auto& g = world.CreateObject("ring");
    g.transform().SetLocalEulerAngles({0, 350, 0});
    LocalRotate(g.transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
    Steps(4);
    // From 350 to 10 the short way is 20 degrees, so half way lies at 0; the long way would be at
    // 180. DeltaAngle makes a reading just below 360 count as near 0 too.
    EXPECT_NEAR(DeltaAngle(0, g.transform().localEulerAngles().y), 0.0f, 0.01f);
    Steps(4);
    EXPECT_NEAR(g.transform().localEulerAngles().y, 10.0f, 0.01f);
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOtherTweens) {
    auto& g = world.CreateObject("bill");
    MoveX(g.transform(), 4, 1).SetEase(Ease::Linear);
    MoveY(g.transform(), 8, 0.5f).SetEase(Ease::Linear);
    // Both tweens work on the same position at once. After 0.5 s x is half way to 4 and y has
    // arrived, which holds only if each leaves the other's axis alone.
    Steps(4);
    EXPECT_NEAR(g.transform().position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(g.transform().position().y, 8.0f, 1e-5f);
}

TEST_F(TweenTest, RelativeRotationTurnsInTheObjectsOwnFrame) {
    auto& g = world.CreateObject("ring");
    g.transform().SetLocalEulerAngles({90, 0, 0});
    LocalRotate(g.transform(), {0, 0, 36}, 0.25f).SetRelative();
    Steps(2);
    // The turn is multiplied on the right of the start rotation, so it is about the ring's own z
    // axis as already tilted. Adding the Euler angles would be a different operation.
    const Quat expected = EulerToQuat({90, 0, 0}) * AngleAxis(36, {0, 0, 1});
    EXPECT_LT(AngleBetween(g.transform().localRotation(), expected), 0.01f);
}

// ---- ending --------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        Trace trace;
    };
    // Four steps reach 4. A plain kill keeps that value and reports only the kill, while
    // completion goes through the same callbacks as a natural end.
    const Case cases[] = {
        {false, 4, {"kill"}},
        {true, 8, {"update", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "complete" : "no complete");
        value = 0;
        Tween t = Traced(FloatTo(8, 1).SetEase(Ease::Linear));
        Steps(4);
        trace.clear();
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(trace, c.trace);
        Steps(4);
        EXPECT_EQ(value, c.value);
        // Calls on a handle whose tween has ended do nothing, so the trace gains no second "kill".
        t.Kill();
        t.Complete();
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstStepStartsAndEndsAtOnce) {
    value = 1;
    Tween t = Traced(FloatTo(5, 1).SetDelay(2));
    t.Complete();
    EXPECT_EQ(value, 5.0f);
    // Completion skips the 2 s delay but not the start callback, which still comes first.
    EXPECT_EQ(trace, (Trace{"start", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatObjectsTweens) {
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    int aDone = 0;
    // The tweens are found by the object they act on, so the move and the scale of a go together
    // although they change different properties.
    Tween a1 = MoveX(a.transform(), 8, 1).SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
    Tween a2 = ScaleY(a.transform(), 3, 1).OnComplete([&] { ++aDone; });
    Tween b1 = MoveX(b.transform(), 8, 1).SetEase(Ease::Linear);
    Steps(4);
    EXPECT_TRUE(IsTweening(a));
    KillTweensOf(a);
    EXPECT_FALSE(IsTweening(a));
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    Steps(4);
    EXPECT_FLOAT_EQ(a.transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 8.0f);
    EXPECT_EQ(aDone, 0);

    // Neither of these has been stepped. Killing with completion still takes both to their ends,
    // and only the second has a callback to count.
    MoveX(a.transform(), 0, 1);
    ScaleY(a.transform(), 5, 1).OnComplete([&] { ++aDone; });
    KillTweensOf(a, true);
    EXPECT_EQ(a.transform().position().x, 0.0f);
    EXPECT_EQ(a.transform().localScale().y, 5.0f);
    EXPECT_EQ(aDone, 1);
}

// ---- targets that go away, callbacks that reach back in ------------------------------

TEST_F(TweenTest, ATweenDiesQuietlyWithItsDestroyedTarget) {
    auto& bill = world.CreateObject("bill");
    int sets = 0;
    // The getter and setter do not touch bill. The object is given only as the target, and its
    // destruction is enough to end the tween.
    Tween number = To(bill, [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f);
    Tween move = Traced(Move(bill.transform(), {1, 2, 3}, 1));
    Steps(1);
    trace.clear();
    const int setsBefore = sets;
    world.Destroy(bill);  // outside a frame: freed at once
    EXPECT_FALSE(number.IsActive());
    EXPECT_FALSE(move.IsActive());
    Steps(10);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_TRUE(trace.empty());  // neither complete nor kill callbacks
    // Asking a dead tween to complete has no effect either, so no setter or callback runs for a
    // target that is gone.
    move.Complete();
    move.Kill(true);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, ATargetDestroyedInsideItsOwnCallbackStopsTheTweenAfterThatFrame) {
    auto& bill = world.CreateObject("bill");
    int updates = 0;
    bool completed = false;
    Tween t = Move(bill.transform(), {4, 0, 0}, 1).OnUpdate([&] {
        if (++updates == 2) world.Destroy(bill);  // deferred to the end of this frame
    });
    t.OnComplete([&] { completed = true; });
    Steps(10);
    // The second update asks for the destruction, and the object goes at the end of that frame, so
    // there is no third update.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTweensDestroyTargetsAndMakeNewTweens) {
    // Kills itself from its update: OnKill once, no completion.
    Tween self;
    // This takes the place of the update callback set by Traced, which is why the expected trace
    // has no "update". The handle is captured by reference and is assigned before the first step.
    self = Traced(FloatTo(8, 1)).OnUpdate([&] { self.Kill(); });
    // Replaces its own update callback while it runs.
    int replaced = 0;
    Tween swap;
    swap = FloatTo(8, 1).OnUpdate([&] { swap.OnUpdate([&] { ++replaced; }); });
    // Completes into a chain of new tweens, each starting on the next frame.
    std::vector<std::uint64_t> chainFrames;
    // The function captures itself by reference in order to schedule itself again, so it has to
    // outlive the steps below. The size check ends the chain after three calls.
    std::function<void()> next = [&] {
        chainFrames.push_back(world.time().frameCount);
        if (chainFrames.size() < 3) DelayedCall(holder, 0, next);
    };
    DelayedCall(holder, 0, next);
    // Gives its object back from its completion, as a pool does.
    auto& coin = world.CreateObject("coin");
    // The move ends in the first step and, from its own completion, kills the tweens of coin:
    // itself, and the scale that still has most of its second to go.
    MoveY(coin.transform(), 1, 0.125f).OnComplete([&] { KillTweensOf(coin); });
    ScaleX(coin.transform(), 2, 1);

    Steps(4);
    EXPECT_EQ(trace, (Trace{"start", "kill"}));
    EXPECT_FALSE(self.IsActive());
    // The first step runs the callback that does the swapping, and the other three run the one it
    // installed.
    EXPECT_EQ(replaced, 3);
    // A call with no delay made during frame n runs in frame n + 1, not again in the same frame.
    EXPECT_EQ(chainFrames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_FALSE(IsTweening(coin));
}

TEST_F(TweenTest, HandlesAreSafeWhenEmptyEndedOrFromAnEarlierWorld) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    // On an empty handle the setters still return something that can be chained, and do nothing.
    empty.SetEase(Ease::Linear).OnComplete([] {}).Kill();
    empty.Complete();

    Tween old;
    {
        World other;
        auto& o = other.CreateObject("o");
        // The handle is declared outside this block, so it outlives the world that owned its
        // tween.
        old = DelayedCall(o, 1, [] {});
        EXPECT_TRUE(old.IsActive());
    }
    // The new tween takes the same slot; the old handle must not reach it.
    Tween fresh = FloatTo(1, 1);
    // Equal indexes show that both ids name the same slot, so telling the two tweens apart must
    // rest on more than the index.
    EXPECT_EQ(old.id().index, fresh.id().index);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
