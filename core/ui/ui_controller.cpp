/*
 * Runs the main UI: it reacts to game events by switching pages, and turns button presses into
 * events for the rest of the game. SingletonAwake creates and binds the helpers for money, meter,
 * payday bar and settings; Init must follow to wire buttons and events. A day goes from
 * OnDayStarted through the start page, or an automatic start, to ShowInGame and then ShowGameEnd.
 * There _rewardClaimed guards against paying twice and _gameEndShown against building the page
 * twice. Delays run as routines whose handles are kept, so a new state can cancel the old one.
 */
#include "core/ui/ui_controller.hpp"

#include <string>

#include "core/currency/rewarded_meter.hpp"
#include "core/data/data_controller.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/game_controller.hpp"
#include "core/flow/rewarded_meter_interval.hpp"
#include "core/flow/service_hooks.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/ui/consent_dialogs.hpp"
#include "platform/input/back_key.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace core {

using platform::GameObject;
using platform::Ref;

namespace {

// These helpers skip an element whose reference is empty, so callers can switch optional parts of
// the UI without testing each one.
void SetActive(const Ref<GameObject>& g, bool active) {
    if (GameObject* o = g.Get()) o->SetActive(active);
}
template <class C>
void SetActive(const Ref<C>& c, bool active) {
    if (C* o = c.Get()) o->gameObject().SetActive(active);
}
// Reads the object's own flag, not its parents'. The meter therefore still counts as active while
// the page around it is hidden.
template <class C>
bool IsActive(const Ref<C>& c) {
    if constexpr (std::is_same_v<C, GameObject>) {
        const GameObject* o = c.Get();
        return o && o->activeSelf();
    } else {
        const C* o = c.Get();
        return o && o->gameObject().activeSelf();
    }
}
void SetText(const Ref<platform::Text>& t, std::string text) {
    if (platform::Text* o = t.Get()) o->SetText(std::move(text));
}

// Without a GameController the game counts as Bank, so the special cases for upgrade and bonus
// scenes do not apply.
GameType CurrentGame() {
    const GameController* game = GameController::Instance();
    return game ? game->CurrentGame() : GameType::Bank;
}

}  // namespace

// --- set-up -------------------------------------------------------------------------------

void UIController::SingletonAwake() {
    GameObject& self = gameObject();
    _presenter = &self.AddComponent<CurrencyPresenter>(CurrencyPresenter::Elements{
        _e.currencyCounter, _e.parentAnimationOverlay, _e.refClaimedMoneyStart, _e.bonusMoneyStackImage, _e.refClaimedMoneyEnd,
        _e.blocker, _e.moneyIconPath});
    _meterDisplay = &self.AddComponent<RewardedMeterDisplay>(_e.pageEnd, _e.arrow, _e.textRewardedVideoButton);
    _paydayBar.Bind({_e.progressBar, _e.textTaskReward, _e.textPromotionBar, _e.paydayFillImage, _e.paydaySunburst,
                     _e.pulsatingAnimationPayday, _e.buttonPaydayFillImage});
    _settingsTab.Bind({_e.tabSettings, _e.rowSettingsGDPR, _e.rowSettingsCMP, _e.buttonSettingsHaptic,
                       _e.textSettingsHaptic, _e.buttonSettingsSound, _e.textSettingsSound});
    // Done once, since nothing in the settings tab hides this row again.
    _settingsTab.ShowPrivacyRow();
    _back = platform::BackKey::Add(platform::BackKey::Layer::Page, [this] { return OnBackKey(); });
}

// The callbacks behind these subscriptions capture `this`, so they have to be gone before the
// controller is.
void UIController::OnDestroy() {
    _back.Reset();
    _hintTouch.Reset();
    _buttons.Clear();
    _hub.Clear();
}

// Separate from SingletonAwake because it needs what that created: the presenter subscribes here.
// Button and event wiring clear their old subscriptions first, so a repeated Init does not make
// one press count twice.
void UIController::Init() {
    _uiPageToPageObject = {{UIPage::DayStart, _e.pageStart}, {UIPage::GameEnd, _e.pageEnd}, {UIPage::InGame, _e.pageInGame}};
    AssignButtons();
    SubscribeEvents();
    if (CurrencyPresenter* presenter = _presenter.Get()) presenter->SubscribeEvents();
    if (CurrencyCounter* counter = _e.currencyCounter.Get()) {
        const DataController* data = DataController::Instance();
        counter->SetCurrency(data ? data->Currency() : 0);
    }
    _firstDayOfSession = true;
}

void UIController::AssignButtons() {
    _buttons.Clear();
    // A missing button is logged and passed over, and the remaining ones are still wired.
    auto on = [this](const Ref<platform::Button>& button, std::function<void()> action) {
        if (platform::Button* b = button.Get()) _buttons += b->onClick.Add(std::move(action));
        else platform::Log::Warning("UIController: a button of the main UI is missing");
    };
    EventManager* hub = &EventManager::Instance();
    on(_e.buttonStart, [this] { OnStartButtonPressed(); });
    on(_e.buttonUpgrade, [this] { OnUpgradeButtonPressed(); });
    on(_e.buttonSettings, [this] { OnSettingsButtonPressed(); });
    on(_e.buttonSettingsClose, [this] { _settingsTab.Close(); });
    on(_e.buttonSettingsHaptic, [this] { OnHapticButtonPressed(); });
    on(_e.buttonSettingsSound, [this] { OnSoundButtonPressed(); });
    on(_e.buttonSettingsGDPR, [] {
        if (auto* consent = FindService<ConsentDialogs>()) consent->ShowPrivacyDialog();
        else platform::Log::Warning("no consent manager: the privacy dialog cannot open");
    });
    on(_e.buttonSettingsCMP, [] {
        if (auto* consent = FindService<ConsentDialogs>()) consent->ShowConsentSettings();
        else platform::Log::Warning("no consent manager: the consent settings cannot open");
    });
    on(_e.buttonClaim, [this] { OnClaimButtonPressed(); });
    // The full payday circle is a second way to make the plain claim, so it shares the handler and
    // its guards.
    on(_e.buttonPaydayFillImage, [this] { OnClaimButtonPressed(); });
    on(_e.buttonClaimX2, [this] { OnClaimX2ButtonPressed(); });
    on(_e.buttonClaimRewarded, [this] { OnClaimRewardedButtonPressed(); });
    on(_e.buttonRetry, [this] { OnRetryButtonPressed(); });
    on(_e.buttonSkip, [hub] { hub->SkipButtonPressed.Raise(); });
}

void UIController::SubscribeEvents() {
    _hub.Clear();
    EventManager& hub = EventManager::Instance();
    _hub += hub.LoadingSceneStarted.Add([this] {
        _sceneFailPageShown = false;
        HideCurrentPage();
    });
    _hub += hub.TaskFailedScreenShown.Add([this] { _sceneFailPageShown = true; });
    _hub += hub.TaskFailedScreenHidden.Add([this] { _sceneFailPageShown = false; });
    _hub += hub.RetryButtonPressed.Add([this] { _sceneFailPageShown = false; });
    _hub += hub.ScheduleCreated.Add([this](int taskCount) { OnScheduleCreated(taskCount); });
    _hub += hub.DayStarted.Add([this](int day) { OnDayStarted(day); });
    _hub += hub.TaskCompleted.Add([this] { ShowGameEnd(); });
    _hub += hub.RewardedDismissed.Add([this](bool collected) { OnRewardedDismissed(collected); });
    // A claim is under way (plain or after a video): no claim button can pay again.
    _hub += hub.RewardClaimed.Add([this](int) {
        // Set by the event and not by the button handlers, so a claim that comes through a video
        // closes the page's reward in the same way as a plain one.
        _rewardClaimed = true;
        for (const auto& button : {_e.buttonClaim, _e.buttonClaimX2, _e.buttonClaimRewarded, _e.buttonPaydayFillImage})
            if (platform::Button* b = button.Get()) b->SetInteractable(false);
    });
}

// --- pages --------------------------------------------------------------------------------

void UIController::ShowPage(UIPage page) {
    // The old page goes first, whatever happens next. If the new one has no object, no page is
    // current, and the back key then does nothing.
    HideCurrentPage();
    auto it = _uiPageToPageObject.find(page);
    if (it == _uiPageToPageObject.end() || !it->second) {
        platform::Log::Error(std::string("UIController: no page object for ") + UIPageName(page));
        return;
    }
    it->second->SetActive(true);
    _currentPage = page;
}

void UIController::HideCurrentPage() {
    if (!_currentPage) return;
    auto it = _uiPageToPageObject.find(*_currentPage);
    if (it != _uiPageToPageObject.end()) SetActive(it->second, false);
    _currentPage.reset();
}

void UIController::EnableBlocker() { SetActive(_e.blocker, true); }
void UIController::DisableBlocker() { SetActive(_e.blocker, false); }

bool UIController::isFailPageOpen() const { return IsActive(_e.pageFail); }
int UIController::rewardMultiplier() const { return _meterDisplay ? _meterDisplay->rewardMultiplier() : 1; }
int UIController::bonusAmount() const { return _presenter ? _presenter->bonusAmount() : 0; }

// The stored day counts only once the data is loaded; until then the caller's fallback stands in.
int UIController::StoredDay(int fallback) const {
    const DataController* data = DataController::Instance();
    return data && data->IsLoaded() ? data->Day() : fallback;
}

int UIController::PromotionLevel() const {
    const DataController* data = DataController::Instance();
    return data ? data->PromotionLevel() : 1;
}

// --- day start ----------------------------------------------------------------------------

void UIController::OnDayStarted(int day) {
    // Opens the guard in ShowGameEnd for the coming day. Without it only the first completed task
    // would get its page.
    _gameEndShown = false;
    if (CurrencyPresenter* presenter = _presenter.Get()) presenter->PrewarmIcons();

    if (platform::Image* black = _e.imageBlack.Get(); black && black->gameObject().activeSelf()) {
        platform::KillTweensOf(black->gameObject());
        // The completion callback keeps a Ref and not the raw pointer, so it can test whether the
        // object still exists when the fade ends.
        Ref<GameObject> blackObject = &black->gameObject();
        platform::Fade(*black, 0, BLACK_FADE_DURATION).OnComplete([blackObject] { SetActive(blackObject, false); });
    }

    const int storedDay = StoredDay(day);
    const bool upgradeScene = CurrentGame() == GameType::Upgrade;
    // An automatic start still waiting from an earlier day would otherwise press start in the new
    // one.
    StopRoutine(_autoStartRoutine);
    // On stored day 1 and in upgrade scenes the start page is skipped and play begins by itself
    // after AUTO_START_DELAY. The choice uses the stored day, while the label shows the day the
    // event carried.
    if (storedDay == 1 || upgradeScene) _autoStartRoutine = StartRoutine(AutoStartRoutine());
    else ShowDayStartPage();

    SetText(_e.textDay, DAY_PREFIX + std::to_string(day));
    SetActive(_e.dayLabel, !upgradeScene);
    if (isFailPageOpen()) CloseFailPage();
}

platform::Routine UIController::AutoStartRoutine() {
    co_await platform::Wait::Seconds(AUTO_START_DELAY);
    // The handle is dropped before the press, so a StopRoutine reached from the press cannot act
    // on the routine that is still running it.
    _autoStartRoutine = {};
    OnStartButtonPressed();
}

void UIController::ShowDayStartPage() {
    SetActive(_e.currency, false);
    const OfflineRewardsController* offline = OfflineRewardsController::Instance();
    const bool offlineWaiting = offline && offline->IsRewardCollectible();
    const DataController* data = DataController::Instance();
    const int currency = data ? data->Currency() : 0;
    const int cheapest = platform::PlayerPrefs::GetInt(prefs::KEY_CHEAPEST_UPGRADE, prefs::DEFAULT_CHEAPEST_UPGRADE);
    SetActive(_e.imageRewardAlert, offlineWaiting || cheapest < currency);
    SetActive(_e.imageTitle, _firstDayOfSession);
    // Cleared only when the page is really shown. A session that opens with an automatic start
    // keeps its title for the first start page that follows.
    _firstDayOfSession = false;
    ShowPage(UIPage::DayStart);
}

void UIController::OnStartButtonPressed() {
    // The page is switched before the event goes out, so listeners already find the in-game page
    // current.
    ShowInGame();
    EventManager::Instance().StartButtonPressed.Raise();
}

// --- in game and the skip button ------------------------------------------------------------

void UIController::ShowInGame() {
    SetActive(_e.currency, true);
    ShowPage(UIPage::InGame);
    StopRoutine(_skipRoutine);
    // SetSkipButton must have made the button active before this; otherwise no routine starts and
    // the button stays outside the screen.
    if (IsActive(_e.buttonSkip)) _skipRoutine = StartRoutine(SkipButtonRoutine());
}

platform::Routine UIController::SkipButtonRoutine() {
    co_await platform::Wait::Seconds(SKIP_BUTTON_DELAY);
    _skipRoutine = {};
    if (platform::Button* skip = _e.buttonSkip.Get()) {
        // Two tweens on the same x would pull against each other.
        _skipTween.Kill();
        _skipTween = platform::AnchorMoveX(skip->rectTransform(), SKIP_BUTTON_SHOWN_X, SKIP_BUTTON_SLIDE_DURATION)
                         .SetEase(platform::Ease::OutCubic);
    }
}

void UIController::HideSkipButton() {
    StopRoutine(_skipRoutine);
    // Stopping the routine is not enough: a slide already under way would carry the button back in
    // after its position is reset.
    _skipTween.Kill();
    if (platform::Button* skip = _e.buttonSkip.Get()) skip->rectTransform().SetAnchoredPositionX(SKIP_BUTTON_HIDDEN_X);
}

void UIController::SetSkipButton(bool available) {
    // Every task starts with the button out of sight; it slides in after play has begun.
    HideSkipButton();
    SetActive(_e.buttonSkip, available);
}

// --- game end -----------------------------------------------------------------------------

void UIController::ShowGameEnd() {
    // A completion the game reports as a duplicate is dropped silently; one that arrives while the
    // page is up is logged below.
    if (const GameController* game = GameController::Instance(); game && game->IsDuplicateTaskCompleted()) return;
    if (_gameEndShown) {
        platform::Log::Warning("TaskCompleted again while the game-end page is up: not built twice");
        return;
    }
    _gameEndShown = true;
    _rewardClaimed = false;
    // Undoes the lock left by the last claim. The plain claim button is unlocked in
    // ShowClaimButtonAfter, and the payday button only by a full bar.
    for (const auto& button : {_e.buttonClaimX2, _e.buttonClaimRewarded})
        if (platform::Button* b = button.Get()) b->SetInteractable(true);

    HideSkipButton();
    SetActive(_e.currency, true);
    // The day and the game type are read before ShowClaimButtonAfter, which calls SetCurrentDay
    // and may change both.
    const int day = StoredDay(1);
    // Days count from 1, so 1 is taken off before dividing: day 7 gives 6 / 7 + 1 = 1 and day 8
    // gives 7 / 7 + 1 = 2.
    SetText(_e.textWeek, std::to_string((day - 1) / 7 + 1));
    const bool bonusDay = CurrentGame() == GameType::LetItRain;
    SetText(_e.textRibbon, std::string("<size=80>") + (bonusDay ? "BONUS" : "TASK") + "\n<size=110>COMPLETE");

    if (bonusDay) {
        // A bonus day adds nothing to the payday bar. It then runs on to the x2 branch at the end,
        // so it does not get the meter.
        _paydayBar.SetVisible(false);
        SetActive(_e.bonusPage, true);
        SetText(_e.textBonusAmount, "+$" + std::to_string(bonusAmount()));
        if (CurrencyPresenter* presenter = _presenter.Get()) presenter->StartBonusClaim();
    } else {
        SetActive(_e.bonusPage, false);
        _paydayBar.Advance(PromotionLevel());
        if (RewardedMeter::IsMeterDay(day, CurrentRewardedMeterInterval())) {
            SetActive(_e.buttonClaimRewarded, true);
            SetActive(_e.buttonClaimX2, false);
            if (GameObject* meter = _e.meter.Get()) {
                // HideMeter may have left the dial shrunk, or still shrinking with a callback that
                // deactivates it. The tween has to go before the dial is shown at full size.
                platform::KillTweensOf(*meter);
                meter->SetActive(true);
                meter->transform().SetLocalScale({1, 1, 1});
            }
            ShowClaimButtonAfter(CLAIM_BUTTON_DELAY);
            if (NeedleSwing* swing = _e.meterAnimation.Get()) swing->Play();
            if (RewardedMeterDisplay* display = _meterDisplay.Get()) display->Refresh();
            ShowPage(UIPage::GameEnd);
            return;
        }
    }
    // Reached on bonus days and on ordinary days without a meter. The meter branch returned
    // earlier, so the two large claim buttons do not end up active together.
    SetActive(_e.meter, false);
    SetActive(_e.buttonClaimRewarded, false);
    SetActive(_e.buttonClaimX2, true);
    if (PulsatingAnimation* pulse = _e.pulsatingAnimationClaimX2.Get()) pulse->Play();
    ShowClaimButtonAfter(CLAIM_BUTTON_DELAY_SHORT);
    ShowPage(UIPage::GameEnd);
}

void UIController::ShowClaimButtonAfter(float delay) {
    SetActive(_e.buttonClaim, false);
    if (platform::Button* claim = _e.buttonClaim.Get()) claim->SetInteractable(true);
    // A routine left from an earlier page could show the button before the new delay is over.
    StopRoutine(_claimButtonRoutine);
    _claimButtonRoutine = StartRoutine(ClaimButtonRoutine(delay));
    // Closes the day and picks the next task while the page is being shown.
    if (GameController* game = GameController::Instance()) game->SetCurrentDay();
}

platform::Routine UIController::ClaimButtonRoutine(float delay) {
    co_await platform::Wait::Seconds(delay);
    // The bonus day's own claim may still be flying in: the button comes once it can be used.
    if (const CurrencyPresenter* presenter = _presenter.Get(); presenter && presenter->claimRunning())
        co_await platform::Wait::Until([ref = _presenter] { return !ref || !ref->claimRunning(); });
    _claimButtonRoutine = {};
    SetActive(_e.buttonClaim, true);
}

// Without a DataController the bar is set up for promotion 1 on day 1, which puts it at the start
// of its range.
void UIController::OnScheduleCreated(int taskCount) {
    const DataController* data = DataController::Instance();
    _paydayBar.Setup(taskCount, PromotionLevel(), data ? data->Day() : 1);
}

void UIController::OnRewardedDismissed(bool rewardCollected) {
    // A video closed without its reward sets the needle swinging again, so the player can aim once
    // more. On pages without the meter there is nothing to restart.
    if (rewardCollected || !IsActive(_e.meter)) return;
    if (NeedleSwing* swing = _e.meterAnimation.Get()) swing->Play();
}

bool UIController::ClaimStillOpen(const char* button) const {
    if (!_rewardClaimed) return true;
    platform::Log::Warning(std::string(button) + " pressed after this page's reward was claimed: ignored");
    return false;
}

void UIController::OnClaimButtonPressed() {
    if (!ClaimStillOpen("claim")) return;
    // On a bonus day StartBonusClaim may still be running when the payday circle is pressed, so
    // this is tested apart from _rewardClaimed.
    if (CurrencyPresenter* presenter = _presenter.Get(); presenter && presenter->claimRunning()) {
        platform::Log::Warning("claim pressed while a claim is running: ignored");
        return;
    }
    if (platform::Button* payday = _e.buttonPaydayFillImage.Get()) payday->SetInteractable(false);
    HideMeter();
    SetActive(_e.buttonClaimX2, false);
    // Multiplier 1. The handler set up in SubscribeEvents marks the reward as claimed and locks
    // every claim button.
    EventManager::Instance().RewardClaimed.Raise(1);
}

void UIController::HideMeter() {
    SetActive(_e.buttonClaimRewarded, false);
    GameObject* meter = _e.meter.Get();
    // Nothing is animated for a dial that is already off; otherwise it shrinks first and is
    // deactivated when the tween completes.
    if (!meter || !meter->activeSelf()) return;
    platform::KillTweensOf(*meter);
    Ref<GameObject> ref = meter;
    platform::Scale(meter->transform(), 0.0f, METER_HIDE_DURATION)
        .SetEase(platform::Ease::OutQuart)
        .OnComplete([ref] { SetActive(ref, false); });
}

// Only asks for the doubled reward. _rewardClaimed stays false until RewardClaimed arrives, so a
// request that comes to nothing leaves the claim open.
void UIController::OnClaimX2ButtonPressed() {
    if (!ClaimStillOpen("claim x2")) return;
    if (platform::Button* payday = _e.buttonPaydayFillImage.Get()) payday->SetInteractable(false);
    if (PulsatingAnimation* pulse = _e.pulsatingAnimationClaimX2.Get()) pulse->Stop();
    EventManager::Instance().ClaimRewardedButtonPressed.Raise(2);
}

void UIController::OnClaimRewardedButtonPressed() {
    if (!ClaimStillOpen("claim with the meter")) return;
    if (platform::Button* payday = _e.buttonPaydayFillImage.Get()) payday->SetInteractable(false);
    // Stop, Refresh and Raise must keep this order: the multiplier is read from the display, which
    // has to be refreshed from a needle at rest.
    if (NeedleSwing* swing = _e.meterAnimation.Get()) swing->Stop();
    // The needle stopped where the player pressed: that is the multiplier asked for.
    if (RewardedMeterDisplay* display = _meterDisplay.Get()) display->Refresh();
    EventManager::Instance().ClaimRewardedButtonPressed.Raise(rewardMultiplier());
}

void UIController::OnUpgradeButtonPressed() {
    EventManager::Instance().UpgradeButtonPressed.Raise();
    platform::Time::SetTimeScale(1);
}

// --- settings -----------------------------------------------------------------------------

bool UIController::HapticSettingOn() const {
    if (const AppController* app = AppController::Instance(); app && app->Initialized()) return app->Settings().Haptic;
    return HapticFeedbackManager::IsHapticFeedbackOn();
}

void UIController::OnSettingsButtonPressed() {
    const ConsentDialogs* consent = FindService<ConsentDialogs>();
    _settingsTab.Open(consent && consent->IsConsentSettingsButtonNeeded(), HapticSettingOn(), SoundManager::IsSoundOn());
}

void UIController::OnHapticButtonPressed() {
    // Worked out before the event is raised. Read afterwards, the setting might already have
    // changed and the toggle would show the wrong state.
    _settingsTab.ShowHaptic(!HapticSettingOn());
    EventManager::Instance().HapticButtonPressed.Raise();
}

// Returns true when the key was used. An open tab closes; with a page current the tab opens;
// otherwise the key is left for others.
bool UIController::OnBackKey() {
    if (_settingsTab.isOpen()) {
        _settingsTab.Close();
        return true;
    }
    // Nothing to open it over while a scene loads.
    if (!_currentPage) return false;
    OnSettingsButtonPressed();
    return true;
}

void UIController::OnSoundButtonPressed() {
    const bool on = !SoundManager::IsSoundOn();
    // Unlike haptics, sound is switched here directly, with no event in between.
    SoundManager::SetSoundOn(on);
    _settingsTab.ShowSound(on);
}

// --- hint ---------------------------------------------------------------------------------

void UIController::ShowHint(const std::string& text) {
    if (PromotionLevel() >= NO_HINT_PROMOTION_LEVEL) return;
    platform::CanvasGroup* hint = _e.hint.Get();
    if (InputController* input = InputController::Instance())
        _hintTouch = input->Touch.Add([this](platform::Vec2) { OnTouch(); });
    else platform::Log::Warning("ShowHint: no InputController, the hint cannot be dismissed");
    _hintShownFrame = platform::Time::frameCount();
    SetText(_e.textHint, text);
    // Tested only after the touch subscription is made, so a touch still starts the task when the
    // hint's own element is absent.
    if (!hint) return;
    // A second hint during the first restarts the display: the old sequence and fades are ended,
    // and alpha returns to 0 before the new fade-in.
    _hintSequence.Kill();
    platform::KillTweensOf(hint->gameObject());
    hint->gameObject().SetActive(true);
    hint->SetAlpha(0);
    _hintSequence = platform::NewSequence(hint->gameObject())
                        .Append(platform::Fade(*hint, 1, HINT_FADE_IN).SetEase(platform::Ease::OutExpo))
                        .AppendInterval(HINT_HOLD)
                        .Append(platform::Fade(*hint, 0, HINT_FADE_OUT).SetEase(platform::Ease::OutExpo));
}

void UIController::OnTouch() {
    // The finger that pressed start lifts on the frame the hint appears: that is not a touch
    // after the hint.
    if (platform::Time::frameCount() == _hintShownFrame) return;
    OnStartTaskButtonPressed();
}

void UIController::OnStartTaskButtonPressed() {
    _hintSequence.Kill();
    // Dropping the subscription makes the first touch the only one that starts the task; later
    // touches during play no longer come here.
    _hintTouch.Reset();
    if (platform::CanvasGroup* hint = _e.hint.Get()) {
        platform::KillTweensOf(hint->gameObject());
        // Fades from whatever alpha the hint has reached. The object stays active at alpha 0,
        // which is harmless to input because its group does not block raycasts.
        platform::Fade(*hint, 0, HINT_DISMISS).SetEase(platform::Ease::OutExpo);
    }
    EventManager::Instance().StartTaskButtonPressed.Raise();
}

// --- failure page -------------------------------------------------------------------------

void UIController::ShowTaskFailedScreen() {
    // Raised before the page appears, so a scene's own hint has the chance to step aside first.
    EventManager::Instance().TaskFailedScreenShown.Raise();
    SetActive(_e.pageFail, true);
    if (platform::Button* retry = _e.buttonRetry.Get()) {
        platform::KillTweensOf(retry->gameObject());
        platform::Scale(retry->transform(), RETRY_BUTTON_SCALE, RETRY_BUTTON_DURATION).SetEase(platform::Ease::OutExpo);
    }
}

void UIController::CloseFailPage() {
    _sceneFailPageShown = false;
    SetActive(_e.pageFail, false);
    if (platform::Button* retry = _e.buttonRetry.Get()) {
        // The growing tween must end before the scale is zeroed, or it would enlarge the button
        // again. Zero is where the next failure page starts from.
        platform::KillTweensOf(retry->gameObject());
        retry->transform().SetLocalScale({0, 0, 0});
    }
}

void UIController::OnRetryButtonPressed() {
    // Closed before the event, so listeners that ask isFailPageOpen during the retry get false.
    CloseFailPage();
    EventManager::Instance().RetryButtonPressed.Raise();
}

}  // namespace core
