/*
 * Brings up analytics and the social SDK while the singleton awakes, then sends the SDK list from
 * a delayed routine. Progression events and the readiness question are passed on to the
 * LocalAnalyticsService of this object's world, so no analytics state is kept here beyond one
 * flag.
 */
#include "services/analytics/sdk_manager.hpp"

#include "platform/edges/edges.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/analytics/local_analytics_service.hpp"
#include "services/analytics/local_social_sdk.hpp"
#include "services/analytics/sdk_reporter.hpp"

namespace services {

void SDKManager::SingletonAwake() {
    // The SDK list goes out 3 seconds later, and a scene load in between must not take this object
    // and its routine away.
    gameObject().world().DontDestroyOnLoad(gameObject());
    StartAnalytics();
    StartSocialSdk();
    _hasAnalyticsInitialized = true;
    StartRoutine(OnLevelSDKDetails());
}

void SDKManager::Start() { platform::Edges::appLifecycle().SetKeepScreenAwake(true); }

void SDKManager::StartAnalytics() {
    platform::World& world = gameObject().world();
    LocalAnalyticsService& analytics = LocalAnalyticsService::Of(world);
    if (platform::Edges::appLifecycle().isDebugBuild()) analytics.SetVerboseLogging(true);
    // Has to come before the first event, because the service drops what it is sent earlier.
    analytics.Initialize();
    analytics.SubscribeImpressionRevenue(LocalAdNetwork::Of(world));
}

void SDKManager::StartSocialSdk() {
    LocalSocialSdk& social = LocalSocialSdk::Of(gameObject().world());
    auto activate = [&social] {
        social.ActivateApp();
        social.SetAutoLogAppEventsEnabled(false);
    };
    // An SDK that is already up is activated at once; otherwise activation waits for the Late
    // phase that ends its initialisation.
    if (social.IsInitialized()) activate();
    else
        social.Init([activate] { activate(); });
}

platform::Routine SDKManager::OnLevelSDKDetails() {
    co_await platform::Wait::Seconds(SDK_DETAILS_DELAY);
    if (_hasAnalyticsInitialized) SdkReporter::ReportSdksToAnalytics();
}

void SDKManager::ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int> score) {
    LocalAnalyticsService::Of(gameObject().world()).ProgressionEvent(status, name, score);
}

bool SDKManager::IsRemoteConfigReady() const {
    return LocalAnalyticsService::Of(gameObject().world()).IsRemoteConfigsReady();
}

}  // namespace services
