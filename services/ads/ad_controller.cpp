/*
 * Takes requests for a rewarded video from the event hub, shows one through the mediation manager
 * and raises the outcome on the hub. ShowRewardedVideo opens a request by setting _showing, and
 * Dismiss closes it. Callbacks that arrive while _showing is false are ignored. A close without a
 * reward goes through a short wait before it counts as unrewarded.
 */
#include "services/ads/ad_controller.hpp"

#include "core/events/event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/time/time.hpp"
#include "services/ads/ad_mediation_manager.hpp"

namespace services {

using core::EventManager;

void AdController::Init(float rewardedMeterInterval) {
    if (_initialised) {
        platform::Log::Warning("AdController.Init called twice: ignored");
        return;
    }
    // Without this guard a second Init would subscribe again, and one button press would ask for
    // two videos.
    _initialised = true;
    _rewardedMeterInterval = rewardedMeterInterval;
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.ClaimRewardedButtonPressed.Add([this](int) { ShowRewardedVideo(); });
    _subscriptions += hub.SkipButtonPressed.Add([this] { ShowRewardedVideo(); });
    _subscriptions += hub.ItemUpgradeWithRewardedRequested.Add([this] { ShowRewardedVideo(); });
    _subscriptions += hub.OfflineRewardsUpgradeRequested.Add([this] { ShowRewardedVideo(); });
    _subscriptions += hub.OfflineRewardsClaimDoubleRequested.Add([this] { ShowRewardedVideo(); });
}

void AdController::UpdateAdConfigFromRemote(int, int interval) { _rewardedMeterInterval = static_cast<float>(interval); }

void AdController::ShowRewardedVideo() {
    // Starts from a clean state. A wait left running from an earlier request would otherwise
    // dismiss this one.
    _rewardCollected = false;
    _showing = false;
    StopRoutine(_lateReward);
    AdMediationManager* mediation = AdMediationManager::Instance();
    if (!mediation || !mediation->IsRewardedAvailable()) {
        EventManager::Instance().RewardedDismissed.Raise(false);
        return;
    }
    _showing = true;
    // The callbacks first: an SDK may answer inside the show call itself.
    mediation
        ->OnRewardedAdDismissed([this](const std::string&) { OnDismissed(); })
        .OnRewardedAdReceivedReward([this](const std::string&, const AdReward&) {
            // A repeated reward, or one after the dismissal, raises nothing, so a request
            // completes at most once.
            if (!_showing || _rewardCollected) return;
            _rewardCollected = true;
            EventManager::Instance().RewardedCompleted.Raise();
        })
        .OnRewardedAdFailedToDisplay([this](const std::string&, int) {
            if (!_showing) return;
            Dismiss(false);
        })
        .ShowRewarded();
}

void AdController::Dismiss(bool rewardCollected) {
    // One dismissal per request, whatever else the network reports afterwards.
    _showing = false;
    // Raised after _showing is cleared, so a listener may ask for the next video from here without
    // its new state being overwritten.
    EventManager::Instance().RewardedDismissed.Raise(rewardCollected);
}

void AdController::OnDismissed() {
    // A second close during the wait does not restart it.
    if (!_showing || IsRunning(_lateReward)) return;
    if (_rewardCollected) {
        Dismiss(true);
        return;
    }
    // Some networks report the close before the reward: give the reward a moment, so that
    // RewardedCompleted still comes before RewardedDismissed(true).
    StopRoutine(_lateReward);
    _lateReward = StartRoutine(WaitForLateReward());
}

platform::Routine AdController::WaitForLateReward() {
    double waited = 0;
    // The reward callback sets the flag and ends the loop early. With frames of 0.1 s and no
    // reward, it gives up after the third, at 0.3 s.
    while (!_rewardCollected && waited < LATE_REWARD_SECONDS) {
        co_await platform::Wait::NextFrame();
        waited += platform::Time::unscaledDeltaTime();
    }
    // Cleared first: a listener of the dismissal may call ShowRewardedVideo, which would otherwise
    // stop this routine while it is still running.
    _lateReward = {};
    Dismiss(_rewardCollected);
}

void AdController::OnDestroy() { _subscriptions.Clear(); }

}  // namespace services
