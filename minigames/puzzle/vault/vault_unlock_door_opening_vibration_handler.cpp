/*
 * Plays repeating haptic taps in step with the door's animation events. One endless routine runs
 * at a time: the first event starts the lock bar rhythm, the second swaps it for the door rhythm,
 * and the last stops it.
 */
#include "minigames/puzzle/vault/vault_unlock_door_opening_vibration_handler.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "platform/animator/animator.hpp"

namespace puzzle {

void VaultUnlockDoorOpeningVibrationHandler::SetAnimator(platform::Animator& animator) {
    _start = animator.On(EVENT_START_VIBRATING, [this] { StartVibrating(); });
    _lockBarEnd = animator.On(EVENT_LOCK_BAR_COMPLETED, [this] { OnLockBarAnimationCompleted(); });
    _doorEnd = animator.On(EVENT_DOOR_OPENING_COMPLETED, [this] { OnDoorOpeningAnimationCompleted(); });
}

platform::Routine VaultUnlockDoorOpeningVibrationHandler::Pulses(bool lockBar) {
    const core::ImpactType impact = lockBar ? core::ImpactType::Failure : core::ImpactType::Medium;
    const double interval = lockBar ? LOCK_BAR_PULSE_INTERVAL : DOOR_PULSE_INTERVAL;
    for (;;) {
        // The tap comes before the wait, so a new phase is felt at once; intervals of 0.1 and 0.05
        // seconds give about 10 and 20 taps a second.
        core::HapticFeedbackManager::SetHapticImpact(impact);
        co_await platform::Wait::Seconds(interval);
    }
}

void VaultUnlockDoorOpeningVibrationHandler::StartVibrating() {
    // Pulses never ends by itself, so the old routine must stop first or two rhythms would
    // overlap.
    StopRoutine(_vibration);
    _vibration = StartRoutine(Pulses(true));
}

void VaultUnlockDoorOpeningVibrationHandler::OnLockBarAnimationCompleted() {
    StopRoutine(_vibration);
    _vibration = StartRoutine(Pulses(false));
}

void VaultUnlockDoorOpeningVibrationHandler::OnDoorOpeningAnimationCompleted() { StopAllRoutines(); }

}  // namespace puzzle
