#pragma once
#include <optional>

#include "core/haptics/impact_type.hpp"
#include "platform/edges/haptics.hpp"
#include "platform/object/component.hpp"

namespace core {

// Maps the game's impact kinds onto the haptics library's presets and honours the player's
// haptic setting. Its operations are static; its object only survives scene loads.
class HapticFeedbackManager final : public platform::Component {
public:
    // The stored setting: 1 on, 0 off. Absent means on, for every reader (the settings tab
    // reads the same default), so what the tab shows is what plays.
    static bool IsHapticFeedbackOn();
    // Plays the preset for the kind when haptics are on; otherwise nothing. Its sound plays
    // when sound is on.
    static void SetHapticImpact(ImpactType type);
    // The preset a kind plays; none for a value outside the enumeration.
    static std::optional<platform::HapticPreset> PresetFor(ImpactType type);

protected:
    void Awake() override;
};

}  // namespace core
