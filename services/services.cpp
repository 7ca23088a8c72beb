/*
 * Sets up the services in two steps: the world's systems receive their options, folder and ad
 * network, then one host object receives the components.
 */
#include "services/services.hpp"

#include "platform/edges/edges.hpp"
#include "services/ads/ad_controller.hpp"
#include "services/ads/ad_mediation_manager.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/analytics/ad_revenue_tracker.hpp"
#include "services/analytics/attribution_analytics.hpp"
#include "services/analytics/sdk_manager.hpp"
#include "services/analytics/service_recorder.hpp"
#include "services/remote/remote_config_controller.hpp"
#include "services/review/review_prompt.hpp"

namespace services {

void InstallLocalServices(platform::World& world, ServiceOptions options) {
    // The folder has to be read here, because the next line moves options away and its strings may
    // be left empty.
    ServiceRecorder::Of(world).SetFolder(options.recordsFolder);
    LocalServices::Of(world).Configure(std::move(options));
    AdRevenueTracker::Of(world).Initialize(LocalAdNetwork::Of(world), platform::Edges::appLifecycle().isDebugBuild());
}

// Each call adds a full set of components; nothing here checks whether the host already has them.
void AddServices(platform::GameObject& host) {
    host.AddComponent<SDKManager>();
    host.AddComponent<RemoteConfigController>();
    host.AddComponent<AttributionAnalytics>();
    host.AddComponent<AdMediationManager>();
    host.AddComponent<AdController>();
    host.AddComponent<ReviewPrompt>();
}

}  // namespace services
