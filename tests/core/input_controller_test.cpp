/*
 * Feeds scripted fingers to the input controller and checks which events it raises, in what order
 * and with what position. A test moves a finger, then Frame() steps the world once and returns the
 * lines the listeners wrote during that step, so each expectation covers exactly one frame. Swipes
 * come before touch events, and among touch events the plain Touch comes first. The later tests
 * cover switching input off and dropping the listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

using namespace core;
using platform::Vec2;

namespace {

constexpr double INPUT_DT = 1.0 / 60;

// An input controller on the world with a scripted finger source, recording every event.
struct InputControllerTest : ::testing::Test {
    platform::World world;
    platform::ScriptedTouchSource fingers;
    InputController* input = nullptr;
    std::vector<std::string> log;
    // Declared after the world and so destroyed before it, while the controller's events still
    // exist.
    platform::Subscriptions tokens;

    InputControllerTest() {
        world.System<platform::InputSystem>().SetSource(&fingers);
        input = &world.CreateObject("InputController").AddComponent<InputController>();
        world.Step(INPUT_DT);  // Start
        // The controller starts disabled, and without this call only swipes would come through.
        input->EnableInput();
    }
    // Kept out of the constructor so that a test can add listeners of its own instead.
    void Listen() {
        tokens += input->Touch.Add([this](Vec2 p) { log.push_back("Touch " + Str(p)); });
        tokens += input->TouchBegan.Add([this](Vec2 p) { log.push_back("Began " + Str(p)); });
        tokens += input->TouchMoved.Add([this](Vec2 p) { log.push_back("Moved " + Str(p)); });
        tokens += input->TouchEnded.Add([this](Vec2 p) { log.push_back("Ended " + Str(p)); });
        // The direction is logged as its number: in these tests 0 is y rising, 1 is y falling and
        // 3 is x rising.
        tokens += input->Swipe.Add([this](SwipeDirection d) { log.push_back("Swipe " + std::to_string(static_cast<int>(d))); });
        // StartPosition is where the finger is when the swipe is raised: a move from 600,600 to
        // 600,700 logs 600,700.
        tokens += input->SwipeWithData.Add([this](const SwipeData& d) { log.push_back("SwipeData " + Str(d.StartPosition)); });
    }
    static std::string Str(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    std::vector<std::string> Frame() {
        // Cleared before the step, so lines from an earlier frame never mix with this one.
        log.clear();
        world.Step(INPUT_DT);
        return log;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(InputControllerTest, HeldFingerRaisesTouchEveryFrameAndBeganOnce) {
    Listen();
    fingers.Down(0, {100, 200});
    EXPECT_EQ(Frame(), (Lines{"Touch 100,200", "Began 100,200"}));
    EXPECT_EQ(Frame(), (Lines{"Touch 100,200"}));
    EXPECT_EQ(Frame(), (Lines{"Touch 100,200"}));
    fingers.Move(0, {105, 200});
    EXPECT_EQ(Frame(), (Lines{"Touch 105,200", "Moved 105,200"}));
    fingers.Up(0, {105, 200});
    // The frame of the release still raises Touch, then Ended; the next one is silent.
    EXPECT_EQ(Frame(), (Lines{"Touch 105,200", "Ended 105,200"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputControllerTest, OnlyTheFirstFingerDrivesTouchesButEveryFingerSwipes) {
    Listen();
    fingers.Down(0, {100, 100});
    Frame();
    fingers.Down(1, {600, 600});
    EXPECT_EQ(Frame(), (Lines{"Touch 100,100"}));  // the second finger's began is ignored
    fingers.Move(1, {600, 700});
    // The second finger swipes up; the first finger is stationary, so only Touch.
    EXPECT_EQ(Frame(), (Lines{"Swipe 0", "SwipeData 600,700", "Touch 100,100"}));
    fingers.Up(1, {600, 700});
    EXPECT_EQ(Frame(), (Lines{"Touch 100,100"}));
    // The reported position stays with the first finger, even after the second has moved and gone.
    EXPECT_EQ(input->GetInputPosition(), Vec2(100, 100));
}

TEST_F(InputControllerTest, SwipeOnReleaseArrivesBeforeTouchEnded) {
    Listen();
    // With this set, the move of 200 units below raises only touch events, and the swipe waits for
    // the finger to lift.
    input->swipeDetector()->detectSwipeOnlyAfterRelease = true;
    fingers.Down(0, {500, 500});
    Frame();
    fingers.Move(0, {500, 300});
    EXPECT_EQ(Frame(), (Lines{"Touch 500,300", "Moved 500,300"}));
    fingers.Up(0, {500, 300});
    EXPECT_EQ(Frame(), (Lines{"Swipe 1", "SwipeData 500,300", "Touch 500,300", "Ended 500,300"}));
}

TEST_F(InputControllerTest, DisabledInputStillSwipesButSkipInputStopsEverything) {
    Listen();
    input->DisableInput();
    fingers.Down(0, {500, 500});
    EXPECT_EQ(Frame(), Lines{});
    fingers.Move(0, {560, 500});
    // Disabling holds back Touch and Moved only. The 60 units moved are enough for a swipe at the
    // default distance.
    EXPECT_EQ(Frame(), (Lines{"Swipe 3", "SwipeData 560,500"}));

    input->EnableInput();
    // The next move is again 60 units to the right, so without the skip it would raise touch
    // events and perhaps a swipe. Input is enabled at this point, which shows that the skip takes
    // precedence.
    input->SetSkipInput(true);
    fingers.Move(0, {620, 500});
    EXPECT_EQ(Frame(), Lines{});
    fingers.Up(0, {620, 500});
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputControllerTest, ResetDropsEveryListenerAndRestoresSwipeDefaults) {
    Listen();
    // A value far from the default, so that the check after Reset proves it was put back.
    input->swipeDetector()->minDistanceForSwipe = 500;
    input->Reset();
    EXPECT_FALSE(input->Touch.HasListeners());
    EXPECT_FALSE(input->SwipeWithData.HasListeners());
    EXPECT_FLOAT_EQ(input->swipeDetector()->minDistanceForSwipe, SwipeDetector::MIN_DISTANCE_FOR_SWIPE);
    fingers.Down(0, {100, 100});
    EXPECT_EQ(Frame(), Lines{});
    fingers.Move(0, {100, 200});
    EXPECT_EQ(Frame(), Lines{});
    tokens.Clear();  // old tokens end harmlessly
    // New listeners after the reset work as usual.
    tokens += input->TouchEnded.Add([this](Vec2 p) { log.push_back("Ended " + Str(p)); });
    fingers.Up(0, {100, 200});
    // Ended arrives without a new EnableInput: Reset drops the listeners but leaves input enabled.
    EXPECT_EQ(Frame(), (Lines{"Ended 100,200"}));
}

TEST_F(InputControllerTest, ResetDuringARaiseFinishesTheRaiseAndDropsTheRest) {
    int later = 0;
    // This listener resets the controller while TouchBegan is still being raised. The second
    // listener is called once more in that raise and never again.
    tokens += input->TouchBegan.Add([this](Vec2) { input->Reset(); });
    tokens += input->TouchBegan.Add([&](Vec2) { ++later; });
    fingers.Down(0, {1, 1});
    Frame();
    EXPECT_EQ(later, 1);
    fingers.Up(0, {1, 1});
    fingers.Down(0, {1, 1});
    Frame();
    Frame();
    // The second touch finds no listener left, so the count stays at 1.
    EXPECT_EQ(later, 1);
}

TEST_F(InputControllerTest, ASceneLoadBeginningDropsTheListeners) {
    Listen();
    // The controller listens to this event by itself; the test calls no Reset.
    EventManager::Instance().LoadingSceneStarted.Raise();
    EXPECT_FALSE(input->TouchBegan.HasListeners());
    EXPECT_FALSE(input->Swipe.HasListeners());
}

// Does without the fixture, whose constructor enables input and sets a finger source.
TEST(InputControllerStart, StartsDisabledAndReportsNoPositionWithoutAFinger) {
    platform::World world;
    auto& input = world.CreateObject("InputController").AddComponent<InputController>();
    world.Step(INPUT_DT);
    EXPECT_EQ(InputController::Instance(), &input);
    EXPECT_FALSE(input.IsInputEnabled());
    EXPECT_FALSE(input.SkipInput());
    // Without a finger the answer is 0,0, the same as for a finger at the origin.
    EXPECT_EQ(input.GetInputPosition(), Vec2(0, 0));
}

}  // namespace
