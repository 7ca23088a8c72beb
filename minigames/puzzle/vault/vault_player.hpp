#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace puzzle {

// Plays the Vault unlock task as a person would: waits for the close-up of the lock, reads
// the code written on it and the digit each ring shows in its window, turns each ring the
// short way round with one touch and swipe per digit, and presses the door button once it
// reads "PRESS" in green.
class VaultPlayer final : public core::TaskPlayer {
public:
    // How far a finger moves for one swipe, in reference pixels, and over how many frames.
    static constexpr float SWIPE_PIXELS = 70;
    static constexpr int SWIPE_MOVES = 2;
    // Frames to wait for a ring to show its new digit before trying again.
    static constexpr int PATIENCE_FRAMES = 40;
    // Frames a turned ring is given to come to rest.
    static constexpr int SETTLE_FRAMES = 8;
    // The code plate fills this share of the screen's width once the camera is close.
    static constexpr float CLOSE_UP_WIDTH_SHARE = 0.45f;
    // Frames the camera must have stood still before the lock is tried.
    static constexpr int STILL_FRAMES = 3;

    // A ring as seen: the digit in its window and where that digit is on screen.
    struct RingView {
        int digit = 0;
        platform::Vec2 screen{0, 0};
    };
    // The digits after "CODE = " on the lock that is in view; none when unreadable.
    static std::optional<std::vector<int>> ReadCode(const platform::World& world);
    // The rings of the lock in view, left to right.
    static std::vector<RingView> ReadRings(const platform::World& world);
    // The lock fills the view: the camera has come close.
    static bool LockInView(const platform::World& world);
    // Where the door button is when it reads "PRESS" and glows green; none otherwise.
    static std::optional<platform::Vec2> ReadyDoorButton(const platform::World& world);

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int swipes() const { return _swipes; }
    bool pressedDoorButton() const { return _pressed; }

private:
    enum class Phase { Looking, Swiping, Watching, Done };

    Phase _phase = Phase::Looking;
    int _ring = 0;
    int _digitBefore = 0;
    int _move = 0;
    int _waited = 0;
    int _swipes = 0;
    bool _pressed = false;
    float _direction = 0;  // +1 up, -1 down
    int _stillFrames = 0;
    platform::Vec3 _cameraBefore{0, 0, 0};
    platform::Vec2 _from{0, 0};
};

std::unique_ptr<core::TaskPlayer> MakeVaultPlayer();

}  // namespace puzzle
