#pragma once
#include "core/input/swipe_direction.hpp"
#include "platform/math/math.hpp"

namespace core {

// One detected swipe. As the detector fills it, StartPosition is the latest finger position
// and EndPosition the point where the swipe began; listeners rely on that order.
struct SwipeData {
    platform::Vec2 StartPosition{0, 0};
    platform::Vec2 EndPosition{0, 0};
    SwipeDirection Direction = SwipeDirection::Up;
};

}  // namespace core
