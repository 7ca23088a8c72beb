/*
 * Builds in code the state machine that walks the cashier between desk, drawer and machine and
 * stamps the check at the desk. Small helpers turn numbers into key lists, Stand and Walk lay
 * those on a state for a station or a trip, and Cashier links the states. Triggers start a stamp
 * or a walk, timed events report progress, and a finished action passes on to a standing state.
 */
#include "minigames/counter/bank/bank_animator_controllers.hpp"

#include <cmath>
#include <vector>

#include "minigames/counter/bank/bank_cashier_controller.hpp"

namespace counter {
namespace {

using platform::AnimatorController;
using platform::AnimatorCurveKey;
using platform::AnimatorState;
using platform::Vec3;
using Station = BankAnimatorControllers::Station;
using Keys = std::vector<AnimatorCurveKey>;

constexpr int WALK_SAMPLES = 8;
constexpr int WALK_STEPS = 4;
constexpr float STEP_HEIGHT = 0.35f;

// Eases in and out, so that a walk and the view that follows it start and stop gently.
float Smooth(float t) { return t * t * (3 - 2 * t); }

Keys Constant(float value) { return {{0, value}}; }

// Makes nine keys, both ends included. From 0 to 10 in 2 seconds, i = 2 gives t = 0.25, so that
// key sits at 0.5 s with 10 * 0.15625 = 1.5625.
Keys Eased(float from, float to, double duration) {
    Keys keys;
    for (int i = 0; i <= WALK_SAMPLES; ++i) {
        const float t = static_cast<float>(i) / WALK_SAMPLES;
        keys.push_back({duration * t, from + (to - from) * Smooth(t)});
    }
    return keys;
}

// Facing the way to go, then the way the station faces.
Keys Turning(float from, float heading, float to, double duration) {
    // The keys stay in time order only while duration is at least twice TURN_TIME.
    const double turn = BankAnimatorControllers::TURN_TIME;
    return {{0, from}, {turn, heading}, {duration - turn, heading}, {duration, to}};
}

// One hop per step, back to 0 in between: a 4 second walk peaks at 0.5, 1.5, 2.5 and 3.5 s.
// Heights are absolute, so a station's feet.y plays no part in a walk.
Keys Steps(double duration) {
    Keys keys;
    for (int i = 0; i < WALK_STEPS; ++i) {
        const double t = duration * i / WALK_STEPS;
        keys.push_back({t, 0});
        keys.push_back({t + duration / (2 * WALK_STEPS), STEP_HEIGHT});
    }
    keys.push_back({duration, 0});
    return keys;
}

// The body's yaw, in the root's frame (which faces -z), that looks from one point to another
// on the floor, near `around` (no jump of 360).
float Heading(const Vec3& from, const Vec3& to, float around) {
    // With x passed first, +z is 0 degrees and +x is 90; taking off 180 makes -z the zero. Going
    // towards +x gives -90, and if around is 180 the gap of 270 turns it into 270.
    float yaw = static_cast<float>(std::atan2(to.x - from.x, to.z - from.z) * 180.0 / 3.14159265358979) - 180.0f;
    while (yaw - around > 180) yaw -= 360;
    while (around - yaw > 180) yaw += 360;
    return yaw;
}

AnimatorState& Stamp(AnimatorState& s, Keys x, Keys y, Keys z) {
    return s.AddCurve(BankAnimatorControllers::STAMP_X, std::move(x))
        .AddCurve(BankAnimatorControllers::STAMP_Y, std::move(y))
        .AddCurve(BankAnimatorControllers::STAMP_Z, std::move(z));
}

AnimatorState& StampAtRest(AnimatorState& s) {
    const Vec3 r = BankAnimatorControllers::STAMP_REST;
    return Stamp(s, Constant(r.x), Constant(r.y), Constant(r.z));
}

// Every state drives every property, so that none keeps a value from the state before.
AnimatorState& Stand(AnimatorState& s, const Station& at) {
    s.AddCurve("localPosition.x", Constant(at.feet.x))
        .AddCurve("localPosition.y", Constant(at.feet.y))
        .AddCurve("localPosition.z", Constant(at.feet.z))
        .AddCurve(BankAnimatorControllers::BODY_YAW, Constant(at.facing))
        .AddCurve(BankAnimatorControllers::VIEW_X, Constant(at.view.x))
        .AddCurve(BankAnimatorControllers::VIEW_Y, Constant(at.view.y))
        .AddCurve(BankAnimatorControllers::VIEW_Z, Constant(at.view.z))
        .AddCurve(BankAnimatorControllers::VIEW_PITCH, Constant(at.viewPitch))
        .AddCurve(BankAnimatorControllers::VIEW_YAW, Constant(at.viewYaw));
    // The stamp's curves are not set here, so the caller adds them with Stamp or StampAtRest; Walk
    // adds its own.
    return s;
}

AnimatorState& Walk(AnimatorState& s, const Station& from, const Station& to) {
    const double d = s.duration;
    const float heading = Heading(from.feet, to.feet, from.facing);
    s.AddCurve("localPosition.x", Eased(from.feet.x, to.feet.x, d))
        .AddCurve("localPosition.y", Steps(d))
        .AddCurve("localPosition.z", Eased(from.feet.z, to.feet.z, d))
        .AddCurve(BankAnimatorControllers::BODY_YAW, Turning(from.facing, heading, to.facing, d))
        .AddCurve(BankAnimatorControllers::VIEW_X, Eased(from.view.x, to.view.x, d))
        .AddCurve(BankAnimatorControllers::VIEW_Y, Eased(from.view.y, to.view.y, d))
        .AddCurve(BankAnimatorControllers::VIEW_Z, Eased(from.view.z, to.view.z, d))
        .AddCurve(BankAnimatorControllers::VIEW_PITCH, Eased(from.viewPitch, to.viewPitch, d))
        .AddCurve(BankAnimatorControllers::VIEW_YAW, Eased(from.viewYaw, to.viewYaw, d));
    return StampAtRest(s);
}

}  // namespace

std::shared_ptr<const AnimatorController> BankAnimatorControllers::Cashier() {
    // Built on the first call only; later calls share the same controller, which they can read but
    // not change.
    static const auto controller = [] {
        using C = BankCashierController;
        auto c = std::make_shared<AnimatorController>("BankCashier");
        StampAtRest(Stand(c->AddState("AtDesk", 1.0, true), DESK));

        const Vec3 rest = STAMP_REST, hit = STAMP_ON_CHECK;
        // The stamp rests on the check for 0.1 s, so t + 0.1 must come before end to keep the keys
        // in order. The event uses t as well, so it is due just as the stamp lands.
        const double t = STAMP_IMPACT_TIME, end = APPLY_STAMP_DURATION;
        Stamp(Stand(c->AddState("ApplyStamp", end), DESK), {{0, rest.x}, {t, hit.x}, {t + 0.1, hit.x}, {end, rest.x}},
              {{0, rest.y}, {t, hit.y}, {t + 0.1, hit.y}, {end, rest.y}},
              {{0, rest.z}, {t, hit.z}, {t + 0.1, hit.z}, {end, rest.z}})
            .AddEvent(t, C::EVENT_STAMP_APPLIED)
            .SetNext("AtDesk");

        // The event sits at the very end of the walk, so it reports arrival, not departure.
        Walk(c->AddState("WalkToDrawer", WALK_DURATION), DESK, DRAWER)
            .AddEvent(WALK_DURATION, C::EVENT_CASHIER_READY_FOR_TASK)
            .SetNext("AtDrawer");
        StampAtRest(Stand(c->AddState("AtDrawer", 1.0, true), DRAWER));
        Walk(c->AddState("DrawerToDesk", WALK_DURATION), DRAWER, DESK)
            .AddEvent(WALK_DURATION, C::EVENT_RETURNED_TO_DESK)
            .SetNext("AtDesk");

        Walk(c->AddState("WalkToMachine", WALK_DURATION), DESK, MACHINE)
            .AddEvent(WALK_DURATION, C::EVENT_CASHIER_READY_FOR_TASK)
            .SetNext("AtMachine");
        StampAtRest(Stand(c->AddState("AtMachine", 1.0, true), MACHINE));
        Walk(c->AddState("MachineToDesk", WALK_DURATION), MACHINE, DESK)
            .AddEvent(WALK_DURATION, C::EVENT_RETURNED_TO_DESK)
            .SetNext("AtDesk");

        // Each trigger is taken only where the cashier can answer it; one fired early waits.
        c->AddTransition("AtDesk", "ApplyStamp").OnTrigger(C::TRIGGER_APPLY_STAMP);
        c->AddTransition("AtDesk", "WalkToDrawer").OnTrigger(C::TRIGGER_MOVE_TO_DRAWER);
        c->AddTransition("AtDesk", "WalkToMachine").OnTrigger(C::TRIGGER_MOVE_TO_MACHINE);
        // One trigger serves both ways back: the state the cashier is in picks the walk. Drawer
        // and machine have no direct link, so a trip between them passes through AtDesk.
        c->AddTransition("AtDrawer", "DrawerToDesk").OnTrigger(C::TRIGGER_BACK_TO_DESK);
        c->AddTransition("AtMachine", "MachineToDesk").OnTrigger(C::TRIGGER_BACK_TO_DESK);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace counter
