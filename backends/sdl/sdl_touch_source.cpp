/*
 * Turns SDL mouse and finger events into downs, moves, ups and cancels on a ScriptedTouchSource,
 * which Poll then reads. Positions pass through the letterbox first. The mouse has a fixed finger
 * number, while _slots maps SDL's finger ids to small numbers for as long as each touch lasts.
 */
#include "backends/sdl/sdl_touch_source.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform {

// Gives the number already held by this SDL id, or with create the lowest free one: if 1 and 3 are
// taken, the new finger gets 2. Without create an unknown id gives -1.
int SdlTouchSource::FingerFor(std::int64_t sdlId, bool create) {
    for (const FingerSlot& s : _slots)
        if (s.sdlId == sdlId) return s.finger;
    if (!create) return -1;
    int finger = MOUSE_FINGER + 1;
    while (std::any_of(_slots.begin(), _slots.end(), [finger](const FingerSlot& s) { return s.finger == finger; }))
        ++finger;
    _slots.push_back({sdlId, finger});
    return finger;
}

bool SdlTouchSource::HandleEvent(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also send made-up mouse events; the finger events already count.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 p = _box.ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A second press without a release continues the same touch as a move.
                if (_fingers.IsDown(MOUSE_FINGER)) _fingers.Move(MOUSE_FINGER, p);
                else _fingers.Down(MOUSE_FINGER, p);
            } else if (_fingers.IsDown(MOUSE_FINGER)) {
                // A release can come after CancelAll has already ended the press; it is then used
                // up without effect.
                _fingers.Up(MOUSE_FINGER, p);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            // Motion with no button held is only hovering, not a touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_fingers.IsDown(MOUSE_FINGER)) return false;
            _fingers.Move(MOUSE_FINGER, _box.ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vec2 p = _box.ToReference(e.tfinger.x * static_cast<float>(windowWidth),
                                            e.tfinger.y * static_cast<float>(windowHeight));
            // Only a down may claim a number, so motion or a release from a finger that was
            // cancelled is ignored.
            const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) return false;
            if (e.type == SDL_FINGERDOWN) {
                if (_fingers.IsDown(finger)) _fingers.Move(finger, p);
                else _fingers.Down(finger, p);
            } else if (e.type == SDL_FINGERMOTION) {
                if (_fingers.IsDown(finger)) _fingers.Move(finger, p);
            } else {
                if (_fingers.IsDown(finger)) _fingers.Up(finger, p);
                // Frees the number for the next finger that lands.
                std::erase_if(_slots, [&](const FingerSlot& s) { return s.sdlId == e.tfinger.fingerId; });
            }
            return true;
        }
        default: return false;
    }
}

// The mouse has no slot, so it is cancelled separately. Clearing the slots means a finger still on
// the glass counts again only after a new down.
void SdlTouchSource::CancelAll() {
    if (_fingers.IsDown(MOUSE_FINGER)) _fingers.Cancel(MOUSE_FINGER);
    for (const FingerSlot& s : _slots)
        if (_fingers.IsDown(s.finger)) _fingers.Cancel(s.finger);
    _slots.clear();
}

}  // namespace platform
