/*
 * Builds the animator graph of the counter customers in code: five states that pose the skin
 * through curves, each reachable from any state by its own trigger. The three accessors run the
 * same Build and differ only in the controller's name. Approved and Rejected raise an animation
 * event at their last moment and then go on to Idle, while the other three loop until a trigger
 * moves them.
 */
#include "minigames/counter/kit/customer_animator_controllers.hpp"

#include <vector>

#include "minigames/counter/kit/customer_animation_state.hpp"
#include "minigames/counter/kit/customer_animaton_event_handler.hpp"

namespace counter {

using platform::AnimatorController;

std::shared_ptr<const AnimatorController> CustomerAnimatorControllers::Build(const char* name) {
    auto c = std::make_shared<AnimatorController>(name);
    const double e = EMOTION_DURATION;
    // Every state drives the same three properties, so none keeps a pose from the one before.
    auto pose = [](platform::AnimatorState& s, std::vector<platform::AnimatorCurveKey> bob,
                   std::vector<platform::AnimatorCurveKey> turn,
                   std::vector<platform::AnimatorCurveKey> sway) -> platform::AnimatorState& {
        return s.AddCurve("localPosition.y", std::move(bob))
            .AddCurve("localEulerAngles.y", std::move(turn))
            .AddCurve("localEulerAngles.z", std::move(sway));
    };
    const std::vector<platform::AnimatorCurveKey> still{{0, 0}};
    pose(c->AddState("Idle", 2.0, true), still, still, still);
    pose(c->AddState("Walk", 0.5, true), {{0, 0}, {0.25, 0.6f}, {0.5, 0}}, still, still);
    // The sway is 0 at both ends of the 3 s loop, so it restarts without a jump.
    pose(c->AddState("Bored", 3.0, true), still, still, {{0, 0}, {0.75, 4}, {2.25, -4}, {3.0, 0}});
    // The last bob key is at 1.2 s, 0.3 s before the state ends at 1.5 s. The keys are plain
    // numbers, so a shorter EMOTION_DURATION would put some of them past the end.
    pose(c->AddState("Approved", e), {{0, 0}, {0.3, 2.0f}, {0.6, 0}, {0.9, 1.2f}, {1.2, 0}}, still, still)
        .AddEvent(e, CustomerAnimatonEventHandler::EVENT_EMOTION_FINISHED)
        .SetNext("Idle");
    pose(c->AddState("Rejected", e), still, {{0, 0}, {0.25, 25}, {0.5, -25}, {0.75, 25}, {1.0, -25}, {1.25, 0}}, still)
        .AddEvent(e, CustomerAnimatonEventHandler::EVENT_EMOTION_FINISHED)
        .SetNext("Idle");
    // Self transitions too, so that a trigger never lingers to fire later in another state.
    for (auto state : {CustomerAnimationState::Idle, CustomerAnimationState::Walk, CustomerAnimationState::Bored,
                       CustomerAnimationState::Rejected, CustomerAnimationState::Approved}) {
        // One string names both the target state and its trigger, so CustomerAnimationTrigger must
        // return exactly the names given to AddState above.
        const std::string trigger(CustomerAnimationTrigger(state));
        c->AddAnyStateTransition(trigger).OnTrigger(trigger).AllowSelf();
    }
    c->ValidateOnce();
    return c;
}

std::shared_ptr<const AnimatorController> CustomerAnimatorControllers::Customer() {
    // Built on the first call only; later callers share the same controller, which is why it is
    // handed out as const.
    static const auto controller = Build("Customer");
    return controller;
}

std::shared_ptr<const AnimatorController> CustomerAnimatorControllers::WithdrawCustomer() {
    static const auto controller = Build("WithdrawCustomer");
    return controller;
}

std::shared_ptr<const AnimatorController> CustomerAnimatorControllers::DepositCustomer() {
    static const auto controller = Build("DepositCustomer");
    return controller;
}

}  // namespace counter
