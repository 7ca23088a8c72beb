#pragma once
#include <string>

#include "platform/event/event.hpp"

namespace services {

// What the SDK hands over with a granted reward; the game does not read it.
struct AdReward {
    std::string label;
    int amount = 0;
};

// What the SDK tells about a paid impression.
struct AdInfo {
    std::string networkName;
    double revenue = 0;  // US dollars
};

// The ad mediation SDK as the game uses it: a few operations, and callbacks that are always
// delivered on the main thread, on a later frame than the call that caused them.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    // The country the SDK is configured for (ISO 3166 alpha-2).
    virtual std::string CountryCode() const = 0;

    platform::Event<> Initialized;
    platform::Event<const std::string&> RewardedAdLoaded;
    platform::Event<const std::string&, int> RewardedAdLoadFailed;  // ad unit, error code
    platform::Event<const std::string&> RewardedAdDisplayed;
    platform::Event<const std::string&, int> RewardedAdFailedToDisplay;
    platform::Event<const std::string&> RewardedAdClicked;
    platform::Event<const std::string&> RewardedAdHidden;
    platform::Event<const std::string&, const AdReward&> RewardedAdReceivedReward;
    // An impression of any ad format was paid for.
    platform::Event<const std::string&, const AdInfo&> AdRevenuePaid;
};

}  // namespace services
