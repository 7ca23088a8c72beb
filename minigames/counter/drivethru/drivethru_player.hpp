#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace counter {

// Plays the Drive-thru task as a person would: when a check comes in with the signature pad
// up, it reads the amount printed on the check and signs across the pad; then it pays that
// amount out, the biggest bill whose slot label still fits first, dragging each bill from its
// slot to the tube and watching the drawer's screen count down, until the car has it all.
class DriveThruPlayer final : public core::TaskPlayer {
public:
    // Finger moves between the slot and the tube.
    static constexpr int DRAG_MOVES = 4;
    // Points of the signature stroke.
    static constexpr int STROKE_POINTS = 24;
    // Frames to wait for the screen to change after a bill before looking again.
    static constexpr int PATIENCE_FRAMES = 45;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int checksSigned() const { return _checksSigned; }
    int billsDragged() const { return _billsDragged; }

    // The amount printed on the check, while the check is shown; none otherwise.
    static std::optional<int> ReadCheck(const platform::World& world);
    // What the drawer's screen says is still owed; none while it is dark or unreadable.
    static std::optional<int> ReadScreen(const platform::World& world);

private:
    enum class Phase { WaitingForCheck, Signing, WaitingForDrawer, Looking, Dragging, Watching };

    Phase _phase = Phase::WaitingForCheck;
    int _owed = 0;
    int _move = 0;
    int _waited = 0;
    int _checksSigned = 0;
    int _billsDragged = 0;
    int _value = 0;
    std::vector<platform::Vec2> _stroke;
    platform::Vec2 _from{0, 0};
    platform::Vec2 _to{0, 0};
};

std::unique_ptr<core::TaskPlayer> MakeDriveThruPlayer();

}  // namespace counter
