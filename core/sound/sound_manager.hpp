#pragma once
#include <optional>

#include "core/haptics/impact_type.hpp"
#include "platform/edges/sounds.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace core {

// The game's sounds and the player's sound setting, which is kept apart from the haptic one.
// Its operations are static; its object survives scene loads and gives every button press
// its click.
class SoundManager final : public platform::Component {
public:
    // The stored setting "sound_enabled": 1 on, 0 off, absent on.
    static bool IsSoundOn();
    static void SetSoundOn(bool on);
    // Plays the cue when sound is on; otherwise nothing.
    static void Play(platform::SoundCue cue);
    // What an impact sounds like; none for `None` and for a value outside the enumeration.
    static std::optional<platform::SoundCue> CueFor(ImpactType type);

protected:
    void Awake() override;

private:
    platform::Subscription _clicks;
};

}  // namespace core
