/*
 * Moves bills between two poses without a tween for each. Launch places the bill and records a
 * flight, Step advances the recorded flights and drops those that have landed or lost their bill,
 * and IsFlying searches what is left. A flight therefore ends only inside Step or Clear.
 */
#include "minigames/counter/kit/bill_flights.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"

namespace counter {

void BillFlights::Launch(platform::GameObject& bill, const platform::Vec3& from, const platform::Quat& fromRotation,
                         const platform::Vec3& to, const platform::Quat& toRotation, float duration) {
    bill.transform().SetPosition(from);
    bill.transform().SetRotation(fromRotation);
    _flights.push_back({&bill, from, to, fromRotation, toRotation, duration, 0, platform::Time::frameCount()});
}

void BillFlights::Step(float deltaTime, std::uint64_t frame) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Flight& f = _flights[i];
        platform::GameObject* bill = f.bill.Get();
        // A bill given back or destroyed mid-flight stops being moved.
        if (!bill || !bill->activeSelf()) continue;
        bool landed = false;
        // A flight launched this frame is kept with elapsed still 0.
        if (f.launchFrame < frame) {
            f.elapsed += deltaTime;
            // Testing this first keeps a zero duration from reaching the division below.
            landed = f.elapsed >= f.duration;
            const float t = landed ? 1.0f : platform::Evaluate(EASE, f.elapsed / f.duration);
            bill->transform().SetPosition(f.from + (f.to - f.from) * t);
            bill->transform().SetRotation(glm::slerp(f.fromRotation, f.toRotation, t));
        }
        // Compacts in place: kept never exceeds i, so no unvisited flight is overwritten.
        if (!landed) _flights[kept++] = f;
    }
    _flights.resize(kept);
}

bool BillFlights::IsFlying(const platform::GameObject& bill) const {
    for (const Flight& f : _flights)
        if (f.bill.Get() == &bill) return true;
    return false;
}

}  // namespace counter
