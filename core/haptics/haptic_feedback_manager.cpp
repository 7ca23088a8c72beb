/*
 * Sends one impact to two outputs: a sound cue through the sound manager and a preset to the
 * platform's haptics. The two are looked up separately, and the haptic setting gates only the
 * second.
 */
#include "core/haptics/haptic_feedback_manager.hpp"

#include <string>

#include "core/data/pref_keys.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace core {

bool HapticFeedbackManager::IsHapticFeedbackOn() {
    // Only a stored 1 counts as on; any other number reads as off.
    return platform::PlayerPrefs::GetInt(prefs::KEY_HAPTIC_ENABLED, prefs::DEFAULT_HAPTIC_ENABLED) == 1;
}

std::optional<platform::HapticPreset> HapticFeedbackManager::PresetFor(ImpactType type) {
    using platform::HapticPreset;
    switch (type) {
        case ImpactType::Heavy: return HapticPreset::Heavy;
        case ImpactType::Medium: return HapticPreset::Medium;
        case ImpactType::Light: return HapticPreset::Light;
        case ImpactType::Success: return HapticPreset::Success;
        case ImpactType::Failure: return HapticPreset::Failure;
        case ImpactType::Warning: return HapticPreset::Warning;
        case ImpactType::Soft: return HapticPreset::Soft;
        case ImpactType::Selection: return HapticPreset::Selection;
        case ImpactType::None: return HapticPreset::None;
    }
    // Reached only by a value cast from outside the enumeration, such as 9. ImpactType::None does
    // not come here: it has a preset of its own, which is passed on to Play like the others.
    return std::nullopt;
}

void HapticFeedbackManager::SetHapticImpact(ImpactType type) {
    // Every impact is heard as well, by the sound setting: a player may want one without the other.
    if (const auto cue = SoundManager::CueFor(type)) SoundManager::Play(*cue);
    // Tested before the lookup, so an unknown kind is logged only while haptics are on.
    if (!IsHapticFeedbackOn()) return;
    const auto preset = PresetFor(type);
    if (!preset) {
        platform::Log::Warning("SetHapticImpact: unknown impact type " + std::to_string(static_cast<int>(type)));
        return;
    }
    platform::Edges::haptics().Play(*preset);
}

void HapticFeedbackManager::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }

}  // namespace core
