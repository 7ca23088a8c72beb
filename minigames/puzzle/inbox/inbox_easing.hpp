#pragma once
#include <cmath>

namespace puzzle::inbox_easing {

// The curves the inbox rows move by, for k in [0, 1].
inline float QuadraticOut(float k) { return k * (2 - k); }
inline float ExponentialOut(float k) { return k >= 1 ? 1.0f : 1 - std::exp2(-10 * k); }
inline float ElasticOut(float k) {
    if (k <= 0) return 0;
    if (k >= 1) return 1;
    constexpr float TWO_PI = 6.2831853f;
    return std::exp2(-10 * k) * std::sin((k - 0.1f) * TWO_PI / 0.4f) + 1;
}

}  // namespace puzzle::inbox_easing
