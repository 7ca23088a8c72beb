#pragma once
#include <memory>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "minigames/puzzle/inbox/inbox_player.hpp"
#include "platform/math/math.hpp"

namespace puzzle {

// Plays the PatternDrawing task as a person would: looks at the dots on the lock screen,
// finds a way through all of them from the green one moving only to neighbouring dots, and
// draws it with one finger; then clears the inbox email by email.
class PatternDrawingPlayer final : public core::TaskPlayer {
public:
    // Pixels the finger travels a frame while drawing.
    static constexpr float DRAW_STEP = 45;
    // Dots this much farther apart than the nearest two are no neighbours.
    static constexpr float NEIGHBOUR_REACH = 1.5f;
    static constexpr int RETRY_FRAMES = 60;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int strokes() const { return _strokes; }
    const InboxPlayer& inbox() const { return _inbox; }

private:
    enum class Phase { Looking, Drawing, Waiting };

    bool PlanStroke(const platform::World& world);

    Phase _phase = Phase::Looking;
    std::vector<platform::Vec2> _path;  // finger positions, one a frame
    std::size_t _next = 0;
    int _waited = 0;
    int _strokes = 0;
    InboxPlayer _inbox;
};

std::unique_ptr<core::TaskPlayer> MakePatternDrawingPlayer();

}  // namespace puzzle
