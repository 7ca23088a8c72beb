/*
 * Restarts one reusable set of particle effects at a new place: they are stopped before the
 * component moves and played after it, and missing effects are skipped.
 */
#include "upgrades/effects/upgrade_particle_controller.hpp"

#include "platform/object/game_object.hpp"

namespace upgrades {

void UpgradeParticleController::PlayAtPosition(platform::Vec3 position) {
    for (auto& ref : _particles)
        if (platform::ParticleSystem* p = ref.Get()) p->Stop();
    transform().SetPosition(position + platform::Vec3(0, HEIGHT_OFFSET, 0));
    for (auto& ref : _particles)
        if (platform::ParticleSystem* p = ref.Get()) p->Play();
}

}  // namespace upgrades
