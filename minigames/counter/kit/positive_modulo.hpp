#pragma once

namespace counter {

// Remainder in [0, count) for any value, so a negative index still lands inside a list.
// A count of 0 or less has no valid index and gives 0.
constexpr int PositiveModulo(int value, int count) {
    if (count <= 0) return 0;
    int r = value % count;
    return r < 0 ? r + count : r;
}

}  // namespace counter
