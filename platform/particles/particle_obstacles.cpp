#include "platform/particles/particle_obstacles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider_registry.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace platform {

void ParticleObstacles::Include(const Vec3& low, const Vec3& high) {
    if (empty()) {
        _low = low;
        _high = high;
        return;
    }
    _low = glm::min(_low, low);
    _high = glm::max(_high, high);
}

void ParticleObstacles::Gather(World& world, LayerMask layers) {
    // Cleared, not freed: the lists keep their room from step to step.
    _spheres.clear();
    _boxes.clear();
    if (layers == LayerMask::Nothing()) return;
    const ColliderRegistry* registry = world.FindSystem<ColliderRegistry>();
    if (!registry) return;
    // Room for every collider there is, so that one coming alive later moves nothing.
    _spheres.reserve(registry->colliders().size());
    _boxes.reserve(registry->colliders().size());
    for (Collider* c : registry->colliders()) {
        // Points pass through triggers, as they do through 2D rectangles of the interface.
        if (c->is2D() || c->isTrigger() || !c->IsLive() || !layers.Contains(c->gameObject().layer())) continue;
        if (c->shape() == ColliderShape::Sphere) {
            const WorldSphere s = static_cast<SphereCollider*>(c)->WorldShape();
            if (!(s.radius > 0)) continue;
            Include(s.center - Vec3(s.radius), s.center + Vec3(s.radius));
            _spheres.push_back({c, s});
        } else if (c->shape() == ColliderShape::Box) {
            const WorldBox b = static_cast<BoxCollider*>(c)->WorldShape();
            const Vec3 reach = glm::abs(b.halfAxes[0]) + glm::abs(b.halfAxes[1]) + glm::abs(b.halfAxes[2]);
            Include(b.center - reach, b.center + reach);
            _boxes.push_back({c, b});
        }
    }
}

bool ParticleObstacles::FirstContact(const Vec3& from, const Vec3& to, Contact& contact) const {
    if (empty()) return false;
    const Vec3 low = glm::min(from, to), high = glm::max(from, to);
    if (high.x < _low.x || high.y < _low.y || high.z < _low.z || low.x > _high.x || low.y > _high.y || low.z > _high.z)
        return false;
    const Vec3 path = to - from;
    const float length = glm::length(path);
    if (!(length > 1e-7f) || !std::isfinite(length)) return false;
    const Ray ray{from, path / length};
    float nearest = length;
    bool found = false;
    auto consider = [&](Collider* collider, const std::optional<ShapeHit>& hit) {
        // Strictly nearer only, so ties go to the collider added first.
        if (!hit || (found && hit->distance >= nearest)) return;
        nearest = hit->distance;
        found = true;
        contact.collider = collider;
        contact.normal = hit->normal;
    };
    for (const Sphere& s : _spheres) {
        // Cheap reject before the exact test: the path's box against the sphere's.
        const Vec3& c = s.shape.center;
        const float r = s.shape.radius;
        if (high.x < c.x - r || low.x > c.x + r || high.y < c.y - r || low.y > c.y + r || high.z < c.z - r ||
            low.z > c.z + r)
            continue;
        consider(s.collider, Intersect(ray, nearest, s.shape));
    }
    for (const Box& b : _boxes) consider(b.collider, Intersect(ray, nearest, b.shape));
    if (!found) return false;
    contact.point = ray.GetPoint(nearest);
    contact.fraction = nearest / length;
    return true;
}

}  // namespace platform
