#pragma once
#include <optional>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {
class World;
}

namespace desk {

// What a player sees of the signature pad, for the autoplayers of the signing scenes: where
// the canvas is on screen while the pad is shown, and a stroke to sign it with.
class SignaturePadView {
public:
    struct OnScreen {
        platform::Vec2 centre{0, 0};
        platform::Vec2 size{0, 0};  // reference-screen pixels
    };
    // The canvas while the pad is up; none while it is hidden.
    static std::optional<OnScreen> Find(const platform::World& world);
    // A signature's worth of screen points from the canvas's left to its right: loops on a
    // wave, well inside the canvas.
    static std::vector<platform::Vec2> Stroke(const OnScreen& canvas, int points);
};

}  // namespace desk
