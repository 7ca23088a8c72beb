#pragma once
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/particles/particle_system.hpp"

namespace upgrades {

// The burst played where a bought item pops in.
class UpgradeParticleController final : public platform::Component {
public:
    // How far above the item's position the burst goes off.
    static constexpr float HEIGHT_OFFSET = 0.25f;

    explicit UpgradeParticleController(std::vector<platform::Ref<platform::ParticleSystem>> particles)
        : _particles(std::move(particles)) {}

    // Stops every effect, moves the burst to `position` (raised a little) and plays them all.
    void PlayAtPosition(platform::Vec3 position);

    const std::vector<platform::Ref<platform::ParticleSystem>>& particles() const { return _particles; }

private:
    std::vector<platform::Ref<platform::ParticleSystem>> _particles;
};

}  // namespace upgrades
