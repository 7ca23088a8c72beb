#pragma once
#include <string>

#include "platform/event/subscription.hpp"
#include "platform/object/world.hpp"
#include "services/ads/ad_sdk.hpp"

namespace services {

// Hears every paid ad of the ad mediation SDK from the moment the application loads: the
// attribution service gets the revenue, and app analytics a "purchase" once it has started.
class AdRevenueTracker final : public platform::WorldSystem {
public:
    static constexpr const char* CURRENCY = "USD";

    static AdRevenueTracker& Of(platform::World& world) { return world.System<AdRevenueTracker>(); }

    // Once per world, before the first scene; later calls do nothing.
    void Initialize(AdSdk& sdk, bool debugBuild);
    bool registered() const { return _revenueEventRegistered; }
    bool debugBuild() const { return _isDebugBuild; }

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

private:
    bool _revenueEventRegistered = false;
    bool _isDebugBuild = false;
    AdSdk* _sdk = nullptr;
    platform::Subscription _revenuePaid;
};

}  // namespace services
