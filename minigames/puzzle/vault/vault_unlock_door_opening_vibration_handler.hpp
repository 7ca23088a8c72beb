#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Animator;
}

namespace puzzle {

// The rhythm a player feels while the vault opens: a rattle of failure taps while the lock
// bars slide back, then a quicker run of medium taps while the heavy door swings. The door's
// opening animation calls the three hooks at its phases.
class VaultUnlockDoorOpeningVibrationHandler final : public platform::Component {
public:
    static constexpr double LOCK_BAR_PULSE_INTERVAL = 0.1;
    static constexpr double DOOR_PULSE_INTERVAL = 0.05;
    static constexpr const char* EVENT_START_VIBRATING = "StartVibrating";
    static constexpr const char* EVENT_LOCK_BAR_COMPLETED = "OnLockBarAnimationCompleted";
    static constexpr const char* EVENT_DOOR_OPENING_COMPLETED = "OnDoorOpeningAnimationCompleted";

    // Scene data: the door's animator, whose opening animation calls the hooks below.
    void SetAnimator(platform::Animator& animator);

    void StartVibrating();
    void OnLockBarAnimationCompleted();
    void OnDoorOpeningAnimationCompleted();
    bool vibrating() const { return IsRunning(_vibration); }

private:
    platform::Routine Pulses(bool lockBar);

    platform::RoutineId _vibration;
    platform::Subscription _start;
    platform::Subscription _lockBarEnd;
    platform::Subscription _doorEnd;
};

}  // namespace puzzle
