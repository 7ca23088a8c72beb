/*
 * Starts the attribution service once and reports ad revenue to it. OnAdRevenuePaidEvent packs an
 * ad into a map of strings, and SendAdRevenue splits that map into a typed record and the
 * remaining parameters.
 */
#include "services/analytics/attribution_analytics.hpp"

#include <charconv>

#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "services/analytics/local_attribution_service.hpp"

namespace services {

void AttributionAnalytics::SingletonAwake() { isDebugMode = platform::Edges::appLifecycle().isDebugBuild(); }

void AttributionAnalytics::Initialize() {
    if (_hasInitialized) return;
    LocalAttributionService& service = LocalAttributionService::Of(gameObject().world());
    // The listener goes in before StartSdk, so that the answer to the start request can be heard.
    service.AddRequestResponseListener([](int status) {
        platform::Log::Info("attribution: request answered with status " + std::to_string(status));
    });
    service.InitSdk(settings.devKey, settings.appID);
    service.SetIsDebug(isDebugMode);
    service.StartSdk();
    platform::Log::Info("attribution: initialised");
    _hasInitialized = true;
}

void AttributionAnalytics::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo,
                                                const std::string& countryCode) {
    // std::to_string keeps six decimals, so a revenue of 0.01234567 travels as "0.012346".
    std::map<std::string, std::string> parameters{{"adUnitIdentifier", adUnitId},
                                                  {"currency", CURRENCY},
                                                  {"networkName", adInfo.networkName},
                                                  {"value", std::to_string(adInfo.revenue)},
                                                  {"location", countryCode}};
    SendAdRevenue(std::move(parameters));
}

void AttributionAnalytics::SendAdRevenue(std::map<std::string, std::string> parameters) {
    // A missing key reads as an empty string; an empty value then fails to parse and is reported
    // as 0.
    const std::string networkName = parameters["networkName"];
    const std::string valueText = parameters["value"];
    double revenue = 0;
    auto [end, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), revenue);
    // The end check also refuses trailing text: "1.5abc" parses as 1.5 but counts as no number.
    if (ec != std::errc() || end != valueText.data() + valueText.size()) {
        platform::Log::Warning("attribution: ad revenue \"" + valueText + "\" is not a number; reported as 0");
        revenue = 0;
    }
    // These travel in the record, so they are not sent twice. The currency is the constant,
    // whatever the map held.
    parameters.erase("networkName");
    parameters.erase("value");
    parameters.erase("currency");
    LocalAttributionService::Of(gameObject().world())
        .LogAdRevenue(AdRevenueRecord{networkName, LocalAttributionService::MEDIATION_NETWORK, CURRENCY, revenue},
                      parameters);
}

}  // namespace services
