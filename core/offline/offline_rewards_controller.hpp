#pragma once
#include <cstdint>

#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"

namespace core {

// The bank's income while the game is closed: RewardMultiplier per minute away, at most one
// day's worth, computed once per launch and collected in the upgrade scene. Times are kept
// as en-US local date and time texts ("1/5/2024 3:04:05 PM").
class OfflineRewardsController final : public PersistentSingleton<OfflineRewardsController> {
public:
    static constexpr const char* KEY_OFFLINE_TIMER_START = "Key_OfflineTimerStart";
    static constexpr const char* KEY_OFFLINE_REWARD_MULTIPLIER = "Key_OfflineRewardMultiplier";
    static constexpr int DEFAULT_REWARD_MULTIPLIER = 5;
    static constexpr int MULTIPLIER_STEP = 5;
    static constexpr int MAX_MINUTES = 1440;

    bool IsRewardCollectible() const { return _isRewardCollectible; }
    int RewardMultiplier() const { return _rewardMultiplier; }
    int OfflineReward() const { return _offlineReward; }

    // The app goes to the background: the absence starts now, unless a reward still waits.
    void OnApplicationPause(bool paused);

protected:
    void SingletonAwake() override;
    void OnDestroy() override;

private:
    void Init();
    int CalculateOfflineReward();

    bool _isRewardCollectible = false;
    int _rewardMultiplier = DEFAULT_REWARD_MULTIPLIER;
    int _offlineReward = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace core
