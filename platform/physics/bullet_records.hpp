#pragma once
// Inside the rigid-body simulation only: the physics engine's objects behind RigidBody and
// TriggerVolume. Nothing outside platform/physics/*.cpp includes this header (the engine's
// include path is private to the platform library).
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/physics/body_shape.hpp"
#include "platform/physics/rigid_body.hpp"

namespace platform {

class TriggerVolume;

namespace physics_detail {

// What a collision object's user index says it belongs to.
enum RecordKind : int { NO_RECORD = 0, BODY_RECORD = 1, TRIGGER_RECORD = 2 };

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBullet(q), ToBullet(p)); }

// A collision shape with the triangle data a mesh points into and a compound's parts.
struct ShapeHolder {
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::unique_ptr<btCollisionShape> shape;  // last: it may point into the others
};
// Never empty: a shape that cannot be built is a log line and a small sphere.
ShapeHolder MakeShape(const BodyShape& shape, bool allowConcave);

struct BodyRecord {
    RigidBody* component = nullptr;
    std::uint32_t id = 0;
    ShapeHolder shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    // The pose has been taken from the transform since the body last joined the simulation.
    bool placed = false;
    bool awakeLastStep = false;
    // Asleep and held without mass, so the bodies still awake round it lean on it as on a wall.
    bool frozen = false;
    bool wantsContacts = false;
    // As read back from the transform after the simulation last wrote it (dynamic) or read it.
    Vec3 writtenPosition{0, 0, 0};
    Quat writtenRotation{1, 0, 0, 0};
    // A kinematic body's glide over this frame's substeps.
    Vec3 fromPosition{0, 0, 0}, toPosition{0, 0, 0};
    Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    bool gliding = false;
    // The sphere round its shape, in its own frame.
    btVector3 boundCentre{0, 0, 0};
    btScalar boundRadius = 0;
};

struct Overlap {
    std::uint32_t id;
    BodyRecord* body;
};

struct TriggerRecord {
    TriggerVolume* component = nullptr;
    std::uint32_t id = 0;
    ShapeHolder shape;
    std::unique_ptr<btGhostObject> ghost;
    bool inWorld = false;
    bool placed = false;
    bool moved = false;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    std::vector<Overlap> current;  // sorted by id
    std::vector<Overlap> next;
    // A box's or hull's faces (outward normal, offset), in its own frame and as placed now:
    // bodies wholly inside or outside them need no distance query.
    std::vector<btVector4> localPlanes;
    std::vector<btVector4> worldPlanes;
};

}  // namespace physics_detail
}  // namespace platform
