#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"
#include "platform/math/math.hpp"

namespace counter {

// Animation data of the Stamp scene.
class StampAnimatorControllers {
public:
    // The stamp's way from where it rests to the check, in the cashier's frame.
    static constexpr platform::Vec3 STAMP_REST{3.4f, -3.4f, -2.5f};
    static constexpr platform::Vec3 STAMP_ON_CHECK{1.4f, -1.65f, -0.35f};
    static constexpr double APPLY_STAMP_DURATION = 0.6;
    static constexpr double STAMP_IMPACT_TIME = 0.25;
    // How far the tutorial's hand travels each way.
    static constexpr float TUTORIAL_SWIPE_REACH = 180.0f;

    // "ApplyStamp" presses the stamp onto the check; OnStampApplied fires at the impact.
    static std::shared_ptr<const platform::AnimatorController> Cashier();
    // "Approve" swipes a hand to the right again and again, "Reject" to the left.
    static std::shared_ptr<const platform::AnimatorController> Tutorial();
};

}  // namespace counter
