#pragma once
#include <string>

#include "core/flow/task_scene_controller.hpp"
#include "platform/math/math.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace puzzle {

class LockController;
class VaultUnlockCameraController;

// The Vault unlock task: the camera zooms onto the lock, the player dials the code written on
// it and presses the door button; the camera pulls back, the door swings open with confetti
// and an officer walks in. No failure, no timer.
class VaultUnlockController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Unlock the Vault";
    static constexpr const char* TRIGGER_OPEN_DOOR = "OpenDoor";
    static constexpr int NUMBER_OF_OFFICERS = 1;
    // The five-ring lock from this difficulty on.
    static constexpr float FIVE_RING_DIFFICULTY = 0.5f;
    static constexpr double OFFICER_DELAY = 1.5;
    static constexpr double OFFICER_INTERVAL = 0.8;
    static constexpr double COMPLETION_DELAY = 2.5;
    static constexpr float OFFICER_WALK_DISTANCE = 5;
    static constexpr float OFFICER_WALK_DURATION = 4;

    // Scene data: the door, both locks (switched off), the camera, the confetti, the officer's
    // template and where officers come in.
    struct SceneData {
        platform::Ref<platform::Animator> doorAnimator;
        platform::Ref<LockController> lock4;
        platform::Ref<LockController> lock5;
        platform::Ref<VaultUnlockCameraController> camController;
        platform::Ref<platform::ParticleSystem> confetti;
        std::string officerTemplate;
        platform::Ref<platform::GameObject> officerSpawnPointReference;
    };
    explicit VaultUnlockController(SceneData data) : _scene(std::move(data)) {}

    void OnCameraZoomInCompleted();
    void OnCameraZoomOutCompleted();
    void OpenVaultDoor();
    void SendOfficerInsideVault();

    // The lock chosen for the current difficulty; null if the scene lacks it.
    LockController* activeLock() const;
    static bool UsesFiveRings(float difficulty) { return difficulty >= FIVE_RING_DIFFICULTY; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine Ending();

    SceneData _scene;
    platform::Ref<LockController> _lock;
    bool _started = false;
    bool _ending = false;
};

}  // namespace puzzle
