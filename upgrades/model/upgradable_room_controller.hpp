#pragma once
#include <vector>

#include "core/data/pref_keys.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "upgrades/model/upgradable_item_tier.hpp"
#include "upgrades/model/upgradable_room.hpp"

namespace upgrades {

class UpgradeParticleController;

// Owns the rooms: which one is shown, changing rooms, buying the shown room's next item,
// and the cheapest-upgrade information the day-start page reads.
class UpgradableRoomController final : public platform::Component {
public:
    static constexpr const char* KEY_LAST_UPGRADED_ROOM = core::prefs::KEY_LAST_UPGRADED_ROOM;
    static constexpr const char* KEY_CHEAPEST_UPGRADE = core::prefs::KEY_CHEAPEST_UPGRADE;
    // "CheapestUpgrade" when every room is complete.
    static constexpr int NO_UPGRADE_PRICE = 2147483647;

    UpgradableRoomController(std::vector<platform::Ref<UpgradableRoom>> rooms,
                             platform::Ref<UpgradeParticleController> particles)
        : _rooms(std::move(rooms)), _particles(particles) {}

    // Rooms priced, cheapest-upgrade info stored, listeners added, and the room to show shown
    // (the first one when the first-visit offer is open).
    void Init(bool isOfferAvailable);
    void InitializeRooms();
    void UpdateCheapestUpgradeInfo();
    void ActivateLastUpgradedRoom(bool isOfferAvailable);
    void ChangeRoom();
    void SetNextRoomAsCurrent();

    // A fresh table of the tier price ceilings.
    static PriceDictionary DefaultPriceDictionary();

    UpgradableRoom* currentRoom() const { return _currentRoom.Get(); }
    const std::vector<platform::Ref<UpgradableRoom>>& rooms() const { return _rooms; }

protected:
    void OnDestroy() override;

private:
    int IndexOf(const UpgradableRoom* room) const;
    void OnUpgradeItemCompleted(UpgradableItem& item);
    void OnUpgradeButtonPressed(bool purchaseWithAd);
    void OnOfferRedeemed();
    void OnOfferRejected();
    // Nothing was bought: the UI and the cameras come back with the room's next item.
    void ReportUpgradeFailed();

    std::vector<platform::Ref<UpgradableRoom>> _rooms;
    platform::Ref<UpgradeParticleController> _particles;
    platform::Ref<UpgradableRoom> _currentRoom;
    bool _initialised = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace upgrades
