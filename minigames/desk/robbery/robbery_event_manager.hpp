#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

// The Robbery scene's hub. One lives in the scene; when it wakes it becomes the current
// Instance, replacing an earlier one, and its listeners die with it.
class RobberyEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no robbery scene is loaded.
    static RobberyEventManager* Instance() { return _instance.Get(); }

    platform::Event<> AlarmGoesOff;
    platform::Event<> ButtonPressed;
    platform::Event<> PoliceCapturedTheRobber;
    platform::Event<> HandLandedOnButton;
    platform::Event<> HandAnimationCompleted;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<RobberyEventManager> _instance;
};

}  // namespace desk
