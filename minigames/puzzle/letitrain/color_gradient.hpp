#pragma once
#include <vector>

#include "platform/math/math.hpp"

namespace puzzle {

// Colours along 0..1, blended linearly between keys and held beyond the first and last.
class ColorGradient {
public:
    struct Key {
        float time = 0;
        platform::Color color;
    };

    ColorGradient() = default;
    // Keys in any order; they are sorted by time.
    explicit ColorGradient(std::vector<Key> keys);

    platform::Color Evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace puzzle
