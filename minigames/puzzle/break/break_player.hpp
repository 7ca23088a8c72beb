#pragma once
#include <memory>

#include "core/flow/autoplay_registry.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// Plays the jumper as a person would: taps to start, then watches the monsters come in from
// the right, judges their speed from how far they move each frame and taps once for each, so
// that the runner is highest as it passes over.
class BreakPlayer final : public core::TaskPlayer {
public:
    // How long before the runner and a monster meet the tap comes: about half a jump.
    static constexpr float LEAD_SECONDS = 0.52f;
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int taps() const { return _taps; }
    int jumps() const { return _jumps; }

private:
    void Tap(platform::World& world, platform::ScriptedTouchSource& touches);

    bool _fingerDown = false;
    int _taps = 0;
    int _jumps = 0;
    float _groundY = 0;
    bool _groundSeen = false;
    // The monster watched last frame, where it was, and the one jumped for last.
    platform::Ref<platform::GameObject> _watched;
    float _watchedX = 0;
    platform::Ref<platform::GameObject> _jumpedFor;
};

std::unique_ptr<core::TaskPlayer> MakeBreakPlayer();

}  // namespace puzzle
