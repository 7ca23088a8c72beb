/*
 * Plays the counting task by reading scene objects and feeding touches back. Each Step takes one
 * snapshot with Look, then acts on the current phase: Looking, Holding, Watching and back to
 * Looking, with PressingRetry as the branch for a failed count. A Down and its Up fall in
 * different steps, so a press lasts at least from one step to the next. Objects are found by path
 * and name, so renaming them in the scene leaves the snapshot empty and the player waiting.
 */
#include "minigames/counter/deposit/deposit_player.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace counter {
namespace {

constexpr int FINGER = 0;
constexpr const char* CANVAS = "DepositCanvas";

// What is on screen.
struct View {
    std::optional<int> declared;  // the amount on the progress bar, while it shows
    std::optional<int> counted;   // the left screen of the machine
    bool failPage = false;
    bool retryReady = false;  // the retry button has grown to its size
    platform::Vec2 retryAt{0, 0};
};

// The whole text must be one integer: "120" gives 120, while "120 x", an empty text or a value too
// large for int gives nothing. A partly numeric label is thus not taken for a count.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

const platform::GameObject* Shown(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = world.FindPath(path);
    if (!g || !g->activeInHierarchy()) return nullptr;
    // An active object can still be shrunk out of sight, so a world scale of 0.01 or less counts
    // as hidden.
    return g->transform().lossyScale().x > 0.01f ? g : nullptr;
}

View Look(const platform::World& world) {
    View view;
    const std::string canvas(CANVAS);
    if (Shown(world, canvas + "/pageFail")) {
        view.failPage = true;
        if (const platform::GameObject* retry = world.FindPath(canvas + "/pageFail/buttonRetry"))
            if (const auto* rect = retry->GetComponent<platform::RectTransform>()) {
                // The button starts at scale 0, so the page can be up before there is anything to
                // press. Readiness is kept apart from failPage for that reason.
                view.retryReady = retry->transform().localScale().x >= 0.79f;
                view.retryAt = rect->ScreenCenter();
            }
    }
    if (const platform::GameObject* value = Shown(world, canvas + "/countingProgress/countingMachineProgressBar/targetArea/textTargetValue"))
        if (const auto* text = value->GetComponent<platform::Text>()) view.declared = Number(text->PlainText());
    // Read only while the screen is drawn. Otherwise the count stays empty, which is different
    // from 0: an empty optional does not equal 0, so it cannot start a hold in Step.
    if (const platform::GameObject* screen = world.Find("machineScreenLeft"))
        if (const auto* visual = screen->GetComponent<platform::Visual>(); visual && visual->IsDrawn())
            view.counted = Number(visual->label());
    return view;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeDepositPlayer() { return std::make_unique<DepositPlayer>(); }

void DepositPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    const View view = Look(world);
    switch (_phase) {
        case Phase::Looking:
            if (view.failPage) {
                if (!view.retryReady) return;
                touches.Down(FINGER, view.retryAt);
                _phase = Phase::PressingRetry;
                return;
            }
            // A fresh count: the amount is up and nothing has gone through the machine yet.
            if (view.declared && view.counted == 0) {
                // Kept for the whole hold, so the lift does not depend on the bar staying
                // readable.
                _target = *view.declared;
                touches.Down(FINGER, {HOLD_X, HOLD_Y});
                ++_holds;
                _phase = Phase::Holding;
            }
            return;
        case Phase::Holding:
            // At least, not equal, because the count can pass the target between two steps: with
            // 120 declared, readings of 118 and then 121 lift at 121. An unreadable screen or a
            // failure page also lifts the finger, so it is not left down.
            if (view.failPage || !view.counted || *view.counted >= _target) {
                touches.Up(FINGER, {HOLD_X, HOLD_Y});
                _phase = Phase::Watching;
                _waited = 0;
            }
            return;
        // The counter grows only in steps where neither sign shows, as the test stops at the first
        // true part. After 300 such steps, the next one gives up and looks afresh.
        case Phase::Watching:
            // Judged: the bar goes once the count is through, the failure page comes at once.
            if (view.failPage || !view.declared || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        case Phase::PressingRetry:
            touches.Up(FINGER, view.retryAt);
            ++_retries;
            _phase = Phase::Looking;
            return;
    }
}

}  // namespace counter
