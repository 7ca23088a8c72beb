/*
 * Watches the tube's mouth and picks out the coins it may take. The selected kind arrives through
 * the event manager and is compared with each coin that enters the trigger; a match is announced
 * as ObjectVacuumed, and the tube controller does the actual holding. Init leaves it off until
 * Enable is called.
 */
#include "minigames/puzzle/coinsort/vacuum.hpp"

#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/trigger_volume.hpp"

namespace puzzle {

void Vacuum::Init() {
    _subscriptions.Clear();
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance())
        _subscriptions += hub->VacuumTypeChanged.Add([this](CollectibleType kind) { _vacuumType = kind; });
    else
        platform::Log::Error("vacuum found no coin sort event manager");
    if (platform::TriggerVolume* trigger = _scene.trigger.Get())
        _subscriptions += trigger->BodyEntered.Add([this](platform::RigidBody& b) { OnBodyEntered(b); });
    else
        platform::Log::Error("vacuum has no trigger volume");
    Disable();
}

void Vacuum::Enable() {
    // Set before the trigger goes on, so an entry reported during the switch is already accepted.
    IsEnabled = true;
    if (platform::TriggerVolume* trigger = _scene.trigger.Get()) trigger->SetEnabled(true);
    if (platform::GameObject* bottom = _scene.tubeBottom.Get()) bottom->SetActive(true);
}

void Vacuum::Disable() {
    // Cleared first, so an entry reported while the rest shuts down is refused by OnBodyEntered.
    IsEnabled = false;
    if (platform::GameObject* bottom = _scene.tubeBottom.Get()) bottom->SetActive(false);
    if (platform::TriggerVolume* trigger = _scene.trigger.Get()) trigger->SetEnabled(false);
}

void Vacuum::OnBodyEntered(platform::RigidBody& body) {
    if (!IsEnabled) return;
    // Bodies that are not coins yield null and are ignored below, as is a Gold coin while Silver
    // is selected.
    CollectibleObject* coin = body.gameObject().GetComponent<CollectibleObject>();
    // Held coins and coins flying back (locked, though the layer may have changed this very
    // frame) are not for the taking.
    if (!coin || !coin->isLoose() || coin->type != _vacuumType) return;
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->ObjectVacuumed.Raise(*coin);
}

}  // namespace puzzle
