/*
 * Starts remote configuration and app analytics once consent is verified, then copies the fetched
 * values into the preferences and the ad controller. The consent event leads to a dependency
 * check; only if that reports Available do the start-up routine and analytics begin. From there
 * the order is defaults, fetch, activation and LoadRemoteConfigData, each step started from the
 * one before. Callbacks given to the service hold a Ref instead of this, since the controller may
 * be gone when they fire. Level events are dropped, not queued, until isInitialized is set.
 */
#include "services/remote/remote_config_controller.hpp"

#include <limits>

#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "services/ads/ad_controller.hpp"
#include "services/analytics/attribution_analytics.hpp"
#include "services/consent/gdpr_consent_manager.hpp"

namespace services {

using platform::PlayerPrefs;

LocalRemoteConfigService& RemoteConfigController::service() {
    return LocalRemoteConfigService::Of(gameObject().world());
}

void RemoteConfigController::OnEnable() {
    _consentVerified = GDPRConsentManager::OnGDPRConsentVerified.Add([this](const ConsentInfo& info) { InitServices(info); });
}

// Assigning an empty Subscription lets go of the one made in OnEnable, whose handler captures
// this.
void RemoteConfigController::OnDisable() { _consentVerified = {}; }

void RemoteConfigController::InitServices(const ConsentInfo&) { InitializeServices(); }

void RemoteConfigController::InitializeServices() {
    // Set before the check is even requested, so a repeated consent event cannot start a second
    // routine. A failed dependency check is not retried by this object either.
    if (_started) return;  // once per launch
    _started = true;
    const AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    if (attribution && attribution->isDebugMode) {
        PlayerPrefs::SetString(PREF_DEBUG_REMOTE_CONFIG, "true");
        PlayerPrefs::SetString(PREF_DEBUG_APP_ANALYTICS, "true");
    }
    platform::Ref<RemoteConfigController> self = this;
    service().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        RemoteConfigController* me = self.Get();
        if (!me) return;
        // Stored before the test so that the reason for a failure can be read from outside;
        // isInitialized then stays false.
        me->dependencyStatus = status;
        if (status != DependencyStatus::Available) {
            platform::Log::Error("remote configuration unavailable: dependency status " +
                                 std::to_string(static_cast<int>(status)));
            return;
        }
        me->StartRoutine(me->RemoteConfigStartup());
        me->AnalyticsStartup();
    });
}

platform::Routine RemoteConfigController::RemoteConfigStartup() {
    // Written once and kept through updates. LoadRemoteConfigData writes PREF_INT_AD_DELAY, so
    // finding it without a version means an earlier launch predates the version key. This has to
    // be decided before the fetch below, or a new install would carry the same mark.
    if (!PlayerPrefs::HasKey(PREF_FIRST_INSTALLED_VERSION))
        PlayerPrefs::SetString(PREF_FIRST_INSTALLED_VERSION, PlayerPrefs::HasKey(PREF_INT_AD_DELAY)
                                                                 ? LEGACY_VERSION
                                                                 : platform::Edges::appLifecycle().version());
    service().SetUserProperty(PREF_FIRST_INSTALLED_VERSION,
                              PlayerPrefs::GetString(PREF_FIRST_INSTALLED_VERSION, LEGACY_VERSION));
    // Unscaled time, so a paused or slowed game does not stretch the wait.
    co_await platform::Wait::SecondsUnscaled(STARTUP_WAIT_SECONDS);
    // Set before the fetch so that LoadRemoteConfigData finds a value for all three keys even if
    // the server leaves some out.
    service().SetDefaults({{KEY_AD_INT_DELAY, DEFAULT_AD_INT_DELAY},
                           {KEY_METER_INTERVAL, DEFAULT_METER_INTERVAL},
                           {KEY_APP_OPEN_AD_DELAY, DEFAULT_APP_OPEN_AD_DELAY}});
    FetchDataAsync();
    // Does not wait for the fetch: level events may be logged from here on, while valuesApplied is
    // still false.
    isInitialized = true;
}

void RemoteConfigController::AnalyticsStartup() {
    service().SetSessionTimeoutDuration(SESSION_TIMEOUT_SECONDS);
    service().SetAnalyticsCollectionEnabled(true);
    platform::Log::Info("app analytics: collection enabled");
}

void RemoteConfigController::FetchDataAsync() {
    platform::Ref<RemoteConfigController> self = this;
    auto complete = [self] {
        if (RemoteConfigController* me = self.Get()) me->FetchComplete();
    };
    if (platform::Edges::appLifecycle().isDebugBuild()) {
        // Debug builds ask again with a short expiration; only that answer is followed.
        service().FetchAsync(CACHE_EXPIRATION_SECONDS, nullptr);
        // Both fetches fall due in the same frame, in this order. If the first succeeds, the
        // second finds values 0 seconds old, under its limit of 10, and reports Success from the
        // cache; if the first fails, the second asks the server again. LastFetchStatus is then the
        // second one's when FetchComplete reads it.
        service().FetchAsync(DEBUG_CACHE_EXPIRATION_SECONDS, complete);
    } else {
        service().FetchAsync(CACHE_EXPIRATION_SECONDS, complete);
    }
}

void RemoteConfigController::FetchComplete() {
    // Failure or pending: the stored values of an earlier launch, or the defaults, stay.
    if (service().LastFetchStatus() != FetchStatus::Success) return;
    platform::Ref<RemoteConfigController> self = this;
    // GetValue does not see fetched values until they are activated, so loading has to wait for
    // this callback.
    service().ActivateAsync([self] {
        if (RemoteConfigController* me = self.Get()) me->LoadRemoteConfigData();
    });
}

int RemoteConfigController::ReadInt(const char* key, std::int64_t defaultValue) {
    const RemoteValue value = service().GetValue(key);
    const std::optional<std::int64_t> number = value.LongValue();
    if (!number) {
        platform::Log::Warning(std::string("remote value of ") + key + " \"" + value.text +
                               "\" is not a whole number: the default " + std::to_string(defaultValue) + " is kept");
        return static_cast<int>(defaultValue);
    }
    // Checked before the cast, which would otherwise change the number: 3000000000 is a whole
    // number but exceeds 2147483647, so the default is used.
    if (*number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max()) {
        platform::Log::Warning(std::string("remote value of ") + key + " " + value.text +
                               " does not fit 32 bits: the default " + std::to_string(defaultValue) + " is kept");
        return static_cast<int>(defaultValue);
    }
    return static_cast<int>(*number);
}

// Runs after activation and overwrites all three preferences. If the server sends only
// ad_int_delay_android as 30, the stored values become 30, 4 and 60, the last two from the
// defaults.
void RemoteConfigController::LoadRemoteConfigData() {
    const int adDelay = ReadInt(KEY_AD_INT_DELAY, DEFAULT_AD_INT_DELAY);
    PlayerPrefs::SetInt(PREF_INT_AD_DELAY, adDelay);
    const int interval = ReadInt(KEY_METER_INTERVAL, DEFAULT_METER_INTERVAL);
    PlayerPrefs::SetInt(PREF_METER_INTERVAL, interval);
    // Both numbers reach a present ad controller at once; without one they are only stored. The
    // app-open delay goes to the preferences alone.
    if (AdController* ads = AdController::Instance()) ads->UpdateAdConfigFromRemote(adDelay, interval);
    PlayerPrefs::SetInt(PREF_APP_OPEN_AD_DELAY, ReadInt(KEY_APP_OPEN_AD_DELAY, DEFAULT_APP_OPEN_AD_DELAY));
    // Kept for the next launch even if this one ends without another save.
    PlayerPrefs::Save();
    _valuesApplied = true;
}

void RemoteConfigController::OnLevelStartedEvent(const std::string& levelName) {
    if (isInitialized) service().LogEvent("level_start", {{"level_name", levelName}});
}

void RemoteConfigController::OnLevelCompletedEvent(const std::string& levelName) {
    // Completed and failed levels share the event name level_end; the success parameter, sent as
    // text, tells them apart.
    if (isInitialized) service().LogEvent("level_end", {{"level_name", levelName}, {"success", "true"}});
}

void RemoteConfigController::OnLevelFailEvent(const std::string& levelName) {
    if (isInitialized) service().LogEvent("level_end", {{"level_name", levelName}, {"success", "false"}});
}

}  // namespace services
