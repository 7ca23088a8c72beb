#pragma once
#include <cstddef>
#include <memory>

#include "platform/math/math.hpp"
#include "platform/object/world.hpp"

namespace platform {

class RigidBody;
class TriggerVolume;
namespace physics_detail {
struct BodyRecord;
}

// The rigid-body simulation of a world: gravity, solid bodies, a static mesh or two and
// trigger volumes, on a real physics engine kept behind this interface.
//
// Once a frame, in the physics phase and only while game time runs, it advances exactly
// FRAME_STEP in SUBSTEPS equal steps whatever the frame's real length, so a seed and an input
// script replay exactly. Kinematic bodies glide from their last pose to their transform's
// over the frame (so they push what they sweep through). Bodies should be solid and not too
// thin for their speed: a triangle mesh has no inside, and a body that crosses a thin one
// within a step passes through it. Boxes meet boxes fastest and steadiest. Then dynamic bodies' poses are
// written to their transforms and the contact and trigger reports are delivered: every end
// first, then every start, each in the order of the bodies' ids.
//
// Resting bodies sleep and cost next to nothing; they wake when something moving touches them,
// when they are moved, and when a body they may lean on leaves the simulation or changes type.
//
// When the last body and volume have gone (a scene unloaded) the engine's state is dropped,
// so every scene starts from the same clean simulation.
class RigidBodyWorld final : public WorldSystem {
public:
    static constexpr float FRAME_STEP = 1.0f / 60.0f;
    static constexpr int SUBSTEPS = 1;
    // Contact points no further apart than this count as touching.
    static constexpr float TOUCH_DISTANCE = 0.001f;
    // A kinematic body that jumps further than this in a frame is teleported, not swept.
    static constexpr float KINEMATIC_JUMP = 0.5f;
    // Seconds a body stays below its sleep speeds before it may sleep:
    // the engine's two seconds keep a settled heap busy for nothing.
    static constexpr float SLEEP_DELAY = 0.3f;

    RigidBodyWorld();
    ~RigidBodyWorld() override;
    RigidBodyWorld(const RigidBodyWorld&) = delete;
    RigidBodyWorld& operator=(const RigidBodyWorld&) = delete;

    int Order() const override { return 10; }  // after the light trigger checks
    void OnPhase(FramePhase phase, World& world) override;
    void OnObjectFreed(Object* object) override;

    Vec3 gravity() const { return _gravity; }
    void SetGravity(const Vec3& g);
    // Solver passes per substep: more is steadier piles, fewer is faster.
    int solverIterations() const { return _solverIterations; }
    void SetSolverIterations(int iterations);

    std::size_t BodyCount() const;
    std::size_t SimulatedBodyCount() const;
    std::size_t AwakeBodyCount() const;
    std::size_t TouchingPairCount() const;

    // Internal: the components register and ask through these.
    void Register(RigidBody& body);
    void Register(TriggerVolume& volume);
    void ApplyType(RigidBody& body);
    void ApplySettings(RigidBody& body);

private:
    // One frame's simulation step and its reports (inside a frame: destroys wait for its end).
    void Step();
    void MatchMassToSleep(physics_detail::BodyRecord& record);

    struct Impl;
    std::unique_ptr<Impl> _impl;
    Vec3 _gravity;
    int _solverIterations = 10;
};

}  // namespace platform
