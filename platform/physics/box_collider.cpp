/*
 * Places a local box in the world through its object's matrix and tests rays against the result.
 */
#include "platform/physics/box_collider.hpp"

#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace platform {

WorldBox BoxCollider::WorldShape() const {
    Mat4 m = transform().localToWorldMatrix();
    WorldBox box;
    box.center = Vec3(m * Vec4(_center, 1.0f));
    // Matrix columns carry rotation and scale: size 2 under scale 3 gives a half axis 3 long.
    for (int i = 0; i < 3; ++i) box.halfAxes[i] = Vec3(m[i]) * (_size[i] * 0.5f);
    return box;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    // On a miss, hit stays untouched.
    auto h = Intersect(ray, maxDistance, WorldShape());
    if (!h) return false;
    hit.collider = this;
    hit.distance = h->distance;
    hit.point = ray.GetPoint(h->distance);
    hit.normal = h->normal;
    return true;
}

}  // namespace platform
