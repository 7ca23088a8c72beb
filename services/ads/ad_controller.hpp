#pragma once
#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"
#include "platform/routine/routine.hpp"

namespace services {

// Answers the five rewarded-video requests of the hub with a video and reports the outcome:
// RewardedCompleted then RewardedDismissed(true) for a watched video, RewardedDismissed(false)
// alone otherwise. Also holds the interval of the game-end page's rewarded meter.
class AdController final : public core::PersistentSingleton<AdController>, public core::RewardedVideoHooks {
public:
    // How long a close may wait for a reward the SDK reports late.
    static constexpr double LATE_REWARD_SECONDS = 0.25;

    void Init(float rewardedMeterInterval) override;
    float RewardedMeterInterval() const override { return _rewardedMeterInterval; }
    // Remote values take effect at once; the delay is not used by this game.
    void UpdateAdConfigFromRemote(int delay, int interval);
    void ShowRewardedVideo();

    bool initialised() const { return _initialised; }
    bool rewardCollected() const { return _rewardCollected; }
    bool showing() const { return _showing; }

protected:
    void OnDestroy() override;

private:
    void OnDismissed();
    void Dismiss(bool rewardCollected);
    platform::Routine WaitForLateReward();

    float _rewardedMeterInterval = 4;
    bool _rewardCollected = false;
    bool _initialised = false;
    bool _showing = false;
    platform::RoutineId _lateReward;
    platform::Subscriptions _subscriptions;
};

}  // namespace services
