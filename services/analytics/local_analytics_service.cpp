/*
 * Turns analytics calls into named records with JSON parameters, whose keys keep the order in
 * which they are added. The public event methods and the ad revenue handler all end in Record,
 * which passes them to the shared recorder under the analytics channel.
 */
#include "services/analytics/local_analytics_service.hpp"

#include "services/analytics/service_recorder.hpp"

namespace services {
namespace {
const char* StatusName(core::ProgressionStatus status) {
    switch (status) {
        case core::ProgressionStatus::Start: return "Start";
        case core::ProgressionStatus::Complete: return "Complete";
        case core::ProgressionStatus::Fail: return "Fail";
    }
    return "Undefined";
}
}  // namespace

void LocalAnalyticsService::Initialize() { _initialised = true; }

// This may come before Initialize: impressions heard until then are dropped in Record.
void LocalAnalyticsService::SubscribeImpressionRevenue(AdSdk& sdk) {
    _impressions = sdk.AdRevenuePaid.Add([this](const std::string& adUnitId, const AdInfo& info) {
        Record("ad_impression",
               {{"type", "impression"}, {"adUnitId", adUnitId}, {"network", info.networkName}, {"revenue", info.revenue}});
    });
}

void LocalAnalyticsService::ProgressionEvent(core::ProgressionStatus status, const std::string& name,
                                             std::optional<int> score) {
    nlohmann::ordered_json params{{"type", "progression"}, {"status", StatusName(status)}};
    // Without a score the key is left out, so a real score of 0 stays distinct from none.
    if (score) params["score"] = *score;
    Record(name, std::move(params));
}

void LocalAnalyticsService::DesignEvent(const std::string& eventId) { Record(eventId, {{"type", "design"}}); }

void LocalAnalyticsService::AdEvent(AdAction action, AdType type, const std::string& networkName,
                                    const std::string& adUnitId, std::optional<AdError> error) {
    nlohmann::ordered_json params{{"type", "ad"},         {"action", AdActionName(action)}, {"adType", AdTypeName(type)},
                                  {"network", networkName}, {"adUnitId", adUnitId}};
    // The error key is present only when the caller passed an error.
    if (error) params["error"] = AdErrorName(*error);
    Record("ad", std::move(params));
}

void LocalAnalyticsService::Record(const std::string& name, nlohmann::ordered_json params) {
    // Events from before Initialize, or without a world, are dropped and not kept for later.
    if (!_initialised || !platform::World::Exists()) return;
    ServiceRecorder::Of(platform::World::Get()).Record(ServiceRecorder::ANALYTICS, name, std::move(params));
}

}  // namespace services
