/*
 * Ties a sound cue to the particle system on its own object; without one it logs a warning and
 * stays silent.
 */
#include "core/sound/particle_sound.hpp"

#include "core/sound/sound_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"

namespace core {

void ParticleSound::Awake() {
    auto* effect = gameObject().GetComponent<platform::ParticleSystem>();
    if (!effect) {
        platform::Log::Warning("\"" + gameObject().name() + "\" has a particle sound but no particle system");
        return;
    }
    // The cue is copied into the handler, so playing it does not reach back into this component.
    _played = effect->played.Add([cue = _cue] { SoundManager::Play(cue); });
}

}  // namespace core
