#include "minigames/counter/withdraw/withdraw_player.hpp"

#include <charconv>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace counter {
namespace {

constexpr int FINGER = 0;
constexpr const char* SCREEN_NAME = "drawerScreen";
constexpr const char* DRAWER_NAME = "Drawer";
constexpr const char* SLOT_LABEL_NAME = "SlotLabel";
constexpr const char* TABLE_NAME = "Table";

// "$87" -> 87; none for any other text.
std::optional<int> ParseDollars(const std::string& text) {
    if (text.size() < 2 || text[0] != '$') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + 1, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

const platform::Visual* DrawnVisual(const platform::GameObject* g) {
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v : nullptr;
}

// Where a point of the world is on screen; none when it is behind the camera or off screen.
std::optional<platform::Vec2> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

void CollectSlots(const platform::Transform& t, std::vector<WithdrawPlayer::SlotView>& out) {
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

std::unique_ptr<core::TaskPlayer> MakeWithdrawPlayer() { return std::make_unique<WithdrawPlayer>(); }

std::optional<int> WithdrawPlayer::ReadScreen(const platform::World& world) {
    const platform::Visual* screen = DrawnVisual(world.Find(SCREEN_NAME));
    return screen ? ParseDollars(screen->label()) : std::nullopt;
}

std::vector<WithdrawPlayer::SlotView> WithdrawPlayer::ReadSlots(const platform::World& world) {
    std::vector<SlotView> slots;
    if (const platform::GameObject* drawer = world.Find(DRAWER_NAME)) CollectSlots(drawer->transform(), slots);
    return slots;
}

void WithdrawPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const std::optional<int> owed = ReadScreen(world);
            if (!owed || *owed <= 0) return;
            const platform::GameObject* table = world.Find(TABLE_NAME);
            const std::optional<platform::Vec2> drop = table ? OnScreen(table->transform().position()) : std::nullopt;
            if (!drop) return;
            // The biggest bill that still fits.
            const SlotView* best = nullptr;
            const std::vector<SlotView> slots = ReadSlots(world);
            for (const SlotView& slot : slots)
                if (slot.value <= *owed && (!best || slot.value > best->value)) best = &slot;
            if (!best) return;
            _from = best->screen;
            _to = *drop;
            _owedBefore = *owed;
            _move = 0;
            _phase = Phase::Dragging;
            touches.Down(FINGER, _from);
            return;
        }
        case Phase::Dragging: {
            if (_move < DRAG_MOVES) {
                ++_move;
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
            // The screen takes the bill as soon as it is let go; a new amount or a refusal
            // shows within a few frames, and a bill that was not taken is simply tried again.
            const std::optional<int> owed = ReadScreen(world);
            if ((owed && *owed != _owedBefore) || ++_waited > PATIENCE_FRAMES) {
                _phase = Phase::Looking;
                Step(world, touches);
            }
            return;
        }
    }
}

}  // namespace counter
