#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"
#include "platform/math/math.hpp"

namespace puzzle {

// Animation data of the Vault unlock scene: the camera's zooms, the door's opening and the
// officer's walk.
class VaultAnimatorControllers {
public:
    // Where the camera stands: before the door, and close up on the lock.
    static constexpr platform::Vec3 CAMERA_OVERVIEW{0, 3.0f, -10.5f};
    static constexpr float CAMERA_OVERVIEW_PITCH = 4;
    static constexpr platform::Vec3 CAMERA_CLOSE{0, 2.5f, -4.9f};
    static constexpr float CAMERA_CLOSE_PITCH = 0;
    static constexpr double ZOOM_IN_DURATION = 1.2;
    static constexpr double ZOOM_OUT_DURATION = 1.0;

    // The lock bars slide back, then the door swings out on its hinge.
    static constexpr double LOCK_BAR_DURATION = 0.6;
    static constexpr double DOOR_SWING_DURATION = 1.4;
    static constexpr float DOOR_OPEN_YAW = 105;

    // "ZoomIn" and "ZoomOut", each calling its completion hook at its end.
    static std::shared_ptr<const platform::AnimatorController> Camera();
    // "OpenDoor": the lock-bar phase, then the swing, calling the vibration hooks at the phases.
    static std::shared_ptr<const platform::AnimatorController> Door();
    // A walk on the spot; the officer is moved by his walk into the vault.
    static std::shared_ptr<const platform::AnimatorController> Officer();
};

}  // namespace puzzle
