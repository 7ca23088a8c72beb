#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
}

namespace puzzle {

// The camera's zoom onto the lock and back out to the door. Its animations end by calling the
// two completion hooks, which tell the scene through its hub.
class VaultUnlockCameraController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_ZOOM_IN = "ZoomIn";
    static constexpr const char* TRIGGER_ZOOM_OUT = "ZoomOut";
    static constexpr const char* EVENT_ZOOM_IN_COMPLETED = "OnZoomInAnimationCompleted";
    static constexpr const char* EVENT_ZOOM_OUT_COMPLETED = "OnZoomOutAnimationCompleted";

    // Scene data: the camera's animator, whose zoom animations call the hooks below.
    void SetAnimator(platform::Animator& animator);

    void ZoomInToLock();
    // From now on the unlocked door zooms the camera out.
    void ListenDoorUnlocked();
    void OnDoorUnlocked();
    void OnZoomInAnimationCompleted();
    void OnZoomOutAnimationCompleted();

private:
    void SetTrigger(const char* trigger);

    platform::Ref<platform::Animator> _animator;
    platform::Subscription _zoomInEnd;
    platform::Subscription _zoomOutEnd;
    platform::Subscription _doorUnlocked;
};

}  // namespace puzzle
