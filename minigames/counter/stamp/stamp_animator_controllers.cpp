/*
 * Builds the keyframe data for the stamp press and the tutorial hand. Each controller is made on
 * the first call and then shared as const, so animators using it must keep their own playback
 * state elsewhere. Triggers named by the cashier and UI controllers start the states, and an event
 * inside ApplyStamp reports the impact back.
 */
#include "minigames/counter/stamp/stamp_animator_controllers.hpp"

#include "minigames/counter/stamp/stamp_cashier_controller.hpp"
#include "minigames/counter/stamp/stamp_ui_controller.hpp"

namespace counter {

using platform::AnimatorController;

std::shared_ptr<const AnimatorController> StampAnimatorControllers::Cashier() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("StampCashier");
        const platform::Vec3 rest = STAMP_REST, hit = STAMP_ON_CHECK;
        // One key per axis holds the stamp at its resting place.
        c->AddState("Idle", 1.0, true)
            .AddCurve("localPosition.x", {{0, rest.x}})
            .AddCurve("localPosition.y", {{0, rest.y}})
            .AddCurve("localPosition.z", {{0, rest.z}});
        // The stamp travels until 0.25 s, stays on the check until 0.35 s and is back at 0.6 s.
        // The last keys equal the resting place, so the change to Idle shows no jump. The event
        // shares `t` with the contact keys, which keeps effect and picture together if the impact
        // time changes.
        const double t = STAMP_IMPACT_TIME, end = APPLY_STAMP_DURATION;
        c->AddState("ApplyStamp", end)
            .AddCurve("localPosition.x", {{0, rest.x}, {t, hit.x}, {t + 0.1, hit.x}, {end, rest.x}})
            .AddCurve("localPosition.y", {{0, rest.y}, {t, hit.y}, {t + 0.1, hit.y}, {end, rest.y}})
            .AddCurve("localPosition.z", {{0, rest.z}, {t, hit.z}, {t + 0.1, hit.z}, {end, rest.z}})
            .AddEvent(t, StampCashierController::EVENT_STAMP_APPLIED)
            .SetNext("Idle");
        c->AddAnyStateTransition("ApplyStamp").OnTrigger(StampCashierController::TRIGGER_APPLY_STAMP).AllowSelf();
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> StampAnimatorControllers::Tutorial() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("StampTutorial");
        const float r = TUTORIAL_SWIPE_REACH;
        c->AddState("Idle", 1.0, true).AddCurve("localPosition.x", {{0, 0}});
        // The hand crosses from -180 to 180 in 0.8 s and waits there until 1.2 s, then the loop
        // starts again from the left. Reject mirrors the signs.
        c->AddState("Approve", 1.2, true).AddCurve("localPosition.x", {{0, -r}, {0.8, r}, {1.2, r}});
        c->AddState("Reject", 1.2, true).AddCurve("localPosition.x", {{0, r}, {0.8, -r}, {1.2, -r}});
        c->AddAnyStateTransition("Approve").OnTrigger(StampUIController::TRIGGER_TUTORIAL_APPROVE).AllowSelf();
        c->AddAnyStateTransition("Reject").OnTrigger(StampUIController::TRIGGER_TUTORIAL_REJECT).AllowSelf();
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace counter
