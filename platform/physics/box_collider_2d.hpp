#pragma once
#include "platform/physics/collider.hpp"

namespace platform {

// A rectangle in the x-y plane of its object, for 2D overlap checks; rays do not see it.
class BoxCollider2D final : public Collider {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 offset = Vec2(0))
        : Collider(ColliderShape::Box2D), _offset(offset), _size(size) {}

    const Vec2& offset() const { return _offset; }
    void SetOffset(const Vec2& o) { _offset = o; }
    const Vec2& size() const { return _size; }
    void SetSize(const Vec2& s) { _size = s; }

    // The rectangle projected on the world x-y plane.
    WorldRect WorldShape() const;
    bool Raycast(const Ray&, float, RaycastHit&) override { return false; }

private:
    Vec2 _offset;
    Vec2 _size;
};

}  // namespace platform
