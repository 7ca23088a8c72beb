#pragma once
#include <map>
#include <string>

#include "core/helpers/singleton.hpp"
#include "services/ads/ad_sdk.hpp"
#include "services/analytics/attribution_settings.hpp"

namespace services {

// The attribution service's component: started once by the ad mediation component, then
// told of every paid ad.
class AttributionAnalytics final : public core::PersistentSingleton<AttributionAnalytics> {
public:
    static constexpr const char* CURRENCY = "USD";

    // Scene data.
    AttributionSettings settings;
    bool isDebugMode = false;

    bool HasInitialized() const { return _hasInitialized; }
    void Initialize();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo, const std::string& countryCode);
    void SendAdRevenue(std::map<std::string, std::string> parameters);

protected:
    void SingletonAwake() override;

private:
    bool _hasInitialized = false;
};

}  // namespace services
