/*
 * Maps sound cues to and from their names and stops unknown cues before they reach an
 * implementation, which may therefore use the cue as an array index.
 */
#include "platform/edges/sounds.hpp"

#include <array>
#include <string>

#include "platform/log/log.hpp"

namespace platform {
namespace {
// Must follow the order of SoundCue. Leaving a name out still compiles but leaves an empty one at
// the end.
constexpr std::array<std::string_view, SOUND_CUE_COUNT> CUE_NAMES{
    "Light", "Medium", "Heavy", "Success", "Warning",     "Failure",  "Selection",
    "Rigid", "Soft",   "Click", "MoneyLanded", "Confetti", "Stamp"};
}

std::string_view SoundCueName(SoundCue cue) {
    const auto i = static_cast<std::size_t>(cue);
    return i < CUE_NAMES.size() ? CUE_NAMES[i] : std::string_view("Unknown");
}

std::optional<SoundCue> ParseSoundCue(std::string_view name) {
    for (std::size_t i = 0; i < CUE_NAMES.size(); ++i)
        if (CUE_NAMES[i] == name) return static_cast<SoundCue>(i);
    return std::nullopt;
}

void Sounds::Play(SoundCue cue) {
    // Negative values become huge here and are refused too.
    if (static_cast<std::size_t>(cue) >= CUE_NAMES.size()) {
        Log::Warning("sounds: unknown cue " + std::to_string(static_cast<int>(cue)) + " ignored");
        return;
    }
    OnPlay(cue);
}

}  // namespace platform
