#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A box in its object's local frame; rotation and scale of the transform apply.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0))
        : Collider(ColliderShape::Box), _center(center), _size(size) {}

    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& c) { _center = c; }
    const Vec3& size() const { return _size; }
    void SetSize(const Vec3& s) { _size = s; }

    WorldBox WorldShape() const;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;

private:
    Vec3 _center;
    Vec3 _size;
};

}  // namespace platform
