#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/ease.hpp"

namespace counter {

// Bills moving from one pose to another over a fixed time with the tweens' default easing.
// A counting machine launches one every frame or two; stepping them here instead of making a
// tween each keeps a feeding machine free of allocations. Like a tween, a flight moves from
// the frame after its launch, follows game time, and is dropped when its bill is gone.
class BillFlights {
public:
    static constexpr platform::Ease EASE = platform::DEFAULT_EASE;

    explicit BillFlights(std::size_t capacity = 0) { _flights.reserve(capacity); }

    // Puts the bill at `from` now; it lands at `to` after `duration` seconds.
    void Launch(platform::GameObject& bill, const platform::Vec3& from, const platform::Quat& fromRotation,
                const platform::Vec3& to, const platform::Quat& toRotation, float duration);
    // One frame of `deltaTime` game seconds; flights launched in frame `frame` wait for the next.
    void Step(float deltaTime, std::uint64_t frame);
    void Clear() { _flights.clear(); }

    std::size_t inFlight() const { return _flights.size(); }
    bool IsFlying(const platform::GameObject& bill) const;

private:
    struct Flight {
        platform::Ref<platform::GameObject> bill;
        platform::Vec3 from, to;
        platform::Quat fromRotation, toRotation;
        float duration = 0;
        float elapsed = 0;
        std::uint64_t launchFrame = 0;
    };
    std::vector<Flight> _flights;
};

}  // namespace counter
