#pragma once
#include <vector>

#include "platform/edges/sounds.hpp"

namespace platform {

// Makes the game's sounds from sine waves, sweeps and noise, once at start-up: no sound files.
// Every cue gives a short mono clip in [-1, 1] at the given rate; the same rate gives the same
// samples every time.
class SoundSynth {
public:
    static std::vector<float> Render(SoundCue cue, int sampleRate);
};

}  // namespace platform
