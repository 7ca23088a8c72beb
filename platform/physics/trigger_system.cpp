#include "platform/physics/trigger_system.hpp"

#include <algorithm>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider_registry.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace platform {

std::uint64_t TriggerSystem::KeyOf(const Collider& a, const Collider& b) {
    // Handle slots are unique among live objects; pairs of freed colliders are dropped at once.
    std::uint64_t x = a.handle().index, y = b.handle().index;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

bool TriggerSystem::Contains(const std::vector<std::uint64_t>& sortedKeys, std::uint64_t key) {
    return std::binary_search(sortedKeys.begin(), sortedKeys.end(), key);
}

bool TriggerSystem::IsOverlapping(const Collider& a, const Collider& b) const {
    return Contains(_currentKeys, KeyOf(a, b));
}

bool TriggerSystem::Touching(Collider& a, Collider& b) {
    if (a.is2D()) return Overlaps(static_cast<BoxCollider2D&>(a).WorldShape(), static_cast<BoxCollider2D&>(b).WorldShape());
    auto* boxA = dynamic_cast<BoxCollider*>(&a);
    auto* boxB = dynamic_cast<BoxCollider*>(&b);
    auto* sphereA = dynamic_cast<SphereCollider*>(&a);
    auto* sphereB = dynamic_cast<SphereCollider*>(&b);
    if (boxA && boxB) return Overlaps(boxA->WorldShape(), boxB->WorldShape());
    if (sphereA && sphereB) return Overlaps(sphereA->WorldShape(), sphereB->WorldShape());
    if (boxA && sphereB) return Overlaps(boxA->WorldShape(), sphereB->WorldShape());
    if (sphereA && boxB) return Overlaps(boxB->WorldShape(), sphereA->WorldShape());
    return false;
}

void TriggerSystem::Notify(Collider& receiver, Collider& other, bool enter) {
    // Handlers may add, remove or destroy components: call a snapshot, skipping the departed.
    // The snapshot's storage is taken for the call and given back, so an edge costs no
    // allocation once warm, and a call made from inside a handler still has a list of its own.
    std::vector<Ref<Component>> targets = std::move(_notifyTargets);
    targets.clear();
    for (auto& c : receiver.gameObject().components()) targets.emplace_back(c.get());
    for (Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c || c->destroyPending()) continue;
        if (enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
    }
    _notifyTargets = std::move(targets);
}

void TriggerSystem::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Physics) return;
    const ColliderRegistry* registry = world.FindSystem<ColliderRegistry>();
    _live.clear();
    // Room for every collider there is, so that one coming alive later moves nothing.
    if (registry) _live.reserve(registry->colliders().size());
    if (registry)
        for (Collider* c : registry->colliders())
            if (c->IsLive()) _live.push_back(c);

    _next.clear();
    for (std::size_t i = 0; i < _live.size(); ++i) {
        Collider& a = *_live[i];
        for (std::size_t j = i + 1; j < _live.size(); ++j) {
            Collider& b = *_live[j];
            if (!a.isTrigger() && !b.isTrigger()) continue;
            if (a.is2D() != b.is2D() || &a.gameObject() == &b.gameObject()) continue;
            if (Physics::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer())) continue;
            if (Touching(a, b)) _next.push_back({&a, &b, KeyOf(a, b)});
        }
    }
    _nextKeys.clear();
    for (const Pair& p : _next) _nextKeys.push_back(p.key);
    std::sort(_nextKeys.begin(), _nextKeys.end());

    // Take the new state first so that handlers asking IsOverlapping see it. Nothing is freed
    // during the phase (destroys wait for the end of the frame), so the pairs stay valid.
    _current.swap(_next);
    _currentKeys.swap(_nextKeys);
    for (const Pair& p : _next) {  // last frame's overlaps
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a && b && !Contains(_currentKeys, p.key)) {
            Notify(*a, *b, false);
            Notify(*b, *a, false);
        }
    }
    for (const Pair& p : _current) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a && b && !Contains(_nextKeys, p.key)) {
            Notify(*a, *b, true);
            Notify(*b, *a, true);
        }
    }
}

void TriggerSystem::OnObjectFreed(Object* object) {
    auto* gone = dynamic_cast<Collider*>(object);
    if (!gone) return;
    std::vector<Ref<Collider>> partners;
    std::erase_if(_current, [&](const Pair& p) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a != gone && b != gone) return false;
        partners.push_back(a == gone ? p.b : p.a);
        return true;
    });
    if (partners.empty()) return;
    _currentKeys.clear();
    for (const Pair& p : _current) _currentKeys.push_back(p.key);
    std::sort(_currentKeys.begin(), _currentKeys.end());
    // The departing collider still exists but is past its OnDestroy. Objects that stay are told;
    // an object on its way out is not called again.
    for (Ref<Collider>& ref : partners) {
        Collider* survivor = ref.Get();
        if (!survivor || survivor->destroyPending() || survivor->gameObject().destroyPending()) continue;
        Notify(*survivor, *gone, false);
        if (!gone->gameObject().destroyPending() && ref) Notify(*gone, *survivor, false);
    }
}

}  // namespace platform
