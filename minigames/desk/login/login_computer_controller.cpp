/*
 * Runs the login from the keypad's rise to the account page. Init readies the screen and keypad
 * and then listens to the scene's event hub. The Login event raises the keypad, and when it is up
 * a fresh captcha is drawn and shown. Keys arrive through the hub, and Enter raises further hub
 * events that this class also answers. A right code locks out more keys, slides the keypad away
 * and opens the account page.
 */
#include "minigames/desk/login/login_computer_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/desk/login/login_display_controller.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "minigames/desk/login/login_keyboard_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {
namespace {

void SetInput(bool enabled) {
    if (core::InputController* input = core::InputController::Instance()) input->SetInputEnabled(enabled);
}

}  // namespace

void LoginComputerController::SetSceneData(SceneData data) { _scene = std::move(data); }

// The started flag is set only after the parts are found, so a failed start can be tried again. A
// second successful start would subscribe twice, and one key press would then print two digits.
void LoginComputerController::Init() {
    if (_initialized) {
        platform::Log::Warning("login computer: already started; a second start is ignored");
        return;
    }
    LoginDisplayController* display = _scene.display.Get();
    LoginKeyboardController* keyboard = _scene.keyboard.Get();
    LoginEventManager* hub = LoginEventManager::Instance();
    if (!display || !keyboard || !hub) {
        platform::Log::Error("the login computer is missing its screen, its keypad or the scene's event manager");
        return;
    }
    _initialized = true;
    _keyPadDecoder.clear();
    // Clear and Enter are left out, so looking them up finds nothing.
    for (int digit = 0; digit <= 9; ++digit) _keyPadDecoder[static_cast<KeyPadType>(digit)] = digit;
    display->Init();
    keyboard->Init();
    display->ShowLoginPage();
    // After the display's: on LoginButtonPressed and CodeVerification the screen answers first.
    _hubSubscriptions += hub->Login.Add([this] { OnLogin(); });
    _hubSubscriptions += hub->LoginButtonPressed.Add([this] { OnLoginButtonPressed(); });
    _hubSubscriptions += hub->KeyPadButtonPressed.Add([this](KeyPadType key) { OnKeyPadButtonPressed(key); });
    _hubSubscriptions += hub->CodeVerification.Add([this](bool result) { OnCodeVerification(result); });
}

// The flag lets the keypad rise once, however often Login is raised. Input is off during the rise
// and returns after the captcha is on the page. The tween may outlast this object, so its callback
// goes through a Ref and checks it.
void LoginComputerController::OnLogin() {
    if (_loginStarted) return;
    _loginStarted = true;
    LoginKeyboardController* keyboard = _scene.keyboard.Get();
    if (!keyboard) return;
    SetInput(false);
    platform::Ref<LoginComputerController> self = this;
    platform::LocalMoveY(keyboard->transform(), KEYPAD_UP_Y, KEYPAD_UP_DURATION).OnComplete([self] {
        LoginComputerController* computer = self.Get();
        if (!computer) return;
        computer->NewCaptcha();
        if (LoginDisplayController* display = computer->_scene.display.Get()) display->ShowCaptchaPage();
        SetInput(true);
    });
}

void LoginComputerController::OnLoginButtonPressed() {
    // Enter on the login page shows the captcha page at once; the captcha follows with the keypad.
    LoginDisplayController* display = _scene.display.Get();
    if (display && display->CurrentPage() == LoginDisplayPage::Login) display->ShowCaptchaPage();
}

// Each drawn number becomes a character, 7 giving '7', so the captcha is text and a leading zero
// counts. Typed digits are dropped because they belonged to the old code.
void LoginComputerController::NewCaptcha() {
    _captcha.clear();
    for (int i = 0; i < CAPTCHA_CHARACTER_LENGTH; ++i)
        _captcha += static_cast<char>('0' + platform::Random::Range(CAPTCHA_DIGIT_MIN, CAPTCHA_DIGIT_MAX));
    if (LoginDisplayController* display = _scene.display.Get()) {
        display->SetCaptcha(_captcha);
        display->ClearInput();
    }
}

// What a key does depends on the page. Enter logs in or checks the code; digits and Clear work on
// the captcha page alone. The check compares whole texts, so "041" does not pass for "0417".
void LoginComputerController::OnKeyPadButtonPressed(KeyPadType key) {
    LoginDisplayController* display = _scene.display.Get();
    // Once the code is right the account opens; keys hit meanwhile change nothing.
    if (!display || _codeAccepted) return;
    const LoginDisplayPage page = display->CurrentPage();
    if (key == KeyPadType::Enter) {
        LoginEventManager* hub = LoginEventManager::Instance();
        if (!hub) return;
        if (page == LoginDisplayPage::Login) {
            if (!display->loggingIn()) hub->LoginButtonPressed.Raise();
        } else if (page == LoginDisplayPage::Captcha && !_captcha.empty()) {
            // Before the keypad is up there is no captcha yet: an empty input must not pass.
            hub->CodeVerification.Raise(display->GetInputText() == _captcha);
        }
        return;
    }
    if (page != LoginDisplayPage::Captcha) return;
    if (key == KeyPadType::Clear) {
        display->ClearInput();
        return;
    }
    if (auto digit = _keyPadDecoder.find(key); digit != _keyPadDecoder.end())
        display->Print(std::string(1, static_cast<char>('0' + digit->second)));
}

// A wrong code empties the input but keeps the same captcha for another try. For a right one the
// flag is set before the keypad moves, so a second Enter during the slide cannot start it again.
// Without a keypad the account page opens at once.
void LoginComputerController::OnCodeVerification(bool result) {
    LoginDisplayController* display = _scene.display.Get();
    if (!display || _codeAccepted) return;
    if (!result) {
        display->ClearInput();
        return;
    }
    _codeAccepted = true;
    LoginKeyboardController* keyboard = _scene.keyboard.Get();
    if (!keyboard) {
        display->ShowAccountPage();
        return;
    }
    platform::Ref<LoginDisplayController> shown = display;
    platform::LocalMoveY(keyboard->transform(), KEYPAD_AWAY_Y, KEYPAD_AWAY_DURATION).OnComplete([shown] {
        if (LoginDisplayController* screen = shown.Get()) screen->ShowAccountPage();
    });
}

}  // namespace desk
