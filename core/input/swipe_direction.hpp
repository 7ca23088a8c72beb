/*
 * Names the four directions a swipe can be classified as.
 */
#pragma once

namespace core {

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace core
