/*
 * Plays the drive-thru with one finger, as a phase machine that reads labels drawn in the scene
 * and answers with touch down, move and up. The phase and its counters carry over from one Step to
 * the next. A check sets _owed and its pad is signed; then looking, dragging and watching repeat,
 * each bill the screen confirms lowering _owed, until nothing is left and the next check is
 * awaited.
 */
#include "minigames/counter/drivethru/drivethru_player.hpp"

#include <charconv>
#include <string>

#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace counter {
namespace {

constexpr int FINGER = 0;
constexpr const char* CHECK_AMOUNT_NAME = "textAmount";
constexpr const char* SCREEN_NAME = "drawerScreen";
constexpr const char* SCREEN_GLASS_NAME = "ScreenGlass";
constexpr const char* DRAWER_NAME = "Drawer";
constexpr const char* SLOT_LABEL_NAME = "SlotLabel";
constexpr const char* TUBE_NAME = "TubeCarrier";
// A screen this bright is lit and can be read.
constexpr float LIT = 0.5f;

// "$87" -> 87; none for any other text.
std::optional<int> ParseDollars(const std::string& text) {
    if (text.size() < 2 || text[0] != '$') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + 1, end, value);
    // The number must fill the rest of the text: "$87x" stops at the x, short of the end, and a
    // value too big for int sets the error code.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

const platform::Visual* DrawnVisual(const platform::GameObject* g) {
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v : nullptr;
}

std::optional<platform::Vec2> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested as well.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

struct SlotView {
    int value = 0;
    platform::Vec2 screen{0, 0};
};

// Walks the tree depth first, skipping inactive branches whole; a tag adds its slot if it is
// drawn, reads as a positive amount and its slot is on screen.
void CollectSlots(const platform::Transform& t, std::vector<SlotView>& out) {
    for (const platform::Transform* child : t.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (g.name() == SLOT_LABEL_NAME) {
            const platform::Visual* label = DrawnVisual(&g);
            const std::optional<int> value = label ? ParseDollars(label->label()) : std::nullopt;
            // The compartment the tag belongs to is where the finger goes.
            const platform::Transform* slot = child->parent();
            if (value && *value > 0 && slot)
                if (std::optional<platform::Vec2> screen = OnScreen(slot->position())) out.push_back({*value, *screen});
            continue;
        }
        CollectSlots(*child, out);
    }
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeDriveThruPlayer() { return std::make_unique<DriveThruPlayer>(); }

std::optional<int> DriveThruPlayer::ReadCheck(const platform::World& world) {
    const platform::Visual* amount = DrawnVisual(world.Find(CHECK_AMOUNT_NAME));
    return amount ? ParseDollars(amount->label()) : std::nullopt;
}

std::optional<int> DriveThruPlayer::ReadScreen(const platform::World& world) {
    const platform::Visual* glass = DrawnVisual(world.Find(SCREEN_GLASS_NAME));
    if (!glass) return std::nullopt;
    const platform::Color c = glass->ResolvedColor();
    // The channels are summed against 1.5, so (1, 0.4, 0.2) with 1.6 counts as lit. A dark screen
    // gives none whatever its label holds.
    if (c.r + c.g + c.b < 3 * LIT) return std::nullopt;
    const platform::Visual* screen = DrawnVisual(world.Find(SCREEN_NAME));
    return screen ? ParseDollars(screen->label()) : std::nullopt;
}

void DriveThruPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::WaitingForCheck: {
            // The pad comes up once the check is in front of the player.
            const std::optional<desk::SignaturePadView::OnScreen> pad = desk::SignaturePadView::Find(world);
            const std::optional<int> amount = ReadCheck(world);
            // Both must be there in the same step; otherwise nothing has changed and the next step
            // tries again.
            if (!pad || !amount) return;
            _owed = *amount;
            _stroke = desk::SignaturePadView::Stroke(*pad, STROKE_POINTS);
            _move = 0;
            _phase = Phase::Signing;
            touches.Down(FINGER, _stroke.front());
            return;
        }
        case Phase::Signing: {
            // Point 0 went out with the touch down, so a stroke of 24 points takes 23 moves, and
            // the step after them lifts the finger.
            if (++_move < static_cast<int>(_stroke.size())) {
                touches.Move(FINGER, _stroke[static_cast<std::size_t>(_move)]);
                return;
            }
            touches.Up(FINGER, _stroke.back());
            ++_checksSigned;
            _waited = 0;
            _phase = Phase::WaitingForDrawer;
            return;
        }
        // An unreadable screen never equals _owed. After more than 90 steps without a match the
        // player goes on anyway, but not while the pad is still up.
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
            const std::optional<platform::Vec2> drop = tube ? OnScreen(tube->transform().position()) : std::nullopt;
            std::vector<SlotView> slots;
            if (const platform::GameObject* drawer = world.Find(DRAWER_NAME)) CollectSlots(drawer->transform(), slots);
            const SlotView* best = nullptr;
            for (const SlotView& slot : slots)
                if (slot.value <= _owed && (!best || slot.value > best->value)) best = &slot;
            // No finger is down yet, so the search can simply run again next step.
            if (!drop || !best) return;
            _from = best->screen;
            _to = *drop;
            _value = best->value;
            _move = 0;
            _phase = Phase::Dragging;
            touches.Down(FINGER, _from);
            return;
        }
        case Phase::Dragging: {
            if (_move < DRAG_MOVES) {
                ++_move;
                // With 4 moves t runs 0.25, 0.5, 0.75, 1, so the finger is already at the tube a
                // step before it lifts.
                const float t = static_cast<float>(_move) / static_cast<float>(DRAG_MOVES);
                touches.Move(FINGER, _from + (_to - _from) * t);
                return;
            }
            touches.Up(FINGER, _to);
            ++_billsDragged;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        }
        case Phase::Watching: {
            // The screen takes the bill as soon as it is let go; a bill that was not taken
            // (the screen still says the same) is simply tried again.
            const std::optional<int> screen = ReadScreen(world);
            // Owing 87 and having dragged a 50, the player waits to read exactly 37.
            if (screen && *screen == _owed - _value) {
                _owed -= _value;
                _phase = Phase::Looking;
                // Looks for the next bill within the same step; the nesting ends there, as Looking
                // does not call Step.
                Step(world, touches);
            } else if (++_waited > PATIENCE_FRAMES) {
                // A readable screen overrules the player's own count; without a reading _owed
                // stays as it was.
                if (screen) _owed = *screen;
                _phase = Phase::Looking;
            }
            return;
        }
    }
}

}  // namespace counter
