#pragma once
#include "platform/object/component.hpp"
#include "platform/tween/sequence.hpp"
#include "upgrades/model/upgradable_item_tier.hpp"

namespace upgrades {

// One piece of furniture or decoration of a room, hidden until it is bought.
class UpgradableItem final : public platform::Component {
public:
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float POP_UP_DURATION = 0.2f;
    static constexpr float POP_DOWN_DURATION = 0.05f;

    explicit UpgradableItem(UpgradableItemTier tier = UpgradableItemTier::Tier1) : _tier(tier) {}

    UpgradableItemTier tier() const { return _tier; }
    int Price() const { return _price; }

    // The price the room gives it, and shown at once (no animation) when already bought.
    void Init(int price, bool activated);
    // Bought: shows the item with a short pop of its scale, then raises UpgradeItemCompleted.
    void Activate();
    bool isPopping() const { return _pop.IsActive(); }

private:
    UpgradableItemTier _tier;
    int _price = 0;
    platform::Sequence _pop;
};

}  // namespace upgrades
