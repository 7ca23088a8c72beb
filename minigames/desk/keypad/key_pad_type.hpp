#pragma once
#include <cstdint>

namespace desk {

// A key of the ATM and login keypads. The digit keys carry their digit as their value.
enum class KeyPadType : std::int32_t {
    Number0 = 0,
    Number1 = 1,
    Number2 = 2,
    Number3 = 3,
    Number4 = 4,
    Number5 = 5,
    Number6 = 6,
    Number7 = 7,
    Number8 = 8,
    Number9 = 9,
    Clear = 10,
    Enter = 11,
};

constexpr bool IsDigitKey(KeyPadType key) {
    return static_cast<std::int32_t>(key) >= 0 && static_cast<std::int32_t>(key) <= 9;
}
constexpr int DigitOf(KeyPadType key) { return static_cast<int>(key); }

}  // namespace desk
