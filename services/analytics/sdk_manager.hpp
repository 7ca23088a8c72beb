#pragma once
#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/routine/routine.hpp"

namespace services {

class LocalAnalyticsService;

// Starts the analytics service (and its impression-revenue integration) and the social SDK
// when it is created, and reports the shipped SDK list SDK_DETAILS_DELAY later. The flow's
// progression reports and its remote-configuration readiness question come here.
class SDKManager final : public core::wexmoor::Singleton<SDKManager>,
                         public core::AnalyticsHooks,
                         public core::RemoteConfigReadiness {
public:
    static constexpr double SDK_DETAILS_DELAY = 3.0;

    bool HasAnalyticsInitialized() const override { return _hasAnalyticsInitialized; }
    void ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int> score) override;
    bool IsRemoteConfigReady() const override;

protected:
    void SingletonAwake() override;
    void Start() override;

private:
    void StartAnalytics();
    void StartSocialSdk();
    platform::Routine OnLevelSDKDetails();

    bool _hasAnalyticsInitialized = false;
};

}  // namespace services
