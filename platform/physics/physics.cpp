/*
 * Answers ray queries by walking the world's collider registry, and stores the table of layer
 * pairs that ignore each other. A query first normalises its ray, then filters colliders by kind,
 * liveness, layer and trigger setting, and lets each remaining one run its own intersection.
 * Raycast keeps the nearest hit, while RaycastAll gathers and sorts them. The trigger switch and
 * the layer table are global, so they outlast any one world; rays do not consult the layer table.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collider_registry.hpp"

namespace platform {
namespace {

// The 2D overlap queries read this switch too, through queriesHitTriggers().
bool g_queriesHitTriggers = true;
std::array<std::uint32_t, Layers::COUNT> g_ignored{};  // bit b of row a: layers a and b ignore each other

// A usable ray with a unit direction, or nothing (and a log line) for a broken one.
bool Normalised(const Ray& in, float maxDistance, Ray& out) {
    float len = glm::length(in.direction);
    // One NaN or infinite coordinate makes the sum non-finite, so a single test covers all three.
    if (!std::isfinite(len) || len < 1e-8f || !std::isfinite(in.origin.x + in.origin.y + in.origin.z)) {
        Log::Error("raycast ignored: the ray needs a finite origin and a non-zero direction");
        return false;
    }
    // NaN needs its own test because it compares false with 0. Infinity passes and means no limit.
    if (std::isnan(maxDistance) || maxDistance < 0.0f) {
        Log::Error("raycast ignored: maxDistance must not be negative");
        return false;
    }
    out.origin = in.origin;
    // With a unit direction, distances come out in world units: (0, 0, 5) becomes (0, 0, 1), and a
    // maxDistance of 10 reaches 10 units, not 50.
    out.direction = in.direction / len;
    return true;
}

// Null when there is no world or it has no registry; queries treat both as nothing hit.
const ColliderRegistry* Registry() {
    return World::Exists() ? World::Get().FindSystem<ColliderRegistry>() : nullptr;
}

bool Eligible(const Collider& c, LayerMask mask) {
    return !c.is2D() && c.IsLive() && mask.Contains(c.gameObject().layer()) && (g_queriesHitTriggers || !c.isTrigger());
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit) {
    Ray r;
    if (!Normalised(ray, maxDistance, r)) return false;
    const ColliderRegistry* registry = Registry();
    if (!registry) return false;
    RaycastHit best;
    bool found = false;
    for (Collider* c : registry->colliders()) {
        if (!Eligible(*c, mask)) continue;
        // Each hit shortens the range for the colliders after it: once one is found at 7, the next
        // is tested only up to 7.
        RaycastHit h;
        // Only strictly nearer hits replace the best, so ties go to the older collider.
        if (c->Raycast(r, found ? best.distance : maxDistance, h) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    }
    // On a miss the caller's hit keeps its old contents, so the return value must be checked
    // first.
    if (found && hit) *hit = best;
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    Ray r;
    if (!Normalised(ray, maxDistance, r)) return hits;
    const ColliderRegistry* registry = Registry();
    if (!registry) return hits;
    for (Collider* c : registry->colliders()) {
        RaycastHit h;
        if (Eligible(*c, mask) && c->Raycast(r, maxDistance, h)) hits.push_back(h);
    }
    // A stable sort leaves hits at equal distance in registry order, so the first entry agrees
    // with Raycast.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!Layers::IsValid(layerA) || !Layers::IsValid(layerB)) {
        Log::Error("layer collision not changed: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " must be from 0 to 31");
        return;
    }
    // Both rows are written so that a lookup gives the same answer in either order. Ignoring
    // layers 2 and 5 sets bit 5 of row 2 and bit 2 of row 5.
    if (ignore) {
        g_ignored[layerA] |= 1u << layerB;
        g_ignored[layerB] |= 1u << layerA;
    } else {
        g_ignored[layerA] &= ~(1u << layerB);
        g_ignored[layerB] &= ~(1u << layerA);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer counts as not ignored, without a log line.
    if (!Layers::IsValid(layerA) || !Layers::IsValid(layerB)) return false;
    return (g_ignored[layerA] >> layerB) & 1u;
}

void Physics::ResetLayerCollisions() { g_ignored.fill(0); }

}  // namespace platform
