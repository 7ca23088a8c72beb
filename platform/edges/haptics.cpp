/*
 * Checks vibration requests before they reach an implementation and maps presets to and from their
 * names. Play and PlayConstant log and drop what makes no sense, so OnPreset and OnConstant
 * receive only values in range.
 */
#include "platform/edges/haptics.hpp"

#include <array>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"

namespace platform {
namespace {
// Indexed by the enum's value, so the order must match HapticPreset. A preset added there without
// a name here is refused by Play.
constexpr std::array<std::string_view, 10> PRESET_NAMES{"Light",   "Medium",    "Heavy", "Success", "Warning",
                                                 "Failure", "Selection", "Rigid", "Soft",    "None"};
}

std::string_view HapticPresetName(HapticPreset preset) {
    const auto i = static_cast<std::size_t>(preset);
    return i < PRESET_NAMES.size() ? PRESET_NAMES[i] : std::string_view("Unknown");
}

std::optional<HapticPreset> ParseHapticPreset(std::string_view name) {
    // The match is exact, including case: "light" finds nothing.
    for (std::size_t i = 0; i < PRESET_NAMES.size(); ++i)
        if (PRESET_NAMES[i] == name) return static_cast<HapticPreset>(i);
    return std::nullopt;
}

void Haptics::Play(HapticPreset preset) {
    // A negative value turns into a huge size_t, so this one test covers both ends.
    if (static_cast<std::size_t>(preset) >= PRESET_NAMES.size()) {
        Log::Warning("haptics: unknown preset " + std::to_string(static_cast<int>(preset)) + " ignored");
        return;
    }
    OnPreset(preset);
}

void Haptics::PlayConstant(float intensity, float seconds) {
    // NaN must be caught here, as it would pass both comparisons in the range check below.
    if (!std::isfinite(intensity) || !std::isfinite(seconds) || seconds <= 0) {
        Log::Warning("haptics: constant vibration of intensity " + std::to_string(intensity) + " for " +
                     std::to_string(seconds) + " s ignored");
        return;
    }
    if (intensity < 0 || intensity > 1) {
        Log::Warning("haptics: intensity " + std::to_string(intensity) + " clamped to [0, 1]");
        intensity = intensity < 0 ? 0.0f : 1.0f;
    }
    OnConstant(intensity, seconds);
}

}  // namespace platform
