#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// The Vault unlock scene's hub. One lives in the scene; when it wakes it becomes the current
// Instance, replacing an earlier one, and its listeners die with it.
class VaultUnlockEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no vault scene is loaded.
    static VaultUnlockEventManager* Instance() { return _instance.Get(); }

    platform::Event<> DoorUnlocked;
    platform::Event<> CameraZoomInCompleted;
    platform::Event<> CameraZoomOutCompleted;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<VaultUnlockEventManager> _instance;
};

}  // namespace puzzle
