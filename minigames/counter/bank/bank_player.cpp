/*
 * Plays the Bank game through scripted touches, judging by the labels, buttons and positions found
 * in the scene. Step is a phase machine that performs at most one touch action per call. In the
 * Looking phase, Look reads the scene and puts the finger down for a tap, a drag or a hold; the
 * later phases finish that gesture, wait for the game to respond and return to Looking.
 */
#include "minigames/counter/bank/bank_player.hpp"

#include <charconv>
#include <string>
#include <vector>

#include "minigames/counter/withdraw/withdraw_player.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace counter {
namespace {

constexpr int FINGER = 0;
constexpr const char* CANVAS = "BankCanvas/";
constexpr const char* TARGET_TEXT = "countingProgress/countingMachineProgressBar/targetArea/textTargetValue";

// The whole text must be a number that fits an int: "120" gives 120, while "120 left", an empty
// text or an overflowing value gives nothing.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// An empty result covers a missing object, one without a visual and one that is not drawn.
std::string Label(const platform::World& world, const char* name) {
    const platform::GameObject* g = world.Find(name);
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v->label() : std::string();
}

// A UI element that is on and grown to its full size.
const platform::GameObject* Shown(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = world.FindPath(CANVAS + path);
    if (!g || !g->activeInHierarchy()) return nullptr;
    // A button still growing, at scale 0.5 say, does not count yet; 0.99 leaves room for rounding
    // in the multiplied scales.
    return g->transform().lossyScale().x >= 0.99f ? g : nullptr;
}

std::optional<platform::Vec2> OnScreen(const platform::Vec3& point) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(point);
    // A point behind the camera can still project inside the screen's bounds, so its depth is
    // tested as well.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

// Either decision button is on screen at any size.
bool ButtonsShown(const platform::World& world) {
    for (const char* name : {"buttonApprove", "buttonReject"}) {
        const platform::GameObject* g = world.FindPath(std::string(CANVAS) + name);
        // Much lower than the limit in Shown: a button still shrinking at 0.5 counts as up here,
        // so the wait lasts until it has really gone.
        if (g && g->activeInHierarchy() && g->transform().lossyScale().x > 0.01f) return true;
    }
    return false;
}

// What is on screen.
struct View {
    // At the desk: both cards up, no stamp on the check yet, the buttons grown.
    bool deciding = false;
    std::string idName, checkName;
    platform::Vec2 approveAt{0, 0}, rejectAt{0, 0};
    // At the drawer: what the screen says is owed, where the table is.
    std::optional<int> owed;
    std::optional<platform::Vec2> tableAt;
    // At the machine: the declared amount on the bar, and the machine's count.
    std::optional<int> declared;
    std::optional<int> counted;
};

// The parts are filled independently, and an empty optional means that the value cannot be read at
// present.
View Read(const platform::World& world) {
    View view;
    const platform::GameObject* cards = world.Find("Cards");
    const platform::GameObject* approve = Shown(world, "buttonApprove");
    const platform::GameObject* reject = Shown(world, "buttonReject");
    // The stamp's mark rules out a second decision while the stamped check is still up.
    if (cards && cards->transform().localScale().x >= 0.99f && !world.Find("StampMark") && approve && reject) {
        view.idName = Label(world, "IdName");
        view.checkName = Label(world, "CheckName");
        if (const auto* rect = approve->GetComponent<platform::RectTransform>()) view.approveAt = rect->ScreenCenter();
        if (const auto* rect = reject->GetComponent<platform::RectTransform>()) view.rejectAt = rect->ScreenCenter();
        // Both names are required, because two empty ones would compare equal and pass for a
        // genuine customer.
        view.deciding = !view.idName.empty() && !view.checkName.empty();
    }
    // The drawer's screen counts only when it is in view.
    if (const platform::GameObject* screen = world.Find("drawerScreen"); screen && OnScreen(screen->transform().position()))
        view.owed = WithdrawPlayer::ReadScreen(world);
    if (const platform::GameObject* table = world.Find("DrawerTable")) view.tableAt = OnScreen(table->transform().position());
    if (const platform::GameObject* target = Shown(world, TARGET_TEXT))
        if (const auto* text = target->GetComponent<platform::Text>()) view.declared = Number(text->PlainText());
    if (const std::string count = Label(world, "machineScreenLeft"); !count.empty()) view.counted = Number(count);
    return view;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeBankPlayer() { return std::make_unique<BankPlayer>(); }

// Counts the steps in a row in which the camera kept its pose. Three calls with the same view give
// 0, 1 and 2; any movement, or a missing camera, starts again at 0.
void BankPlayer::WatchView() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        _stillFrames = 0;
        return;
    }
    const platform::Vec3 position = camera->transform().position();
    const platform::Vec3 angles = camera->transform().eulerAngles();
    const bool still = _lastView && _lastViewAngles && glm::length(*_lastView - position) < 1e-4f &&
                       glm::length(*_lastViewAngles - angles) < 1e-3f;
    _stillFrames = still ? _stillFrames + 1 : 0;
    _lastView = position;
    _lastViewAngles = angles;
}

void BankPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    WatchView();
    switch (_phase) {
        case Phase::Looking:
            Look(world, touches);
            return;
        case Phase::Tapping:
            // The finger is lifted one step after it went down, so press and release arrive in
            // separate steps.
            touches.Up(FINGER, _from);
            _phase = Phase::WatchingButtons;
            return;
        case Phase::WatchingButtons:
            // Decided: the buttons go away; a press that was not taken leaves them up.
            if (!ButtonsShown(world) || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        case Phase::Dragging:
            // The finger moves in equal parts: if DRAG_MOVES were 4, t would be 0.25, 0.5, 0.75
            // and 1. The last move reaches the table, and the release follows there one step
            // later.
            if (_move < DRAG_MOVES) {
                ++_move;
                const float t = static_cast<float>(_move) / static_cast<float>(DRAG_MOVES);
                touches.Move(FINGER, _from + (_to - _from) * t);
                return;
            }
            touches.Up(FINGER, _to);
            ++_billsDragged;
            _waited = 0;
            _phase = Phase::WatchingScreen;
            return;
        case Phase::WatchingScreen: {
            // The screen takes a bill as soon as it is let go; one that was not taken is tried again.
            const View view = Read(world);
            // With 70 owed before, a reading of 20 shows that the bill was taken. An unreadable
            // screen is no proof, so then only the patience limit ends the wait.
            if ((view.owed && *view.owed != _owedBefore) || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        }
        case Phase::Holding: {
            const View view = Read(world);
            // The count may jump past the target between two steps, hence the comparison with at
            // least. The finger is also lifted when either number can no longer be read, so it is
            // never left down.
            if (!view.declared || !view.counted || *view.counted >= _target) {
                touches.Up(FINGER, HOLD_POINT);
                _phase = Phase::WatchingCount;
            }
            return;
        }
        case Phase::WatchingCount:
            // Judged once the bar has gone.
            if (!Read(world).declared) _phase = Phase::Looking;
            return;
    }
}

void BankPlayer::Look(platform::World& world, platform::ScriptedTouchSource& touches) {
    const View view = Read(world);
    if (view.deciding) {
        const bool genuine = view.idName == view.checkName;
        _from = genuine ? view.approveAt : view.rejectAt;
        ++(genuine ? _approvals : _rejections);
        touches.Down(FINGER, _from);
        _waited = 0;
        _phase = Phase::Tapping;
        return;
    }
    // The cashier is at work only once the view has come to rest with it.
    if (_stillFrames < SETTLE_FRAMES) return;
    // An unreadable count does not equal 0, so a hold starts only on a machine that visibly has
    // counted nothing yet.
    if (view.declared && view.counted == 0) {
        _target = *view.declared;
        ++_holds;
        touches.Down(FINGER, HOLD_POINT);
        _phase = Phase::Holding;
        return;
    }
    if (view.owed && *view.owed > 0 && view.tableAt) {
        const std::vector<WithdrawPlayer::SlotView> slots = WithdrawPlayer::ReadSlots(world);
        const WithdrawPlayer::SlotView* best = nullptr;
        // Picks the largest bill that does not exceed what is owed: with 70 owed and slots of 100,
        // 50 and 20, it takes the 50, then the 20 once the screen shows 20.
        for (const auto& slot : slots)
            if (slot.value <= *view.owed && (!best || slot.value > best->value)) best = &slot;
        // If no slot fits, the phase stays at Looking and the next step reads the scene again.
        if (!best) return;
        _from = best->screen;
        _to = *view.tableAt;
        _owedBefore = *view.owed;
        _move = 0;
        touches.Down(FINGER, _from);
        _phase = Phase::Dragging;
    }
}

}  // namespace counter
