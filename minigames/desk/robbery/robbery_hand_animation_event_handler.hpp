#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace platform {
class Animator;
}

namespace desk {

// Sits on the cashier's hand: the press animation calls it when the finger lands on the
// button and at its end, and it tells the scene through the hub.
class RobberyHandAnimationEventHandler final : public platform::Component {
public:
    static constexpr const char* EVENT_HAND_LANDED = "HandLandedOnButton";
    static constexpr const char* EVENT_PRESS_COMPLETED = "PressButtonAnimationCompleted";

    // Scene data: the hand's animator, whose press animation calls the two operations.
    void SetAnimator(platform::Animator& animator);

    void HandLandedOnButton();
    void PressButtonAnimationCompleted();

private:
    platform::Subscription _landed;
    platform::Subscription _completed;
};

}  // namespace desk
