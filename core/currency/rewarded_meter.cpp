/*
 * Stateless rules that turn a needle angle into a multiplier and test a day against an interval.
 */
#include "core/currency/rewarded_meter.hpp"

#include <cmath>

#include "platform/math/math.hpp"

namespace core {

int RewardedMeter::MultiplierForAngle(float zDegrees) {
    float z = platform::WrapAngle360(zDegrees);
    // 350 becomes 10 and pays 5, like a tilt of 10.
    if (z > WRAP_ANGLE) z = 360.0f - z;
    if (z < BEST_ZONE) return 5;
    if (z < GOOD_ZONE) return 3;
    return 2;
}

bool RewardedMeter::IsMeterDay(int day, float interval) {
    if (!(interval > 0.0f) || !std::isfinite(interval)) return false;
    return std::fmod(static_cast<double>(day), static_cast<double>(interval)) == 0.0;
}

}  // namespace core
