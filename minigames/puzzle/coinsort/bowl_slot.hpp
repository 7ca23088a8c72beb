#pragma once
#include <vector>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class RigidBody;
class TriggerVolume;
}  // namespace platform

namespace puzzle {

class CollectibleObject;

// One pie-shaped slot of a bowl, at the bowl's centre and turned toward its own sector, with
// a trigger volume over the sector. A coin of its kind coming in loose is sorted; a sorted coin
// of its kind going out is unsorted and loose again.
class BowlSlot final : public platform::Component {
public:
    BowlSlot(CollectibleType type, platform::TriggerVolume& trigger);
    static constexpr std::size_t WAITING_ROOM = 64;

    const CollectibleType type;
    // The centre of the trigger volume in world space, as it was at Init.
    platform::Vec3 Center{0, 0, 0};

    void Init();
    platform::TriggerVolume* trigger() const;

protected:
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnBodyEntered(platform::RigidBody& body);
    void OnBodyExited(platform::RigidBody& body);
    void Sort(CollectibleObject& coin);

    platform::Ref<platform::TriggerVolume> _trigger;
    // Coins of this kind that came in while held or flying back: they count once they lie loose
    // here, since no new entry will come while they stay.
    std::vector<platform::Ref<CollectibleObject>> _waiting;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
