#pragma once
#include <string>
#include <vector>

#include "core/data/pref_keys.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"
#include "upgrades/model/upgradable_item.hpp"
#include "upgrades/model/upgradable_item_tier.hpp"
#include "upgrades/model/upgradable_room_type.hpp"

namespace upgrades {

// One room of the bank: its own camera and an ordered list of items bought one after
// another. The list order is the order of purchase; prices follow the tiers.
class UpgradableRoom final : public platform::Component {
public:
    static constexpr const char* ITEM_INDEX_PREFIX = core::prefs::KEY_ITEM_INDEX_PREFIX;

    UpgradableRoom(UpgradableRoomType roomType, platform::Ref<UpgradeCameraController> cam,
                   std::vector<platform::Ref<UpgradableItem>> items);

    // Prices and shows the items, reads how many are bought and sets up the camera.
    void Init(const PriceDictionary& priceDictionary);
    // Stores the index of the next item, then returns that item, or null when all are bought.
    UpgradableItem* GetCurrentUpgradeItem();
    // Shows the room and announces its next item.
    void ActivateRoom();
    void DeactivateRoom();
    // Buys the next item: the camera turns to it and it pops in; the index moves on and is
    // stored before that. False (with a log line) when the room has no next item.
    bool Upgrade();

    UpgradableRoomType RoomType() const { return _roomType; }
    UpgradeCameraController* cam() const { return _cam.Get(); }
    const std::vector<platform::Ref<UpgradableItem>>& items() const { return _items; }
    int itemIndex() const { return _itemIndex; }
    bool IsComplete() const { return _itemIndex >= static_cast<int>(_items.size()); }
    int tierItemCount(UpgradableItemTier tier) const;
    std::string itemIndexKey() const;

    // The prices of items of these tiers, in list order: within each tier they rise in equal
    // integer steps from the previous tier's ceiling to (at most) the tier's own.
    static std::vector<int> MixedTierPrices(const std::vector<UpgradableItemTier>& tiers,
                                            const PriceDictionary& ceilings);

private:
    int GetItemIndex() const;
    void InitializeItemsMixedTiers();

    UpgradableRoomType _roomType;
    platform::Ref<UpgradeCameraController> _cam;
    std::vector<platform::Ref<UpgradableItem>> _items;
    PriceDictionary _maxPriceDictionary;
    std::map<UpgradableItemTier, int> _tierToItemCount;
    int _itemIndex = 0;
};

}  // namespace upgrades
