#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/flow/service_hooks.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/world.hpp"
#include "services/ads/ad_sdk.hpp"
#include "services/analytics/analytics_types.hpp"

namespace services {

// The analytics service, local: what it is sent goes to the world's recorder under
// "analytics". Calls made before Initialize are dropped, as the real service drops them.
class LocalAnalyticsService final : public platform::WorldSystem {
public:
    static LocalAnalyticsService& Of(platform::World& world) { return world.System<LocalAnalyticsService>(); }

    void Initialize();
    bool initialised() const { return _initialised; }
    void SetVerboseLogging(bool verbose) { _verbose = verbose; }
    bool verbose() const { return _verbose; }
    // The service's own impression-revenue integration: it hears every paid impression.
    void SubscribeImpressionRevenue(AdSdk& sdk);

    void ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int> score);
    void DesignEvent(const std::string& eventId);
    void AdEvent(AdAction action, AdType type, const std::string& networkName, const std::string& adUnitId,
                 std::optional<AdError> error = std::nullopt);

    // The service's own remote configuration (it carries nothing the game reads): ready as
    // soon as the service has started, unless a test holds it back.
    bool IsRemoteConfigsReady() const { return _initialised && _remoteConfigArrives; }
    void SetRemoteConfigArrives(bool arrives) { _remoteConfigArrives = arrives; }

private:
    void Record(const std::string& name, nlohmann::ordered_json params);

    bool _initialised = false;
    bool _verbose = false;
    bool _remoteConfigArrives = true;
    platform::Subscription _impressions;
};

}  // namespace services
