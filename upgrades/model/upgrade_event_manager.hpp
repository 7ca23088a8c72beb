#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "upgrades/model/upgradable_room_type.hpp"

namespace upgrades {

class UpgradableItem;

// The upgrade scene's hub. One lives in each loaded upgrade scene; when it wakes it becomes
// the current Instance, and its listeners end with the scene.
class UpgradeEventManager final : public platform::Component {
public:
    // The loaded scene's hub, or null outside the upgrade scene.
    static UpgradeEventManager* Instance() { return _instance.Get(); }

    platform::Event<UpgradableItem&> UpgradeItemCompleted;  // the item has popped in
    platform::Event<UpgradableItem*> UpgradeItemChanged;    // the room's next item, null when complete
    platform::Event<int> BankUpgraded;                      // the new bank level
    platform::Event<bool> UpgradeButtonPressed;             // purchaseWithAd
    platform::Event<> BackButtonPressed;
    platform::Event<> ChangeRoomButtonPressed;
    platform::Event<> FadeOutAnimationCompleted;
    platform::Event<UpgradableRoomType> RoomChangeCompleted;
    // An upgrade press bought nothing (the currency no longer covers the price, or the room
    // has no next item): carries the room's next item, so the price choice is made again.
    platform::Event<UpgradableItem*> UpgradeFailed;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<UpgradeEventManager> _instance;
};

}  // namespace upgrades
