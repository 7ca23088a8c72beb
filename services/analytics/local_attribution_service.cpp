/*
 * Stores the keys, user id and listener it is given, and turns each ad-revenue report into one
 * "ad_revenue" event in the world's ServiceRecorder. The listener is answered with 200 inside the
 * StartSdk or LogAdRevenue call itself, so it has to be added before StartSdk to hear the start.
 */
#include "services/analytics/local_attribution_service.hpp"

#include "services/analytics/service_recorder.hpp"

namespace services {

namespace {
// What a reachable attribution server answers.
constexpr int STATUS_OK = 200;
}  // namespace

void LocalAttributionService::InitSdk(const std::string& devKey, const std::string& appId) {
    _devKey = devKey;
    _appId = appId;
}

void LocalAttributionService::StartSdk() {
    _started = true;
    if (_listener) _listener(STATUS_OK);
}

void LocalAttributionService::LogAdRevenue(const AdRevenueRecord& record,
                                           const std::map<std::string, std::string>& extra) {
    // The recorder belongs to a world, so without one the report is dropped and the listener hears
    // nothing.
    if (!_started || !platform::World::Exists()) return;
    nlohmann::ordered_json params{{"networkName", record.networkName},
                                  {"mediationNetwork", record.mediationNetwork},
                                  {"currency", record.currency},
                                  {"revenue", record.revenue}};
    // An extra key that equals a fixed one, such as "currency", replaces its value.
    for (const auto& [key, value] : extra) params[key] = value;
    if (!_customerUserId.empty()) params["customerUserId"] = _customerUserId;
    ServiceRecorder::Of(platform::World::Get()).Record(ServiceRecorder::ATTRIBUTION, "ad_revenue", std::move(params));
    if (_listener) _listener(STATUS_OK);
}

}  // namespace services
