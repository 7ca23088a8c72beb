#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "minigames/counter/kit/drawer_view.hpp"
#include "minigames/kit/finger_path.hpp"

namespace counter {

// Plays the Withdraw task as a person would: reads what the drawer's screen says is owed,
// picks the biggest bill whose slot label fits it, and drags that bill from its slot onto
// the table, again and again until the screen shows "$0" and the next customer comes.
class WithdrawPlayer final : public core::TaskPlayer {
public:
    // Finger moves between the slot and the table.
    static constexpr int DRAG_MOVES = 4;
    // Frames to wait for the screen to change after a bill before looking again.
    static constexpr int PATIENCE_FRAMES = 45;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int billsDragged() const { return _billsDragged; }

    // A slot as seen: its value and where it is on screen.
    using SlotView = DrawerView::Slot;
    // What is owed, from the screen's text; none when it is not shown or unreadable.
    static std::optional<int> ReadScreen(const platform::World& world);
    static std::vector<SlotView> ReadSlots(const platform::World& world);

private:
    enum class Phase { Looking, Dragging, Watching };

    Phase _phase = Phase::Looking;
    int _waited = 0;
    int _owedBefore = 0;
    int _billsDragged = 0;
    minigames::FingerPath _drag;
};

std::unique_ptr<core::TaskPlayer> MakeWithdrawPlayer();

}  // namespace counter
