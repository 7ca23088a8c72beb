/*
 * Places the sphere in world space afresh for each query and ray-tests it there, writing the
 * caller's hit only on success.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace platform {

WorldSphere SphereCollider::WorldShape() const {
    // Mirrored axes count by size: scale (-3, 1, 2) turns radius 0.5 into 1.5.
    Vec3 s = glm::abs(transform().lossyScale());
    return {transform().TransformPoint(_center), _radius * std::max({s.x, s.y, s.z})};
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    auto h = Intersect(ray, maxDistance, WorldShape());
    if (!h) return false;
    hit.collider = this;
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

}  // namespace platform
