#pragma once
#include "platform/edges/sounds.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace core {

// Scene data for an effect that is heard: the cue plays whenever the particle system on the
// same object starts playing (a confetti burst).
class ParticleSound final : public platform::Component {
public:
    explicit ParticleSound(platform::SoundCue cue) : _cue(cue) {}

protected:
    void Awake() override;

private:
    platform::SoundCue _cue;
    platform::Subscription _played;
};

}  // namespace core
