#pragma once
#include "platform/math/math.hpp"

namespace platform {

// A half-line from `origin` along `direction` (unit length when it comes from a camera).
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
