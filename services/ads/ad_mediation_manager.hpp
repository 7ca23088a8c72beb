#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"
#include "services/ads/ad_sdk.hpp"
#include "services/ads/ad_settings.hpp"
#include "services/analytics/analytics_types.hpp"

namespace services {

// Wraps the ad mediation SDK: starts it, keeps one rewarded video loaded (retrying failed
// loads after 2, 4, ... 64 s, for ever), and hands the SDK's rewarded callbacks to whoever
// asked for the video. At most one callback of each kind; setting one replaces the last.
class AdMediationManager final : public core::wexmoor::Singleton<AdMediationManager> {
public:
    using DismissedCallback = std::function<void(const std::string& adUnitId)>;
    using RewardCallback = std::function<void(const std::string& adUnitId, const AdReward& reward)>;
    using FailedToDisplayCallback = std::function<void(const std::string& adUnitId, int error)>;

    static constexpr int MAX_RETRY_EXPONENT = 6;
    // How ad events name the mediation SDK to the analytics service.
    static constexpr const char* AD_NETWORK_NAME = "LocalMediation";
    // Seconds before the next load after `attempt` failures in a row (attempt >= 1).
    static double RetryDelaySeconds(int attempt);

    bool IsRewardedAvailable();
    AdMediationManager& ShowRewarded();
    AdMediationManager& OnRewardedAdDismissed(DismissedCallback callback);
    AdMediationManager& OnRewardedAdReceivedReward(RewardCallback callback);
    AdMediationManager& OnRewardedAdFailedToDisplay(FailedToDisplayCallback callback);
    void LoadRewardedAd();

    // The SDK in use: the world's local network unless another was installed (before Start).
    AdSdk& sdk();
    void SetSdk(AdSdk* sdk);
    void SetSettings(const AdSettings& settings);

    const AdSettings& settings() const { return _settings; }
    const std::string& rewardedAdUnitId() const { return _rewardedAdUnitId; }
    int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    bool sdkInitialised() const { return _sdkInitialised; }
    // Set when the SDK started with no consent manager around to say so.
    bool consentInfoVerified() const { return _consentInfoVerified; }

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSdkInitialised();
    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed(const std::string& adUnitId, int error);
    void OnHidden(const std::string& adUnitId);
    void OnReward(const std::string& adUnitId, const AdReward& reward);
    void OnDisplayFailed(const std::string& adUnitId, int error);
    platform::Routine RetryLoad(double delay);
    void ReportAdEvent(AdAction action, std::optional<int> errorCode = std::nullopt);

    AdSettings _settings;
    std::string _rewardedAdUnitId;
    int _rewardedRetryAttempt = 0;
    bool _sdkInitialised = false;
    bool _consentInfoVerified = false;
    AdSdk* _sdk = nullptr;
    DismissedCallback _onDismissed;
    RewardCallback _onReward;
    FailedToDisplayCallback _onFailedToDisplay;
    platform::RoutineId _retry;
    platform::Subscriptions _sdkSubscriptions;
};

}  // namespace services
