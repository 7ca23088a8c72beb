#pragma once
#include <memory>

#include "core/flow/autoplay_registry.hpp"

namespace counter {

// Plays the Stamp task as a person would: waits for the ID card and the check to come up,
// reads the two names and swipes right when they match, left when they do not.
class StampPlayer final : public core::TaskPlayer {
public:
    static constexpr float SWIPE_Y = 760.0f;
    static constexpr float SWIPE_START_X = 540.0f;
    static constexpr float SWIPE_STEP = 70.0f;
    static constexpr int SWIPE_MOVES = 5;
    // Frames to wait for the stamp after a swipe before trying again.
    static constexpr int PATIENCE_FRAMES = 120;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int swipes() const { return _swipes; }

private:
    enum class Phase { Looking, Swiping, Watching };

    void BeginSwipe(bool right, platform::ScriptedTouchSource& touches);

    Phase _phase = Phase::Looking;
    bool _right = false;
    int _move = 0;
    int _waited = 0;
    int _swipes = 0;
};

std::unique_ptr<core::TaskPlayer> MakeStampPlayer();

}  // namespace counter
