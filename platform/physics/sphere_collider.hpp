#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A sphere around a local centre; the radius grows with the largest scale axis.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0))
        : Collider(ColliderShape::Sphere), _center(center), _radius(radius) {}

    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& c) { _center = c; }
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    WorldSphere WorldShape() const;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;

private:
    Vec3 _center;
    float _radius;
};

}  // namespace platform
