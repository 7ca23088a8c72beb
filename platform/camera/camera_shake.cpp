/*
 * Turns shake requests into one position and one rotation offset per frame. ShakeOnce records a
 * request and queues it with its own seed; the Late phase ages the queued shakes, sums their faded
 * noise and drops those that have ended. The offsets hold until the next Late phase, and the main
 * camera reads them for its view.
 */
#include "platform/camera/camera_shake.hpp"

#include <cmath>
#include <string>

#include "platform/log/log.hpp"

namespace platform {
namespace {

bool Usable(float v) { return std::isfinite(v) && v >= 0.0f; }

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

CameraShaker& CameraShaker::Instance() { return World::Get().System<CameraShaker>(); }

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    if (!Usable(magnitude) || !Usable(roughness) || !Usable(fadeInTime) || !Usable(fadeOutTime)) {
        Log::Warning("camera shake ignored: magnitude " + std::to_string(magnitude) + ", roughness " +
                     std::to_string(roughness) + ", fade-in " + std::to_string(fadeInTime) + ", fade-out " +
                     std::to_string(fadeOutTime) + " must be finite and not negative");
        return;
    }
    CameraShake shake{magnitude, roughness, fadeInTime, fadeOutTime,
                      World::Exists() ? World::Get().time().frameCount : 0};
    _record.push_back(shake);
    // A shake without length or strength is recorded but never played.
    if (fadeInTime + fadeOutTime > 0.0f && magnitude > 0.0f) _active.push_back({shake, _nextSeed, 0, 0});
    // Advances for unplayed shakes too, so a seed depends only on how many requests were accepted
    // before it.
    ++_nextSeed;
}

float CameraShaker::Noise(std::uint32_t seed, int axis, float t) {
    // Value noise: random heights at whole ticks, eased between, in -1..1.
    float cell = std::floor(t);
    float f = t - cell;
    auto height = [&](float at) {
        // Seed and axis both enter the hash, giving each shake and axis its own repeatable
        // heights. The cast through a signed integer keeps negative ticks well defined.
        std::uint32_t h = Hash(seed * 0x9e3779b9U ^ Hash(static_cast<std::uint32_t>(axis) * 0x85ebca6bU ^
                                                         static_cast<std::uint32_t>(static_cast<std::int32_t>(at))));
        return static_cast<float>(h >> 8) / 8388608.0f - 1.0f;  // 24 bits to [-1, 1)
    };
    // The easing is flat at both ticks, so the motion has no kinks: f = 0.25 gives about 0.156.
    float s = f * f * (3.0f - 2.0f * f);
    return height(cell) + (height(cell + 1.0f) - height(cell)) * s;
}

void CameraShaker::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Late) return;
    const float dt = static_cast<float>(world.time().deltaTime);
    Vec3 position(0), rotation(0);
    for (ActiveShake& s : _active) {
        s.elapsed += dt;
        // Roughness is the number of noise ticks per second; at 0 the noise stands still and only
        // the fade changes.
        s.tick += dt * s.params.roughness;
        const CameraShake& p = s.params;
        float fade;
        // With fade-in 0.5 and fade-out 1, elapsed 0.25 gives 0.5, and so does elapsed 1.0.
        if (s.elapsed < p.fadeInTime) fade = s.elapsed / p.fadeInTime;
        else if (p.fadeOutTime > 0.0f) fade = 1.0f - (s.elapsed - p.fadeInTime) / p.fadeOutTime;
        else fade = 0.0f;
        if (fade <= 0.0f) continue;
        Vec3 n(Noise(s.seed, 0, s.tick), Noise(s.seed, 1, s.tick), Noise(s.seed, 2, s.tick));
        position += n * p.magnitude * fade * POSITION_INFLUENCE;
        rotation += n * p.magnitude * fade * ROTATION_INFLUENCE;
    }
    std::erase_if(_active, [](const ActiveShake& s) {
        return s.elapsed >= s.params.fadeInTime + s.params.fadeOutTime;
    });
    // Assigned rather than added, so the offsets return to zero once no shake is left.
    _positionOffset = position;
    _rotationOffset = rotation;
}

}  // namespace platform
