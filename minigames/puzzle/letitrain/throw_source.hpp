#pragma once
#include <cstdint>

namespace puzzle {

// Where a thrown note came from.
enum class ThrowSource : std::int32_t {
    MoneyBulk = 0,  // a tapped note
    MoneyGun = 1,
};

}  // namespace puzzle
