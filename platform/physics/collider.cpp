#include "platform/physics/collider.hpp"

#include "platform/object/world.hpp"
#include "platform/physics/collider_registry.hpp"
#include "platform/physics/trigger_system.hpp"

namespace platform {

bool Collider::IsLive() const {
    return enabled() && !destroyPending() && !gameObject().destroyPending() && gameObject().activeInHierarchy();
}

void Collider::Awake() {
    World& world = gameObject().world();
    world.System<ColliderRegistry>().Add(*this);
    world.System<TriggerSystem>();  // so that triggers need no set-up of their own
}

}  // namespace platform
