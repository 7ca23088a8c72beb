/*
 * Runs sequences of nested tweens through a world that is stepped by hand and checks when each
 * part starts, ends and is cut off. The fixture's tweens and callbacks write "frame:name" strings
 * into one shared trace, so a single comparison covers both the order of events and the frame in
 * which each happened. Tween values live in a map that setters write and tests read back. Most
 * tests build a sequence, advance it by a number of equal steps, and compare the trace, the values
 * and whether the handle is still active. Building has to be finished before the first step,
 * because a started sequence refuses changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/tween/tweens.hpp"

using namespace platform;

namespace {

// An eighth of a second is exact in binary, so the sums of steps land exactly on the boundaries of
// the timelines below, which are multiples of it.
constexpr double SEQUENCE_DT = 0.125;
using Trace = std::vector<std::string>;

// The tween and mark callbacks capture this fixture, so they rely on values and trace staying
// where they are. The world is declared before holder because holder's initializer already calls
// it.
struct SequenceTest : ::testing::Test {
    World world;
    GameObject& holder = world.CreateObject("holder");
    std::map<std::string, float> values;
    Trace trace;

    void SetUp() override { Log::Clear(); }

    // The prefix is the frame running at the time of the call. Before the first step it reads 0,
    // which is how events fired directly by Complete show up in a trace.
    void Note(const std::string& what) { trace.push_back(std::to_string(world.time().frameCount) + ":" + what); }
    // A linear tween of values[name] from 0 to 1 that notes its start and its end.
    Tween Named(const std::string& name, float duration) {
        // Resets the entry at once, so a name reused by a later case starts from 0 again and a
        // tween that is not reached reads 0.
        values[name] = 0;
        return To(holder, [this, name] { return values[name]; }, [this, name](float v) { values[name] = v; }, 1.0f,
                  duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".complete"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { Note(name); };
    }
    // A: 0-0.25, B: 0-0.125 (joined), cb1 at 0.25, C: 0.25-0.5, D: 0.125-0.25 (inserted),
    // an interval to 0.75, cb2 at 0.75.
    Sequence Timeline() {
        // Join gives B the start time of A, and Insert places D at an absolute time without moving
        // the point where the next Append goes, so the interval starts at 0.5, the end of C.
        return NewSequence(holder)
            .Append(Named("A", 0.25f))
            .Join(Named("B", 0.125f))
            .AppendCallback(Mark("cb1"))
            .Append(Named("C", 0.25f))
            .Insert(0.125f, Named("D", 0.125f))
            .AppendInterval(0.25f)
            .AppendCallback(Mark("cb2"))
            .OnComplete(Mark("seq.complete"))
            .OnKill(Mark("seq.kill"));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(SEQUENCE_DT);
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    Sequence seq = Timeline();
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Steps(2);
    // The first step reaches 0.125, where B ends and D begins. The second reaches 0.25, where A
    // and D end before cb1 runs and C starts with no time elapsed, hence its value of 0.
    EXPECT_EQ(trace, (Trace{"1:A.start", "1:B.start", "1:B.complete", "1:D.start", "2:A.complete", "2:D.complete",
                            "2:cb1", "2:C.start"}));
    EXPECT_EQ(values["A"], 1.0f);
    EXPECT_EQ(values["C"], 0.0f);
    // The time is now 0.375, half way through C.
    Steps(1);
    EXPECT_FLOAT_EQ(values["C"], 0.5f);
    trace.clear();
    // C ends at 0.5 in frame 4 and the timeline at 0.75 in frame 6. The two spare steps show that
    // nothing fires after the kill.
    Steps(5);
    EXPECT_EQ(trace, (Trace{"4:C.complete", "6:cb2", "6:seq.complete", "6:seq.kill"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompleteRunsEveryNestedEndActionAtOnceInOrder) {
    Sequence seq = Timeline();
    seq.Complete();
    // Completing takes the nested tweens one by one in order of start time, each starting and
    // ending before the next, so A completes before B starts, unlike in a stepped run.
    EXPECT_EQ(trace, (Trace{"0:A.start", "0:A.complete", "0:B.start", "0:B.complete", "0:D.start", "0:D.complete",
                            "0:cb1", "0:C.start", "0:C.complete", "0:cb2", "0:seq.complete", "0:seq.kill"}));
    for (auto& [name, v] : values) EXPECT_EQ(v, 1.0f) << name;
    EXPECT_FALSE(seq.IsActive());
    Steps(3);
    EXPECT_EQ(trace.size(), 12u);
}

TEST_F(SequenceTest, CompletingHalfWayRunsOnlyWhatIsStillAhead) {
    Sequence seq = Timeline();
    Steps(1);
    trace.clear();
    seq.Kill(true);
    // At 0.125 B has ended and A and D have started, so B is absent, A and D only complete, and C
    // still gets both of its callbacks.
    EXPECT_EQ(trace, (Trace{"1:A.complete", "1:D.complete", "1:cb1", "1:C.start", "1:C.complete", "1:cb2",
                            "1:seq.complete", "1:seq.kill"}));
}

TEST_F(SequenceTest, SequenceLoopsRestartOrPlayBackwards) {
    struct Case {
        LoopType type;
        float midSecondLoop;  // A after 5 steps: 0.125 s into the second loop
        float atEnd;
        Trace marks;
    };
    // One loop is 0.5 s, or 4 steps. After 5 steps A is a quarter into its second loop: 0.25 when
    // restarted, 1 - 0.25 = 0.75 when played backwards. The callback at time 0 fires again in
    // frame 5, not at the loop's end in frame 4.
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.0f, {"1:s", "4:e", "5:s", "8:e"}},
        {LoopType::Yoyo, 0.75f, 0.0f, {"1:s", "4:e"}},  // timeline callbacks run going forward only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        trace.clear();
        // Both cases share one world, so the count is rewound to let their expected marks begin at
        // frame 1.
        world.time().frameCount = 0;
        Sequence seq =
            NewSequence(holder).InsertCallback(0, Mark("s")).Append(Named("A", 0.5f)).AppendCallback(Mark("e"));
        seq.SetLoops(2, c.type);
        Steps(5);
        EXPECT_FLOAT_EQ(values["A"], c.midSecondLoop);
        Steps(3);
        EXPECT_FLOAT_EQ(values["A"], c.atEnd);
        EXPECT_FALSE(seq.IsActive());
        std::erase_if(trace, [](const std::string& s) { return s.find("A.") != std::string::npos; });
        EXPECT_EQ(trace, c.marks);
    }
}

TEST_F(SequenceTest, KillingASequenceStopsItsNestedTweens) {
    Tween a = Named("A", 1);
    Sequence seq = NewSequence(holder).Append(a).OnKill(Mark("seq.kill"));
    // The callback is attached after a was nested and still takes effect. The nested kill is
    // reported ahead of the sequence's own.
    a.OnKill(Mark("A.kill"));
    Steps(2);
    seq.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(trace, (Trace{"1:A.start", "2:A.kill", "2:seq.kill"}));
    Steps(4);
    EXPECT_FLOAT_EQ(values["A"], 0.25f);
}

TEST_F(SequenceTest, KillTweensOfANestedTargetTakesItOutButTheSequenceGoesOn) {
    struct Case {
        bool complete;
        float billX;
    };
    // Two steps of a 1 s move to 8 leave bill at 2. Killing without completion keeps that, and
    // killing with completion jumps to 8.
    for (const Case c : {Case{false, 2}, Case{true, 8}}) {
        SCOPED_TRACE(c.complete ? "complete" : "no complete");
        trace.clear();
        auto& bill = world.CreateObject("bill");
        Sequence seq = NewSequence(holder)
                           .Append(MoveX(bill.transform(), 8, 1).SetEase(Ease::Linear))
                           .Join(Named("A", 1))
                           .OnComplete(Mark("seq.complete"));
        Steps(2);
        KillTweensOf(bill, c.complete);
        EXPECT_TRUE(seq.IsActive());
        Steps(6);
        EXPECT_FLOAT_EQ(bill.transform().position().x, c.billX);
        EXPECT_EQ(values["A"], 1.0f);
        ASSERT_FALSE(trace.empty());
        // Frame numbers keep growing from one case to the next, so only the part after the number
        // is compared.
        EXPECT_EQ(trace.back().substr(trace.back().find(':')), ":seq.complete");
        world.Destroy(bill);
    }
}

TEST_F(SequenceTest, NestedTargetsThatDieDropOutQuietlyAndADeadSequenceTargetEndsItAll) {
    auto& bill = world.CreateObject("bill");
    int billCallbacks = 0;
    Sequence seq = NewSequence(holder)
                       .Append(Move(bill.transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++billCallbacks; }))
                       .Join(Named("A", 0.5f))
                       .OnComplete(Mark("seq.complete"));
    Steps(1);
    // Only the move belongs to bill. A belongs to holder, so it carries the sequence to its end at
    // 0.5 s, in frame 4.
    world.Destroy(bill);
    EXPECT_TRUE(seq.IsActive());
    Steps(4);
    EXPECT_EQ(billCallbacks, 0);
    EXPECT_EQ(trace.back(), "4:seq.complete");

    auto& owner = world.CreateObject("owner");
    trace.clear();
    Sequence owned = NewSequence(owner).Append(Named("B", 0.5f)).OnComplete(Mark("owned.complete"));
    Steps(1);
    world.Destroy(owner);
    Steps(4);
    // B's own target, holder, is still alive, but B is driven by the sequence and stops with it
    // after one step, at 0.125 / 0.5 = 0.25.
    EXPECT_FALSE(owned.IsActive());
    EXPECT_EQ(trace, (Trace{"6:B.start"}));
    EXPECT_FLOAT_EQ(values["B"], 0.25f);
}

TEST_F(SequenceTest, SequencesNestAndDelaysAndPrependedIntervalsShiftTheTimeline) {
    Sequence inner = NewSequence(holder).Append(Named("X", 0.125f)).Append(Named("Y", 0.125f));
    Sequence outer = NewSequence(holder)
                         .Append(Named("A", 0.125f).SetDelay(0.125f))
                         .Append(inner)
                         .PrependInterval(0.125f)
                         .OnComplete(Mark("outer.complete"));
    // The prepended interval pushes back everything already added: interval to 0.125, A's delay to
    // 0.25, A to 0.375, X to 0.5 and Y to 0.625.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.625f);
    Steps(5);
    EXPECT_EQ(trace, (Trace{"2:A.start", "3:A.complete", "3:X.start", "4:X.complete", "4:Y.start", "5:Y.complete",
                            "5:outer.complete"}));
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsEverythingAfterIt) {
    // Declared ahead of the assignment because the callback captures it by reference. The handle
    // is filled in before any step can run the callback.
    Sequence seq;
    seq = NewSequence(holder)
              .Append(Named("A", 0.25f))
              .AppendCallback([&] { seq.Kill(); })
              .AppendCallback(Mark("never"))
              .Append(Named("B", 0.25f))
              .OnComplete(Mark("never.complete"))
              .OnKill(Mark("seq.kill"));
    Steps(6);
    // The mark "never" is due at the same 0.25 as the kill, yet does not run.
    EXPECT_EQ(trace, (Trace{"1:A.start", "2:A.complete", "2:seq.kill"}));
    EXPECT_EQ(values["B"], 0.0f);
}

TEST_F(SequenceTest, BadBuildsAreRefusedWithAWarning) {
    Tween started = Named("S", 1);
    Steps(1);
    Tween forever = Named("F", 0.25f).SetLoops(-1);
    Sequence seq = NewSequence(holder).Append(started).Append(forever);
    seq.Append(seq);
    EXPECT_TRUE(Log::Contains("it has started already"));
    EXPECT_TRUE(Log::Contains("a sequence cannot contain itself"));
    EXPECT_TRUE(Log::Contains("loops forever"));
    // The started tween and the sequence itself add nothing, while the endless tween counts for
    // one loop of 0.25.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f);

    Sequence other = NewSequence(holder).Append(Named("O", 0.25f));
    Steps(1);
    // Clears the earlier warnings, so the next match can only come from the late additions.
    Log::Clear();
    other.Append(Named("late", 0.25f));
    other.AppendCallback([] {});
    EXPECT_TRUE(Log::Contains("tween already started: sequence change ignored"));
    EXPECT_FLOAT_EQ(other.Duration(), 0.25f);
    Tween plain = Named("P", 1);
    // Wraps the id of a plain tween in a sequence handle. The type of the handle does not make the
    // tween accept children.
    Sequence notASequence(plain.id());
    notASequence.Append(Named("Q", 1));
    EXPECT_TRUE(Log::Contains("only a sequence takes nested tweens"));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstStep) {
    Sequence seq = NewSequence(holder).OnComplete(Mark("done"));
    Steps(1);
    // With a duration of 0 it still waits for a step, so it ends in frame 1 and not while it is
    // being built.
    EXPECT_EQ(trace, (Trace{"1:done"}));
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
