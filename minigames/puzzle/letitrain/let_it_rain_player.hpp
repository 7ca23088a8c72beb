#pragma once
#include <memory>

#include "core/flow/autoplay_registry.hpp"

namespace puzzle {

// Plays the bonus day as a person would: taps quickly to throw notes while the meter fills;
// once the gun is in hand (its glow behind the meter shows) it holds a finger down and sweeps
// it left and right to spray the crowd; when the gun is put away it taps again, until the
// clock runs out.
class LetItRainPlayer final : public core::TaskPlayer {
public:
    // A tap every TAP_FRAMES frames: down on one, up on the next.
    static constexpr int TAP_FRAMES = 4;
    static constexpr float TAP_X = 540.0f;
    static constexpr float TAP_Y = 900.0f;
    // The aiming sweep, in screen pixels.
    static constexpr float SWEEP_LEFT = 300.0f;
    static constexpr float SWEEP_RIGHT = 780.0f;
    static constexpr float SWEEP_STEP = 16.0f;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int taps() const { return _taps; }
    int gunPhasesSeen() const { return _gunPhases; }
    int sweepTurns() const { return _sweepTurns; }

private:
    int _frame = 0;
    bool _tapDown = false;
    bool _aiming = false;
    float _sweepX = TAP_X;
    float _sweepDirection = -1;
    int _taps = 0;
    int _gunPhases = 0;
    int _sweepTurns = 0;
};

std::unique_ptr<core::TaskPlayer> MakeLetItRainPlayer();

}  // namespace puzzle
