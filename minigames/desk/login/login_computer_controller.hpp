#pragma once
#include <map>
#include <string>

#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

class LoginDisplayController;
class LoginKeyboardController;

// The login computer's logic: it brings the keypad up when the player logs in, makes the
// captcha, takes the keys, checks the code on Enter and, once it is right, sends the keypad
// away and opens the account.
class LoginComputerController final : public platform::Component {
public:
    static constexpr int CAPTCHA_CHARACTER_LENGTH = 5;
    static constexpr int CAPTCHA_DIGIT_MIN = 1;   // inclusive
    static constexpr int CAPTCHA_DIGIT_MAX = 10;  // exclusive: the keypad has no 0
    static constexpr float KEYPAD_UP_Y = 0.11f;
    static constexpr float KEYPAD_UP_DURATION = 0.35f;
    static constexpr float KEYPAD_AWAY_Y = -0.16f;
    static constexpr float KEYPAD_AWAY_DURATION = 0.25f;

    // Scene data: the keypad (whose node slides) and the screen.
    struct SceneData {
        platform::Ref<LoginKeyboardController> keyboard;
        platform::Ref<LoginDisplayController> display;
    };
    void SetSceneData(SceneData data);

    void Init();

    void OnLogin();
    void OnLoginButtonPressed();
    void OnKeyPadButtonPressed(KeyPadType key);
    void OnCodeVerification(bool result);

    const std::string& captcha() const { return _captcha; }
    // The right code has been entered: the account is on its way and keys do nothing more.
    bool codeAccepted() const { return _codeAccepted; }

private:
    void NewCaptcha();

    SceneData _scene;
    std::map<KeyPadType, int> _keyPadDecoder;
    std::string _captcha;
    bool _initialized = false;
    bool _loginStarted = false;
    bool _codeAccepted = false;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk
