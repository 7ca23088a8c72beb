/*
 * Hides its own object while an end or failure page is up, and restores it afterwards only if it
 * was showing before.
 */
#include "core/ui/scene_hint.hpp"

#include "core/events/event_manager.hpp"
#include "platform/object/game_object.hpp"

namespace core {

void SceneHint::Awake() {
    EventManager& hub = EventManager::Instance();
    _hub += hub.TaskCompleted.Add([this] { Cover(false); });
    _hub += hub.TaskFailedScreenShown.Add([this] { Cover(true); });
    _hub += hub.TaskFailedScreenHidden.Add([this] { Uncover(); });
    _hub += hub.RetryButtonPressed.Add([this] { Uncover(); });
}

void SceneHint::Cover(bool comeBackLater) {
    // Only the first Cover reads the active flag, as a later one would find the object already
    // hidden; it can merely cancel the return.
    if (!_covered) _wasShown = gameObject().activeSelf() && comeBackLater;
    else if (!comeBackLater) _wasShown = false;
    _covered = true;
    gameObject().SetActive(false);
}

void SceneHint::Uncover() {
    if (!_covered) return;
    _covered = false;
    if (_wasShown) gameObject().SetActive(true);
    _wasShown = false;
}

}  // namespace core
