/*
 * Turns raw touches into swipe events. A Began touch sets both positions, later touches move only
 * the latest one, and Detect compares the two and raises OnSwipe when they are far enough apart.
 * The frame check in DetectThisFrame lets the InputController's call and the component's own
 * Update share one pass.
 */
#include "core/input/swipe_detector.hpp"

#include <cmath>

#include "platform/input/input.hpp"
#include "platform/time/time.hpp"

namespace core {

std::optional<SwipeDirection> SwipeDetector::Classify(platform::Vec2 from, platform::Vec2 to, float minDistance) {
    const float dy = to.y - from.y;
    const float dx = to.x - from.x;
    if (!(std::fabs(dy) > minDistance || std::fabs(dx) > minDistance)) return std::nullopt;
    // With a threshold of 20, a move from (0, 0) to (30, -40) passes, 40 beats 30, and the
    // negative dy makes it Down.
    if (std::fabs(dy) > std::fabs(dx)) return dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

void SwipeDetector::DetectThisFrame() {
    const std::uint64_t frame = platform::Time::frameCount();
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    const auto& touches = platform::Input::touches();
    if (touches.empty()) return;
    ProcessTouches(touches);
}

void SwipeDetector::ProcessTouches(const std::vector<platform::Touch>& touches) {
    for (const platform::Touch& touch : touches) {
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                fingerUpPosition = fingerDownPosition = touch.position;
                break;
            case platform::TouchPhase::Moved:
                if (!detectSwipeOnlyAfterRelease) {
                    fingerDownPosition = touch.position;
                    Detect();
                }
                break;
            case platform::TouchPhase::Ended:
                fingerDownPosition = touch.position;
                Detect();
                break;
            default:
                break;
        }
    }
}

void SwipeDetector::Detect() {
    auto direction = Classify(fingerUpPosition, fingerDownPosition, minDistanceForSwipe);
    if (!direction) return;
    const SwipeData data{fingerDownPosition, fingerUpPosition, *direction};
    if (OnSwipe.ListenerCount() > 0) OnSwipe.Raise(data);
    // The next swipe is measured from here, so one long drag can raise several. Moving right 8 at
    // a time with a threshold of 20, the swipe comes at 24 and measuring starts again there;
    // shorter moves leave the start alone and add up.
    fingerUpPosition = fingerDownPosition;
}

void SwipeDetector::RestoreDefaults() {
    detectSwipeOnlyAfterRelease = DETECT_SWIPE_ONLY_AFTER_RELEASE;
    minDistanceForSwipe = MIN_DISTANCE_FOR_SWIPE;
}

}  // namespace core
