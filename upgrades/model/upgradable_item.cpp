/*
 * Prices an item, shows or hides it, and animates its arrival once bought. The end of the pop is
 * announced on the hub, which unlocks camera dragging and sets off the particles.
 */
#include "upgrades/model/upgradable_item.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "platform/tween/tweens.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace upgrades {

void UpgradableItem::Init(int price, bool activated) {
    _price = price;
    gameObject().SetActive(activated);
}

void UpgradableItem::Activate() {
    gameObject().SetActive(true);
    platform::Transform& t = transform();
    // Ends a pop still running, so that two sequences do not scale the same transform.
    _pop.Kill();
    platform::Ref<UpgradableItem> self = this;
    _pop = platform::NewSequence(gameObject())
               .Append(platform::Scale(t, POP_SCALE, POP_UP_DURATION))
               .Append(platform::Scale(t, 1.0f, POP_DOWN_DURATION))
               .OnComplete([self] {
                   UpgradableItem* item = self.Get();
                   UpgradeEventManager* hub = UpgradeEventManager::Instance();
                   if (item && hub) hub->UpgradeItemCompleted.Raise(*item);
               });
}

}  // namespace upgrades
