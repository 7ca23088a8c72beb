#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/currency/currency_presenter.hpp"
#include "core/currency/rewarded_meter_display.hpp"
#include "core/flow/main_ui.hpp"
#include "core/helpers/singleton.hpp"
#include "core/ui/main_ui_elements.hpp"
#include "core/ui/payday_bar.hpp"
#include "core/ui/settings_tab.hpp"
#include "core/ui/ui_page.hpp"
#include "platform/event/subscription.hpp"
#include "platform/routine/routine.hpp"
#include "platform/tween/sequence.hpp"

namespace core {

// The screen-space UI over every task scene for the whole run: the day-start, in-game and
// game-end pages, the failure page, the settings tab, the hint and the input blocker. It
// turns button presses into hub events and answers the flow's events by switching pages;
// the money on it is shown by its CurrencyPresenter.
class UIController final : public PersistentSingleton<UIController>, public MainUi {
public:
    static constexpr float PROGRESS_BAR_UPDATE_DURATION = PaydayBar::PROGRESS_BAR_UPDATE_DURATION;
    static constexpr float CLAIM_BUTTON_DELAY = 1.5f;
    static constexpr float CLAIM_BUTTON_DELAY_SHORT = 0.75f;
    static constexpr int CLAIM_ANIM_MONEY_COUNT = CurrencyPresenter::CLAIM_ANIM_MONEY_COUNT;
    static constexpr float AUTO_START_DELAY = 0.1f;
    static constexpr float BLACK_FADE_DURATION = 1.0f;
    static constexpr float SKIP_BUTTON_DELAY = 5.0f;
    static constexpr float SKIP_BUTTON_SHOWN_X = -25.0f;
    static constexpr float SKIP_BUTTON_HIDDEN_X = 200.0f;
    static constexpr float SKIP_BUTTON_SLIDE_DURATION = 0.5f;
    static constexpr float RETRY_BUTTON_SCALE = 0.8f;
    static constexpr float RETRY_BUTTON_DURATION = 0.5f;
    static constexpr float METER_HIDE_DURATION = 0.35f;
    static constexpr float HINT_FADE_IN = 0.3f;
    static constexpr float HINT_HOLD = 0.7f;
    static constexpr float HINT_FADE_OUT = 0.2f;
    static constexpr float HINT_DISMISS = 0.5f;
    // From this promotion level on the player knows the games: no hints.
    static constexpr int NO_HINT_PROMOTION_LEVEL = 3;
    static constexpr const char* DAY_PREFIX = "DAY ";

    explicit UIController(MainUiElements elements) : _e(std::move(elements)) {}

    // MainUi: what the flow and the task scenes call.
    void Init() override;
    void SetSkipButton(bool available) override;
    void HideCurrentPage() override;
    void ShowHint(const std::string& text) override;
    void ShowTaskFailedScreen() override;

    void EnableBlocker();
    void DisableBlocker();

    std::optional<UIPage> currentPage() const { return _currentPage; }
    // "DayStart", "InGame", "GameEnd" or "none".
    const char* currentPageName() const { return _currentPage ? UIPageName(*_currentPage) : "none"; }
    bool isFailPageOpen() const;
    // This UI's failure page or a scene's own (each raises TaskFailedScreenShown).
    bool isAnyFailPageOpen() const { return isFailPageOpen() || _sceneFailPageShown; }
    bool isSettingsOpen() const { return _settingsTab.isOpen(); }
    bool isHintListening() const { return _hintTouch.Active(); }
    int rewardMultiplier() const;
    int bonusAmount() const;
    const MainUiElements& elements() const { return _e; }
    CurrencyPresenter* currencyPresenter() const { return _presenter.Get(); }
    PaydayBar& paydayBar() { return _paydayBar; }

protected:
    void SingletonAwake() override;
    void OnDestroy() override;

private:
    void AssignButtons();
    void SubscribeEvents();

    void ShowPage(UIPage page);
    void ShowInGame();
    void HideSkipButton();
    platform::Routine SkipButtonRoutine();

    void OnDayStarted(int day);
    platform::Routine AutoStartRoutine();
    void ShowDayStartPage();
    void ShowGameEnd();
    void ShowClaimButtonAfter(float delay);
    platform::Routine ClaimButtonRoutine(float delay);
    void OnScheduleCreated(int taskCount);
    void OnRewardedDismissed(bool rewardCollected);

    void OnStartButtonPressed();
    void OnUpgradeButtonPressed();
    void OnSettingsButtonPressed();
    void OnHapticButtonPressed();
    void OnSoundButtonPressed();
    // The back key closes the settings tab, or opens it over a page.
    bool OnBackKey();
    void OnClaimButtonPressed();
    void OnClaimX2ButtonPressed();
    void OnClaimRewardedButtonPressed();
    void OnRetryButtonPressed();
    void HideMeter();
    void OnTouch();
    void OnStartTaskButtonPressed();
    void CloseFailPage();
    // False (with a log line) once this page's reward has been claimed.
    bool ClaimStillOpen(const char* button) const;

    bool HapticSettingOn() const;
    int StoredDay(int fallback) const;
    int PromotionLevel() const;

    MainUiElements _e;
    std::map<UIPage, platform::Ref<platform::GameObject>> _uiPageToPageObject;
    std::optional<UIPage> _currentPage;
    bool _firstDayOfSession = true;
    // Set once a task's game-end page is built; a repeated TaskCompleted must not build it again.
    bool _gameEndShown = false;
    // Set when this page's reward is claimed: every claim button pays once per page.
    bool _rewardClaimed = false;
    // From TaskFailedScreenShown until that page is closed or its scene unloaded.
    bool _sceneFailPageShown = false;
    PaydayBar _paydayBar;
    SettingsTab _settingsTab;
    platform::Ref<CurrencyPresenter> _presenter;
    platform::Ref<RewardedMeterDisplay> _meterDisplay;

    platform::Sequence _hintSequence;
    platform::Subscription _hintTouch;
    std::uint64_t _hintShownFrame = 0;
    platform::RoutineId _skipRoutine;
    platform::RoutineId _claimButtonRoutine;
    platform::RoutineId _autoStartRoutine;
    platform::Tween _skipTween;

    platform::Subscriptions _buttons;
    platform::Subscriptions _hub;
    platform::Subscription _back;
};

}  // namespace core
