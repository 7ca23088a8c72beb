/*
 * Turns the poses and durations of the header into keyframe curves for the camera, the door and
 * the officer. For the camera and the door, a trigger starts a movement, SetNext chains its
 * phases, and a looping rest state then holds the final pose. Events at the phase boundaries
 * report progress to the camera controller and the vibration handler.
 */
#include "minigames/puzzle/vault/vault_animator_controllers.hpp"

#include <vector>

#include "minigames/puzzle/vault/vault_door_lock_bars.hpp"
#include "minigames/puzzle/vault/vault_unlock_camera_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_door_opening_vibration_handler.hpp"
#include "platform/tween/ease.hpp"

namespace puzzle {

using platform::AnimatorController;
using platform::AnimatorCurveKey;
using platform::AnimatorState;

namespace {

// Keys that follow an in-out sine from `from` to `to` over `duration`.
std::vector<AnimatorCurveKey> Eased(float from, float to, double duration) {
    constexpr int STEPS = 12;
    std::vector<AnimatorCurveKey> keys;
    for (int i = 0; i <= STEPS; ++i) {
        // The cast avoids integer division, which would leave t at 0 until the last key. For the
        // door's swing from 0 to 105 over 1.4 s, key 6 of 12 has t = 0.5 and lies at 0.7 s with
        // 52.5 degrees.
        const float t = static_cast<float>(i) / STEPS;
        keys.push_back({duration * t, from + (to - from) * platform::Evaluate(platform::Ease::InOutSine, t)});
    }
    return keys;
}

// A lone key at time 0 keeps the property at one value for the whole state.
std::vector<AnimatorCurveKey> Held(float value) { return {{0, value}}; }

AnimatorState& CameraPose(AnimatorState& s, std::vector<AnimatorCurveKey> x, std::vector<AnimatorCurveKey> y,
                          std::vector<AnimatorCurveKey> z, std::vector<AnimatorCurveKey> pitch) {
    return s.AddCurve("localPosition.x", std::move(x))
        .AddCurve("localPosition.y", std::move(y))
        .AddCurve("localPosition.z", std::move(z))
        .AddCurve("localEulerAngles.x", std::move(pitch));
}

}  // namespace

std::shared_ptr<const AnimatorController> VaultAnimatorControllers::Camera() {
    // The local static runs the lambda once, on the first call; later calls share the result,
    // which the pointer to const keeps them from changing.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("VaultCamera");
        const platform::Vec3 o = CAMERA_OVERVIEW, n = CAMERA_CLOSE;
        const float op = CAMERA_OVERVIEW_PITCH, np = CAMERA_CLOSE_PITCH;
        CameraPose(c->AddState("Overview", 1.0, true), Held(o.x), Held(o.y), Held(o.z), Held(op));
        // The first keys are the pose Overview holds and the last keys the pose Close holds, so
        // the camera doesn't jump where the states meet.
        CameraPose(c->AddState("ZoomIn", ZOOM_IN_DURATION), Eased(o.x, n.x, ZOOM_IN_DURATION),
                   Eased(o.y, n.y, ZOOM_IN_DURATION), Eased(o.z, n.z, ZOOM_IN_DURATION),
                   Eased(op, np, ZOOM_IN_DURATION))
            .AddEvent(ZOOM_IN_DURATION, VaultUnlockCameraController::EVENT_ZOOM_IN_COMPLETED)
            .SetNext("Close");
        CameraPose(c->AddState("Close", 1.0, true), Held(n.x), Held(n.y), Held(n.z), Held(np));
        CameraPose(c->AddState("ZoomOut", ZOOM_OUT_DURATION), Eased(n.x, o.x, ZOOM_OUT_DURATION),
                   Eased(n.y, o.y, ZOOM_OUT_DURATION), Eased(n.z, o.z, ZOOM_OUT_DURATION),
                   Eased(np, op, ZOOM_OUT_DURATION))
            .AddEvent(ZOOM_OUT_DURATION, VaultUnlockCameraController::EVENT_ZOOM_OUT_COMPLETED)
            .SetNext("Overview");
        c->AddAnyStateTransition("ZoomIn").OnTrigger(VaultUnlockCameraController::TRIGGER_ZOOM_IN);
        c->AddAnyStateTransition("ZoomOut").OnTrigger(VaultUnlockCameraController::TRIGGER_ZOOM_OUT);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> VaultAnimatorControllers::Door() {
    static const auto controller = [] {
        using Handler = VaultUnlockDoorOpeningVibrationHandler;
        auto c = std::make_shared<AnimatorController>("VaultDoor");
        const char* bars = VaultDoorLockBars::PROPERTY;
        c->AddState("Closed", 1.0, true).AddCurve("localEulerAngles.y", Held(0)).AddCurve(bars, Held(0));
        // The yaw stays at 0 while the bars run from 0 to 1, so the door can't swing before they
        // are drawn back.
        c->AddState("UnlockBars", LOCK_BAR_DURATION)
            .AddCurve("localEulerAngles.y", Held(0))
            .AddCurve(bars, Eased(0, 1, LOCK_BAR_DURATION))
            .AddEvent(0, Handler::EVENT_START_VIBRATING)
            .AddEvent(LOCK_BAR_DURATION, Handler::EVENT_LOCK_BAR_COMPLETED)
            .SetNext("Swing");
        c->AddState("Swing", DOOR_SWING_DURATION)
            .AddCurve("localEulerAngles.y", Eased(0, DOOR_OPEN_YAW, DOOR_SWING_DURATION))
            .AddCurve(bars, Held(1))
            .AddEvent(DOOR_SWING_DURATION, Handler::EVENT_DOOR_OPENING_COMPLETED)
            .SetNext("Open");
        c->AddState("Open", 1.0, true).AddCurve("localEulerAngles.y", Held(DOOR_OPEN_YAW)).AddCurve(bars, Held(1));
        // Closed is the one state that answers the trigger and no state leads back to it, so the
        // door opens once.
        c->AddTransition("Closed", "UnlockBars").OnTrigger(VaultUnlockController::TRIGGER_OPEN_DOOR);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> VaultAnimatorControllers::Officer() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("VaultOfficer");
        // Two steps of 0.25 s each: the body rises 0.06 in both and leans 3 degrees to one side,
        // then to the other. Both curves end on their first value, so the loop has no seam.
        c->AddState("Walk", 0.5, true)
            .AddCurve("localPosition.y", {{0, 0}, {0.125, 0.06f}, {0.25, 0}, {0.375, 0.06f}, {0.5, 0}})
            .AddCurve("localEulerAngles.z", {{0, 0}, {0.125, 3}, {0.25, 0}, {0.375, -3}, {0.5, 0}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace puzzle
