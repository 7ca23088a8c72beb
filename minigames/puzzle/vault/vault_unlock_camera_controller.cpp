/*
 * Turns the puzzle's steps into camera animation triggers and reports back when those animations
 * end. ListenDoorUnlocked comes first, then ZoomInToLock; the end event of the zoom raises
 * CameraZoomInCompleted on the hub. When DoorUnlocked arrives, the camera zooms out, and the end
 * of that zoom raises CameraZoomOutCompleted.
 */
#include "minigames/puzzle/vault/vault_unlock_camera_controller.hpp"

#include "minigames/puzzle/vault/vault_unlock_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"

namespace puzzle {

void VaultUnlockCameraController::SetAnimator(platform::Animator& animator) {
    _animator = &animator;
    _zoomInEnd = animator.On(EVENT_ZOOM_IN_COMPLETED, [this] { OnZoomInAnimationCompleted(); });
    _zoomOutEnd = animator.On(EVENT_ZOOM_OUT_COMPLETED, [this] { OnZoomOutAnimationCompleted(); });
}

// The trigger stays set in the animator until a transition uses it, so a request made before the
// camera can change state waits there instead of being lost.
void VaultUnlockCameraController::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
    else platform::Log::Error(std::string("vault camera has no animator for \"") + trigger + "\"");
}

void VaultUnlockCameraController::ZoomInToLock() { SetTrigger(TRIGGER_ZOOM_IN); }

void VaultUnlockCameraController::ListenDoorUnlocked() {
    if (VaultUnlockEventManager* hub = VaultUnlockEventManager::Instance())
        _doorUnlocked = hub->DoorUnlocked.Add([this] { OnDoorUnlocked(); });
    else platform::Log::Error("vault camera found no vault event manager: it will not zoom out");
}

void VaultUnlockCameraController::OnDoorUnlocked() { SetTrigger(TRIGGER_ZOOM_OUT); }

void VaultUnlockCameraController::OnZoomInAnimationCompleted() {
    if (VaultUnlockEventManager* hub = VaultUnlockEventManager::Instance()) hub->CameraZoomInCompleted.Raise();
}

void VaultUnlockCameraController::OnZoomOutAnimationCompleted() {
    if (VaultUnlockEventManager* hub = VaultUnlockEventManager::Instance()) hub->CameraZoomOutCompleted.Raise();
}

}  // namespace puzzle
