#pragma once
#include <cstddef>

#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/physics/body_shape.hpp"

namespace platform {

namespace physics_detail {
struct TriggerRecord;
}

class RigidBody;
class RigidBodyWorld;

// A volume of the rigid-body simulation that solid bodies pass through and that reports them:
// BodyEntered when a dynamic or kinematic body starts to overlap it, BodyExited when it stops
// (or when either leaves the simulation). It follows its object's transform, takes part while
// enabled and active, and its object's layer filters which bodies it sees (the layer
// collision matrix). Static bodies are never reported. Reports come after the frame's
// simulation step in a fixed order.
class TriggerVolume final : public Component {
public:
    explicit TriggerVolume(BodyShape shape);
    ~TriggerVolume() override;

    Event<RigidBody&> BodyEntered;
    Event<RigidBody&> BodyExited;

    const BodyShape& shape() const { return _shape; }
    // As of the last step.
    bool Contains(const RigidBody& body) const;
    std::size_t OverlapCount() const;
    bool IsSimulated() const;

protected:
    void Awake() override;

private:
    friend class RigidBodyWorld;
    BodyShape _shape;
    physics_detail::TriggerRecord* _record = nullptr;  // owned by the world's simulation
};

}  // namespace platform
