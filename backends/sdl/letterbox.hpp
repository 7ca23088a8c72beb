#pragma once
#include "platform/math/math.hpp"

namespace platform {

// The largest box of the reference screen's shape (9:16) centred in a window, and the
// mapping from window points to reference-screen pixels (origin bottom-left).
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;

    static Letterbox Fit(int windowWidth, int windowHeight);
    // A window point (origin top-left, in the window's units) in reference-screen pixels.
    Vec2 ToReference(float windowX, float windowY) const;
    // The other way: where a reference-screen pixel shows in the window.
    Vec2 ToWindow(Vec2 reference) const;
    // The same box in another unit (drawable pixels of a high-density display).
    Letterbox Scaled(float sx, float sy) const;
};

}  // namespace platform
