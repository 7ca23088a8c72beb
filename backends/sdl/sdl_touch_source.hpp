#pragma once
#include <cstdint>
#include <vector>

#include "backends/sdl/letterbox.hpp"
#include "platform/input/input.hpp"

union SDL_Event;

namespace platform {

// Touches from the window: the left mouse button is finger 0 (down, moves while held, up),
// and each finger of a touch screen gets the next free id from 1. Positions come in window
// coordinates and go out in reference-screen pixels through the window's letterbox. Each
// finger reports one phase per poll, as the scripted source does.
class SdlTouchSource final : public TouchSource {
public:
    static constexpr int MOUSE_FINGER = 0;

    // Where the game's screen is in the window (window coordinates, as mouse events use).
    void SetLetterbox(const Letterbox& box) { _box = box; }
    const Letterbox& letterbox() const { return _box; }

    // Takes the events that are touches; true when it used the event.
    bool HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight);
    // Every finger still down ends as cancelled (the window lost focus).
    void CancelAll();

    void Poll(std::vector<Touch>& out) override { _fingers.Poll(out); }
    bool IsDown(int finger) const { return _fingers.IsDown(finger); }

private:
    struct FingerSlot {
        std::int64_t sdlId;
        int finger;
    };
    int FingerFor(std::int64_t sdlId, bool create);

    Letterbox _box = Letterbox::Fit(540, 960);
    ScriptedTouchSource _fingers;
    std::vector<FingerSlot> _slots;
};

}  // namespace platform
