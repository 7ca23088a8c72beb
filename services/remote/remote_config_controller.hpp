#pragma once
#include <cstdint>
#include <string>

#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"
#include "platform/routine/routine.hpp"
#include "services/consent/consent_info.hpp"
#include "services/remote/local_remote_config_service.hpp"

namespace services {

// Once consent is known: switches on the app-analytics service, records the first installed
// version, fetches the three remote values and keeps them in the store for the next launch;
// the rewarded meter's interval also reaches the ad controller at once. Level events go to
// app analytics only while isInitialized.
class RemoteConfigController final : public core::PersistentSingleton<RemoteConfigController>,
                                     public core::AppAnalyticsHooks {
public:
    static constexpr const char* KEY_AD_INT_DELAY = "ad_int_delay_android";
    static constexpr const char* KEY_METER_INTERVAL = "dooberometer_level_interval_android";
    static constexpr const char* KEY_APP_OPEN_AD_DELAY = "app_open_ad_delay";
    static constexpr std::int64_t DEFAULT_AD_INT_DELAY = 25;
    static constexpr std::int64_t DEFAULT_METER_INTERVAL = 4;
    static constexpr std::int64_t DEFAULT_APP_OPEN_AD_DELAY = 60;

    static constexpr const char* PREF_INT_AD_DELAY = "int_ad_delay";
    static constexpr const char* PREF_METER_INTERVAL = "dooberometer_level_interval";
    static constexpr const char* PREF_APP_OPEN_AD_DELAY = "app_open_ad_delay";
    static constexpr const char* PREF_FIRST_INSTALLED_VERSION = "first_installed_version";
    // The version players who ran the game before the key existed are counted as.
    static constexpr const char* LEGACY_VERSION = "1.48";
    // The library's own debug switches.
    static constexpr const char* PREF_DEBUG_REMOTE_CONFIG = "LocalRemoteConfig.DebugMode";
    static constexpr const char* PREF_DEBUG_APP_ANALYTICS = "LocalAppAnalytics.DebugMode";

    static constexpr double STARTUP_WAIT_SECONDS = 0.5;
    static constexpr double CACHE_EXPIRATION_SECONDS = 3600;
    static constexpr double DEBUG_CACHE_EXPIRATION_SECONDS = 10;
    static constexpr double SESSION_TIMEOUT_SECONDS = 30 * 60;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool isInitialized = false;

    void InitServices(const ConsentInfo& info);
    void FetchDataAsync();

    void OnLevelStartedEvent(const std::string& levelName) override;
    void OnLevelCompletedEvent(const std::string& levelName) override;
    void OnLevelFailEvent(const std::string& levelName);

    // The remote values were fetched and applied in this launch.
    bool valuesApplied() const { return _valuesApplied; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeServices();
    platform::Routine RemoteConfigStartup();
    void AnalyticsStartup();
    void FetchComplete();
    void LoadRemoteConfigData();
    // The fetched value of `key` as a stored int; the default, with one log line, when the
    // value is not a whole number or does not fit 32 bits.
    int ReadInt(const char* key, std::int64_t defaultValue);
    LocalRemoteConfigService& service();

    bool _started = false;
    bool _valuesApplied = false;
    platform::Subscription _consentVerified;
};

}  // namespace services
