#pragma once
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on one frame. Positions are screen pixels of the reference screen
// (1080 × 1920 portrait), origin bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
};

// Where touches come from: the script driver, the SDL window, a test.
class TouchSource {
public:
    virtual ~TouchSource() = default;
    // Fills `out` with this frame's touches (cleared by the caller).
    virtual void Poll(std::vector<Touch>& out) = 0;
};

// The reference screen every position is expressed in.
struct Screen {
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static int width() { return kReferenceWidth; }
    static int height() { return kReferenceHeight; }
};

}  // namespace platform
