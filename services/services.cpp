#include "services/services.hpp"

#include "services/ads/ad_controller.hpp"
#include "services/ads/ad_mediation_manager.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/remote/local_remote_config.hpp"

namespace services {

void AddServices(platform::GameObject& host) {
    host.AddComponent<LocalRemoteConfig>();
    host.AddComponent<LocalAnalytics>();
    host.AddComponent<AdMediationManager>();
    host.AddComponent<AdController>();
}

}  // namespace services
