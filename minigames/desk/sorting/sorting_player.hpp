#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Plays the Sorting task as a person would: waits for the case to open, looks at the colour
// of each stack lying in it and drags it onto the drawer compartment whose colour is closest,
// one stack at a time, until the case is empty.
class SortingPlayer final : public core::TaskPlayer {
public:
    // Finger moves between the case and the drawer.
    static constexpr int DRAG_MOVES = 6;
    // Frames the lid must have stood still, after moving, before the case counts as open.
    static constexpr int OPEN_STILL_FRAMES = 5;
    // Frames to wait after a drop before looking again.
    static constexpr int SETTLE_FRAMES = 4;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int stacksDragged() const { return _stacksDragged; }

    // Something of one colour as seen on screen.
    struct ColourView {
        platform::Color colour;
        platform::Vec2 screen{0, 0};
    };
    // The stacks lying in the case, and the drawer's compartments by the colour of their tags.
    static std::vector<ColourView> ReadStacks(const platform::World& world);
    static std::vector<ColourView> ReadCompartments(const platform::World& world);
    // The compartment whose colour is nearest to `colour`; none without compartments.
    static std::optional<ColourView> Match(const platform::Color& colour, const std::vector<ColourView>& compartments);

private:
    enum class Phase { WaitingForCase, Looking, Dragging, Settling };

    bool CaseOpen(const platform::World& world);

    Phase _phase = Phase::WaitingForCase;
    std::optional<platform::Quat> _lastLid;
    bool _lidMoved = false;
    int _lidStill = 0;
    int _move = 0;
    int _waited = 0;
    int _stacksDragged = 0;
    platform::Vec2 _from{0, 0};
    platform::Vec2 _to{0, 0};
    // Where the stacks were on the last look.
    std::vector<platform::Vec2> _lastSeen;
};

std::unique_ptr<core::TaskPlayer> MakeSortingPlayer();

}  // namespace desk
