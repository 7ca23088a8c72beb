/*
 * Plays the upgrade scene with one scripted finger, doing at most one touch action per Step. Tap
 * puts the finger down, and the next Step lifts it at the same point and starts a wait. When the
 * wait is over, Step looks at what is shown and picks in a fixed order: the offer, the reward
 * page, the offline reward, then the back button.
 */
#include "upgrades/scene/upgrade_player.hpp"

#include <optional>

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_query.hpp"

namespace upgrades {
namespace {

constexpr int FINGER = 0;

// The shown object of that name, if any.
const platform::GameObject* Shown(const platform::World& world, const char* name) {
    for (platform::GameObject* g : world.FindAll(name, false))
        if (g->activeInHierarchy() && platform::UiQuery::IsVisible(*g)) return g;
    return nullptr;
}

// Where to put a finger to press the shown button of that name.
std::optional<platform::Vec2> PressPoint(const platform::World& world, const char* name) {
    const platform::GameObject* g = Shown(world, name);
    if (!g) return std::nullopt;
    const auto* button = g->GetComponent<platform::Button>();
    // A disabled button counts as absent, so Step goes on to its next choice or tries again on a
    // later call.
    if (!button || !button->IsInteractable()) return std::nullopt;
    const auto* rect = g->GetComponent<platform::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenCenter();
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeUpgradePlayer() { return std::make_unique<UpgradePlayer>(); }

void UpgradePlayer::Tap(const std::string& name, platform::Vec2 at, platform::ScriptedTouchSource& touches) {
    touches.Down(FINGER, at);
    _fingerDown = true;
    _fingerAt = at;
    _lastTapped = name;
    ++_taps;
}

void UpgradePlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    if (_fingerDown) {
        touches.Up(FINGER, _fingerAt);
        _fingerDown = false;
        // With 6 frames, a tap in step 1 is lifted in step 2, steps 3 to 8 wait, and step 9 looks
        // again.
        _settle = SETTLE_FRAMES;
        return;
    }
    if (_settle > 0) {
        --_settle;
        return;
    }
    if (auto at = PressPoint(world, "buttonNoThanks")) return Tap("buttonNoThanks", *at, touches);
    if (Shown(world, "pageReward")) {
        // Once claimed, the page closes when the money has flown in.
        if (_claimed) return;
        if (auto at = PressPoint(world, "buttonClaim")) {
            _claimed = true;
            return Tap("buttonClaim", *at, touches);
        }
        return;
    }
    // The claim text marks a waiting reward; while it is hidden the same button is left alone and
    // the scene is left through buttonBack.
    if (Shown(world, "textOfflineRewardsClaim"))
        if (auto at = PressPoint(world, "buttonOfflineRewards")) return Tap("buttonOfflineRewards", *at, touches);
    if (auto at = PressPoint(world, "buttonBack")) return Tap("buttonBack", *at, touches);
}

}  // namespace upgrades
