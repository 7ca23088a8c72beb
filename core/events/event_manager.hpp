#pragma once
#include "platform/event/event.hpp"
#include "platform/object/world.hpp"

namespace core {

// The global hub through which the persistent controllers and the task scenes talk.
// One per World, made on first use and gone with it, so a relaunch (or a test) starts with
// an empty hub. Listeners run in the order they were added; keep the returned Subscription
// as a member so the hub never calls an object after its end.
class EventManager final : public platform::WorldSystem {
public:
    static EventManager& Instance() { return platform::World::Get().System<EventManager>(); }

    platform::Event<> Progression;                      // 1
    platform::Event<int> DifficultyIndexUpdated;        // 2 index
    platform::Event<> TaskStarted;                      // 3
    platform::Event<> TaskCompleted;                    // 4
    platform::Event<> GameSceneLoaded;                  // 5
    platform::Event<int> DayStarted;                    // 6 day number
    platform::Event<> DayCompleted;                     // 7
    platform::Event<> ScheduleCompleted;                // 8
    platform::Event<int> CurrencyEarned;                // 9 amount, negative is a penalty
    platform::Event<int> BonusCurrencyEarned;           // 10 amount
    platform::Event<int> CurrencyUpdated;               // 11 new currency
    platform::Event<int> ScheduleCreated;               // 12 number of regular days
    platform::Event<int> RewardClaimed;                 // 13 multiplier
    platform::Event<int> PurchaseCompleted;             // 14 price
    platform::Event<> OfferRedeemed;                    // 15
    platform::Event<> OfferRejected;                    // 16
    platform::Event<> StartButtonPressed;               // 17
    platform::Event<> StartTaskButtonPressed;           // 18
    platform::Event<> UITaskCompleted;                  // 19
    platform::Event<> SkipButtonPressed;                // 20
    platform::Event<> TaskFailedScreenShown;            // 21
    platform::Event<> TaskFailedScreenHidden;           // 22
    platform::Event<> RetryButtonPressed;               // 23
    platform::Event<> UpgradeButtonPressed;             // 24
    platform::Event<> UpgradeBackButtonPressed;         // 25
    platform::Event<int> ClaimRewardedButtonPressed;    // 26 multiplier
    platform::Event<> HapticButtonPressed;              // 27
    platform::Event<float> LoadingScene;                // 28 progress
    platform::Event<> LoadingSceneStarted;              // 29
    platform::Event<bool> RewardedDismissed;            // 30 reward collected
    platform::Event<> RewardedCompleted;                // 31
    platform::Event<> RewardedFailed;                   // 32
    platform::Event<> ItemUpgradeWithRewardedRequested; // 33
    platform::Event<> OfflineRewardsUpgradeRequested;   // 34
    platform::Event<> OfflineRewardsUpgraded;           // 35
    platform::Event<> OfflineRewardsClaimed;            // 36
    platform::Event<> OfflineRewardsClaimDoubleRequested; // 37
    platform::Event<> OfflineRewardsClaimCompleted;     // 38
};

}  // namespace core
