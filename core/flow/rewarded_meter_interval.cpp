/*
 * Asks the rewarded-video service first and falls back to the stored integer, converted to float,
 * when no such component or no world exists.
 */
#include "core/flow/rewarded_meter_interval.hpp"

#include "core/data/pref_keys.hpp"
#include "core/flow/service_hooks.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace core {

float CurrentRewardedMeterInterval() {
    if (const RewardedVideoHooks* ads = FindService<RewardedVideoHooks>()) return ads->RewardedMeterInterval();
    return static_cast<float>(
        platform::PlayerPrefs::GetInt(prefs::KEY_REWARDED_METER_INTERVAL, prefs::DEFAULT_REWARDED_METER_INTERVAL));
}

}  // namespace core
