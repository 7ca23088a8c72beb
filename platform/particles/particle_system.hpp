#pragma once
#include <cstdint>
#include <vector>

#include "platform/event/event.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/particles/particle_obstacles.hpp"
#include "platform/physics/layers.hpp"

namespace platform {

// One live point, in world space.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
    bool landed = false;  // lying on the ground plane
};

// Where a particle came down on the ground plane, or ran into a collider.
struct ParticleHit {
    Vec3 point{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    // What it hit, valid while the hit is reported; null for the ground plane.
    Collider* collider = nullptr;
    // The surface's outward normal at the point (up for the ground).
    Vec3 normal{0, 1, 0};
};

enum class ParticleAction { Play, Stop, Emit, Clear };

// A call on a particle system, kept for tests and the driver.
struct ParticleRecord {
    ParticleAction action = ParticleAction::Play;
    int count = 0;             // particles asked for (Emit) or started with (Play)
    Vec3 position{0, 0, 0};    // the emitter's world position at the time
    std::uint64_t frame = 0;
};

// Tuning from scene data. Directions are in the emitter's local frame.
struct ParticleSettings {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnStart = false;  // begins playing on its first frame
    float startLifetimeMin = 5, startLifetimeMax = 5;
    float startSpeedMin = 5, startSpeedMax = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times the world's gravity
    float rateOverTime = 10;    // particles a second while emitting
    int burstCount = 0;         // particles at the start of every cycle
    Vec3 direction{0, 1, 0};
    float spreadAngle = 25;  // half-angle of the emission cone, degrees
    float shapeRadius = 0;   // particles start anywhere on a disc this wide across the direction
    bool collidesWithGround = false;
    float groundHeight = 0;        // world y of the ground plane
    bool dieOnGroundHit = true;    // otherwise it lies where it landed until its life ends
    // Solid 3D colliders on these layers stop particles as well (triggers and 2D boxes do not).
    LayerMask collisionLayers = LayerMask::Nothing();
    bool dieOnCollision = true;    // otherwise it rests where it struck until its life ends
    int maxParticles = 1000;
};

// Ballistic points: Play starts a cycle of emission, Emit adds points at once, and every live
// point flies with gravity until its lifetime ends or it lands on the ground plane, which is
// reported through `groundHit` with the exact landing point. Points also strike the colliders
// on `collisionLayers` (each step's path taken as straight), reported through `colliderHit`
// with the point on the surface; whichever a point meets first stops it. Spread and ranges
// draw from the game's random source. Simulated in Update on game time.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});

    const ParticleSettings& settings() const { return _settings; }
    // Out-of-range values are corrected with a log line.
    void SetSettings(const ParticleSettings& settings);

    void Play();
    // Stops emitting; the live particles fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);

    // From Play until Stop, or until a one-shot cycle has ended and its particles are gone.
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    float duration() const { return _settings.duration; }
    // Seconds into the current cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    // The calls made on it, oldest first; a long run keeps the latest MAX_RECORDS, in room
    // made at the first, so that a busy effect allocates nothing for them.
    static constexpr std::size_t MAX_RECORDS = 1024;
    const std::vector<ParticleRecord>& records() const { return _records; }
    void ClearRecords() { _records.clear(); }
    // Makes room for that many live particles, and for as many landings in one step, so that
    // an effect as busy as that allocates nothing while it plays.
    void Reserve(int particles);

    Event<const ParticleHit&> groundHit;
    Event<const ParticleHit&> colliderHit;
    // Raised when Play starts a cycle (what goes with a burst: its sound).
    Event<> played;

    // One step of `dt` seconds (Update does this with the frame's game time).
    void Simulate(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn(int count);
    void Note(ParticleAction action, int count);
    void RaiseStrikes(Ref<ParticleSystem> self);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<ParticleHit> _hits;  // landed this step, raised once the step is done
    // Struck a collider this step; the collider is held weakly until the hit is raised.
    struct Strike {
        ParticleHit hit;
        Ref<Collider> collider;
    };
    std::vector<Strike> _strikes;
    ParticleObstacles _obstacles;
    std::vector<ParticleRecord> _records;
    float _time = 0;
    float _emitCarry = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _warnedFull = false;
};

}  // namespace platform
