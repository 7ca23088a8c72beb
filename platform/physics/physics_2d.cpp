/*
 * Finds the 2D colliders under a point or an axis-aligned area of the world x-y plane.
 * ForEachMatch does the filtering for all of the queries, and each passes in its own geometric
 * test. Results are ordered by world z, lowest first, so the single-result forms return the
 * collider with the smallest z. Input that is not finite, or an area of negative size, is logged
 * and finds nothing.
 */
#include "platform/physics/physics_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider_registry.hpp"
#include "platform/physics/physics.hpp"

namespace platform {
namespace {

// Calls `found` for each live 2D collider on the mask's layers that passes `test`, in the
// registry's order.
template <class Test, class Found>
void ForEachMatch(LayerMask mask, Test&& test, Found&& found) {
    if (!World::Exists()) return;
    const ColliderRegistry* registry = World::Get().FindSystem<ColliderRegistry>();
    if (!registry) return;
    for (Collider* c : registry->colliders()) {
        // The is2D check must come first: it is what makes the downcast to BoxCollider2D below
        // valid, as that class sets the Box2D tag.
        if (!c->is2D() || !c->IsLive() || !mask.Contains(c->gameObject().layer())) continue;
        if (c->isTrigger() && !Physics::queriesHitTriggers()) continue;
        if (test(static_cast<BoxCollider2D&>(*c).WorldShape())) found(c);
    }
}

// Colliders at the same z keep their registry order, so the result is the same on every run.
template <class Test>
std::vector<Collider*> Collect(LayerMask mask, Test&& test) {
    std::vector<Collider*> out;
    ForEachMatch(mask, std::forward<Test>(test), [&out](Collider* c) { out.push_back(c); });
    std::stable_sort(out.begin(), out.end(),
                     [](Collider* a, Collider* b) { return a->transform().position().z < b->transform().position().z; });
    return out;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::vector<Collider*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    if (!Finite(point)) {
        Log::Error("2D overlap ignored: the point is not finite");
        return {};
    }
    return Collect(mask, [&](const WorldRect& r) { return Contains(r, point); });
}

Collider* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    if (!Finite(point)) {
        Log::Error("2D overlap ignored: the point is not finite");
        return nullptr;
    }
    // The nearest match without gathering them all: a canvas asks this for every stroke point.
    Collider* nearest = nullptr;
    // The strict comparison keeps the earlier collider on a tie, which matches the front of
    // OverlapPointAll.
    ForEachMatch(mask, [&](const WorldRect& r) { return Contains(r, point); }, [&](Collider* c) {
        if (!nearest || c->transform().position().z < nearest->transform().position().z) nearest = c;
    });
    return nearest;
}

std::vector<Collider*> Physics2D::OverlapRectAll(Vec2 center, Vec2 size, LayerMask mask) {
    if (!Finite(center) || !Finite(size) || size.x < 0 || size.y < 0) {
        Log::Error("2D overlap ignored: the area needs a finite centre and a size that is not negative");
        return {};
    }
    // Half axes of the area: a size of (4, 2) gives (2, 0) and (0, 1). A size with just one zero
    // side still goes to the parallelogram test, as a line segment.
    WorldRect area{center, {Vec2(size.x * 0.5f, 0), Vec2(0, size.y * 0.5f)}};
    // A zero-size area is a point; the parallelogram test would find no axes for it.
    if (size.x == 0 && size.y == 0) return OverlapPointAll(center, mask);
    return Collect(mask, [&](const WorldRect& r) { return Overlaps(area, r); });
}

// Gathers and sorts every match to take the first. Null means either no match or a refused area.
Collider* Physics2D::OverlapRect(Vec2 center, Vec2 size, LayerMask mask) {
    auto all = OverlapRectAll(center, size, mask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace platform
