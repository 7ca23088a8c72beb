/*
 * Runs the upgrade scene: it picks the room to show, switches rooms and turns button presses and
 * offer results into purchases. Requests arrive as hub or global events, go to the current room,
 * and are answered with further hub events that the cameras also listen to. The room to open on
 * and the cheapest price pass through the preferences, where UpdateCheapestUpgradeInfo writes them
 * and ActivateLastUpgradedRoom reads the room back.
 */
#include "upgrades/model/upgradable_room_controller.hpp"

#include <string>

#include "core/events/event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "upgrades/effects/upgrade_particle_controller.hpp"
#include "upgrades/model/purchase_manager.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace upgrades {

using platform::Log;
using platform::PlayerPrefs;
using platform::Ref;

PriceDictionary UpgradableRoomController::DefaultPriceDictionary() {
    return {{UpgradableItemTier::Tier1, 500},
            {UpgradableItemTier::Tier2, 1000},
            {UpgradableItemTier::Tier3, 2500},
            {UpgradableItemTier::Tier4, 5000}};
}

void UpgradableRoomController::Init(bool isOfferAvailable) {
    // The order matters: the cheapest item can be found only once the rooms are priced, and the
    // room cameras must be listening before the last call raises RoomChangeCompleted, which
    // unlocks them.
    InitializeRooms();
    UpdateCheapestUpgradeInfo();
    _subscriptions.Clear();
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) {
        _subscriptions += hub->UpgradeItemCompleted.Add([this](UpgradableItem& item) { OnUpgradeItemCompleted(item); });
        _subscriptions += hub->UpgradeButtonPressed.Add([this](bool withAd) { OnUpgradeButtonPressed(withAd); });
        _subscriptions += hub->FadeOutAnimationCompleted.Add([this] { ChangeRoom(); });
    } else {
        Log::Error("UpgradableRoomController: no upgrade scene hub");
    }
    core::EventManager& global = core::EventManager::Instance();
    _subscriptions += global.OfferRedeemed.Add([this] { OnOfferRedeemed(); });
    _subscriptions += global.OfferRejected.Add([this] { OnOfferRejected(); });
    _initialised = true;
    ActivateLastUpgradedRoom(isOfferAvailable);
}

void UpgradableRoomController::InitializeRooms() {
    for (auto& ref : _rooms)
        if (UpgradableRoom* room = ref.Get()) room->Init(DefaultPriceDictionary());
}

// Stores the index of the room whose next item costs least, so KEY_LAST_UPGRADED_ROOM may name a
// room that was not the last one upgraded. Next prices of 250, 100 and 100 store room 1 and price
// 100, as a tie keeps the earlier room. When no room has a next item, the room key is left as it
// was.
void UpgradableRoomController::UpdateCheapestUpgradeInfo() {
    int best = NO_UPGRADE_PRICE;
    for (std::size_t i = 0; i < _rooms.size(); ++i) {
        UpgradableRoom* room = _rooms[i].Get();
        UpgradableItem* item = room ? room->GetCurrentUpgradeItem() : nullptr;
        if (!item) continue;
        if (item->Price() < best) {
            best = item->Price();
            PlayerPrefs::SetInt(KEY_LAST_UPGRADED_ROOM, static_cast<int>(i));
        }
    }
    PlayerPrefs::SetInt(KEY_CHEAPEST_UPGRADE, best);
}

int UpgradableRoomController::IndexOf(const UpgradableRoom* room) const {
    for (std::size_t i = 0; i < _rooms.size(); ++i)
        if (_rooms[i].Get() == room) return static_cast<int>(i);
    return -1;
}

void UpgradableRoomController::ActivateLastUpgradedRoom(bool isOfferAvailable) {
    if (_rooms.empty()) {
        Log::Error("UpgradableRoomController: the scene has no rooms");
        return;
    }
    const int count = static_cast<int>(_rooms.size());
    int index = 0;
    if (!isOfferAvailable) {
        index = PlayerPrefs::GetInt(KEY_LAST_UPGRADED_ROOM, core::prefs::DEFAULT_LAST_UPGRADED_ROOM);
        if (index < 0 || index >= count) {
            Log::Warning("UpgradableRoomController: stored room " + std::to_string(index) + " is not one of the " +
                         std::to_string(count) + " rooms, showing the first");
            index = 0;
        }
    }
    UpgradableRoom* next = _rooms[static_cast<std::size_t>(index)].Get();
    if (!next) {
        Log::Error("UpgradableRoomController: room " + std::to_string(index) + " is missing");
        return;
    }
    // After a refused offer the first room is still shown: only the named one is to be seen.
    if (UpgradableRoom* shown = _currentRoom.Get(); shown && shown != next) shown->DeactivateRoom();
    // Set before the room is activated, so that listeners of the events raised below already find
    // the new room in currentRoom().
    _currentRoom = next;
    next->ActivateRoom();
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->RoomChangeCompleted.Raise(next->RoomType());
}

void UpgradableRoomController::ChangeRoom() {
    UpgradableRoom* shown = _currentRoom.Get();
    if (!shown) {
        Log::Error("UpgradableRoomController: no room is shown to change from");
        return;
    }
    // The old room's camera is switched off before the next one's is switched on. With a single
    // room both are the same, and this order leaves it on.
    shown->DeactivateRoom();
    SetNextRoomAsCurrent();
    UpgradableRoom* next = _currentRoom.Get();
    if (!next) return;
    next->ActivateRoom();
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->RoomChangeCompleted.Raise(next->RoomType());
}

void UpgradableRoomController::SetNextRoomAsCurrent() {
    if (_rooms.empty()) return;
    const int count = static_cast<int>(_rooms.size());
    // Wraps round after the last room: with 3 rooms, 2 is followed by 0. A current room that is
    // not in the list gives -1 and so leads to room 0.
    const int index = (IndexOf(_currentRoom.Get()) + 1) % count;
    _currentRoom = _rooms[static_cast<std::size_t>(index)];
    PlayerPrefs::SetInt(KEY_LAST_UPGRADED_ROOM, index);
}

void UpgradableRoomController::OnUpgradeItemCompleted(UpgradableItem& item) {
    if (UpgradeParticleController* particles = _particles.Get()) particles->PlayAtPosition(item.transform().position());
}

// Raises UpgradeFailed with the item still to be bought, or null when there is none. The cameras
// were locked by the button press and are unlocked by this event, so each path that buys nothing
// has to come through here.
void UpgradableRoomController::ReportUpgradeFailed() {
    UpgradableRoom* room = _currentRoom.Get();
    UpgradableItem* next = room ? room->GetCurrentUpgradeItem() : nullptr;
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->UpgradeFailed.Raise(next);
}

void UpgradableRoomController::OnUpgradeButtonPressed(bool purchaseWithAd) {
    UpgradableRoom* room = _currentRoom.Get();
    UpgradableItem* item = room ? room->GetCurrentUpgradeItem() : nullptr;
    if (!item) {
        Log::Warning("UpgradableRoomController: upgrade pressed but the shown room has no next item");
        ReportUpgradeFailed();
        return;
    }
    // An upgrade paid for with an ad skips PurchaseManager, so no currency is checked or taken.
    if (purchaseWithAd) {
        room->Upgrade();
        return;
    }
    Ref<UpgradableRoom> roomRef = room;
    const int price = item->Price();
    // PurchaseItem calls back before it returns. If it were changed to answer later, the captured
    // controller would need a guard like the one roomRef gives the room.
    PurchaseManager::Instance().PurchaseItem(price, [this, roomRef, price](bool bought) {
        UpgradableRoom* r = roomRef.Get();
        if (bought && r) {
            r->Upgrade();
            return;
        }
        Log::Info("UpgradableRoomController: the currency no longer covers " + std::to_string(price) +
                  ", nothing bought");
        ReportUpgradeFailed();
    });
}

void UpgradableRoomController::OnOfferRedeemed() {
    UpgradableRoom* room = _currentRoom.Get();
    if (!room || !room->GetCurrentUpgradeItem()) {
        Log::Warning("UpgradableRoomController: offer redeemed but the shown room has no next item to give");
        ReportUpgradeFailed();
        return;
    }
    // No price is charged for the offer. The upgrade button was not pressed either, so it is the
    // isTurning check in the camera that holds back drags during the turn.
    room->Upgrade();
}

void UpgradableRoomController::OnOfferRejected() {
    // Refreshes the stored room first, because the next call with false opens the room named there
    // instead of the first one.
    UpdateCheapestUpgradeInfo();
    ActivateLastUpgradedRoom(false);
}

void UpgradableRoomController::OnDestroy() {
    _subscriptions.Clear();
    // The next visit opens on the room whose next item is cheapest now.
    if (_initialised) UpdateCheapestUpgradeInfo();
}

}  // namespace upgrades
