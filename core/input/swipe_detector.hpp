#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/input/swipe_data.hpp"
#include "platform/event/event.hpp"
#include "platform/input/touch.hpp"
#include "platform/object/component.hpp"

namespace core {

// Classifies finger movements into four swipe directions. The persistent one lives on the
// InputController's object; a scene that wants other thresholds sets them on that one after
// the scene load has begun (InputController::Reset puts the defaults back).
class SwipeDetector final : public platform::Component {
public:
    static constexpr float MIN_DISTANCE_FOR_SWIPE = 20.0f;
    static constexpr bool DETECT_SWIPE_ONLY_AFTER_RELEASE = false;

    platform::Vec2 fingerDownPosition{0, 0};  // the latest finger position
    platform::Vec2 fingerUpPosition{0, 0};    // where the current swipe began
    bool detectSwipeOnlyAfterRelease = DETECT_SWIPE_ONLY_AFTER_RELEASE;
    float minDistanceForSwipe = MIN_DISTANCE_FOR_SWIPE;

    // Every detector raises this; the InputController forwards it.
    inline static platform::Event<const SwipeData&> OnSwipe;

    // The direction of a move from `from` to `to`, or none while it is not longer than the
    // threshold on either axis. Equal |dx| and |dy| count as horizontal.
    static std::optional<SwipeDirection> Classify(platform::Vec2 from, platform::Vec2 to, float minDistance);

    // Looks at this frame's touches once, whoever asks first: the InputController asks before
    // it raises its touch events, so a swipe on release arrives before that TouchEnded.
    void DetectThisFrame();
    // Feeds touches directly (every finger, in the order given).
    void ProcessTouches(const std::vector<platform::Touch>& touches);
    void RestoreDefaults();

protected:
    void Update() override { DetectThisFrame(); }

private:
    void Detect();
    std::uint64_t _lastFrame = 0;
};

}  // namespace core
