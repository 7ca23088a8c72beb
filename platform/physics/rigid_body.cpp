/*
 * Holds a body's settings and passes changes on to its Bullet body, which is reached through
 * `_record`. Awake registers with the world's RigidBodyWorld, which sets that pointer. Until then
 * settings are only stored for registration to apply, while velocity calls do nothing and reads
 * give zero.
 */
#include "platform/physics/rigid_body.hpp"

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/bullet_records.hpp"
#include "platform/physics/rigid_body_world.hpp"

namespace platform {

using physics_detail::FromBullet;
using physics_detail::ToBullet;

RigidBody::RigidBody(BodyShape shape, BodyType type, float mass, BodyMaterial material)
    : _shape(std::move(shape)), _type(type), _mass(mass), _material(material) {}

RigidBody::~RigidBody() = default;

void RigidBody::Awake() { gameObject().world().System<RigidBodyWorld>().Register(*this); }

void RigidBody::SetKinematic(bool kinematic) {
    if (_type == BodyType::Static) {
        Log::Warning("rigid body on \"" + gameObject().name() + "\" stays static");
        return;
    }
    const BodyType wanted = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (wanted == _type) return;
    // Set before ApplyType, which reads it to choose mass and flags. ApplyType also zeroes both
    // velocities and takes the body out of the world until the next step adds it again.
    _type = wanted;
    if (_record) gameObject().world().System<RigidBodyWorld>().ApplyType(*this);
}

void RigidBody::SetUseGravity(bool use) {
    _useGravity = use;
    if (_record) gameObject().world().System<RigidBodyWorld>().ApplySettings(*this);
}

void RigidBody::SetMaterial(const BodyMaterial& material) {
    _material = material;
    if (_record) gameObject().world().System<RigidBodyWorld>().ApplySettings(*this);
}

Vec3 RigidBody::velocity() const { return _record ? FromBullet(_record->body->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(const Vec3& v) {
    if (!_record || _type != BodyType::Dynamic) return;
    _record->body->setLinearVelocity(ToBullet(v));
    // A sleeping body is not moved by the engine, so a new velocity needs it awake.
    _record->body->activate(true);
}

Vec3 RigidBody::angularVelocity() const { return _record ? FromBullet(_record->body->getAngularVelocity()) : Vec3(0); }

void RigidBody::SetAngularVelocity(const Vec3& w) {
    if (!_record || _type != BodyType::Dynamic) return;
    _record->body->setAngularVelocity(ToBullet(w));
    _record->body->activate(true);
}

// Not stored in the component, so a call before registration is lost. With 0.1, sweeping starts
// once a substep moves the body more than 0.1; negative values count as 0.
void RigidBody::SetContinuousCollision(float sweptRadius) {
    if (!_record) return;
    _record->body->setCcdMotionThreshold(sweptRadius > 0 ? sweptRadius : 0);
    _record->body->setCcdSweptSphereRadius(sweptRadius > 0 ? sweptRadius : 0);
}

bool RigidBody::IsSimulated() const { return _record && _record->inWorld; }

bool RigidBody::IsSleeping() const {
    return _record && _type == BodyType::Dynamic && _record->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (_record && _type == BodyType::Dynamic) _record->body->activate(true);
}

// Numbering starts at 1, so 0 means not registered.
std::uint32_t RigidBody::id() const { return _record ? _record->id : 0; }

}  // namespace platform
