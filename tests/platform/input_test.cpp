/*
 * Checks how scripted finger events become the touches that game code sees frame by frame. A test
 * queues Down, Move, Up or Cancel on the source, and each world step then turns them into at most
 * one phase per finger. Events that arrive between two steps are therefore spread over later
 * frames, so that a Began is not lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.hpp"

using namespace platform;

namespace {

struct ScriptedTouchTest : ::testing::Test {
    World world;
    ScriptedTouchSource source;
    ScriptedTouchTest() { world.System<InputSystem>().SetSource(&source); }

    // Runs one frame and returns what game code sees in it.
    std::vector<Touch> Frame() {
        // The step is what polls the source. The touches are returned by value, so a test can keep
        // several frames and compare them afterwards.
        world.Step(1.0 / 60);
        return Input::touches();
    }
};

TEST_F(ScriptedTouchTest, ATapBeginsAndEndsOnConsecutiveFrames) {
    source.Down(0, {100, 200});
    auto first = Frame();
    source.Up(0, {100, 200});
    auto second = Frame();
    auto third = Frame();

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, Vec2(100, 200));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    // Ended is reported for a single frame; after that the finger is gone from the list.
    EXPECT_TRUE(third.empty());
    EXPECT_FALSE(source.IsDown(0));
}

TEST_F(ScriptedTouchTest, DownAndUpBeforeAPollStillGiveBeganThenEnded) {
    source.Down(0, {10, 10});
    source.Move(0, {30, 10});
    source.Up(0, {50, 10});
    // All three events are waiting at this first poll, yet it reports just the Began at the down
    // position. The Move and the Up merge into the next frame, with a delta of 50 - 10 = 40.
    auto first = Frame();
    auto second = Frame();

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, Vec2(10, 10));  // where the finger went down
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    EXPECT_EQ(second[0].position, Vec2(50, 10));
    EXPECT_EQ(second[0].deltaPosition, Vec2(40, 0));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ScriptedTouchTest, AHeldFingerIsStationaryUntilItMoves) {
    source.Down(0, {10, 10});
    Frame();
    auto held = Frame();
    source.Move(0, {10, 40});
    auto moved = Frame();
    // No event came since the last poll, so the finger falls back to Stationary while still being
    // down.
    auto heldAgain = Frame();

    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(held[0].deltaPosition, Vec2(0, 0));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].deltaPosition, Vec2(0, 30));
    ASSERT_EQ(heldAgain.size(), 1u);
    EXPECT_EQ(heldAgain[0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(source.IsDown(0));
}

TEST_F(ScriptedTouchTest, TwoFingersKeepTheirOwnPhases) {
    source.Down(0, {0, 0});
    auto a = Frame();
    source.Down(1, {500, 500});
    auto b = Frame();
    source.Up(0, {0, 0});
    source.Move(1, {520, 500});
    auto c = Frame();
    auto d = Frame();

    // Looks a finger up by id, so the checks do not depend on list order. The Canceled at the end
    // only satisfies the return type, after the failure has been recorded.
    auto phaseOf = [](const std::vector<Touch>& ts, int id) {
        for (const Touch& t : ts)
            if (t.fingerId == id) return t.phase;
        ADD_FAILURE() << "finger " << id << " missing";
        return TouchPhase::Canceled;
    };
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(phaseOf(b, 0), TouchPhase::Stationary);
    EXPECT_EQ(phaseOf(b, 1), TouchPhase::Began);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(phaseOf(c, 0), TouchPhase::Ended);
    EXPECT_EQ(phaseOf(c, 1), TouchPhase::Moved);
    // Finger 0 has left the list, and finger 1 keeps its id.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(phaseOf(d, 1), TouchPhase::Stationary);
}

TEST_F(ScriptedTouchTest, ACancelledFingerStillBeganFirst) {
    source.Down(0, {5, 5});
    // Cancelling before any poll does not swallow the press: Began still comes first, then
    // Canceled in place of Ended.
    source.Cancel(0);
    auto first = Frame();
    auto second = Frame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Canceled);
}

TEST_F(ScriptedTouchTest, AFingerPressedAgainBeforeAPollWaitsForItsEnd) {
    source.Down(0, {1, 1});
    Frame();
    source.Up(0, {1, 1});
    source.Down(0, {9, 9});
    // Up and the new Down share a finger id, so the old touch ends in this frame and the new one
    // begins in the next.
    auto end = Frame();
    auto again = Frame();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].phase, TouchPhase::Ended);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].phase, TouchPhase::Began);
    EXPECT_EQ(again[0].position, Vec2(9, 9));
}

}  // namespace
