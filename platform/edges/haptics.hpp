#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The haptics library's preset patterns; the game maps its own impact kinds onto these.
enum class HapticPreset { Light, Medium, Heavy, Success, Warning, Failure, Selection, Rigid, Soft, None };

// "Light", "Medium"... as written above; the names are what records and scripts show.
std::string_view HapticPresetName(HapticPreset preset);
std::optional<HapticPreset> ParseHapticPreset(std::string_view name);

// Vibration output. The checks live here, so every implementation refuses the same input.
class Haptics {
public:
    virtual ~Haptics() = default;

    void Play(HapticPreset preset);
    // A steady vibration: intensity in [0, 1] (clamped), for `seconds` > 0.
    void PlayConstant(float intensity, float seconds);

protected:
    virtual void OnPreset(HapticPreset preset) = 0;
    virtual void OnConstant(float intensity, float seconds) = 0;
};

}  // namespace platform
