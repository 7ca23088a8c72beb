/*
 * Works out at launch what the time away has earned and keeps the stored start time up to date.
 * Init reads the rate, computes the reward once and then subscribes to upgrades, claims and
 * pauses. An upgrade changes the stored rate but not the reward already computed. With no start
 * time stored, now stands in for it and the reward is 0, so the next pause writes the first one.
 */
#include "core/offline/offline_rewards_controller.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/data/player_data.hpp"
#include "core/events/event_manager.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace core {

using platform::LocalDateTime;
using platform::PlayerPrefs;
using platform::WallClock;

void OfflineRewardsController::SingletonAwake() { Init(); }

void OfflineRewardsController::OnDestroy() { _subscriptions.Clear(); }

void OfflineRewardsController::Init() {
    _rewardMultiplier = PlayerPrefs::GetInt(KEY_OFFLINE_REWARD_MULTIPLIER, DEFAULT_REWARD_MULTIPLIER);
    if (_rewardMultiplier < 0) {
        platform::Log::Warning("stored " + std::string(KEY_OFFLINE_REWARD_MULTIPLIER) + " " +
                               std::to_string(_rewardMultiplier) + " is negative; the rate is " +
                               std::to_string(DEFAULT_REWARD_MULTIPLIER) + "/min");
        // Zero is let through and simply earns nothing. The replacement stays in memory until an
        // upgrade stores the new rate.
        _rewardMultiplier = DEFAULT_REWARD_MULTIPLIER;
    }
    _offlineReward = CalculateOfflineReward();
    _isRewardCollectible = _offlineReward > 0;
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.OfflineRewardsUpgraded.Add([this] {
        _rewardMultiplier = SaturatingAdd(_rewardMultiplier, MULTIPLIER_STEP);
        PlayerPrefs::SetInt(KEY_OFFLINE_REWARD_MULTIPLIER, _rewardMultiplier);
    });
    _subscriptions += hub.OfflineRewardsClaimed.Add([this] { _isRewardCollectible = false; });
    _subscriptions += platform::Edges::appLifecycle().pauseChanged.Add([this](bool paused) { OnApplicationPause(paused); });
}

int OfflineRewardsController::CalculateOfflineReward() {
    // Written and read back, so that both ends are whole seconds as stored.
    const std::string nowText = WallClock::Now().ToEnUsText();
    std::optional<LocalDateTime> now = LocalDateTime::ParseEnUs(nowText);
    std::optional<LocalDateTime> start = now;
    if (PlayerPrefs::HasKey(KEY_OFFLINE_TIMER_START)) {
        const std::string stored = PlayerPrefs::GetString(KEY_OFFLINE_TIMER_START, "");
        start = LocalDateTime::ParseEnUs(stored);
        if (!start) {
            // Counts as never stored: nothing has accrued, and the absence is measured anew.
            platform::Log::Warning("stored Key_OfflineTimerStart \"" + stored +
                                   "\" is not an en-US date and time; the offline timer restarts now");
            PlayerPrefs::SetString(KEY_OFFLINE_TIMER_START, nowText);
            start = now;
        }
    }
    if (!now || !start) return 0;
    // Only full minutes count: 150 seconds give 2.5, cut to 2, which at 5 a minute pays 10. A
    // start less than a minute ahead is cut to zero and so passes the check below without a
    // warning.
    double minutes = std::trunc(now->SecondsSince(*start) / 60.0);
    if (minutes < 0) {
        // A start after now (a clock set back, a damaged value): nothing has accrued yet.
        platform::Log::Warning("stored Key_OfflineTimerStart lies in the future; the offline timer restarts now");
        PlayerPrefs::SetString(KEY_OFFLINE_TIMER_START, nowText);
        return 0;
    }
    // Capped while still a double, so the cast cannot overflow. The product is then taken in 64
    // bits, as 1440 times a large multiplier would not fit an int.
    std::int64_t paid = static_cast<std::int64_t>(std::min(minutes, static_cast<double>(MAX_MINUTES)));
    return SaturatingAdd(0, paid * _rewardMultiplier);
}

void OfflineRewardsController::OnApplicationPause(bool paused) {
    // While a reward waits, the old start is kept, so the next launch still counts from it. After
    // a claim, the next pause sets a new start.
    if (!paused || _isRewardCollectible) return;
    PlayerPrefs::SetString(KEY_OFFLINE_TIMER_START, WallClock::Now().ToEnUsText());
}

}  // namespace core
