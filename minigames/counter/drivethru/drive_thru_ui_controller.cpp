/*
 * Passes the drive-thru event manager's customer events on to the icon bar. SetSceneData gives the
 * bar its object, icon prefab and spacing, and Init empties the bar and subscribes to the manager.
 */
#include "minigames/counter/drivethru/drive_thru_ui_controller.hpp"

#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "platform/log/log.hpp"

namespace counter {

void DriveThruUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

void DriveThruUIController::Init() {
    _iconBar.Reset();
    // Dropping the earlier subscriptions keeps a repeated Init from passing each event on twice.
    _subscriptions.Clear();
    DriveThruEventManager* hub = DriveThruEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the drive-thru interface found no drive-thru event manager");
        return;
    }
    _subscriptions += hub->CustomerReachedToCounter.Add([this](DriveThruCustomer&) { OnCustomerReachedToCounter(); });
    _subscriptions += hub->CustomerSpawned.Add([this] { OnCustomerSpawned(); });
    _subscriptions += hub->CustomerServed.Add([this] { OnCustomerServed(); });
}

}  // namespace counter
