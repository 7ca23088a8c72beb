#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/ease.hpp"

namespace puzzle {

// Thrown notes flying straight ahead along their own forward direction with a sine ease-out,
// each given back to its pool once it has arrived. The gun throws one every three frames;
// stepping them here instead of making a tween each keeps a firing gun free of allocations.
// Like a tween, a flight moves from the frame after its launch, follows game time, and is
// dropped when its note is gone.
class NoteFlights {
public:
    static constexpr platform::Ease EASE = platform::Ease::OutSine;

    explicit NoteFlights(std::size_t capacity = 0) { _flights.reserve(capacity); }

    // From where the note is now, `distance` along its forward, in `duration` seconds.
    void Launch(platform::GameObject& note, float distance, float duration);
    // One frame of `deltaTime` game seconds; flights launched in frame `frame` wait for the next.
    void Step(float deltaTime, std::uint64_t frame);

    std::size_t inFlight() const { return _flights.size(); }

private:
    struct Flight {
        platform::Ref<platform::GameObject> note;
        platform::Vec3 from, to;
        float duration = 0;
        float elapsed = 0;
        std::uint64_t launchFrame = 0;
    };
    std::vector<Flight> _flights;
};

}  // namespace puzzle
