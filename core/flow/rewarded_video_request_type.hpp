#pragma once
#include <cstdint>

namespace core {

// Why a rewarded video is pending.
enum class RewardedVideoRequestType : std::int32_t {
    None = 0,
    SkipLevel = 1,
    ExtraReward = 2,
    ItemUpgrade = 3,
    OfflineReward = 4,
    OfflineRewardDouble = 5,
};

}  // namespace core
