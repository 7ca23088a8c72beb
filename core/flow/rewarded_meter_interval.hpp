#pragma once

namespace core {

// The rewarded meter's interval in force: the rewarded-video controller's (the stored value
// at start-up, the remote one once it arrives), else the stored "dooberometer_level_interval"
// (default 4). It may be 0 or below; the meter's day test treats such a value as "never".
float CurrentRewardedMeterInterval();

}  // namespace core
