/*
 * Drives buttons and a slider with scripted fingers and checks which events come out, in what
 * order and on which frame. Calls on the touch source take effect at the next Frame(), so a test
 * queues its touches first and then steps the world. The handlers that Watch adds append strings
 * such as "ok.press@1" to a shared trace. Comparing the whole trace also proves that no further
 * event was raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/slider.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

// Members are destroyed in reverse order, ahead of the base's: subs goes first, then the trace its
// handlers write to, and the world after both.
struct UiEventSystemTest : UiInputFixture {
    std::vector<std::string> trace;
    Subscriptions subs;

    // The name is copied into the handlers, so they hold no reference to the button. The number
    // after the @ is 1 for events raised in a test's first Frame().
    void Watch(Button& b) {
        const std::string n = b.gameObject().name();
        subs += b.onPress.Add([this, n] { trace.push_back(n + ".press@" + std::to_string(Time::frameCount())); });
        subs += b.onRelease.Add([this, n] { trace.push_back(n + ".release@" + std::to_string(Time::frameCount())); });
        subs += b.onClick.Add([this, n] { trace.push_back(n + ".click@" + std::to_string(Time::frameCount())); });
    }
    using Trace = std::vector<std::string>;
};

TEST_F(UiEventSystemTest, ATapPressesOnItsFirstFrameThenReleasesAndClicks) {
    Button& b = MakeButton("ok");
    Watch(b);
    Tap(Centre());
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@2", "ok.click@2"}));
}

// The button covers x 440 to 640 and y 910 to 1010, so {50, 50} is well outside. Lifting there
// still raises the release, in frame 3, so every press is paired with an end.
TEST_F(UiEventSystemTest, ReleasingOutsideTheButtonGivesNoClick) {
    Button& b = MakeButton("ok");
    Watch(b);
    touches.Down(0, Centre());
    Frame();
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(b.state(), Selectable::State::Pressed);
    touches.Move(0, {50, 50});
    Frame();
    touches.Up(0, {50, 50});
    Frame();
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@3"}));
    EXPECT_FALSE(b.pressed());
}

// Leaving the button does not end the press: no release is traced in frame 2 and no second press
// in frame 3. What decides the click is where the finger lifts.
TEST_F(UiEventSystemTest, DraggingOffAndBackOnStillClicks) {
    Button& b = MakeButton("ok");
    Watch(b);
    touches.Down(0, Centre());
    Frame();
    touches.Move(0, {50, 50});
    Frame();
    touches.Move(0, Centre());
    Frame();
    touches.Up(0, Centre());
    Frame();
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@4", "ok.click@4"}));
}

TEST_F(UiEventSystemTest, ANonInteractableButtonDoesNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*disable)(Button&, CanvasGroup&);
    };
    const Case cases[] = {
        {"button not interactable", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }},
        {"group not interactable", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }},
        {"button component disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh page per case keeps one case's switched-off group or button from affecting the
        // next.
        RectTransform& page = UiBuilder::CreateStretched(c.what, root());
        CanvasGroup& group = page.gameObject().AddComponent<CanvasGroup>();
        Button& b = MakeButton("ok", page.gameObject());
        Watch(b);
        c.disable(b, group);
        Tap(Centre());
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty trace.
        EXPECT_TRUE(trace.empty()) << trace.front();
        // Clicking from code is refused under the same conditions as a tap.
        EXPECT_FALSE(b.Click());
        // The old page has to go before the next case builds its own button at the same spot.
        world.Destroy(page.gameObject());
        Frame();
    }
}

TEST_F(UiEventSystemTest, AButtonTurnedOffWhileHeldIsReleasedWithoutAClick) {
    Button& b = MakeButton("ok");
    Watch(b);
    touches.Down(0, Centre());
    Frame();
    // Both changes land before the same Frame(), so frame 2 sees a finger lifting over a button
    // that has just been turned off.
    b.SetInteractable(false);
    touches.Up(0, Centre());
    Frame();
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@2"}));
}

TEST_F(UiEventSystemTest, ACancelledTouchReleasesWithoutAClick) {
    Button& b = MakeButton("ok");
    Watch(b);
    touches.Down(0, Centre());
    Frame();
    touches.Cancel(0);
    Frame();
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@2"}));
}

// Both children lie over the centre, so the tap meets them before the button's own image.
TEST_F(UiEventSystemTest, TouchesOnAButtonsChildrenWorkTheButton) {
    Button& b = MakeButton("ok");
    Watch(b);
    MakeText("label", b.gameObject(), "OK");                   // lets touches through
    MakeImage("icon", b.gameObject(), {0, 0}, {50, 50});       // catches them for its parent
    Tap(Centre());
    EXPECT_EQ(trace, (Trace{"ok.press@1", "ok.release@2", "ok.click@2"}));
}

TEST_F(UiEventSystemTest, ABlockerSwallowsTheTapButGameCodeStillSeesTheTouch) {
    Button& b = MakeButton("ok");
    Watch(b);
    // Made after the button, the panel is the later sibling and so lies on top of it.
    MakePanel("blocker", root());
    touches.Down(0, Centre());
    Frame();
    // An assert, since the next line indexes the list.
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    touches.Up(0, Centre());
    Frame();
    EXPECT_TRUE(trace.empty());
}

// The buttons are centred at x 540 - 300 = 240 and 540 + 300 = 840. Finger 1 lifts first, which
// shows that a release goes to the button its own finger pressed and leaves the other one held.
TEST_F(UiEventSystemTest, TwoFingersWorkTwoButtons) {
    Button& left = MakeButton("left", {-300, 0});
    Button& right = MakeButton("right", {300, 0});
    Watch(left);
    Watch(right);
    touches.Down(0, {240, 960});
    touches.Down(1, {840, 960});
    Frame();
    touches.Up(1, {840, 960});
    Frame();
    touches.Up(0, {240, 960});
    Frame();
    EXPECT_EQ(trace, (Trace{"left.press@1", "right.press@1", "right.release@2", "right.click@2", "left.release@3",
                            "left.click@3"}));
}

// Unlike a button turned off while held, a destroyed one raises no release. The later lift finds
// nothing left to notify.
TEST_F(UiEventSystemTest, AButtonDestroyedWhileHeldIsForgotten) {
    Button& b = MakeButton("ok");
    Watch(b);
    touches.Down(0, Centre());
    Frame();
    world.Destroy(b.gameObject());
    Frame();
    touches.Up(0, Centre());
    Frame();
    EXPECT_EQ(trace, (Trace{"ok.press@1"}));
}

TEST_F(UiEventSystemTest, DraggingASliderSetsItsValue) {
    RectTransform& track = UiBuilder::CreateElement("slider", root(), {0, 0}, {1000, 50});
    // The image gives the touch something to hit on the track.
    track.gameObject().AddComponent<Image>();
    Slider& slider = track.gameObject().AddComponent<Slider>();
    // Set before the handler is added, so the list below records changes made by the drag alone.
    slider.SetMaxValue(10);
    std::vector<float> values;
    subs += slider.onValueChanged.Add([&](float v) { values.push_back(v); });

    // The track runs from x 40 to 1040.
    touches.Down(0, {290, 960});
    Frame();
    // 290 is 250 units into a track of 1000, a quarter of the range 0 to 10.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    touches.Move(0, {2000, 1500});  // off the end: clamped, still dragging
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 10);
    touches.Up(0, {2000, 1500});
    Frame();
    // Lifting at the same point leaves the value at 10, so no third change is reported.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
}

}  // namespace
