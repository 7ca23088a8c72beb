/*
 * Plays the lock from what is drawn on screen, one small action per Step. Looking reads the code
 * and the rings afresh and picks the first ring that is wrong; Swiping sends one swipe to it;
 * Watching waits for its digit to change and goes back to Looking. Since nothing read is kept for
 * the next round, a swipe that had no effect is simply tried again. Once the button is ready,
 * Looking presses it and Done waits for the camera to leave.
 */
#include "minigames/puzzle/vault/vault_player.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace puzzle {
namespace {

constexpr int FINGER = 0;
// These names must match the objects BuildLock and BuildRing create in the scene; a renamed object
// is no longer found and the player waits without end.
constexpr const char* CODE_TEXT = "CodeText";
constexpr const char* DIGIT = "Digit";
constexpr const char* DOOR_BUTTON = "DoorButton";
constexpr const char* BUTTON_TEXT = "ButtonText";
constexpr const char* PRESS = "PRESS";

// The one drawn visual of that name: the locks not in use are switched off.
const platform::Visual* DrawnVisual(const platform::World& world, const char* name) {
    for (const platform::GameObject* g : world.FindAll(name, false))
        if (const platform::Visual* v = g->GetComponent<platform::Visual>(); v && v->IsDrawn()) return v;
    return nullptr;
}

// The point keeps its depth in z, which ReadRings needs to tell a ring's front from its back.
// Points behind the camera or off the screen give nothing, as no finger could touch them.
std::optional<platform::Vec3> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return p;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeVaultPlayer() { return std::make_unique<VaultPlayer>(); }

std::optional<std::vector<int>> VaultPlayer::ReadCode(const platform::World& world) {
    const platform::Visual* text = DrawnVisual(world, CODE_TEXT);
    if (!text) return std::nullopt;
    const std::string& label = text->label();
    const std::size_t equals = label.find('=');
    if (equals == std::string::npos) return std::nullopt;
    std::vector<int> code;
    // "CODE = 4071" gives {4, 0, 7, 1}. Spaces are skipped, while any other character that is not
    // a digit makes the whole code unreadable instead of shortening it.
    for (std::size_t i = equals + 1; i < label.size(); ++i) {
        if (label[i] == ' ') continue;
        if (label[i] < '0' || label[i] > '9') return std::nullopt;
        code.push_back(label[i] - '0');
    }
    if (code.empty()) return std::nullopt;
    return code;
}

std::vector<VaultPlayer::RingView> VaultPlayer::ReadRings(const platform::World& world) {
    // Per ring, the digit nearest the eye is the one in the window.
    struct Seen {
        float depth = std::numeric_limits<float>::max();
        RingView view;
    };
    // Digits are grouped by their parent, the ring object. The map is ordered by pointer, which
    // says nothing about the position on screen, hence the sort below.
    std::map<const platform::Transform*, Seen> rings;
    for (const platform::GameObject* g : world.FindAll(DIGIT, false)) {
        const platform::Visual* v = g->GetComponent<platform::Visual>();
        // The length check makes sure that label()[0] exists below.
        if (!v || !v->IsDrawn() || v->label().size() != 1) continue;
        const std::optional<platform::Vec3> p = OnScreen(g->transform().position());
        if (!p) continue;
        Seen& seen = rings[g->transform().parent()];
        if (p->z < seen.depth) {
            seen.depth = p->z;
            seen.view = {v->label()[0] - '0', {p->x, p->y}};
        }
    }
    std::vector<RingView> out;
    for (const auto& [ring, seen] : rings) out.push_back(seen.view);
    // Left to right is also code order, because BuildLock places ring 0 leftmost. Step relies on
    // this when it pairs ring i with digit i of the code.
    std::sort(out.begin(), out.end(), [](const RingView& a, const RingView& b) { return a.screen.x < b.screen.x; });
    return out;
}

bool VaultPlayer::LockInView(const platform::World& world) {
    const platform::Visual* text = DrawnVisual(world, CODE_TEXT);
    const platform::Camera* camera = platform::Camera::main();
    if (!text || !camera) return false;
    const platform::Transform& t = text->transform();
    // Half the text's width as a world vector, so that its two ends can be projected and their
    // distance compared with the screen's width.
    const platform::Vec3 half = t.right() * (text->size().x * 0.5f * t.lossyScale().x);
    const platform::Vec3 a = camera->WorldToScreenPoint(t.position() - half);
    const platform::Vec3 b = camera->WorldToScreenPoint(t.position() + half);
    return a.z > 0 && b.z > 0 &&
           std::abs(b.x - a.x) >= CLOSE_UP_WIDTH_SHARE * static_cast<float>(platform::Camera::pixelWidth());
}

std::optional<platform::Vec2> VaultPlayer::ReadyDoorButton(const platform::World& world) {
    const platform::Visual* text = DrawnVisual(world, BUTTON_TEXT);
    const platform::Visual* button = DrawnVisual(world, DOOR_BUTTON);
    if (!text || !button || text->label() != PRESS) return std::nullopt;
    const platform::Color c = button->ResolvedColor();
    // BUTTON_SOLVED passes, BUTTON_BLINK_LOW with its green and alpha of 0.25 does not. In the dim
    // part of a blink the button counts as not ready, and Step looks again on its next call.
    if (!(c.g > 0.9f && c.r < 0.1f && c.a > 0.9f)) return std::nullopt;
    const std::optional<platform::Vec3> p = OnScreen(button->transform().position());
    if (!p) return std::nullopt;
    return platform::Vec2(p->x, p->y);
}

void VaultPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    // The lock is tried once the camera has come to rest in front of it.
    if (const platform::Camera* camera = platform::Camera::main()) {
        const platform::Vec3 at = camera->transform().position();
        // One movement of 0.0001 units or more starts the count again, so a pause must last
        // STILL_FRAMES calls in a row.
        _stillFrames = glm::length(at - _cameraBefore) < 1e-4f ? _stillFrames + 1 : 0;
        _cameraBefore = at;
    }
    switch (_phase) {
        case Phase::Looking: {
            if (_stillFrames < STILL_FRAMES || !LockInView(world)) return;
            if (const std::optional<platform::Vec2> button = ReadyDoorButton(world)) {
                touches.Down(FINGER, *button);
                touches.Up(FINGER, *button);
                // Records that the press was sent, not that the lock took it.
                _pressed = true;
                _waited = 0;
                _phase = Phase::Done;
                return;
            }
            const std::optional<std::vector<int>> code = ReadCode(world);
            const std::vector<RingView> rings = ReadRings(world);
            // The counts differ while a ring is off screen or not drawn; pairing by index would
            // then compare the wrong ring, so the step is skipped.
            if (!code || rings.size() != code->size()) return;
            for (std::size_t i = 0; i < rings.size(); ++i) {
                // Adding 10 keeps the remainder from going negative. Code 1 with ring 8 gives 3,
                // so three swipes down by way of 9 and 0; code 8 with ring 1 gives 7, so three
                // swipes up. A distance of 5 goes down.
                const int ahead = ((*code)[i] - rings[i].digit + 10) % 10;
                if (ahead == 0) continue;
                // A swipe down shows the next digit, a swipe up the one before.
                _direction = ahead <= 5 ? -1.0f : 1.0f;
                _ring = static_cast<int>(i);
                _digitBefore = rings[i].digit;
                _from = rings[i].screen;
                _move = 0;
                _phase = Phase::Swiping;
                touches.Down(FINGER, _from);
                return;
            }
            return;  // every ring shows its digit: the button lights up in a moment
        }
        case Phase::Swiping: {
            if (_move < SWIPE_MOVES) {
                ++_move;
                // The finger is at 35 pixels after the first move and at 70 after the second; the
                // call after that lifts it.
                const float dy = _direction * SWIPE_PIXELS * static_cast<float>(_move) / SWIPE_MOVES;
                touches.Move(FINGER, _from + platform::Vec2(0, dy));
                return;
            }
            touches.Up(FINGER, _from + platform::Vec2(0, _direction * SWIPE_PIXELS));
            ++_swipes;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        }
        case Phase::Watching: {
            // The ring turns in a tenth of a second; look again once it rests on its new digit.
            const std::vector<RingView> rings = ReadRings(world);
            const auto ring = static_cast<std::size_t>(_ring);
            // The ring list can be shorter than before, so the index is checked before it is used.
            const bool moved = ring < rings.size() && rings[ring].digit != _digitBefore;
            ++_waited;
            // A changed digit is accepted from the ninth call on. Without a change the wait ends
            // at the forty-first, and Looking decides anew from what the rings show.
            if ((moved && _waited > SETTLE_FRAMES) || _waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        }
        case Phase::Done:
            // The camera pulls back once the press is taken; a press that was not taken is repeated.
            if (++_waited > PATIENCE_FRAMES && LockInView(world)) _phase = Phase::Looking;
            return;
    }
}

}  // namespace puzzle
