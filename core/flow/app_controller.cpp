/*
 * Brings the game up once the configuration wait ends, then handles the haptic setting and the
 * review prompt. Start launches WaitForConfiguration, which ends in Init, and Init builds the
 * GameController before subscribing to the hub. From then on TaskCompleted raises a stored counter
 * and DayStarted checks it.
 */
#include "core/flow/app_controller.hpp"

#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/service_hooks.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/time/time.hpp"

namespace core {

using platform::PlayerPrefs;

void AppController::SingletonAwake() { platform::Time::SetTargetFrameRate(60); }

void AppController::Start() { StartRoutine(WaitForConfiguration()); }

void AppController::OnDestroy() {
    // The listeners use _game, so they go before it is released.
    _subscriptions.Clear();
    _game.reset();
}

bool AppController::IsRemoteConfigReady() const {
    const RemoteConfigReadiness* readiness = FindService<RemoteConfigReadiness>();
    return readiness && readiness->IsRemoteConfigReady();
}

platform::Routine AppController::WaitForConfiguration() {
    co_await platform::Wait::Seconds(LOADING_MIN_DURATION);
    // The countdown starts after the 2 s minimum, so the wait lasts about 5 s at most, and at
    // least one more frame passes even if the configuration is ready.
    double timer = REMOTE_CONFIG_TIMEOUT;
    for (;;) {
        co_await platform::Wait::NextFrame();
        timer -= platform::Time::deltaTime();
        if (IsRemoteConfigReady() || timer <= 0) break;
    }
    Init();
}

void AppController::Init() {
    if (_game) return;
    ReadSettings();
    InitGameController();
    InitAdController();
    // Comes after the GameController has subscribed: its TaskCompleted listener must run first to
    // set the duplicate flag that OnTaskCompleted reads.
    SubscribeEvents();
}

void AppController::ReadSettings() {
    _settings = AppSettings{};
    _settings.Haptic = PlayerPrefs::GetInt(KEY_PREF_HAPTIC, prefs::DEFAULT_HAPTIC_ENABLED) == 1;
}

void AppController::InitGameController() {
    _game = std::make_unique<GameController>();
    _game->Init();
}

void AppController::InitAdController() {
    int interval = PlayerPrefs::GetInt(prefs::KEY_REWARDED_METER_INTERVAL, prefs::DEFAULT_REWARDED_METER_INTERVAL);
    if (auto* ads = FindService<RewardedVideoHooks>()) ads->Init(static_cast<float>(interval));
    else platform::Log::Warning("no rewarded-video controller in the main scene: videos are never available");
}

void AppController::SubscribeEvents() {
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.HapticButtonPressed.Add([this] {
        _settings.Haptic = !_settings.Haptic;
        PlayerPrefs::SetInt(KEY_PREF_HAPTIC, _settings.Haptic ? 1 : 0);
    });
    _subscriptions += hub.TaskCompleted.Add([this] { OnTaskCompleted(); });
    _subscriptions += hub.DayStarted.Add([this](int day) { OnDayStarted(day); });
}

void AppController::OnTaskCompleted() {
    if (_game && _game->IsDuplicateTaskCompleted()) return;
    int count = PlayerPrefs::GetInt(prefs::KEY_REVIEW_NAG_COUNTER, prefs::DEFAULT_REVIEW_NAG_COUNTER);
    PlayerPrefs::SetInt(prefs::KEY_REVIEW_NAG_COUNTER, count + 1);
}

void AppController::OnDayStarted(int) {
    int count = PlayerPrefs::GetInt(prefs::KEY_REVIEW_NAG_COUNTER, prefs::DEFAULT_REVIEW_NAG_COUNTER);
    // A count of 9 returns here; 10 resets the counter and asks for a review. The reset happens
    // even when no ReviewHooks service is found.
    if (count < REVIEW_AFTER_TASKS) return;
    PlayerPrefs::SetInt(prefs::KEY_REVIEW_NAG_COUNTER, 0);
    if (auto* review = FindService<ReviewHooks>()) review->RequestReview();
}

}  // namespace core
