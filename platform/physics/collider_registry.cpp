/*
 * Drops freed colliders, so later queries do not follow dangling pointers.
 */
#include "platform/physics/collider_registry.hpp"

#include "platform/physics/collider.hpp"

namespace platform {

void ColliderRegistry::OnObjectFreed(Object* object) {
    if (auto* collider = dynamic_cast<Collider*>(object)) std::erase(_colliders, collider);
}

}  // namespace platform
