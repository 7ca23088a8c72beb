#pragma once
#include <vector>

#include "platform/object/world.hpp"

namespace platform {

class Collider;

// Every collider of a world in the order they were added, so that queries and trigger
// reports come out in the same order on every run.
class ColliderRegistry final : public WorldSystem {
public:
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void OnObjectFreed(Object* object) override;
    const std::vector<Collider*>& colliders() const { return _colliders; }

private:
    std::vector<Collider*> _colliders;
};

}  // namespace platform
