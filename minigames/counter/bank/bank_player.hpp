#pragma once
#include <memory>
#include <optional>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace counter {

// Plays the Bank counter game as a person would. At the desk it reads the name on the ID card
// and the name on the check and presses approve when they match, reject when they do not. At
// the cash drawer it reads what the screen says is owed and drags the biggest bill that fits
// from its slot onto the table, again and again. At the counting machine it reads the declared
// amount on the bar, holds a finger down and lifts it when the machine's screen shows that
// many bills. It acts only once the view has come to rest, as a person waits for the cashier.
class BankPlayer final : public core::TaskPlayer {
public:
    // Finger moves between a slot and the table.
    static constexpr int DRAG_MOVES = 4;
    // Frames the view must stand still before the player trusts it.
    static constexpr int SETTLE_FRAMES = 3;
    // Frames to wait for a bill to show on the screen before trying again.
    static constexpr int PATIENCE_FRAMES = 45;
    // Where the finger holds the machine: clear of every button.
    static constexpr platform::Vec2 HOLD_POINT{540.0f, 1000.0f};

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int approvals() const { return _approvals; }
    int rejections() const { return _rejections; }
    int billsDragged() const { return _billsDragged; }
    int holds() const { return _holds; }

private:
    enum class Phase { Looking, Tapping, WatchingButtons, Dragging, WatchingScreen, Holding, WatchingCount };

    void Look(platform::World& world, platform::ScriptedTouchSource& touches);
    void WatchView();

    Phase _phase = Phase::Looking;
    platform::Vec2 _from{0, 0};
    platform::Vec2 _to{0, 0};
    int _move = 0;
    int _waited = 0;
    int _owedBefore = 0;
    int _target = 0;
    int _stillFrames = 0;
    std::optional<platform::Vec3> _lastView;
    std::optional<platform::Vec3> _lastViewAngles;
    int _approvals = 0;
    int _rejections = 0;
    int _billsDragged = 0;
    int _holds = 0;
};

std::unique_ptr<core::TaskPlayer> MakeBankPlayer();

}  // namespace counter
