#pragma once
#include <cstdint>
#include <vector>

#include "platform/object/world.hpp"

namespace platform {

class Collider;

// Once a frame, before the updates: finds which trigger volumes overlap which other colliders
// (3D with 3D, 2D with 2D, never two on one object, layers allowed by the collision matrix)
// and calls OnTriggerEnter / OnTriggerExit on every component of both objects when an overlap
// starts or ends. A collider that is disabled or deactivated ends its overlaps on the next
// frame; one that is destroyed ends them as it is freed, and only the other side is told.
class TriggerSystem final : public WorldSystem {
public:
    void OnPhase(FramePhase phase, World& world) override;
    void OnObjectFreed(Object* object) override;

    // Overlaps as of the last check.
    std::size_t OverlapCount() const { return _current.size(); }
    bool IsOverlapping(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        Ref<Collider> a, b;
        std::uint64_t key;
    };
    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    static bool Touching(Collider& a, Collider& b);
    void Notify(Collider& receiver, Collider& other, bool enter);
    static bool Contains(const std::vector<std::uint64_t>& sortedKeys, std::uint64_t key);

    std::vector<Pair> _current;  // in the order the overlaps were found
    std::vector<Pair> _next;
    std::vector<Collider*> _live;
    std::vector<std::uint64_t> _currentKeys, _nextKeys;  // sorted, for lookups
    std::vector<Ref<Component>> _notifyTargets;            // kept between edges: they allocate nothing
};

}  // namespace platform
