#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Animation data of the Robbery scene: the robber, his sweeping gaze, the cashier's hand,
// the police officer, the customers and the alarm light.
class RobberyAnimatorControllers {
public:
    // The gaze sweeps this far either way of straight ahead, once round in this many seconds.
    static constexpr float GAZE_SWEEP_DEGREES = 14;
    static constexpr double GAZE_SWEEP_PERIOD = 7;

    // The hand's press, in the frame of the hand's pivot: from its rest over the desk to the
    // button's cap and back, the finger landing on the way.
    static constexpr platform::Vec3 HAND_REST{0, 2.5f, 2.5f};
    static constexpr platform::Vec3 HAND_ON_BUTTON{0, 1.0f, 7.9f};
    static constexpr double HAND_LANDS_AT = 0.18;
    static constexpr double HAND_LEAVES_AT = 0.24;
    static constexpr double HAND_PRESS_DURATION = 0.45;

    // "IdleLeft" (where he starts), "IdleRight", "Angry", "Sad" and "Walk".
    static std::shared_ptr<const platform::AnimatorController> Robber();
    // A sweep from side to side, for ever.
    static std::shared_ptr<const platform::AnimatorController> Gaze();
    // "PressButton", calling HandLandedOnButton and PressButtonAnimationCompleted.
    static std::shared_ptr<const platform::AnimatorController> Hand();
    // Running from the start; "Aim" and "Walk".
    static std::shared_ptr<const platform::AnimatorController> Police();
    // A nervous idle and the three cheers "Cheer1" to "Cheer3", each mirrored by "Mirror".
    static std::shared_ptr<const platform::AnimatorController> Customer();
    // A flashing, turning beacon.
    static std::shared_ptr<const platform::AnimatorController> Alarm();
};

}  // namespace desk
