#pragma once
#include "platform/math/math.hpp"

// The colours the counting machine's light and the customer icons show.
inline constexpr platform::Color GREEN{0, 1, 0, 1};
inline constexpr platform::Color RED{1, 0, 0, 1};
inline constexpr platform::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
