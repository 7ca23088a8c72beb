/*
 * Plays the task through scripted touches, a little further with each Step(). Looking picks a bill
 * and starts a drag, Dragging moves the finger to the end of its path, and Watching waits for the
 * balance to change before looking again.
 */
#include "minigames/counter/withdraw/withdraw_player.hpp"

#include "minigames/kit/screen_view.hpp"
#include "platform/object/world.hpp"

namespace counter {
namespace {

constexpr const char* TABLE_NAME = "Table";

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeWithdrawPlayer() { return std::make_unique<WithdrawPlayer>(); }

std::optional<int> WithdrawPlayer::ReadScreen(const platform::World& world) { return DrawerView::ReadScreen(world); }

std::vector<WithdrawPlayer::SlotView> WithdrawPlayer::ReadSlots(const platform::World& world) {
    return DrawerView::ReadSlots(world);
}

void WithdrawPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const std::optional<int> owed = ReadScreen(world);
            // An unreadable screen or a balance of $0 leaves the phase at Looking, so the next
            // step tries again.
            if (!owed || *owed <= 0) return;
            const platform::GameObject* table = world.Find(TABLE_NAME);
            const std::optional<platform::Vec2> drop =
                table ? minigames::ScreenView::OnScreen(table->transform().position()) : std::nullopt;
            if (!drop) return;
            const std::vector<SlotView> slots = ReadSlots(world);
            const SlotView* best = DrawerView::BiggestFitting(slots, *owed);
            if (!best) return;
            _owedBefore = *owed;
            _phase = Phase::Dragging;
            _drag.Start(touches, minigames::FingerPath::Line(best->screen, *drop, DRAG_MOVES), *drop);
            return;
        }
        case Phase::Dragging: {
            if (!_drag.Step(touches)) return;
            ++_billsDragged;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        }
        case Phase::Watching: {
            // The screen takes the bill as soon as it is let go; a new amount or a refusal
            // shows within a few frames, and a bill that was not taken is simply tried again.
            const std::optional<int> owed = ReadScreen(world);
            // If 87 was owed and a 50 is taken, the screen turns to 37 and the watch ends. An
            // unreadable screen counts as unchanged, and the wait gives up on its 46th step.
            if ((owed && *owed != _owedBefore) || ++_waited > PATIENCE_FRAMES) {
                _phase = Phase::Looking;
                // Looking never calls Step() itself, so this goes one level deep.
                Step(world, touches);
            }
            return;
        }
    }
}

}  // namespace counter
