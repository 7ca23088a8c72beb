#pragma once
#include <string>

namespace services {

// The ad configuration: which account and which rewarded ad unit. The local network accepts
// any values; these are the ones the game ships with.
struct AdSettings {
    std::string sdkKey = "local-sdk-key";
    std::string rewardedAdUnitId = "local-rewarded";
};

}  // namespace services
