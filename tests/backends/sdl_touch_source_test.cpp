/*
 * Feeds hand-made SDL events to the touch source and checks the touches the game would see. Events
 * arrive through HandleEvent along with the window size, and each Poll stands for one game frame:
 * it reports every finger with its phase and moves that phase on. Positions go through a
 * letterbox, which maps window pixels, with y downward, to the 1080 x 1920 reference screen, with
 * y upward. The order of events and polls therefore decides what each test sees.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/sdl_touch_source.hpp"

using namespace platform;

namespace {

// Motion and button events keep their position in different members of the SDL_Event union, so the
// type decides which one is filled. The button argument has no effect on motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y downward, unlike the
// pixel positions of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

std::vector<Touch> Poll(SdlTouchSource& source) {
    std::vector<Touch> out;
    source.Poll(out);
    return out;
}

TEST(LetterboxTest, TheGameKeepsItsShapeInAnyWindow) {
    struct Case {
        int w, h;
        Letterbox box;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // exactly the shape
        {1000, 960, {230, 0, 540, 960}},  // too wide: bars at the sides
        {540, 1200, {0, 120, 540, 960}},  // too tall: bars above and below
        {1, 1, {0, 0, 1, 1}},
    };
    // The shape is 9 to 16. A window of 1000 x 960 is limited by its height: 960 * 9 / 16 = 540
    // wide, leaving (1000 - 540) / 2 = 230 on each side. A 1 x 1 window must still give a box of
    // one pixel, not of zero.
    for (const Case& c : cases) {
        const Letterbox b = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.width, c.box.width) << c.w << "x" << c.h;
        EXPECT_EQ(b.height, c.box.height) << c.w << "x" << c.h;
    }
    const Letterbox wide = Letterbox::Fit(1000, 960);
    EXPECT_EQ(wide.ToReference(230, 960), Vec2(0, 0)) << "bottom-left corner of the game";
    EXPECT_EQ(wide.ToReference(770, 0), Vec2(1080, 1920)) << "top-right corner";
    // The middle of the reference screen lands at 230 + 270 = 500 across and 480 down, the middle
    // of the window.
    EXPECT_EQ(wide.ToWindow({540, 960}), Vec2(500, 480));
}

TEST(SdlTouchSourceTest, TheLeftMouseButtonIsTheFirstFingerInReferencePixels) {
    SdlTouchSource source;
    source.SetLetterbox(Letterbox::Fit(540, 960));
    EXPECT_TRUE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240), 540, 960));
    auto t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fingerId, SdlTouchSource::MOUSE_FINGER);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    // 270 * 2 = 540 across, and (960 - 240) * 2 = 1440 up.
    EXPECT_EQ(t[0].position, Vec2(540, 1440)) << "doubled, with y from the bottom";

    EXPECT_FALSE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), 540, 960));
    t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Stationary) << "held without moving; the right button is no finger";

    source.HandleEvent(Mouse(SDL_MOUSEMOTION, 280, 250), 540, 960);
    t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Moved);
    EXPECT_NEAR(t[0].deltaPosition.x, 20, 1e-3);
    // Ten pixels down in the window are 20 reference units down, so the sign turns.
    EXPECT_NEAR(t[0].deltaPosition.y, -20, 1e-3);

    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 280, 250), 540, 960);
    t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    // The end is reported once; after that the finger is gone.
    EXPECT_TRUE(Poll(source).empty());

    EXPECT_FALSE(source.HandleEvent(Mouse(SDL_MOUSEMOTION, 100, 100), 540, 960)) << "moving without a button";
    EXPECT_TRUE(Poll(source).empty());
}

TEST(SdlTouchSourceTest, AClickBetweenTwoFramesStillArrivesAsADownAndAnUp) {
    SdlTouchSource source;
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), 540, 960);
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 100), 540, 960);
    auto t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    // Both events came before this Poll, yet it shows only the start. The end is held back for the
    // next one, since a touch has a single phase per frame and the game would otherwise miss the
    // press.
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    t = Poll(source);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
}

TEST(SdlTouchSourceTest, TouchScreenFingersTakeTheNextFreeIdsAndTheirMouseCopiesAreIgnored) {
    SdlTouchSource source;
    source.SetLetterbox(Letterbox::Fit(1000, 960));  // bars at the sides
    source.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), 1000, 960);
    // 0.23 * 1000 = 230 is the left edge of the game and 1.0 the bottom of the window, so this
    // finger is at the reference origin.
    source.HandleEvent(Finger(SDL_FINGERDOWN, 91, 0.23f, 1.0f), 1000, 960);
    // SDL can repeat a touch as a mouse event marked with this id; taking it as well would count
    // one finger twice.
    EXPECT_FALSE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 1000, 960));
    auto t = Poll(source);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].fingerId, 1);
    EXPECT_EQ(t[0].position, Vec2(540, 960));
    EXPECT_EQ(t[1].fingerId, 2);
    EXPECT_EQ(t[1].position, Vec2(0, 0));

    source.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), 1000, 960);
    // Delivers the end of the lifted finger, so that the next Poll holds only the two still down.
    Poll(source);
    source.HandleEvent(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.25f), 1000, 960);
    t = Poll(source);
    ASSERT_EQ(t.size(), 2u);
    // The list keeps the order in which the fingers came down, not the order of their ids.
    EXPECT_EQ(t[0].fingerId, 2);
    EXPECT_EQ(t[1].fingerId, 1) << "a lifted finger's id is free again";
    EXPECT_EQ(t[1].phase, TouchPhase::Began);
}

TEST(SdlTouchSourceTest, LosingTheWindowCancelsEveryFingerStillDown) {
    SdlTouchSource source;
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), 540, 960);
    source.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), 540, 960);
    // Gets the starts out of the way, so that the next Poll shows the cancelling alone.
    Poll(source);
    source.CancelAll();
    const auto t = Poll(source);
    ASSERT_EQ(t.size(), 2u);
    for (const Touch& touch : t) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    EXPECT_FALSE(source.IsDown(SdlTouchSource::MOUSE_FINGER));
}

}  // namespace
