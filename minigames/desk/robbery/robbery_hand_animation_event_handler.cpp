/*
 * Passes two moments of the hand's press animation on to the hub: SetAnimator ties the animator's
 * named events to the two methods here, whose events tell the cashier when to press the button and
 * when to forget it.
 */
#include "minigames/desk/robbery/robbery_hand_animation_event_handler.hpp"

#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/animator/animator.hpp"

namespace desk {

void RobberyHandAnimationEventHandler::SetAnimator(platform::Animator& animator) {
    _landed = animator.On(EVENT_HAND_LANDED, [this] { HandLandedOnButton(); });
    _completed = animator.On(EVENT_PRESS_COMPLETED, [this] { PressButtonAnimationCompleted(); });
}

void RobberyHandAnimationEventHandler::HandLandedOnButton() {
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->HandLandedOnButton.Raise();
}

void RobberyHandAnimationEventHandler::PressButtonAnimationCompleted() {
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->HandAnimationCompleted.Raise();
}

}  // namespace desk
