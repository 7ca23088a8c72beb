/*
 * Emits, moves and retires the ballistic points of one emitter. Settings pass through Checked
 * before they are stored, so the emission and motion code relies on their ranges without testing
 * them again. Play and Emit add points through Spawn, as does Simulate while a cycle is running;
 * Simulate then moves every point, stops those that meet the ground or a collider, and drops the
 * expired ones. Contacts are queued during that pass and raised only after it, because a listener
 * may emit, clear or remove the emitter.
 */
#include "platform/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/memory/keep_latest.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/random/random.hpp"

namespace platform {
namespace {

constexpr float kTwoPi = 6.283185307179586f;

// Corrects one setting, saying what was wrong.
template <class T>
void Fix(T& value, T replacement, bool bad, const char* what) {
    if (!bad) return;
    Log::Warning(std::string("particle system: ") + what + " " + std::to_string(value) + " is out of range; using " +
                 std::to_string(replacement));
    value = replacement;
}

// Works on a copy and returns it corrected. Each minimum is settled before its maximum, because
// the corrected minimum is the maximum's replacement: a lifetime of 3 to 2 becomes 3 to 3, which
// Spawn treats as a fixed value.
ParticleSettings Checked(ParticleSettings s) {
    auto finite = [](float v) { return std::isfinite(v); };
    Fix(s.duration, 1.0f, !finite(s.duration) || s.duration < 0.01f, "duration");
    Fix(s.startLifetimeMin, 0.0f, !finite(s.startLifetimeMin) || s.startLifetimeMin < 0, "start lifetime");
    Fix(s.startLifetimeMax, s.startLifetimeMin, !finite(s.startLifetimeMax) || s.startLifetimeMax < s.startLifetimeMin,
        "start lifetime maximum");
    Fix(s.startSpeedMin, 0.0f, !finite(s.startSpeedMin), "start speed");
    Fix(s.startSpeedMax, s.startSpeedMin, !finite(s.startSpeedMax) || s.startSpeedMax < s.startSpeedMin,
        "start speed maximum");
    Fix(s.startSize, 1.0f, !finite(s.startSize) || s.startSize < 0, "start size");
    Fix(s.gravityModifier, 0.0f, !finite(s.gravityModifier), "gravity modifier");
    Fix(s.rateOverTime, 0.0f, !finite(s.rateOverTime) || s.rateOverTime < 0, "rate over time");
    Fix(s.burstCount, 0, s.burstCount < 0, "burst count");
    Fix(s.spreadAngle, 0.0f, !finite(s.spreadAngle) || s.spreadAngle < 0 || s.spreadAngle > 180, "spread angle");
    Fix(s.shapeRadius, 0.0f, !finite(s.shapeRadius) || s.shapeRadius < 0, "shape radius");
    Fix(s.groundHeight, 0.0f, !finite(s.groundHeight), "ground height");
    Fix(s.maxParticles, 0, s.maxParticles < 0, "max particles");
    // Any usable length is accepted and kept as given, since Spawn normalizes the rotated
    // direction; only a length that cannot be normalized is replaced.
    float len = glm::length(s.direction);
    if (!finite(len) || len < 1e-6f) {
        Log::Warning("particle system: the emission direction must not be zero; using up");
        s.direction = Vec3(0, 1, 0);
    }
    return s;
}

// When a point at height h above the plane, moving up at v with acceleration a, comes down to
// it (the root in [0, limit] of h + v t + a t^2 / 2 = 0).
float LandingTime(float h, float v, float a, float limit) {
    float t;
    // Without acceleration the quadratic form would divide by almost zero, so the fall is linear;
    // a point that is not descending gets the whole limit.
    if (std::fabs(a) < 1e-9f) {
        t = v < 0 ? h / -v : limit;
    } else {
        // Falling from h = 5 at rest with a = -10 gives s = 10 and t = 2 * 5 / 10 = 1 second. The
        // max guards the root against a slightly negative value from rounding.
        float s = std::sqrt(std::max(0.0f, v * v - 2 * a * h));
        // The cancellation-free form of the root; at h = 0 going up it is the return time.
        t = (s - v) > 1e-9f ? 2 * h / (s - v) : (a < 0 ? -2 * v / a : 0.0f);
    }
    return std::clamp(t, 0.0f, limit);
}

// Two unit axes across `d`.
void Across(const Vec3& d, Vec3& u, Vec3& v) {
    // The helper must not be parallel to d, or the cross product would be zero and normalizing it
    // would give NaN. Needs d to be of unit length, so that v comes out as a unit vector too.
    Vec3 helper = std::fabs(d.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, d));
    v = glm::cross(d, u);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : _settings(Checked(settings)) {}

void ParticleSystem::SetSettings(const ParticleSettings& settings) { _settings = Checked(settings); }

// Logs the call twice, on the component and in the world's recorder, which System creates on first
// use. The count is what was asked for, before Spawn applies the particle limit.
void ParticleSystem::Note(ParticleAction action, int count) {
    World& world = gameObject().world();
    ParticleRecord r{action, count, transform().position(), world.time().frameCount};
    AppendKeepingLatest(_records, r, MAX_RECORDS);
    world.System<ParticleRecorder>().Add(gameObject().name(), r);
}

void ParticleSystem::Reserve(int particles) {
    const auto room = static_cast<std::size_t>(std::max(0, particles));
    _particles.reserve(room);
    _hits.reserve(room);
    _strikes.reserve(room);
}

void ParticleSystem::Play() {
    // A one-shot that has finished emitting but still has points in flight passes this test and
    // starts a new cycle; the old points stay.
    if (_playing && _emitting) return;
    Note(ParticleAction::Play, _settings.burstCount);
    _playing = true;
    _emitting = true;
    _time = 0;
    _emitCarry = 0;
    Spawn(_settings.burstCount);
    // Raised last, so listeners see the cycle running and its burst already in the list.
    played.Raise();
}

void ParticleSystem::Stop(bool clear) {
    Note(ParticleAction::Stop, 0);
    _playing = false;
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Clear() {
    Note(ParticleAction::Clear, 0);
    _particles.clear();
}

// Leaves the playing and emitting flags alone: Simulate moves live points whether or not a cycle
// is running.
void ParticleSystem::Emit(int count) {
    if (count < 0) {
        Log::Warning("particle system \"" + gameObject().name() + "\": cannot emit " + std::to_string(count) +
                     " particles");
        return;
    }
    Note(ParticleAction::Emit, count);
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Can be negative when the limit was lowered below the number of live points; the count is
    // then clamped to zero and the live points are kept.
    const int room = _settings.maxParticles - static_cast<int>(_particles.size());
    if (count > room) {
        if (!_warnedFull)
            Log::Warning("particle system \"" + gameObject().name() + "\": more than " +
                         std::to_string(_settings.maxParticles) + " particles asked for; the rest are dropped");
        _warnedFull = true;
        count = std::max(0, room);
    }
    if (count <= 0) return;
    const ParticleSettings& s = _settings;
    const Vec3 origin = transform().position();
    const Vec3 axis = glm::normalize(transform().rotation() * s.direction);
    Vec3 u, v;
    Across(axis, u, v);
    const float cosSpread = std::cos(s.spreadAngle * kDeg2Rad);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Fixed values draw nothing, so that a plain effect leaves the random sequence alone.
        p.lifetime = s.startLifetimeMin == s.startLifetimeMax ? s.startLifetimeMin
                                                              : Random::Range(s.startLifetimeMin, s.startLifetimeMax);
        float speed = s.startSpeedMin == s.startSpeedMax ? s.startSpeedMin : Random::Range(s.startSpeedMin, s.startSpeedMax);
        Vec3 d = axis;
        if (s.spreadAngle > 0) {
            // Uniform over the cap of directions within the spread angle.
            float cosTilt = 1.0f - Random::value() * (1.0f - cosSpread);
            float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
            float around = Random::value() * kTwoPi;
            d = axis * cosTilt + (u * std::cos(around) + v * std::sin(around)) * sinTilt;
        }
        p.position = origin;
        if (s.shapeRadius > 0) {
            Vec2 c = Random::InsideUnitCircle() * s.shapeRadius;
            p.position += u * c.x + v * c.y;
        }
        p.velocity = d * speed;
        p.size = s.startSize;
        p.color = s.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Start() {
    if (_settings.playOnStart) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const ParticleSettings& s = _settings;
    if (_emitting) {
        // A one-shot emits only for the part of the step that lies inside its duration.
        const float active = s.looping ? dt : std::min(dt, s.duration - _time);
        // The fraction of a particle is carried between steps, otherwise low rates would never
        // emit: 10 a second at 1/60 s adds about 0.17 a step, so a point appears roughly every
        // sixth step.
        _emitCarry += s.rateOverTime * active;
        const int due = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(due);
        Spawn(due);
        _time += dt;
        // Frame times add up with rounding: a cycle of 60 frames of 1/60 s must end on the 60th.
        constexpr float kSlack = 1e-4f;
        if (_time + kSlack >= s.duration) {
            if (s.looping) {
                // A long step can span several cycles, each with its own burst: duration 1 and a
                // step of 2.5 from time 0 give two bursts and leave 0.5. It ends because Checked
                // keeps the duration at 0.01 or more.
                while (_time + kSlack >= s.duration) {
                    // The slack may end a cycle slightly early, which would leave a time just
                    // below zero.
                    _time = std::max(0.0f, _time - s.duration);
                    Spawn(s.burstCount);
                }
            } else {
                _time = s.duration;
                _emitting = false;
            }
        }
    }

    const Vec3 g = Physics::GRAVITY * s.gravityModifier;
    // The colliders as they stand at this step; none are looked at without a layer to hit.
    _obstacles.Gather(gameObject().world(), _particles.empty() ? LayerMask::Nothing() : s.collisionLayers);
    // Survivors are packed in place and keep their order; kept never passes i, so no unread point
    // is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle p = _particles[i];
        // A point flies only for the life it has left: at age 0.75 of 1 second, a step of 0.5
        // moves it for 0.25. A contact within that time is still reported although the point
        // expires in this step.
        const float t = std::min(dt, p.lifetime - p.age);
        p.age += dt;
        bool alive = p.age < p.lifetime;
        if (!p.landed && t > 0) {
            Vec3 next = p.position + p.velocity * t + 0.5f * g * t * t;
            // Only a downward crossing counts, so a point that starts the step below the plane
            // never lands on it.
            const bool crossesGround = s.collidesWithGround && p.position.y >= s.groundHeight && next.y < s.groundHeight;
            const float groundAt = crossesGround ? LandingTime(p.position.y - s.groundHeight, p.velocity.y, g.y, t) : t;
            ParticleObstacles::Contact contact;
            // The contact's fraction of the straight path is taken as the same fraction of t, to
            // compare it with the landing time; on a tie the collider wins.
            if (!_obstacles.empty() && _obstacles.FirstContact(p.position, next, contact) &&
                (!crossesGround || contact.fraction * t <= groundAt)) {
                const float at = contact.fraction * t;
                ParticleHit hit{contact.point, p.velocity + g * at, contact.collider, contact.normal};
                _strikes.push_back({hit, contact.collider});
                if (s.dieOnCollision) alive = false;
                p.position = hit.point;
                p.velocity = Vec3(0);
                p.landed = true;
            } else if (crossesGround) {
                const float at = groundAt;
                ParticleHit hit{p.position + p.velocity * at + 0.5f * g * at * at, p.velocity + g * at};
                // Puts the point exactly on the plane, free of the rounding in the landing time.
                hit.point.y = s.groundHeight;
                _hits.push_back(hit);
                if (s.dieOnGroundHit) alive = false;
                p.position = hit.point;
                p.velocity = Vec3(0);
                p.landed = true;
            } else {
                // The position above was computed from the velocity at the start of the step, so
                // the velocity is advanced only now.
                p.position = next;
                p.velocity += g * t;
            }
        }
        if (alive) _particles[kept++] = p;
    }
    _particles.resize(kept);
    if (_playing && !_emitting && _particles.empty()) _playing = false;

    // Turns null when the emitter is gone; after each raise it must be tested before any member is
    // touched.
    Ref<ParticleSystem> self = this;
    if (!_strikes.empty()) {
        RaiseStrikes(self);
        if (!self) return;  // a listener took the emitter away
    }
    if (_hits.empty()) return;
    // Iterates over a local list, so hits queued by a listener, or the loss of the emitter, cannot
    // disturb the loop.
    std::vector<ParticleHit> hits;
    hits.swap(_hits);
    for (const ParticleHit& h : hits) {
        groundHit.Raise(h);
        if (!self) return;  // a listener took the emitter away
    }
    hits.clear();
    _hits.swap(hits);  // keep the storage for the next landing
}

// Returns early if the emitter is lost, without giving the storage back; the caller tests its own
// reference again before going on to the ground hits.
void ParticleSystem::RaiseStrikes(Ref<ParticleSystem> self) {
    std::vector<Strike> strikes;
    strikes.swap(_strikes);
    for (Strike& strike : strikes) {
        // A collider taken away by an earlier listener is reported as gone.
        strike.hit.collider = strike.collider.Get();
        colliderHit.Raise(strike.hit);
        if (!self) return;
    }
    strikes.clear();
    _strikes.swap(strikes);  // keep the storage for the next step
}

}  // namespace platform
