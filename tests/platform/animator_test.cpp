/*
 * Plays small state machines built in code through a world stepped 1/60 s at a time, and checks on
 * which frame events, state changes and curve values land. The usual path is that a controller
 * describes states and transitions, Make puts an animator using it on a new object, Record
 * subscribes to named events, and Frames steps the world. The collected trace is then compared
 * whole, so a wrong order, a wrong frame and an extra entry each show up. Handlers must be
 * subscribed before the steps they are to see. Where names or controllers are bad, the evidence is
 * the shared log instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

// State lengths and event times are picked to be whole frames at this step: 0.1 s is 6 frames,
// 0.25 s is 15 and 0.75 s is 45.
constexpr double FRAME = 1.0 / 60;
using Trace = std::vector<std::string>;

// Members are destroyed in reverse order, so the subscriptions go first, while the trace their
// handlers write to and the world that owns the animators still exist.
struct AnimatorTest : ::testing::Test {
    World world;
    Trace trace;
    Subscriptions subs;

    // The log is shared by the whole process, and some tests count its lines, so each test starts
    // with it empty.
    AnimatorTest() { Log::Clear(); }

    // The world owns the object and its animator; the reference returned is good only while both
    // live. The controller is shared, so several animators can be given the same one.
    Animator& Make(const std::string& name, std::shared_ptr<const AnimatorController> c) {
        return world.CreateObject(name).AddComponent<Animator>(std::move(c));
    }
    // Records "event@frame" for each named event of the animator.
    void Record(Animator& a, std::initializer_list<const char*> events) {
        // The handler outlives this loop, so it captures its own copy of the label. The frame
        // number is read when the event fires, not when the handler is added.
        for (const char* e : events) {
            std::string label = e;
            subs += a.On(label, [this, label] { trace.push_back(label + "@" + std::to_string(Time::frameCount())); });
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
};

// A 1 s looping state with an event halfway, plus one at its start.
std::shared_ptr<AnimatorController> Pulse() {
    // Half is added before Begin although it comes later, so a trace that starts with Begin shows
    // that events follow their times, not the order of adding.
    auto c = std::make_shared<AnimatorController>("pulse");
    c->AddState("Pulse", 1.0, true).AddEvent(0.5, "Half").AddEvent(0, "Begin");
    return c;
}

TEST_F(AnimatorTest, EventsFireOnTheFrameThatCrossesThemAndAgainEveryLoop) {
    Animator& a = Make("a", Pulse());
    Record(a, {"Half", "Begin"});
    // 150 frames are 2.5 s, so the third Half falls on the very last step. Begin is recorded on
    // frame 1 because an event at time 0 waits for the first step, by when Record has subscribed.
    Frames(150);
    // 0.5 s is frame 30; each pass starts on the frame that ends the previous one.
    EXPECT_EQ(trace, (Trace{"Begin@1", "Half@30", "Begin@60", "Half@90", "Begin@120", "Half@150"}));
}

TEST_F(AnimatorTest, SpeedTwoHalvesTheTimes) {
    Animator& a = Make("a", Pulse());
    Record(a, {"Half"});
    // Each frame now moves the playhead 2/60 s: 0.5 s is reached after 15 frames and a pass takes
    // 30, which puts the second Half at 45.
    a.SetSpeed(2);
    Frames(60);
    EXPECT_EQ(trace, (Trace{"Half@15", "Half@45"}));
}

TEST_F(AnimatorTest, StateSpeedAndASpeedParameterMultiply) {
    auto c = std::make_shared<AnimatorController>("walk");
    c->AddParameter("pace", AnimatorParameterType::Float, 1);
    c->AddState("Walk", 1.0, true).SetSpeed(2).SetSpeedParameter("pace").AddEvent(0.5, "Step");
    Animator& a = Make("a", c);
    Record(a, {"Step"});
    // The state's own 2 times a pace of 0.5 gives normal speed, so the mark at 0.5 s is still
    // reached on frame 30.
    a.SetFloat("pace", 0.5f);
    Frames(30);
    EXPECT_EQ(trace, (Trace{"Step@30"}));
    // At the former pace these 120 frames would carry the playhead from 0.5 s to 2.5 s and record
    // Step twice more.
    a.SetFloat("pace", 0);
    Frames(120);
    EXPECT_EQ(trace.size(), 1u) << "a speed of 0 holds the playhead";
}

TEST_F(AnimatorTest, GameTimeScaleAppliesUnlessTheAnimatorRunsUnscaled) {
    Animator& scaled = Make("scaled", Pulse());
    Animator& unscaled = Make("unscaled", Pulse());
    unscaled.SetUseUnscaledTime(true);
    // A scale of 0 stops game time while the steps go on, so only the animator on unscaled time
    // gains 30/60 = 0.5 s.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_DOUBLE_EQ(scaled.stateTime(), 0);
    EXPECT_NEAR(unscaled.stateTime(), 0.5, 1e-9);
}

// Idle loops; "Wave" plays once and returns to Idle through its next state; "Sit" ends and stays.
std::shared_ptr<AnimatorController> Person() {
    auto c = std::make_shared<AnimatorController>("person");
    c->AddState("Idle", 1.0, true);
    c->AddState("Wave", 0.5).AddEvent(0.5, "WaveDone").SetNext("Bow");
    c->AddState("Bow", 0.25).AddEvent(0, "BowStart").SetNext("Idle");
    c->AddState("Sit", 0.2).AddEvent(0.2, "Seated");
    // No AddParameter call declares "wave" or "sit"; naming them in OnTrigger is enough to make
    // them known as triggers.
    c->AddTransition("Idle", "Wave").OnTrigger("wave");
    c->AddAnyStateTransition("Sit").OnTrigger("sit");
    return c;
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    Animator& a = Make("a", Person());
    Record(a, {"WaveDone", "BowStart"});
    // State entries go into the same trace as the events, so the comparison also fixes their
    // order: WaveDone comes before Bow is entered, and BowStart after it.
    subs += a.stateEntered.Add([this](const std::string& s) { trace.push_back(">" + s); });
    Frames(1);
    a.SetTrigger("wave");
    EXPECT_TRUE(a.GetBool("wave"));
    Frames(1);
    EXPECT_TRUE(a.IsInState("Wave"));
    EXPECT_FALSE(a.GetBool("wave")) << "consumed";
    // The frame that takes the transition also plays the new state's first 1/60 s, so Wave fills
    // frames 2 to 31. Bow's 0.25 s then end around frame 46, well inside this run.
    Frames(60);
    // Wave starts on frame 2 and ends 30 frames later, going straight on to Bow, then Idle.
    EXPECT_EQ(trace, (Trace{">Wave", "WaveDone@31", ">Bow", "BowStart@31", ">Idle"}));
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsUntilReset) {
    Animator& a = Make("a", Person());
    a.Play("Sit");
    a.SetTrigger("wave");  // no way from Sit to Wave
    // Sit lasts 12 frames, neither loops nor has a next state, so by frame 30 it is finished and
    // holds. The pending trigger outlives all of that.
    Frames(30);
    EXPECT_TRUE(a.IsInState("Sit"));
    EXPECT_TRUE(a.finished());
    EXPECT_TRUE(a.GetBool("wave"));
    // The reset has to come before Play, because Idle does have a transition on "wave" and would
    // take it on the next step.
    a.ResetTrigger("wave");
    a.Play("Idle");
    Frames(1);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsDoNotRestartTheirOwnTarget) {
    Animator& a = Make("a", Person());
    Record(a, {"Seated"});
    a.SetTrigger("sit");
    Frames(12);
    EXPECT_EQ(trace, (Trace{"Seated@12"}));
    // Sit is already over but still the current state, so the transition back into it is skipped.
    // Restarting it would record Seated a second time within these 30 frames.
    a.SetTrigger("sit");
    Frames(30);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_TRUE(a.GetBool("sit")) << "not taken, so not consumed";
}

TEST_F(AnimatorTest, ParameterConditionsAndExitTimesGateTransitions) {
    auto c = std::make_shared<AnimatorController>("gate");
    c->AddState("A", 1.0, true);
    c->AddState("Open", 1.0, true);
    c->AddState("Fast", 1.0, true);
    c->AddState("Level", 1.0, true);
    c->AddState("Late", 1.0);
    c->AddTransition("A", "Open").WhenBool("open", true);
    c->AddTransition("A", "Fast").WhenFloat("speed", AnimatorConditionMode::Greater, 2);
    c->AddTransition("A", "Level").WhenInt("level", AnimatorConditionMode::Equals, 3);
    // Both conditions must hold: the trigger alone waits, as the last case of the table shows, and
    // the exit time alone does not lead out of A.
    c->AddTransition("A", "Late").OnTrigger("go").AtExitTime(0.75);

    struct Case {
        const char* what;
        void (*set)(Animator&);
        const char* expected;
    };
    // The two float cases fix the boundary: Greater is strict, so exactly 2 stays in A and 2.5
    // moves on.
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "A"},
        {"bool", [](Animator& a) { a.SetBool("open", true); }, "Open"},
        {"float not above", [](Animator& a) { a.SetFloat("speed", 2); }, "A"},
        {"float above", [](Animator& a) { a.SetFloat("speed", 2.5f); }, "Fast"},
        {"int", [](Animator& a) { a.SetInteger("level", 3); }, "Level"},
        {"trigger before its exit time", [](Animator& a) { a.SetTrigger("go"); }, "A"},
    };
    // Each case gets a fresh animator on the same controller, so a parameter set for one case
    // cannot carry over to the next. One step is enough for a condition to be tested.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Animator& a = Make(k.what, c);
        k.set(a);
        Frames(1);
        EXPECT_EQ(a.currentStateName(), k.expected);
    }

    // An exit time is a point of the state's playhead: the transition waits for it.
    Animator& a = Make("exit", c);
    a.SetTrigger("go");
    std::uint64_t entered = 0;
    subs += a.stateEntered.Add([&](const std::string& s) {
        if (s == "Late") entered = Time::frameCount();
    });
    Frames(60);
    EXPECT_TRUE(a.IsInState("Late"));
    // The six cases above used one frame each, so this run starts after frame 6. The final count
    // is 66, and 66 - 60 + 45 = 51 is the 45th frame of the run, where A's playhead reaches 0.75.
    EXPECT_EQ(entered, world.time().frameCount - 60 + 45);
}

TEST_F(AnimatorTest, OneControllerDrivesManyAnimatorsEachWithItsOwnState) {
    auto shared = std::shared_ptr<const AnimatorController>(Person());
    Animator& fan1 = Make("fan1", shared);
    Animator& fan2 = Make("fan2", shared);
    Record(fan1, {"WaveDone"});
    int fan2Waves = 0;
    subs += fan2.On("WaveDone", [&] { ++fan2Waves; });
    // The trigger value and the playhead belong to the animator and only the description is
    // shared, so fan2 stays in Idle. Being set before the first step, Wave fills frames 1 to 30.
    fan1.SetTrigger("wave");
    Frames(40);
    EXPECT_EQ(trace, (Trace{"WaveDone@30"}));
    EXPECT_EQ(fan2Waves, 0);
    EXPECT_TRUE(fan2.IsInState("Idle"));
    EXPECT_EQ(fan1.controller(), fan2.controller());
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    Animator& a = Make("guard", Person());
    a.SetTrigger("dance");
    a.SetTrigger("dance");
    a.Play("Fly");
    a.SetFloat("wave", 1);  // a trigger, not a float
    Frames(1);
    // Had SetFloat touched "wave", Idle would have left for Wave on this step, so still being in
    // Idle shows the call had no effect.
    EXPECT_TRUE(a.IsInState("Idle"));
    int danceLines = 0;
    for (const auto& line : Log::Lines()) danceLines += line.text.find("'dance'") != std::string::npos;
    EXPECT_EQ(danceLines, 1);
    EXPECT_TRUE(Log::Contains("unknown state 'Fly'"));
    EXPECT_TRUE(Log::Contains("parameter 'wave' of another type"));
}

TEST_F(AnimatorTest, ABadControllerIsReportedOnceHoweverManyUseIt) {
    auto c = std::make_shared<AnimatorController>("broken");
    c->AddState("A", 1.0).SetNext("Nowhere");
    c->AddTransition("A", "Missing").OnTrigger("t");
    Make("one", c);
    Make("two", c);
    // The lines are counted before any step, so the report comes from setting the animators up,
    // not from reaching the missing state.
    int lines = 0;
    for (const auto& line : Log::Lines()) lines += line.text.find("'Nowhere'") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Log::Contains("unknown state 'Missing'"));
    Frames(90);  // ends in A and stays there
}

TEST_F(AnimatorTest, ACycleOfEmptyStatesStopsWithOneLogLine) {
    auto c = std::make_shared<AnimatorController>("cycle");
    c->AddState("Ping", 0).SetNext("Pong").AddEvent(0, "Ping");
    c->AddState("Pong", 0).SetNext("Ping");
    Animator& a = Make("a", c);
    int pings = 0;
    subs += a.On("Ping", [&] { ++pings; });
    // A state of length 0 ends as soon as it is entered, so Ping and Pong would hand over to each
    // other without end inside one step. The animator has to cut this off, and three frames must
    // still give a single log line.
    Frames(3);
    EXPECT_GT(pings, 0);
    EXPECT_LT(pings, 40);
    int lines = 0;
    for (const auto& line : Log::Lines()) lines += line.text.find("state changes in one frame") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, AHandlerThatChangesStateStopsTheRestOfTheOldOne) {
    auto c = std::make_shared<AnimatorController>("jump");
    // Both events share one time and fire in the order added, so Trip's handler has already left
    // Run when Never would be due.
    c->AddState("Run", 1.0).AddEvent(0.1, "Trip").AddEvent(0.1, "Never");
    c->AddState("Fall", 1.0).AddEvent(0, "Fell");
    Animator& a = Make("a", c);
    Record(a, {"Never", "Fell"});
    subs += a.On("Trip", [&] { a.Play("Fall"); });
    Frames(7);
    EXPECT_EQ(trace, (Trace{"Fell@7"}));
}

TEST_F(AnimatorTest, DeactivatingTheObjectRewindsItButDisablingOnlyPauses) {
    Animator& a = Make("a", Person());
    a.Play("Sit");
    a.SetBool("wave", true);  // logged: wave is a trigger
    a.SetTrigger("wave");
    Frames(6);
    a.SetEnabled(false);
    Frames(30);
    a.SetEnabled(true);
    // Six frames bring Sit to 0.1 s, and the 30 disabled frames add nothing to it.
    EXPECT_TRUE(a.IsInState("Sit"));
    EXPECT_NEAR(a.stateTime(), 0.1, 1e-9);

    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.IsInState("Idle"));
    // Sit has no transition on "wave" and no step has run since reactivation, so the trigger was
    // cleared by the rewind and not used up.
    EXPECT_FALSE(a.GetBool("wave"));
}

TEST_F(AnimatorTest, CurvesDriveTheTransformOrABoundProperty) {
    auto c = std::make_shared<AnimatorController>("grow");
    c->AddState("Grow", 1.0)
        .AddCurve("localScale", {{0, 0}, {1, 2}})
        .AddCurve("localEulerAngles.z", {{0, 0}, {0.5, 40}, {1, 0}})
        .AddCurve("needle", {{0, 10}, {1, 20}});
    Animator& a = Make("a", c);
    float needle = 0;
    subs += a.Bind("needle", [&](float v) { needle = v; });
    // 15 frames are 0.25 s, a quarter of the way. Scale goes from 0 to 2 and reads 0.5, the angle
    // is halfway to its peak of 40 and reads 20, and the needle reads 10 + 0.25 * 10 = 12.5.
    Frames(15);
    EXPECT_NEAR(a.transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(a.transform().localEulerAngles().z, 20, 1e-3f);
    EXPECT_NEAR(needle, 12.5f, 1e-4f);
}

}  // namespace
