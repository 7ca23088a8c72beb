#include "minigames/counter/drivethru/drivethru_player.hpp"

#include "minigames/counter/kit/drawer_view.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "minigames/kit/screen_view.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace counter {
namespace {

using minigames::FingerPath;
using minigames::ScreenView;

constexpr const char* CHECK_AMOUNT_NAME = "textAmount";
constexpr const char* SCREEN_GLASS_NAME = "ScreenGlass";
constexpr const char* TUBE_NAME = "TubeCarrier";
// A screen this bright is lit and can be read.
constexpr float LIT = 0.5f;

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeDriveThruPlayer() { return std::make_unique<DriveThruPlayer>(); }

std::optional<int> DriveThruPlayer::ReadCheck(const platform::World& world) {
    const platform::Visual* amount = ScreenView::Drawn(world, CHECK_AMOUNT_NAME);
    return amount ? ScreenView::Dollars(amount->label()) : std::nullopt;
}

std::optional<int> DriveThruPlayer::ReadScreen(const platform::World& world) {
    const platform::Visual* glass = ScreenView::Drawn(world, SCREEN_GLASS_NAME);
    if (!glass) return std::nullopt;
    const platform::Color c = glass->ResolvedColor();
    if (c.r + c.g + c.b < 3 * LIT) return std::nullopt;
    return DrawerView::ReadScreen(world);
}

void DriveThruPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::WaitingForCheck: {
            // The pad comes up once the check is in front of the player.
            const std::optional<desk::SignaturePadView::OnScreen> pad = desk::SignaturePadView::Find(world);
            const std::optional<int> amount = ReadCheck(world);
            if (!pad || !amount) return;
            _owed = *amount;
            _phase = Phase::Signing;
            _finger.Start(touches, desk::SignaturePadView::Stroke(*pad, STROKE_POINTS));
            return;
        }
        case Phase::Signing: {
            if (!_finger.Step(touches)) return;
            ++_checksSigned;
            _waited = 0;
            _phase = Phase::WaitingForDrawer;
            return;
        }
        case Phase::WaitingForDrawer:
            // The drawer is ready once its screen lights up with what the check says.
            if (ReadScreen(world) == _owed) _phase = Phase::Looking;
            else if (++_waited > 2 * PATIENCE_FRAMES && !desk::SignaturePadView::Find(world)) _phase = Phase::Looking;
            return;
        case Phase::Looking: {
            if (_owed <= 0) {
                _phase = Phase::WaitingForCheck;
                return;
            }
            const platform::GameObject* tube = world.Find(TUBE_NAME);
            const std::optional<platform::Vec2> drop = tube ? ScreenView::OnScreen(tube->transform().position()) : std::nullopt;
            const std::vector<DrawerView::Slot> slots = DrawerView::ReadSlots(world);
            const DrawerView::Slot* best = DrawerView::BiggestFitting(slots, _owed);
            if (!drop || !best) return;
            _value = best->value;
            _phase = Phase::Dragging;
            _finger.Start(touches, FingerPath::Line(best->screen, *drop, DRAG_MOVES), *drop);
            return;
        }
        case Phase::Dragging: {
            if (!_finger.Step(touches)) return;
            ++_billsDragged;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        }
        case Phase::Watching: {
            // The screen takes the bill as soon as it is let go; a bill that was not taken
            // (the screen still says the same) is simply tried again.
            const std::optional<int> screen = ReadScreen(world);
            if (screen && *screen == _owed - _value) {
                _owed -= _value;
                _phase = Phase::Looking;
                Step(world, touches);
            } else if (++_waited > PATIENCE_FRAMES) {
                if (screen) _owed = *screen;
                _phase = Phase::Looking;
            }
            return;
        }
    }
}

}  // namespace counter
