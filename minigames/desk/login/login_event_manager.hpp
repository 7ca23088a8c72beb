#pragma once
#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

// The Login scene's hub. When it wakes it becomes the current Instance, replacing the previous
// scene's; its listeners die with it.
class LoginEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Login scene is loaded.
    static LoginEventManager* Instance() { return _instance.Get(); }

    platform::Event<> LoginButtonPressed;            // Enter while the login page shows
    platform::Event<> Login;                         // the login routine has begun
    platform::Event<KeyPadType> KeyPadButtonPressed;  // a key of the 3D keypad was hit
    platform::Event<bool> CodeVerification;          // Enter on the captcha page: input == captcha
    platform::Event<> TaskCompleted;                 // the deposit has counted up

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<LoginEventManager> _instance;
};

}  // namespace desk
