/*
 * Runs the login computer's screen by switching one page object on at a time and animating what is
 * on it. Init copies the page objects out of the scene data, so SetSceneData has to come first,
 * and then listens to the login button and the scene hub. A press on the login page raises Login
 * on the hub; moving on to the captcha and account pages is left to callers. Timed steps run as
 * routines and tweens that look their objects up again after a wait, and two flags keep the login
 * and the deposit from starting twice.
 */
#include "minigames/desk/login/login_display_controller.hpp"

#include <string>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "minigames/desk/login/login_to_account_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace desk {
namespace {

// Without a data controller the balance counts as 0, so the account page still fills in and the
// deposit counts up from 0.
int CurrentCurrency() {
    if (const core::DataController* data = core::DataController::Instance()) return data->Currency();
    platform::Log::Error("login display: no data controller to read the balance from; showing 0");
    return 0;
}

}  // namespace

void LoginDisplayController::SetSceneData(SceneData data) { _scene = std::move(data); }

// The page enum's values serve as the array's indexes. Slot 0, Blank, is left unfilled, so
// PageObject gives null for it.
void LoginDisplayController::Init() {
    _pageDictionary[static_cast<std::size_t>(LoginDisplayPage::Login)] = _scene.pageLogin;
    _pageDictionary[static_cast<std::size_t>(LoginDisplayPage::Captcha)] = _scene.pageCaptcha;
    _pageDictionary[static_cast<std::size_t>(LoginDisplayPage::Account)] = _scene.pageAccount;
    _currentPage = LoginDisplayPage::Blank;
    if (platform::Text* password = _scene.textPassword.Get()) password->SetText("");
    if (platform::Button* button = _scene.buttonLogin.Get())
        _buttonLoginClick = button->onClick.Add([this] { OnLoginButtonPressed(); });
    else
        platform::Log::Error("login display has no login button");
    // Dropping the old hub listeners first keeps a repeated Init from handling each hub event
    // twice.
    _hubSubscriptions.Clear();
    LoginEventManager* hub = LoginEventManager::Instance();
    // The button's click is already connected here, so without a hub taps still arrive, but Enter
    // and code results do not.
    if (!hub) {
        platform::Log::Error("login display found no login event manager");
        return;
    }
    _hubSubscriptions += hub->LoginButtonPressed.Add([this] { OnLoginButtonPressed(); });
    _hubSubscriptions += hub->CodeVerification.Add([this](bool result) { OnCodeVerification(result); });
}

platform::GameObject* LoginDisplayController::PageObject(LoginDisplayPage page) const {
    // The cast also deals with negative values: -1 becomes a huge unsigned index, which the single
    // upper bound check turns into null.
    const auto index = static_cast<std::size_t>(page);
    return index < _pageDictionary.size() ? _pageDictionary[index].Get() : nullptr;
}

void LoginDisplayController::ShowPage(LoginDisplayPage page) {
    if (_currentPage != LoginDisplayPage::Blank)
        if (platform::GameObject* current = PageObject(_currentPage)) current->SetActive(false);
    // Recorded even when the page's object is missing, since OnLoginButtonPressed goes by this
    // value and not by what is visible.
    _currentPage = page;
    if (platform::GameObject* next = PageObject(page)) next->SetActive(true);
    else platform::Log::Error("login display has no object for page " + std::to_string(static_cast<int>(page)));
}

void LoginDisplayController::ShowLoginPage() {
    ShowPage(LoginDisplayPage::Login);
    StartRoutine(TypePassword());
}

void LoginDisplayController::ShowCaptchaPage() { ShowPage(LoginDisplayPage::Captcha); }

platform::Routine LoginDisplayController::TypePassword() {
    if (platform::Button* button = _scene.buttonLogin.Get()) {
        button->transform().SetLocalScale({0, 0, 0});
        button->SetInteractable(false);
    }
    co_await platform::Wait::Seconds(PASSWORD_START_DELAY);
    for (int i = 0; i < PASSWORD_LENGTH; ++i) {
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
        if (platform::Text* password = _scene.textPassword.Get()) password->SetText(password->text() + PASSWORD_DOT);
        const bool pause = i == PASSWORD_PAUSE_INDEX;
        co_await platform::Wait::Seconds(pause ? platform::Random::Range(PASSWORD_PAUSE_MIN, PASSWORD_PAUSE_MAX)
                                               : platform::Random::Range(PASSWORD_DOT_DELAY_MIN, PASSWORD_DOT_DELAY_MAX));
    }
    platform::GameObject* image = _scene.imageLogin.Get();
    platform::Button* button = _scene.buttonLogin.Get();
    if (!image || !button) {
        platform::Log::Error("login display is missing its login image or button");
        co_return;
    }
    // The completion runs about a second later, so it holds a Ref and checks it then instead of
    // keeping the raw pointer.
    platform::Ref<platform::Button> login = button;
    platform::NewSequence(*this)
        .Append(platform::LocalMoveY(image->transform(), IMAGE_LOGIN_RAISED_Y, IMAGE_LOGIN_RAISE_DURATION))
        .Append(platform::Scale(button->transform(), BUTTON_LOGIN_SCALE, BUTTON_LOGIN_GROW_DURATION).SetEase(platform::Ease::OutExpo))
        .OnComplete([login] {
            if (platform::Button* b = login.Get()) b->SetInteractable(true);
        });
}

void LoginDisplayController::OnLoginButtonPressed() {
    // One login per task: a second press while the keypad comes up, or Enter hit again, would
    // slide the keypad twice and make a second captcha.
    if (_loggingIn || _currentPage != LoginDisplayPage::Login) return;
    _loggingIn = true;
    if (platform::Button* button = _scene.buttonLogin.Get()) button->SetInteractable(false);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
    StartRoutine(LoginRoutine());
}

platform::Routine LoginDisplayController::LoginRoutine() {
    // Raised before the overlay's wait, so the listeners' work starts without waiting for those
    // 0.35 s.
    if (LoginEventManager* hub = LoginEventManager::Instance()) hub->Login.Raise();
    co_await ShowLoading(LOGIN_LOADING_DURATION);
}

platform::Routine LoginDisplayController::ShowLoading(double seconds) {
    platform::GameObject* loading = _scene.pageLoading.Get();
    // With no overlay in the scene this ends at once, without the wait.
    if (!loading) co_return;
    loading->SetActive(true);
    co_await platform::Wait::Seconds(seconds);
    if (platform::GameObject* still = _scene.pageLoading.Get()) still->SetActive(false);
}

void LoginDisplayController::OnCodeVerification(bool result) {
    if (result) {
        // An earlier code overlay still waiting would switch the page off before the new 0.25 s
        // are over, so it is stopped first.
        StopRoutine(_loading);
        _loading = StartRoutine(ShowLoading(CODE_LOADING_DURATION));
    } else {
        FlashWrongCode();
    }
}

void LoginDisplayController::FlashWrongCode() {
    platform::Image* box = _scene.imageCaptcha.Get();
    if (!box) return;
    // A flash still running gives way, so the box always ends white.
    platform::KillTweensOf(box->gameObject());
    // Owned by the box's object, the same one KillTweensOf is given above, so that the next flash
    // can find and stop this one.
    platform::NewSequence(box->gameObject())
        .Append(platform::ColorTo(*box, _scene.colorWrongCode, WRONG_CODE_FLASH_DURATION).SetEase(platform::Ease::OutExpo))
        .Append(platform::ColorTo(*box, platform::Color::White(), WRONG_CODE_FLASH_DURATION).SetEase(platform::Ease::OutExpo));
}

void LoginDisplayController::SetCaptcha(const std::string& captcha) {
    if (platform::Text* text = _scene.textCaptchaText.Get()) text->SetText(captcha);
}

// With "12" in the input, appending "3" gives "123", while Replace leaves only the new text.
void LoginDisplayController::Write(const std::string& text, DisplayEditMode mode) {
    platform::Text* input = _scene.textCaptchaInput.Get();
    if (!input) return;
    input->SetColor(INPUT_TEXT_COLOR);
    input->SetText(mode == DisplayEditMode::Append ? input->text() + text : text);
}

void LoginDisplayController::ClearInput() { Write("", DisplayEditMode::Replace); }

void LoginDisplayController::Print(const std::string& s) { Write(s, DisplayEditMode::Append); }

// A missing input reads as an empty string, the same as when nothing has been typed.
std::string LoginDisplayController::GetInputText() const {
    const platform::Text* input = _scene.textCaptchaInput.Get();
    return input ? input->text() : std::string();
}

void LoginDisplayController::ShowAccountPage() {
    // The deposit is paid once per task, however often the account is asked for.
    if (_depositStarted) return;
    _depositStarted = true;
    // Filled in before the page is switched on, so the text the scene starts with does not show.
    if (platform::Text* balance = _scene.textAccountBalance.Get()) balance->SetText(std::to_string(CurrentCurrency()));
    ShowPage(LoginDisplayPage::Account);
    StartRoutine(DepositRoutine());
}

// The slide and growth start at 0.25 s and last until 1.25 s; the count starts at 0.85 s, so the
// two overlap, and ends at about 1.85 s.
platform::Routine LoginDisplayController::DepositRoutine() {
    co_await platform::Wait::Seconds(DEPOSIT_START_DELAY);
    if (platform::GameObject* placeholders = _scene.placeholders.Get())
        platform::LocalMoveY(placeholders->transform(), PLACEHOLDERS_LOWERED_Y, DEPOSIT_SLIDE_DURATION)
            .SetEase(platform::Ease::OutExpo);
    if (platform::GameObject* item = _scene.depositActivityItem.Get())
        platform::Scale(item->transform(), DEPOSIT_ITEM_SCALE, DEPOSIT_SLIDE_DURATION).SetEase(platform::Ease::OutExpo);
    co_await platform::Wait::Seconds(DEPOSIT_COUNT_DELAY);
    // Read again after the waits, so the count starts from the balance as it is now. The count
    // changes only the text; the money itself is reported in OnDepositCounted.
    const int from = CurrentCurrency();
    platform::Ref<platform::Text> balance = _scene.textAccountBalance;
    platform::Number<int>(*this, from, from + LoginToAccountController::BONUS_DEPOSIT_AMOUNT, DEPOSIT_COUNT_DURATION,
                          [balance](int value) {
                              core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Soft);
                              if (platform::Text* text = balance.Get()) text->SetText(std::to_string(value));
                          })
        .OnComplete([this] { OnDepositCounted(); });
}

// The earned amount is raised before the task is reported complete, so listeners to TaskCompleted
// come after the payment.
void LoginDisplayController::OnDepositCounted() {
    core::EventManager::Instance().CurrencyEarned.Raise(LoginToAccountController::BONUS_DEPOSIT_AMOUNT);
    if (LoginEventManager* hub = LoginEventManager::Instance()) hub->TaskCompleted.Raise();
}

}  // namespace desk
