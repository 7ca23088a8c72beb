#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/json_format.hpp"
#include "platform/edges/sounds.hpp"
#include "platform/object/world.hpp"

namespace app {

// What the device made a player feel and hear, frame by frame: at the end of every frame it
// stamps the impacts and sounds the recording edges took in with that frame's number, for
// the driver's `haptics` command. Behind a front end's own edges (a window) it hears nothing.
class FeedbackLog final : public platform::WorldSystem {
public:
    // A long run unread keeps at most this many of each; the oldest go first.
    static constexpr std::size_t MAX_ENTRIES = 10'000;

    struct Entry {
        std::string kind;  // "Light", "Constant"... / "Click", "Stamp"...
        std::uint64_t frame = 0;
        float intensity = 0;  // a constant vibration's
        float seconds = 0;
    };

    int Order() const override { return 1'000'000; }  // after everything else of the frame
    void OnPhase(platform::FramePhase phase, platform::World& world) override;

    // {"haptics":[{"kind":"Light","frame":12}, ...], "sounds":[{"kind":"Click","frame":12}, ...]},
    // oldest first, and forgets them.
    Json Take();

private:
    void Push(std::vector<Entry>& list, Entry entry);

    std::vector<Entry> _haptics;
    std::vector<Entry> _sounds;
    std::size_t _hapticsSeen = 0;
    std::array<int, platform::SOUND_CUE_COUNT> _soundsSeen{};
};

}  // namespace app
