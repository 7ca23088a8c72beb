/*
 * Builds the robbery scene's animation state machines in code: states made of keyed curves, plus
 * the transitions that move between them. Each function builds its controller on the first call
 * and hands the same shared, read-only object to later callers. State and trigger names come
 * largely from the constants of the classes that fire them, so renaming a constant changes both
 * sides together. Figures go through Pose, while the gaze, the hand and the alarm light set their
 * own curves.
 */
#include "minigames/desk/robbery/robbery_animator_controllers.hpp"

#include <string>
#include <vector>

#include "minigames/desk/robbery/robber_controller.hpp"
#include "minigames/desk/robbery/robbery_cashier_controller.hpp"
#include "minigames/desk/robbery/robbery_customer.hpp"
#include "minigames/desk/robbery/robbery_hand_animation_event_handler.hpp"
#include "minigames/desk/robbery/robbery_police_controller.hpp"

namespace desk {

using platform::AnimatorController;
using platform::AnimatorCurveKey;
using platform::AnimatorState;
using Keys = std::vector<AnimatorCurveKey>;

namespace {

// Every state of a figure drives the same four properties, so none keeps a pose from the one before.
AnimatorState& Pose(AnimatorState& s, Keys bob, Keys bow, Keys turn, Keys sway) {
    return s.AddCurve("localPosition.y", std::move(bob))
        .AddCurve("localEulerAngles.x", std::move(bow))
        .AddCurve("localEulerAngles.y", std::move(turn))
        .AddCurve("localEulerAngles.z", std::move(sway));
}

// One key at time zero holds the value for the whole state. Even the default zero matters, because
// it writes the property and so clears what the previous state left there.
Keys Still(float v = 0) { return {{0, v}}; }

// Flips the values and leaves the times alone, so {0.2, 1.5} becomes {0.2, -1.5}.
Keys Mirrored(const Keys& keys) {
    Keys out = keys;
    for (auto& k : out) k.value = -k.value;
    return out;
}

}  // namespace

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Robber() {
    // A static local is initialized once, even with several threads calling, so all users share
    // this one instance.
    static const auto controller = [] {
        using R = RobberController;
        auto c = std::make_shared<AnimatorController>("Robber");
        // The lean goes from 2 to 5 degrees and back. First and last keys match, so the loop has
        // no visible jump; the other looping poses here follow the same rule, apart from the
        // twirl's turn.
        Pose(c->AddState(R::TRIGGER_IDLE_LEFT, 2.4, true), Still(), Still(), Still(), {{0, 2}, {1.2, 5}, {2.4, 2}});
        Pose(c->AddState(R::TRIGGER_IDLE_RIGHT, 2.4, true), Still(), Still(), Still(), {{0, -2}, {1.2, -5}, {2.4, -2}});
        // Two hops per 0.6-second loop, peaking at 0.15 and 0.45, while the body swings to the
        // opposite side at each peak.
        Pose(c->AddState(R::TRIGGER_ANGRY, 0.6, true), {{0, 0}, {0.15, 1.4f}, {0.3, 0}, {0.45, 1.4f}, {0.6, 0}}, Still(-6),
             Still(), {{0, -7}, {0.15, 7}, {0.3, -7}, {0.45, 7}, {0.6, -7}});
        Pose(c->AddState(R::TRIGGER_SAD, 2.0, true), Still(-0.6f), {{0, 18}, {1.0, 22}, {2.0, 18}}, Still(), Still());
        Pose(c->AddState(R::TRIGGER_WALK, 0.6, true), {{0, 0}, {0.15, 0.5f}, {0.3, 0}, {0.45, 0.5f}, {0.6, 0}}, Still(12),
             Still(), {{0, -3}, {0.3, 3}, {0.6, -3}});
        // The state name doubles as the trigger name. These transitions lack AllowSelf, so firing
        // the trigger of the state already playing does not restart it.
        for (const char* t : {R::TRIGGER_IDLE_LEFT, R::TRIGGER_IDLE_RIGHT, R::TRIGGER_SAD, R::TRIGGER_WALK})
            c->AddAnyStateTransition(t).OnTrigger(t);
        // A second rage starts over.
        c->AddAnyStateTransition(R::TRIGGER_ANGRY).OnTrigger(R::TRIGGER_ANGRY).AllowSelf();
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Gaze() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("RobberGaze");
        const double t = GAZE_SWEEP_PERIOD;
        const float a = GAZE_SWEEP_DEGREES;
        // Swings to +a at a quarter of the period, to -a at three quarters and back to zero. The
        // middle leg covers 2a in half the period, so its average speed equals that of the outer
        // legs.
        c->AddState("Sweep", t, true).AddCurve("localEulerAngles.y", {{0, 0}, {t * 0.25, a}, {t * 0.75, -a}, {t, 0}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Hand() {
    static const auto controller = [] {
        using H = RobberyHandAnimationEventHandler;
        auto c = std::make_shared<AnimatorController>("CashierHand");
        const platform::Vec3 r = HAND_REST, b = HAND_ON_BUTTON;
        // The keys below need these times in rising order: landing, then leaving, then the end.
        const double land = HAND_LANDS_AT, leave = HAND_LEAVES_AT, end = HAND_PRESS_DURATION;
        c->AddState("Rest", 1.0, true).AddCurve("localPosition.y", Still(r.y)).AddCurve("localPosition.z", Still(r.z));
        // At 60% of the way to landing the hand is 1.2 above its pressed height, and it covers
        // that last stretch in the remaining 40%. It stays on the button until it leaves, then
        // returns to the rest position, so the switch to Rest causes no jump. The landing event
        // fires on contact and the completion event at the very end.
        c->AddState(RobberyCashierController::TRIGGER_PRESS_BUTTON, end)
            .AddCurve("localPosition.y", {{0, r.y}, {land * 0.6, b.y + 1.2f}, {land, b.y}, {leave, b.y}, {end, r.y}})
            .AddCurve("localPosition.z", {{0, r.z}, {land, b.z}, {leave, b.z}, {end, r.z}})
            .AddEvent(land, H::EVENT_HAND_LANDED)
            .AddEvent(end, H::EVENT_PRESS_COMPLETED)
            .SetNext("Rest");
        // AllowSelf lets a new press trigger restart the motion while an earlier press is still
        // playing.
        c->AddAnyStateTransition(RobberyCashierController::TRIGGER_PRESS_BUTTON)
            .OnTrigger(RobberyCashierController::TRIGGER_PRESS_BUTTON)
            .AllowSelf();
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Police() {
    static const auto controller = [] {
        using P = RobberyPoliceController;
        auto c = std::make_shared<AnimatorController>("PoliceOfficer");
        // No transition leads back to this state, so an officer who has begun to aim or walk
        // cannot return to running.
        Pose(c->AddState("Run", 0.4, true), {{0, 0}, {0.1, 0.9f}, {0.2, 0}, {0.3, 0.9f}, {0.4, 0}}, Still(10), Still(),
             {{0, -4}, {0.2, 4}, {0.4, -4}});
        Pose(c->AddState(P::TRIGGER_AIM, 1.0, true), Still(), Still(-4), Still(), Still());
        Pose(c->AddState(P::TRIGGER_WALK, 0.6, true), {{0, 0}, {0.15, 0.4f}, {0.3, 0}, {0.45, 0.4f}, {0.6, 0}}, Still(),
             Still(), {{0, -2}, {0.3, 2}, {0.6, -2}});
        c->AddAnyStateTransition(P::TRIGGER_AIM).OnTrigger(P::TRIGGER_AIM);
        c->AddAnyStateTransition(P::TRIGGER_WALK).OnTrigger(P::TRIGGER_WALK);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Customer() {
    static const auto controller = [] {
        using C = RobberyCustomer;
        auto c = std::make_shared<AnimatorController>("RobberyCustomer");
        c->AddParameter(C::PARAMETER_MIRROR, platform::AnimatorParameterType::Bool);
        // Starts and ends at zero, so the mirrored copy trembles in the opposite direction yet
        // loops just as smoothly.
        const Keys tremble{{0, 0}, {0.2, 1.5f}, {0.4, -1.5f}, {0.6, 0}};
        Pose(c->AddState("Idle", 0.6, true), Still(), Still(6), Still(), tremble);
        Pose(c->AddState("IdleMirror", 0.6, true), Still(), Still(6), Still(), Mirrored(tremble));
        // The two transitions follow the flag both ways, so changing it while idle swaps the pose
        // without a trigger.
        c->AddTransition("Idle", "IdleMirror").WhenBool(C::PARAMETER_MIRROR, true);
        c->AddTransition("IdleMirror", "Idle").WhenBool(C::PARAMETER_MIRROR, false);
        struct Cheer {
            Keys bob, turn, sway;
        };
        // The twirl turns from 0 through 180 to 359 degrees, and the loop then restarts one degree
        // further on, at 0. Its mirrored form runs to -359, turning the other way.
        const Cheer cheers[] = {
            // Jumping for joy.
            {{{0, 0}, {0.25, 2.5f}, {0.5, 0}}, Still(), Still()},
            // Hopping from side to side.
            {{{0, 0}, {0.2, 1.2f}, {0.4, 0}, {0.6, 1.2f}, {0.8, 0}}, Still(), {{0, -10}, {0.4, 10}, {0.8, -10}}},
            // A happy twirl.
            {{{0, 0}, {0.5, 1.0f}, {1.0, 0}}, {{0, 0}, {0.5, 180}, {1.0, 359}}, Still()},
        };
        // Three cheers are listed, so CHEER_KINDS must not exceed three or the index leaves the
        // array. Trigger numbers start at 1: index 0 gets the suffix "1".
        for (int i = 0; i < C::CHEER_KINDS; ++i) {
            const std::string trigger = std::string(C::TRIGGER_CHEER) + std::to_string(i + 1);
            const Cheer& k = cheers[i];
            // The last bob key sets the loop length, giving 0.5, 0.8 and 1.0 seconds. Turn and
            // sway keys must therefore not run past the bob.
            const double length = k.bob.back().time;
            Pose(c->AddState(trigger, length, true), k.bob, Still(-8), k.turn, k.sway);
            Pose(c->AddState(trigger + "Mirror", length, true), k.bob, Still(-8), Mirrored(k.turn), Mirrored(k.sway));
            // Both variants listen to the same trigger and the flag picks one, so the caller fires
            // a single name whichever way the customer is mirrored.
            c->AddAnyStateTransition(trigger).OnTrigger(trigger).WhenBool(C::PARAMETER_MIRROR, false);
            c->AddAnyStateTransition(trigger + "Mirror").OnTrigger(trigger).WhenBool(C::PARAMETER_MIRROR, true);
        }
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RobberyAnimatorControllers::Alarm() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("AlarmLight");
        // The light swells to 1.35 and shrinks back during each half turn. The angle then drops
        // from 180 to 0, which goes unseen only if the model looks the same after a half turn.
        c->AddState("Flash", 0.5, true)
            .AddCurve("localScale", {{0, 1.0f}, {0.25, 1.35f}, {0.5, 1.0f}})
            .AddCurve("localEulerAngles.y", {{0, 0}, {0.5, 180}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace desk
