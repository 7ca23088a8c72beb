/*
 * Sorts the keys once on construction, so that each lookup can walk them in order and blend the
 * two around the given time.
 */
#include "minigames/puzzle/letitrain/color_gradient.hpp"

#include <algorithm>
#include <cmath>

namespace puzzle {

ColorGradient::ColorGradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

platform::Color ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return platform::Color::White();
    if (!std::isfinite(time) || time <= _keys.front().time) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key& b = _keys[i];
        if (time > b.time) continue;
        const Key& a = _keys[i - 1];
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, a time of 0.3 blends a quarter of the way.
        return span > 0 ? platform::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
    }
    return _keys.back().color;
}

}  // namespace puzzle
