#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The game's short sounds: one per haptic preset (an impact is heard as well as felt), and
// the few moments that have a sound of their own.
enum class SoundCue {
    Light,
    Medium,
    Heavy,
    Success,
    Warning,
    Failure,
    Selection,
    Rigid,
    Soft,
    Click,        // a button pressed
    MoneyLanded,  // a money icon arriving in the currency counter
    Confetti,     // a celebration burst
    Stamp,        // a stamp coming down on paper
};
inline constexpr int SOUND_CUE_COUNT = 13;

// "Light", "Click"... as written above; the names are what records and scripts show.
std::string_view SoundCueName(SoundCue cue);
std::optional<SoundCue> ParseSoundCue(std::string_view name);

// Sound output. Playing never waits: a cue that cannot be played now is dropped.
class Sounds {
public:
    virtual ~Sounds() = default;
    void Play(SoundCue cue);

protected:
    virtual void OnPlay(SoundCue cue) = 0;
};

}  // namespace platform
