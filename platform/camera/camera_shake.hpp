#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/world.hpp"

namespace platform {

// One ShakeOnce call as it was asked for.
struct CameraShake {
    float magnitude = 0;
    float roughness = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    std::uint64_t frame = 0;  // frame count when it was asked for
};

// Shakes the main camera: each ShakeOnce fades in, then straight out again, moving the view
// by smooth noise scaled by its magnitude (roughness is how fast the noise changes). The
// noise is seeded by the shake's number, so a replayed session shakes the same way. Every
// call is kept in `shakes()` for the driver and tests.
class CameraShaker final : public WorldSystem {
public:
    // View offset per unit of magnitude: position in camera-local units, rotation in degrees.
    static constexpr Vec3 POSITION_INFLUENCE{0.15f, 0.15f, 0.15f};
    static constexpr Vec3 ROTATION_INFLUENCE{1.0f, 1.0f, 1.0f};

    // The shaker of the current world.
    static CameraShaker& Instance();

    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    const std::vector<CameraShake>& shakes() const { return _record; }
    void ClearRecord() { _record.clear(); }

    // The offset to apply this frame, in the camera's own frame (rotation as Euler degrees).
    const Vec3& positionOffset() const { return _positionOffset; }
    const Vec3& rotationOffset() const { return _rotationOffset; }
    bool isShaking() const { return !_active.empty(); }

    int Order() const override { return 100; }  // after the late updates that move cameras
    void OnPhase(FramePhase phase, World& world) override;

private:
    struct ActiveShake {
        CameraShake params;
        std::uint32_t seed = 0;
        float elapsed = 0;
        float tick = 0;
    };
    static float Noise(std::uint32_t seed, int axis, float t);

    std::vector<CameraShake> _record;
    std::vector<ActiveShake> _active;
    std::uint32_t _nextSeed = 1;
    Vec3 _positionOffset{0, 0, 0};
    Vec3 _rotationOffset{0, 0, 0};
};

}  // namespace platform
