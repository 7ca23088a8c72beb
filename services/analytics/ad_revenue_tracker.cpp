/*
 * Passes paid-ad events from the ad SDK on to attribution and to the remote config service's event
 * log. Initialize subscribes and keeps the SDK pointer, which the handler needs for the country
 * code. Attribution comes first and does not depend on the conditions for the log.
 */
#include "services/analytics/ad_revenue_tracker.hpp"

#include "services/analytics/attribution_analytics.hpp"
#include "services/remote/local_remote_config_service.hpp"
#include "services/remote/remote_config_controller.hpp"

namespace services {

void AdRevenueTracker::Initialize(AdSdk& sdk, bool debugBuild) {
    // A second subscription would report the same paid ad twice.
    if (_revenueEventRegistered) return;
    _sdk = &sdk;
    // The SDK reports every ad format through this one event.
    _revenuePaid = sdk.AdRevenuePaid.Add(
        [this](const std::string& adUnitId, const AdInfo& info) { OnAdRevenuePaidEvent(adUnitId, info); });
    _revenueEventRegistered = true;
    _isDebugBuild = debugBuild;
}

void AdRevenueTracker::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    const std::string country = _sdk ? _sdk->CountryCode() : std::string();
    if (AttributionAnalytics* attribution = AttributionAnalytics::Instance())
        attribution->OnAdRevenuePaidEvent(adUnitId, adInfo, country);
    const RemoteConfigController* remote = RemoteConfigController::Instance();
    // Negative revenue is kept out of the purchase event, while zero still counts.
    if (!remote || !remote->isInitialized || adInfo.revenue < 0 || !platform::World::Exists()) return;
    LocalRemoteConfigService::Of(platform::World::Get())
        .LogEvent("purchase", {{"value", adInfo.revenue},
                               {"currency", CURRENCY},
                               {"location", country},
                               {"networkName", adInfo.networkName},
                               {"adUnitIdentifier", adUnitId}});
}

}  // namespace services
