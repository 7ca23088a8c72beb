/*
 * Runs the vault task from the first zoom to its completion, mostly by reacting to the hub. Waking
 * picks the lock and subscribes to both camera events; the start button sends the camera in. The
 * end of the zoom-in opens input and initialises the lock, and the end of the zoom-out closes
 * input and starts the Ending routine, which opens the door, sends the officer and completes the
 * task.
 */
#include "minigames/puzzle/vault/vault_unlock_controller.hpp"

#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/puzzle/vault/lock_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_camera_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace puzzle {

void VaultUnlockController::OnAwake() {
    const float difficulty = core::DifficultyController::Instance().Difficulty();
    // The choice is made once and kept in _lock: a difficulty of 0.5 gives five rings, 0.49 gives
    // four.
    _lock = UsesFiveRings(difficulty) ? _scene.lock5 : _scene.lock4;
    if (LockController* lock = _lock.Get()) lock->gameObject().SetActive(true);
    else platform::Log::Error("the vault scene has no lock for difficulty " + std::to_string(difficulty));

    VaultUnlockEventManager* hub = VaultUnlockEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the vault scene has no vault event manager");
        return;
    }
    hubSubscriptions() += hub->CameraZoomInCompleted.Add([this] { OnCameraZoomInCompleted(); });
    hubSubscriptions() += hub->CameraZoomOutCompleted.Add([this] { OnCameraZoomOutCompleted(); });
}

LockController* VaultUnlockController::activeLock() const { return _lock.Get(); }

void VaultUnlockController::OnStartButtonPressed() {
    // One zoom: a second start would only replay it.
    if (_started) return;
    _started = true;
    if (VaultUnlockCameraController* camera = _scene.camController.Get()) {
        // Listening starts before the zoom, so the camera is already waiting for the unlock when
        // the player gets the lock.
        camera->ListenDoorUnlocked();
        camera->ZoomInToLock();
    } else {
        platform::Log::Error("the vault scene has no camera controller: the lock cannot be reached");
    }
    ShowHint(HINT);
}

void VaultUnlockController::OnCameraZoomInCompleted() {
    // Input is enabled only here, once the camera has arrived.
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    if (LockController* lock = _lock.Get()) lock->Init();
}

void VaultUnlockController::OnCameraZoomOutCompleted() {
    if (_ending) return;
    // The flag keeps a repeated zoom-out event from starting a second Ending, which would complete
    // the task twice.
    _ending = true;
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    StartRoutine(Ending());
}

void VaultUnlockController::OpenVaultDoor() {
    if (platform::Animator* door = _scene.doorAnimator.Get()) door->SetTrigger(TRIGGER_OPEN_DOOR);
    else platform::Log::Error("the vault scene has no door animator: the door stays shut");
}

void VaultUnlockController::SendOfficerInsideVault() {
    platform::GameObject* spawn = _scene.officerSpawnPointReference.Get();
    if (!spawn) {
        platform::Log::Error("the vault scene has no officer spawn point");
        return;
    }
    platform::GameObject* officer =
        platform::Resources::Instantiate(_scene.officerTemplate, nullptr, spawn->transform().position());
    // Without an officer only the walk is left out; Ending still goes on to complete the task.
    if (!officer) return;
    platform::Transform& t = officer->transform();
    // The walk covers 5 units along the officer's own forward direction in 4 seconds, so the spawn
    // point must lie in front of the vault by about that much.
    platform::Move(t, t.position() + t.forward() * OFFICER_WALK_DISTANCE, OFFICER_WALK_DURATION);
}

platform::Routine VaultUnlockController::Ending() {
    OpenVaultDoor();
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    co_await platform::Wait::Seconds(OFFICER_DELAY);
    for (int i = 0; i < NUMBER_OF_OFFICERS; ++i) {
        SendOfficerInsideVault();
        co_await platform::Wait::Seconds(OFFICER_INTERVAL);
    }
    // With one officer the task completes 1.5 + 0.8 + 2.5 = 4.8 seconds after the door is
    // triggered. These waits are not tied to the length of the door animation or the walk.
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace puzzle
