#pragma once
#include "platform/event/event.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/physics/body_shape.hpp"

namespace platform {

namespace physics_detail {
struct BodyRecord;
}

class RigidBodyWorld;

// How a body takes part in the simulation.
//  - Dynamic: moved by gravity and contacts; the simulation writes its object's world pose.
//  - Kinematic: follows its object's transform (a tween, a parent) and pushes dynamic bodies.
//  - Static: never moves; walls, floors, a bowl.
enum class BodyType { Dynamic, Kinematic, Static };

struct BodyMaterial {
    float friction = 0.5f;
    float rollingFriction = 0.0f;
    float restitution = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    // Below these speeds (units and radians a second) for a while, a body goes to sleep.
    float sleepLinearSpeed = 0.8f;
    float sleepAngularSpeed = 1.0f;
};

// A solid body of the rigid-body simulation (see RigidBodyWorld). It takes part while it is
// enabled and its object is active; its object's layer picks what it collides with through
// the layer collision matrix (Physics::IgnoreLayerCollision). Moving the object's transform
// of a dynamic body places the body there (a teleport that keeps its velocity).
//
// Contacts with other bodies are reported after the frame's simulation step, before the
// updates: ContactEntered when two bodies start touching, ContactExited when they stop (or
// when either leaves the simulation), in a fixed order, so runs replay exactly.
class RigidBody final : public Component {
public:
    RigidBody(BodyShape shape, BodyType type, float mass = 1.0f, BodyMaterial material = {});
    ~RigidBody() override;

    Event<RigidBody&> ContactEntered;
    Event<RigidBody&> ContactExited;

    BodyType type() const { return _type; }
    bool isKinematic() const { return _type == BodyType::Kinematic; }
    // Dynamic ⇄ kinematic; a body that becomes dynamic starts at rest. Static bodies stay static.
    void SetKinematic(bool kinematic);
    float mass() const { return _mass; }
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    const BodyMaterial& material() const { return _material; }
    void SetMaterial(const BodyMaterial& material);
    const BodyShape& shape() const { return _shape; }

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians a second
    void SetAngularVelocity(const Vec3& w);
    // Sweeps fast bodies so they do not pass through thin walls; 0 switches it off.
    void SetContinuousCollision(float sweptRadius);

    // In the simulation now (enabled, active, not on its way out).
    bool IsSimulated() const;
    bool IsSleeping() const;
    void WakeUp();
    // Stable within a run: bodies are numbered in the order they were made.
    std::uint32_t id() const;

protected:
    void Awake() override;

private:
    friend class RigidBodyWorld;
    BodyShape _shape;
    BodyType _type;
    float _mass;
    BodyMaterial _material;
    bool _useGravity = true;
    physics_detail::BodyRecord* _record = nullptr;  // owned by the world's simulation
};

}  // namespace platform
