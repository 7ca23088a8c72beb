#pragma once
#include <memory>

#include "core/flow/autoplay_registry.hpp"

namespace counter {

// Plays the Deposit task as a person would: once the declared amount is up on the bar and
// the machine shows 0, it holds a finger down, watches the count on the machine's screen and
// lifts at the amount. Should a count fail, it presses retry on the failure page.
class DepositPlayer final : public core::TaskPlayer {
public:
    static constexpr float HOLD_X = 540.0f;
    static constexpr float HOLD_Y = 640.0f;
    // Frames to wait for the judgement of a count before looking afresh.
    static constexpr int PATIENCE_FRAMES = 300;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int holds() const { return _holds; }
    int retries() const { return _retries; }

private:
    enum class Phase { Looking, Holding, Watching, PressingRetry };

    Phase _phase = Phase::Looking;
    int _target = 0;
    int _waited = 0;
    int _holds = 0;
    int _retries = 0;
};

std::unique_ptr<core::TaskPlayer> MakeDepositPlayer();

}  // namespace counter
