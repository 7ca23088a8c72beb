#pragma once
#include <array>
#include <string>

#include "minigames/desk/login/login_display_page.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace desk {

// The login computer's screen: the login page on which the password types itself and the
// login button pops up, the captcha page with its input, and the account page on which the
// $500 deposit arrives and the balance counts up. Lengths are in the screen's own units
// (metres of the glass), as the page layout is.
class LoginDisplayController final : public platform::Component {
public:
    // How a text written to the captcha input combines with what it shows.
    enum class DisplayEditMode { Append = 0, Replace = 1 };

    static constexpr const char* PASSWORD_DOT = "\xE2\x80\xA2";  // •
    static constexpr int PASSWORD_LENGTH = 13;
    // The longer pause comes after this dot (the fifth).
    static constexpr int PASSWORD_PAUSE_INDEX = 4;
    static constexpr double PASSWORD_START_DELAY = 0.25;
    static constexpr float PASSWORD_DOT_DELAY_MIN = 0.05f;
    static constexpr float PASSWORD_DOT_DELAY_MAX = 0.1f;
    static constexpr float PASSWORD_PAUSE_MIN = 0.25f;
    static constexpr float PASSWORD_PAUSE_MAX = 0.35f;
    static constexpr float IMAGE_LOGIN_RAISED_Y = 0.045f;
    static constexpr float IMAGE_LOGIN_RAISE_DURATION = 0.5f;
    static constexpr float BUTTON_LOGIN_SCALE = 0.7842325f;
    static constexpr float BUTTON_LOGIN_GROW_DURATION = 0.5f;
    static constexpr double LOGIN_LOADING_DURATION = 0.35;
    static constexpr double CODE_LOADING_DURATION = 0.25;
    static constexpr float WRONG_CODE_FLASH_DURATION = 0.25f;
    static constexpr double DEPOSIT_START_DELAY = 0.25;
    static constexpr float PLACEHOLDERS_LOWERED_Y = -0.06f;
    static constexpr float DEPOSIT_ITEM_SCALE = 0.1f;
    static constexpr float DEPOSIT_SLIDE_DURATION = 1.0f;
    static constexpr double DEPOSIT_COUNT_DELAY = 0.6;
    static constexpr float DEPOSIT_COUNT_DURATION = 1.0f;
    static constexpr platform::Color INPUT_TEXT_COLOR{0, 0, 0, 1};

    // Scene data: the pages and what is on them.
    struct SceneData {
        platform::Ref<platform::GameObject> pageLogin;
        platform::Ref<platform::GameObject> pageCaptcha;
        platform::Ref<platform::GameObject> pageAccount;
        // Shown briefly over the pages while something loads.
        platform::Ref<platform::GameObject> pageLoading;
        platform::Ref<platform::Text> textPassword;
        platform::Ref<platform::GameObject> imageLogin;
        platform::Ref<platform::Button> buttonLogin;
        platform::Ref<platform::Text> textCaptchaText;
        platform::Ref<platform::Text> textCaptchaInput;
        platform::Ref<platform::Image> imageCaptcha;
        platform::Color colorWrongCode{1, 0.35f, 0.35f, 1};
        platform::Ref<platform::Text> textAccountBalance;
        platform::Ref<platform::GameObject> depositActivityItem;
        platform::Ref<platform::GameObject> placeholders;
    };
    void SetSceneData(SceneData data);

    void Init();
    void ShowLoginPage();
    void ShowCaptchaPage();
    void ShowAccountPage();
    // Shows the captcha to type.
    void SetCaptcha(const std::string& captcha);
    void ClearInput();
    // Appends to the input.
    void Print(const std::string& s);
    std::string GetInputText() const;
    LoginDisplayPage CurrentPage() const { return _currentPage; }

    // The login routine has been started (by the button or by Enter); it starts once per task.
    bool loggingIn() const { return _loggingIn; }
    // The account page's deposit has been started; it pays once per task.
    bool depositStarted() const { return _depositStarted; }

    // The login button's press and Enter on the login page.
    void OnLoginButtonPressed();
    void OnCodeVerification(bool result);

private:
    void ShowPage(LoginDisplayPage page);
    platform::GameObject* PageObject(LoginDisplayPage page) const;
    void Write(const std::string& text, DisplayEditMode mode);
    platform::Routine TypePassword();
    platform::Routine LoginRoutine();
    platform::Routine ShowLoading(double seconds);
    platform::Routine DepositRoutine();
    void FlashWrongCode();
    void OnDepositCounted();

    SceneData _scene;
    std::array<platform::Ref<platform::GameObject>, 4> _pageDictionary;
    LoginDisplayPage _currentPage = LoginDisplayPage::Blank;
    bool _loggingIn = false;
    bool _depositStarted = false;
    platform::RoutineId _loading;
    platform::Subscription _buttonLoginClick;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk
