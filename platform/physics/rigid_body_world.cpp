#include "platform/physics/rigid_body_world.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/log/log.hpp"
#include "platform/physics/bullet_records.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include "platform/physics/layers.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/trigger_volume.hpp"

namespace platform {

using physics_detail::BodyRecord;
using physics_detail::FromBullet;
using physics_detail::Overlap;
using physics_detail::Pose;
using physics_detail::ToBullet;
using physics_detail::TriggerRecord;

namespace {

BodyRecord* BodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == physics_detail::BODY_RECORD ? static_cast<BodyRecord*>(o->getUserPointer()) : nullptr;
}

bool IsTrigger(const btCollisionObject* o) { return o->getUserIndex() == physics_detail::TRIGGER_RECORD; }

// Layers go in the proxies' filter group (one bit) and mask (the layers it meets), kept up to
// date in place, so a layer change costs nothing and pairs and contacts stay where they are.
bool LayersMeet(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (b->m_collisionFilterGroup & a->m_collisionFilterMask);
}

// Which pairs the broadphase keeps at all: triggers see moving bodies only, and bodies that
// can never move one another are left alone. Layers are not looked at here (see NearCallback).
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const bool ta = IsTrigger(a), tb = IsTrigger(b);
        if (ta || tb) return !(ta && tb) && !(ta ? b : a)->isStaticObject();
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};

// Islands (the groups of bodies that sleep and wake together) joined only where something
// moves: a body moving faster than its sleep speeds joins what it touches, but two bodies at
// rest side by side do not, so one coin pushed in a settled heap wakes its neighbours and not
// the whole heap. What rests on a body that starts to fall joins it as soon as it moves.
bool Moving(const btCollisionObject* o) {
    const btRigidBody* body = btRigidBody::upcast(o);
    if (!body || o->getActivationState() == ISLAND_SLEEPING) return false;
    // Half its sleep speeds: what slides slowly from under a sleeping body still wakes it.
    const btScalar linear = 0.5f * body->getLinearSleepingThreshold(), angular = 0.5f * body->getAngularSleepingThreshold();
    return body->getLinearVelocity().length2() > linear * linear || body->getAngularVelocity().length2() > angular * angular;
}

struct MovingIslands final : btSimulationIslandManager {
    void updateActivationState(btCollisionWorld* world, btDispatcher*) override {
        int index = 0;
        btCollisionObjectArray& objects = world->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* o = objects[i];
            if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
            o->setCompanionId(-1);
            o->setHitFraction(1);
        }
        initUnionFind(index);
        btOverlappingPairCache* pairs = world->getPairCache();
        const int n = pairs->getNumOverlappingPairs();
        btBroadphasePair* pair = n ? pairs->getOverlappingPairArrayPtr() : nullptr;
        for (int i = 0; i < n; ++i) {
            const auto* a = static_cast<const btCollisionObject*>(pair[i].m_pProxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(pair[i].m_pProxy1->m_clientObject);
            if (a && b && a->mergesSimulationIslands() && b->mergesSimulationIslands() && (Moving(a) || Moving(b)))
                getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
        }
    }
};

// The engine's dynamics world with those islands.
struct DynamicsWorld final : btDiscreteDynamicsWorld {
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
        m_islandManager = new (btAlignedAlloc(sizeof(MovingIslands), 16)) MovingIslands();
    }
};

void FreeAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (!pair.m_algorithm) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

// The narrow phase of the simulation's substeps: trigger pairs are tested once a frame
// instead, and pairs whose layers do not meet drop their contacts.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (IsTrigger(a) || IsTrigger(b)) return;
    if (!LayersMeet(pair.m_pProxy0, pair.m_pProxy1)) {
        FreeAlgorithm(pair, dispatcher);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

struct ContactPair {
    std::uint64_t key;
    BodyRecord* a;  // the lower id
    BodyRecord* b;
    bool operator<(const ContactPair& o) const { return key < o.key; }
};

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

bool Ending(const Component& c) { return c.destroyPending() || c.gameObject().destroyPending(); }

bool Live(const Component& c) { return c.enabled() && !Ending(c) && c.gameObject().activeInHierarchy(); }

std::uint32_t LayerBit(int layer) { return Layers::IsValid(layer) ? (1u << layer) : 1u; }

// Wakes the sleeping bodies whose boxes come near a body's: what rests on a body that leaves
// or changes would otherwise hang in the air where it slept.
struct WakeCallback final : btBroadphaseAabbCallback {
    const btCollisionObject* self;
    explicit WakeCallback(const btCollisionObject* self) : self(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other != self && other->getActivationState() == ISLAND_SLEEPING && BodyOf(other)) other->activate(true);
        return true;
    }
};

void WakeNeighbours(btCollisionWorld& world, const btCollisionObject& body) {
    const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy) return;
    const btVector3 skin(RigidBodyWorld::TOUCH_DISTANCE * 10, RigidBodyWorld::TOUCH_DISTANCE * 10, RigidBodyWorld::TOUCH_DISTANCE * 10);
    WakeCallback wake(&body);
    world.getBroadphase()->aabbTest(proxy->m_aabbMin - skin, proxy->m_aabbMax + skin, wake);
}

}  // namespace

// The engine's objects, made when the first body or volume arrives and dropped with the last.
struct RigidBodyWorld::Impl {
    static constexpr float WORLD_EXTENT = 500.0f;
    static constexpr unsigned MAX_BODIES = 16384;
    static constexpr std::size_t CONTACTS_PER_BODY = 8;
    // How far apart contact points may drift before they are dropped, and how far past its
    // box a body looks for them: the engine's 2 cm is most of a coin's thickness.
    static constexpr float CONTACT_THRESHOLD = 0.005f;
    struct Engine {
        PairFilter filter;
        btGhostPairCallback ghostPairs;
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};
        // Sweep and prune over exact boxes: small bodies packed close make far fewer pairs than in
        // a tree with fat boxes.
        bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-WORLD_EXTENT)), ToBullet(Vec3(WORLD_EXTENT)), MAX_BODIES, nullptr, true};
        btSequentialImpulseConstraintSolver solver;
        DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

        Engine(const Vec3& gravity, int iterations) {
            gContactBreakingThreshold = CONTACT_THRESHOLD;
            broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
            broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
            dispatcher.setNearCallback(&NearCallback);
            world.setGravity(ToBullet(gravity));
            world.setForceUpdateAllAabbs(false);
            world.getSolverInfo().m_numIterations = iterations;
            gDeactivationTime = SLEEP_DELAY;
        }
    };

    std::unique_ptr<Engine> engine;
    std::vector<std::unique_ptr<BodyRecord>> bodies;       // in the order they were made
    std::vector<std::unique_ptr<TriggerRecord>> triggers;  // likewise
    std::uint32_t nextId = 1;
    std::array<std::uint32_t, Layers::COUNT> layerMasks{};
    std::vector<ContactPair> touching;  // this frame, sorted
    std::vector<ContactPair> current;   // as reported, sorted
    btManifoldArray manifolds;

    Engine& EngineFor(const RigidBodyWorld& owner) {
        if (!engine) engine = std::make_unique<Engine>(owner._gravity, owner._solverIterations);
        return *engine;
    }
    void DropEngineWhenEmpty() {
        if (bodies.empty() && triggers.empty()) {
            engine.reset();
            current.clear();
            touching.clear();
        }
    }
};

RigidBodyWorld::RigidBodyWorld() : _impl(std::make_unique<Impl>()), _gravity(Physics::GRAVITY) {}

RigidBodyWorld::~RigidBodyWorld() {
    // Normally every body has gone with its object already.
    if (_impl->engine) {
        for (auto& rec : _impl->bodies)
            if (rec->inWorld) _impl->engine->world.removeRigidBody(rec->body.get());
        for (auto& rec : _impl->triggers)
            if (rec->inWorld) _impl->engine->world.removeCollisionObject(rec->ghost.get());
    }
}

void RigidBodyWorld::SetGravity(const Vec3& g) {
    _gravity = g;
    if (!_impl->engine) return;
    _impl->engine->world.setGravity(ToBullet(g));
    for (auto& rec : _impl->bodies) ApplySettings(*rec->component);
}

void RigidBodyWorld::SetSolverIterations(int iterations) {
    _solverIterations = std::max(1, iterations);
    if (_impl->engine) _impl->engine->world.getSolverInfo().m_numIterations = _solverIterations;
}

std::size_t RigidBodyWorld::BodyCount() const { return _impl->bodies.size(); }

std::size_t RigidBodyWorld::SimulatedBodyCount() const {
    std::size_t n = 0;
    for (auto& rec : _impl->bodies) n += rec->inWorld ? 1 : 0;
    return n;
}

std::size_t RigidBodyWorld::AwakeBodyCount() const {
    std::size_t n = 0;
    for (auto& rec : _impl->bodies)
        n += rec->inWorld && rec->component->type() == BodyType::Dynamic && rec->body->isActive() ? 1 : 0;
    return n;
}

std::size_t RigidBodyWorld::TouchingPairCount() const { return _impl->current.size(); }

// ---- Registration ---------------------------------------------------------------------

void RigidBodyWorld::Register(RigidBody& c) {
    Impl::Engine& engine = _impl->EngineFor(*this);
    (void)engine;
    auto rec = std::make_unique<BodyRecord>();
    rec->component = &c;
    rec->id = _impl->nextId++;
    if (c._type == BodyType::Dynamic && c._shape.IsConcave()) {
        Log::Error("rigid body on \"" + c.gameObject().name() + "\" made static: a mesh cannot move");
        c._type = BodyType::Static;
    }
    if (c._type == BodyType::Dynamic && !(c._mass > 0)) {
        Log::Error("rigid body on \"" + c.gameObject().name() + "\" given a mass of 1: a dynamic body needs mass");
        c._mass = 1;
    }
    rec->shape = physics_detail::MakeShape(c._shape, c._type == BodyType::Static);
    rec->shape.shape->getBoundingSphere(rec->boundCentre, rec->boundRadius);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, rec->shape.shape.get(), btVector3(0, 0, 0));
    rec->body = std::make_unique<btRigidBody>(info);
    rec->body->setUserIndex(physics_detail::BODY_RECORD);
    rec->body->setUserPointer(rec.get());
    c._record = rec.get();
    _impl->bodies.push_back(std::move(rec));
    ApplyType(c);
    ApplySettings(c);
}

void RigidBodyWorld::Register(TriggerVolume& c) {
    _impl->EngineFor(*this);
    auto rec = std::make_unique<TriggerRecord>();
    rec->component = &c;
    rec->id = _impl->nextId++;
    rec->shape = physics_detail::MakeShape(c._shape, false);
    rec->ghost = std::make_unique<btGhostObject>();
    rec->ghost->setCollisionShape(rec->shape.shape.get());
    rec->ghost->setCollisionFlags(rec->ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    rec->ghost->setActivationState(DISABLE_DEACTIVATION);
    rec->ghost->setUserIndex(physics_detail::TRIGGER_RECORD);
    rec->ghost->setUserPointer(rec.get());
    if (rec->shape.shape->isPolyhedral()) {
        auto* poly = static_cast<btPolyhedralConvexShape*>(rec->shape.shape.get());
        if (poly->initializePolyhedralFeatures() && poly->getConvexPolyhedron())
            for (int i = 0; i < poly->getConvexPolyhedron()->m_faces.size(); ++i) {
                const btScalar* q = poly->getConvexPolyhedron()->m_faces[i].m_plane;
                rec->localPlanes.emplace_back(q[0], q[1], q[2], q[3]);
            }
    }
    c._record = rec.get();
    _impl->triggers.push_back(std::move(rec));
}

void RigidBodyWorld::ApplyType(RigidBody& c) {
    BodyRecord* rec = c._record;
    if (!rec) return;
    btRigidBody& body = *rec->body;
    // The engine keeps moving and resting bodies in different lists: leave and join again.
    if (rec->inWorld) {
        WakeNeighbours(_impl->engine->world, body);
        _impl->engine->world.removeRigidBody(&body);
        rec->inWorld = false;
    }
    // Mass first: the engine marks every massless body static, a kinematic one included, and
    // would then keep it out of the moving bodies whose velocity it works out.
    const int others = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    switch (c._type) {
        case BodyType::Dynamic: {
            btVector3 inertia(0, 0, 0);
            rec->shape.shape->calculateLocalInertia(c._mass, inertia);
            body.setMassProps(c._mass, inertia);
            body.setCollisionFlags(others);
            body.updateInertiaTensor();
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
            break;
        }
        case BodyType::Kinematic:
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(others | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(DISABLE_DEACTIVATION);
            break;
        case BodyType::Static:
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(others | btCollisionObject::CF_STATIC_OBJECT);
            break;
    }
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    rec->frozen = false;
    rec->placed = false;
    rec->gliding = false;
}

void RigidBodyWorld::ApplySettings(RigidBody& c) {
    BodyRecord* rec = c._record;
    if (!rec) return;
    btRigidBody& body = *rec->body;
    const BodyMaterial& m = c._material;
    body.setFriction(m.friction);
    body.setRollingFriction(m.rollingFriction);
    body.setRestitution(m.restitution);
    body.setDamping(m.linearDamping, m.angularDamping);
    body.setSleepingThresholds(m.sleepLinearSpeed, m.sleepAngularSpeed);
    int flags = body.getFlags();
    if (c._useGravity) flags &= ~BT_DISABLE_WORLD_GRAVITY;
    else flags |= BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(flags);
    if (c._type == BodyType::Dynamic) body.setGravity(c._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
}

// A sleeping body keeps no mass in the engine: an island still awake beside it solves its
// contacts with it as with a fixed support, instead of pushing a body that is not simulated
// (whose pose would then drift from its transform). Its mass comes back as it wakes.
void RigidBodyWorld::MatchMassToSleep(physics_detail::BodyRecord& rec) {
    if (!rec.inWorld || rec.component->type() != BodyType::Dynamic) return;
    btRigidBody& body = *rec.body;
    const bool sleeping = body.getActivationState() == ISLAND_SLEEPING;
    if (sleeping == rec.frozen) return;
    if (sleeping) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        rec.shape.shape->calculateLocalInertia(rec.component->_mass, inertia);
        body.setMassProps(rec.component->_mass, inertia);
    }
    body.updateInertiaTensor();
    rec.frozen = sleeping;
}

// ---- Departures -----------------------------------------------------------------------

void RigidBodyWorld::OnObjectFreed(Object* object) {
    Impl& impl = *_impl;
    if (auto* c = dynamic_cast<RigidBody*>(object)) {
        BodyRecord* rec = c->_record;
        if (!rec) return;
        // Whoever stays hears that the contact or overlap has ended.
        for (auto it = impl.current.begin(); it != impl.current.end();) {
            if (it->a != rec && it->b != rec) {
                ++it;
                continue;
            }
            BodyRecord* other = it->a == rec ? it->b : it->a;
            it = impl.current.erase(it);
            if (!Ending(*other->component)) other->component->ContactExited.Raise(*c);
        }
        for (auto& trig : impl.triggers) {
            auto at = std::find_if(trig->current.begin(), trig->current.end(), [rec](const Overlap& o) { return o.body == rec; });
            if (at == trig->current.end()) continue;
            trig->current.erase(at);
            if (!Ending(*trig->component)) trig->component->BodyExited.Raise(*c);
        }
        if (rec->inWorld) {
            WakeNeighbours(impl.engine->world, *rec->body);
            impl.engine->world.removeRigidBody(rec->body.get());
        }
        c->_record = nullptr;
        std::erase_if(impl.bodies, [rec](const std::unique_ptr<BodyRecord>& r) { return r.get() == rec; });
        impl.DropEngineWhenEmpty();
        return;
    }
    if (auto* c = dynamic_cast<TriggerVolume*>(object)) {
        TriggerRecord* rec = c->_record;
        if (!rec) return;
        if (rec->inWorld) impl.engine->world.removeCollisionObject(rec->ghost.get());
        c->_record = nullptr;
        std::erase_if(impl.triggers, [rec](const std::unique_ptr<TriggerRecord>& r) { return r.get() == rec; });
        impl.DropEngineWhenEmpty();
    }
}

// ---- The frame's step -----------------------------------------------------------------

void RigidBodyWorld::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Physics || !_impl->engine) return;
    if (!(world.time().deltaTime > 0)) return;  // game time stands still
    Step();
}

namespace {

// The engine's collision filter for an object on `layer`.
struct LayerFilter {
    int group;
    int mask;
};

LayerFilter FilterOf(int layer, const std::array<std::uint32_t, Layers::COUNT>& masks) {
    const std::uint32_t mask = Layers::IsValid(layer) ? masks[layer] : ~0u;
    return {static_cast<int>(LayerBit(layer)), static_cast<int>(mask)};
}

// A layer change of an object already in the world.
void Refilter(btCollisionObject& object, LayerFilter filter) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        proxy->m_collisionFilterGroup = filter.group;
        proxy->m_collisionFilterMask = filter.mask;
    }
}

// Takes part or not, on its layer, at its transform's pose.
void SyncBody(BodyRecord& rec, btDiscreteDynamicsWorld& world, const std::array<std::uint32_t, Layers::COUNT>& masks) {
    RigidBody& c = *rec.component;
    btRigidBody& body = *rec.body;
    if (!Live(c)) {
        if (rec.inWorld) {
            WakeNeighbours(world, body);
            world.removeRigidBody(&body);
            rec.inWorld = false;
            rec.placed = false;
        }
        return;
    }
    const LayerFilter filter = FilterOf(c.gameObject().layer(), masks);
    if (!rec.inWorld) {
        world.addRigidBody(&body, filter.group, filter.mask);
        rec.inWorld = true;
        rec.placed = false;
        if (c.type() == BodyType::Dynamic) body.activate(true);
    } else {
        Refilter(body, filter);
    }
    rec.wantsContacts = c.ContactEntered.ListenerCount() > 0 || c.ContactExited.ListenerCount() > 0;

    const Transform& t = c.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    switch (c.type()) {
        case BodyType::Dynamic:
            if (!rec.placed || p != rec.writtenPosition || q != rec.writtenRotation) {
                body.setWorldTransform(Pose(p, q));
                body.setInterpolationWorldTransform(body.getWorldTransform());
                body.activate(true);
                rec.writtenPosition = p;
                rec.writtenRotation = q;
                rec.placed = true;
            }
            break;
        case BodyType::Kinematic:
            rec.fromPosition = rec.placed ? FromBullet(body.getWorldTransform().getOrigin()) : p;
            rec.fromRotation = rec.placed ? physics_detail::FromBullet(body.getWorldTransform().getRotation()) : q;
            if (glm::length(p - rec.fromPosition) > RigidBodyWorld::KINEMATIC_JUMP) {
                rec.fromPosition = p;
                rec.fromRotation = q;
            }
            if (!rec.placed || rec.fromPosition == p) {
                body.setWorldTransform(Pose(p, q));
                body.setInterpolationWorldTransform(body.getWorldTransform());
            }
            rec.toPosition = p;
            rec.toRotation = q;
            rec.gliding = true;
            rec.placed = true;
            break;
        case BodyType::Static:
            if (!rec.placed || p != rec.writtenPosition || q != rec.writtenRotation) {
                body.setWorldTransform(Pose(p, q));
                body.setInterpolationWorldTransform(body.getWorldTransform());
                world.updateSingleAabb(&body);
                rec.writtenPosition = p;
                rec.writtenRotation = q;
                rec.placed = true;
            }
            break;
    }
}

void SyncTrigger(TriggerRecord& rec, btDiscreteDynamicsWorld& world, const std::array<std::uint32_t, Layers::COUNT>& masks) {
    TriggerVolume& c = *rec.component;
    btGhostObject& ghost = *rec.ghost;
    rec.moved = false;
    if (!Live(c)) {
        if (rec.inWorld) {
            world.removeCollisionObject(&ghost);
            rec.inWorld = false;
            rec.placed = false;
        }
        return;
    }
    const LayerFilter filter = FilterOf(c.gameObject().layer(), masks);
    if (!rec.inWorld) {
        world.addCollisionObject(&ghost, filter.group, filter.mask);
        rec.inWorld = true;
        rec.placed = false;
    } else {
        Refilter(ghost, filter);
    }
    const Transform& t = c.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (!rec.placed || p != rec.position || q != rec.rotation) {
        ghost.setWorldTransform(Pose(p, q));
        world.updateSingleAabb(&ghost);
        rec.position = p;
        rec.rotation = q;
        rec.placed = true;
        rec.moved = true;
        rec.worldPlanes.clear();
        const btTransform& pose = ghost.getWorldTransform();
        for (const btVector4& plane : rec.localPlanes) {
            const btVector3 n = pose.getBasis() * btVector3(plane.x(), plane.y(), plane.z());
            rec.worldPlanes.emplace_back(n.x(), n.y(), n.z(), plane.w() - n.dot(pose.getOrigin()));
        }
    }
}

// Calls `report` for each entry of `from` that `in` lacks, both sorted by `key`, in one walk.
template <class T, class Key, class Report>
void ForEachMissing(const std::vector<T>& from, const std::vector<T>& in, Key key, Report report) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        while (j < in.size() && key(in[j]) < key(from[i])) ++j;
        if (j < in.size() && key(in[j]) == key(from[i])) continue;
        report(from[i]);
    }
}

// Where a body's bounding sphere lies against a trigger's faces: wholly outside one of them,
// wholly inside all of them, or across (only then is a distance query needed).
enum class Side { Outside, Inside, Across };

Side SideOf(const TriggerRecord& trig, const BodyRecord& body, btScalar skin) {
    if (trig.worldPlanes.empty()) return Side::Across;
    const btVector3 c = body.body->getWorldTransform() * body.boundCentre;
    const btScalar r = body.boundRadius;
    bool inside = true;
    for (const btVector4& plane : trig.worldPlanes) {
        const btScalar s = plane.x() * c.x() + plane.y() * c.y() + plane.z() * c.z() + plane.w();
        if (s > r + skin) return Side::Outside;
        if (s > -r) inside = false;
    }
    return inside ? Side::Inside : Side::Across;
}

}  // namespace

void RigidBodyWorld::Step() {
    Impl& impl = *_impl;
    if (!impl.engine) return;
    Impl::Engine& engine = *impl.engine;
    btDiscreteDynamicsWorld& world = engine.world;

    for (int a = 0; a < Layers::COUNT; ++a) {
        std::uint32_t mask = 0;
        for (int b = 0; b < Layers::COUNT; ++b)
            if (!Physics::GetIgnoreLayerCollision(a, b)) mask |= 1u << b;
        impl.layerMasks[a] = mask;
    }
    for (auto& rec : impl.bodies) SyncBody(*rec, world, impl.layerMasks);
    for (auto& rec : impl.triggers) SyncTrigger(*rec, world, impl.layerMasks);

    // Room for the reports up front, so a frame with more contacts than any before allocates nothing.
    const std::size_t room = Impl::CONTACTS_PER_BODY * impl.bodies.size();
    if (impl.touching.capacity() < room) impl.touching.reserve(room);
    if (impl.current.capacity() < room) impl.current.reserve(room);
    for (auto& trig : impl.triggers) {
        if (trig->next.capacity() < impl.bodies.size()) trig->next.reserve(impl.bodies.size());
        if (trig->current.capacity() < impl.bodies.size()) trig->current.reserve(impl.bodies.size());
    }

    // Substeps of equal length, each a single engine step: no accumulated remainder.
    constexpr float h = FRAME_STEP / SUBSTEPS;
    impl.touching.clear();
    for (int s = 1; s <= SUBSTEPS; ++s) {
        const float f = static_cast<float>(s) / SUBSTEPS;
        for (auto& rec : impl.bodies) {
            if (!rec->inWorld || !rec->gliding || rec->component->type() != BodyType::Kinematic) continue;
            const Vec3 p = rec->fromPosition + (rec->toPosition - rec->fromPosition) * f;
            const Quat q = glm::slerp(rec->fromRotation, rec->toRotation, f);
            rec->body->setWorldTransform(Pose(p, glm::normalize(q)));
        }
        for (auto& rec : impl.bodies) MatchMassToSleep(*rec);
        world.stepSimulation(h, 0, h);
        for (auto& rec : impl.bodies) MatchMassToSleep(*rec);

        btCollisionDispatcher& dispatcher = engine.dispatcher;
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            if (points == 0) continue;
            BodyRecord* a = BodyOf(m->getBody0());
            BodyRecord* b = BodyOf(m->getBody1());
            if (!a || !b || (!a->wantsContacts && !b->wantsContacts)) continue;
            bool touch = false;
            for (int k = 0; k < points && !touch; ++k) touch = m->getContactPoint(k).getDistance() <= TOUCH_DISTANCE;
            if (!touch) continue;
            if (a->id > b->id) std::swap(a, b);
            impl.touching.push_back({KeyOf(a->id, b->id), a, b});
        }
    }
    std::sort(impl.touching.begin(), impl.touching.end());
    impl.touching.erase(std::unique(impl.touching.begin(), impl.touching.end(),
                                    [](const ContactPair& x, const ContactPair& y) { return x.key == y.key; }),
                        impl.touching.end());

    // Poses back to the transforms, read back as the transforms keep them.
    for (auto& rec : impl.bodies) {
        if (!rec->inWorld) continue;
        RigidBody& c = *rec->component;
        if (c.type() == BodyType::Kinematic) {
            rec->body->setWorldTransform(Pose(rec->toPosition, rec->toRotation));
            rec->gliding = false;
            continue;
        }
        if (c.type() != BodyType::Dynamic) continue;
        const bool awake = rec->body->isActive();
        if (awake || rec->awakeLastStep) {
            const btTransform& pose = rec->body->getWorldTransform();
            Transform& t = c.transform();
            t.SetPosition(FromBullet(pose.getOrigin()));
            t.SetRotation(physics_detail::FromBullet(pose.getRotation()));
            rec->writtenPosition = t.position();
            rec->writtenRotation = t.rotation();
        }
        rec->awakeLastStep = awake;
    }

    // Exact overlaps of each trigger with the moving bodies whose boxes it meets. A resting
    // body in a trigger that has not moved keeps what it had.
    btOverlappingPairCache* pairs = engine.broadphase.getOverlappingPairCache();
    for (auto& trig : impl.triggers) {
        trig->next.clear();
        if (!trig->inWorld) continue;
        btGhostObject& ghost = *trig->ghost;
        btBroadphaseProxy* ghostProxy = ghost.getBroadphaseHandle();
        const int count = ghost.getNumOverlappingObjects();
        for (int i = 0; i < count; ++i) {
            btCollisionObject* other = ghost.getOverlappingObject(i);
            BodyRecord* body = BodyOf(other);
            if (!body || !body->inWorld || !LayersMeet(ghostProxy, other->getBroadphaseHandle())) continue;
            bool inside = false;
            const bool resting = other->getActivationState() == ISLAND_SLEEPING;
            const btCollisionShape* mine = ghost.getCollisionShape();
            const btCollisionShape* theirs = other->getCollisionShape();
            if (!trig->moved && resting) {
                inside = std::binary_search(trig->current.begin(), trig->current.end(), Overlap{body->id, body},
                                            [](const Overlap& x, const Overlap& y) { return x.id < y.id; });
            } else if (const Side side = SideOf(*trig, *body, mine->getMargin()); side != Side::Across) {
                inside = side == Side::Inside;
            } else if (mine->isConvex() && theirs->isConvex()) {
                // Whether they meet, not how deep: a distance query between the shapes' cores that
                // stops at the first overlap; the skins round the cores count as inside.
                const auto* a = static_cast<const btConvexShape*>(mine);
                const auto* b = static_cast<const btConvexShape*>(theirs);
                btGjkEpaSolver2::sResults result;
                const btVector3 guess = other->getWorldTransform().getOrigin() - ghost.getWorldTransform().getOrigin();
                inside = !btGjkEpaSolver2::Distance(a, ghost.getWorldTransform(), b, other->getWorldTransform(),
                                                    guess.fuzzyZero() ? btVector3(1, 0, 0) : guess, result) ||
                         result.distance <= a->getMargin() + b->getMargin();
            } else if (btBroadphasePair* pair = pairs->findPair(ghostProxy, other->getBroadphaseHandle())) {
                btCollisionDispatcher::defaultNearCallback(*pair, engine.dispatcher, world.getDispatchInfo());
                if (pair->m_algorithm) {
                    impl.manifolds.resize(0);
                    pair->m_algorithm->getAllContactManifolds(impl.manifolds);
                    for (int k = 0; k < impl.manifolds.size() && !inside; ++k) {
                        const btPersistentManifold* m = impl.manifolds[k];
                        for (int j = 0; j < m->getNumContacts() && !inside; ++j)
                            inside = m->getContactPoint(j).getDistance() <= 0;
                    }
                }
            }
            if (inside) trig->next.push_back({body->id, body});
        }
        std::sort(trig->next.begin(), trig->next.end(), [](const Overlap& x, const Overlap& y) { return x.id < y.id; });
    }

    // Reports: every end, then every start, contacts before triggers, in id order.
    auto ByKey = [](const ContactPair& x) { return x.key; };
    auto ById = [](const Overlap& x) { return x.id; };
    impl.current.swap(impl.touching);  // `touching` now holds what was reported before
    for (auto& trig : impl.triggers) trig->current.swap(trig->next);  // `next` holds the old

    // Handlers may make new volumes: walk the lists as they were.
    const std::size_t triggerCount = impl.triggers.size();
    ForEachMissing(impl.touching, impl.current, ByKey, [](const ContactPair& p) {
        if (!Ending(*p.a->component) && !Ending(*p.b->component)) {
            p.a->component->ContactExited.Raise(*p.b->component);
            p.b->component->ContactExited.Raise(*p.a->component);
        }
    });
    for (std::size_t t = 0; t < triggerCount; ++t) {
        TriggerRecord& trig = *impl.triggers[t];
        ForEachMissing(trig.next, trig.current, ById, [&trig](const Overlap& o) {
            if (!Ending(*trig.component) && !Ending(*o.body->component)) trig.component->BodyExited.Raise(*o.body->component);
        });
    }
    ForEachMissing(impl.current, impl.touching, ByKey, [](const ContactPair& p) {
        if (!Ending(*p.a->component) && !Ending(*p.b->component)) {
            p.a->component->ContactEntered.Raise(*p.b->component);
            p.b->component->ContactEntered.Raise(*p.a->component);
        }
    });
    for (std::size_t t = 0; t < triggerCount; ++t) {
        TriggerRecord& trig = *impl.triggers[t];
        ForEachMissing(trig.current, trig.next, ById, [&trig](const Overlap& o) {
            if (!Ending(*trig.component) && !Ending(*o.body->component)) trig.component->BodyEntered.Raise(*o.body->component);
        });
    }
}

}  // namespace platform
