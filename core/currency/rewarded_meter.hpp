#pragma once

namespace core {

// The rewarded meter's rules: on which days it is offered and what the needle's angle pays.
struct RewardedMeter {
    // Deviation beyond which the needle reads as tilted the other way round.
    static constexpr float WRAP_ANGLE = 40.0f;
    static constexpr float BEST_ZONE = 14.0f;  // below: 5
    static constexpr float GOOD_ZONE = 27.0f;  // below: 3, else 2

    // Multiplier for the needle's local z rotation in degrees (any value, wrapped to [0, 360)).
    static int MultiplierForAngle(float zDegrees);
    // The meter shows on days that are a whole multiple of the interval. An interval of zero,
    // below zero or not a number never offers it.
    static bool IsMeterDay(int day, float interval);
};

}  // namespace core
