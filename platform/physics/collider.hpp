#pragma once
#include "platform/object/component.hpp"
#include "platform/physics/world_shapes.hpp"

namespace platform {

struct RaycastHit;

enum class ColliderShape { Box, Sphere, Box2D };

// A volume on its object's layer that rays and trigger checks see. Taking part needs the
// component enabled and its object active; a trigger reports overlaps instead of blocking.
class Collider : public Component {
public:
    ColliderShape shape() const { return _shape; }
    bool is2D() const { return _shape == ColliderShape::Box2D; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // Enabled, on an active object and not on its way out.
    bool IsLive() const;

    // Where a ray enters this volume (3D shapes only).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;

protected:
    explicit Collider(ColliderShape shape) : _shape(shape) {}
    void Awake() override;

private:
    ColliderShape _shape;
    bool _isTrigger = false;
};

}  // namespace platform
