#pragma once
#include <array>

#include "platform/edges/sounds.hpp"

namespace platform {

// Counts every cue asked for, for the driver and tests to read; it keeps no list, so a long
// run costs nothing.
class RecordingSounds final : public Sounds {
public:
    int count(SoundCue cue) const { return _counts[static_cast<std::size_t>(cue)]; }
    int total() const { return _total; }
    void Clear() {
        _counts.fill(0);
        _total = 0;
    }

protected:
    void OnPlay(SoundCue cue) override {
        ++_counts[static_cast<std::size_t>(cue)];
        ++_total;
    }

private:
    std::array<int, SOUND_CUE_COUNT> _counts{};
    int _total = 0;
};

}  // namespace platform
