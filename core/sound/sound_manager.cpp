/*
 * Plays cues only when the stored setting allows it. The setting is read again at every Play, so
 * SetSoundOn takes effect with the next cue, and button clicks go through the same check.
 */
#include "core/sound/sound_manager.hpp"

#include "core/data/pref_keys.hpp"
#include "platform/edges/edges.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/ui/button.hpp"

namespace core {

using platform::SoundCue;

bool SoundManager::IsSoundOn() {
    // Only 1 counts as on; any other stored number is off.
    return platform::PlayerPrefs::GetInt(prefs::KEY_SOUND_ENABLED, prefs::DEFAULT_SOUND_ENABLED) == 1;
}

void SoundManager::SetSoundOn(bool on) { platform::PlayerPrefs::SetInt(prefs::KEY_SOUND_ENABLED, on ? 1 : 0); }

void SoundManager::Play(SoundCue cue) {
    if (IsSoundOn()) platform::Edges::sounds().Play(cue);
}

std::optional<SoundCue> SoundManager::CueFor(ImpactType type) {
    switch (type) {
        case ImpactType::Heavy: return SoundCue::Heavy;
        case ImpactType::Medium: return SoundCue::Medium;
        case ImpactType::Light: return SoundCue::Light;
        case ImpactType::Success: return SoundCue::Success;
        case ImpactType::Failure: return SoundCue::Failure;
        case ImpactType::Warning: return SoundCue::Warning;
        case ImpactType::Soft: return SoundCue::Soft;
        case ImpactType::Selection: return SoundCue::Selection;
        case ImpactType::None: return std::nullopt;
    }
    return std::nullopt;
}

void SoundManager::Awake() {
    // The click subscription lives in this component, so the object has to survive scene loads for
    // the clicks to go on.
    gameObject().world().DontDestroyOnLoad(gameObject());
    _clicks = platform::Button::AnyClicked().Add([] { Play(SoundCue::Click); });
}

}  // namespace core
