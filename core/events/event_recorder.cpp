/*
 * Turns every raise on the hub into an Entry, using one listener per event. The constructor adds
 * all the listeners, and each appends to _entries, so the record grows in the order these
 * listeners run. Take hands the record over and Names and Count read it in place; none of them
 * touches the subscriptions, so recording goes on until the recorder is destroyed. An event added
 * to EventManager needs a line here too, or it goes unrecorded.
 */
#include "core/events/event_recorder.hpp"

#include <algorithm>

#include "core/events/event_manager.hpp"

namespace core {

// Each lambda holds this recorder's address, so the object must stay where it was built: listeners
// carried into a copy would still write to the first one. The name is a hand-written string that
// tests compare against, so renaming an event means changing both the member and the text.
EventRecorder::EventRecorder(EventManager& hub) {
    _subscriptions += hub.Progression.Add([this] { _entries.push_back({"Progression", std::nullopt}); });
    // Raise(3) is kept as {"DifficultyIndexUpdated", 3}, with the int alternative active. Events
    // without an argument store nullopt, so a payload of 0 stays distinct from no payload.
    _subscriptions += hub.DifficultyIndexUpdated.Add([this](int v) { _entries.push_back({"DifficultyIndexUpdated", Payload(v)}); });
    // This listener counts in TaskStarted.ListenerCount(), so while a recorder exists
    // GameController's check before raising TaskStarted passes even if nothing else listens.
    _subscriptions += hub.TaskStarted.Add([this] { _entries.push_back({"TaskStarted", std::nullopt}); });
    _subscriptions += hub.TaskCompleted.Add([this] { _entries.push_back({"TaskCompleted", std::nullopt}); });
    _subscriptions += hub.GameSceneLoaded.Add([this] { _entries.push_back({"GameSceneLoaded", std::nullopt}); });
    _subscriptions += hub.DayStarted.Add([this](int v) { _entries.push_back({"DayStarted", Payload(v)}); });
    _subscriptions += hub.DayCompleted.Add([this] { _entries.push_back({"DayCompleted", std::nullopt}); });
    _subscriptions += hub.ScheduleCompleted.Add([this] { _entries.push_back({"ScheduleCompleted", std::nullopt}); });
    _subscriptions += hub.CurrencyEarned.Add([this](int v) { _entries.push_back({"CurrencyEarned", Payload(v)}); });
    _subscriptions += hub.BonusCurrencyEarned.Add([this](int v) { _entries.push_back({"BonusCurrencyEarned", Payload(v)}); });
    _subscriptions += hub.CurrencyUpdated.Add([this](int v) { _entries.push_back({"CurrencyUpdated", Payload(v)}); });
    _subscriptions += hub.ScheduleCreated.Add([this](int v) { _entries.push_back({"ScheduleCreated", Payload(v)}); });
    _subscriptions += hub.RewardClaimed.Add([this](int v) { _entries.push_back({"RewardClaimed", Payload(v)}); });
    _subscriptions += hub.PurchaseCompleted.Add([this](int v) { _entries.push_back({"PurchaseCompleted", Payload(v)}); });
    _subscriptions += hub.OfferRedeemed.Add([this] { _entries.push_back({"OfferRedeemed", std::nullopt}); });
    _subscriptions += hub.OfferRejected.Add([this] { _entries.push_back({"OfferRejected", std::nullopt}); });
    _subscriptions += hub.StartButtonPressed.Add([this] { _entries.push_back({"StartButtonPressed", std::nullopt}); });
    _subscriptions += hub.StartTaskButtonPressed.Add([this] { _entries.push_back({"StartTaskButtonPressed", std::nullopt}); });
    _subscriptions += hub.UITaskCompleted.Add([this] { _entries.push_back({"UITaskCompleted", std::nullopt}); });
    _subscriptions += hub.SkipButtonPressed.Add([this] { _entries.push_back({"SkipButtonPressed", std::nullopt}); });
    _subscriptions += hub.TaskFailedScreenShown.Add([this] { _entries.push_back({"TaskFailedScreenShown", std::nullopt}); });
    _subscriptions += hub.TaskFailedScreenHidden.Add([this] { _entries.push_back({"TaskFailedScreenHidden", std::nullopt}); });
    _subscriptions += hub.RetryButtonPressed.Add([this] { _entries.push_back({"RetryButtonPressed", std::nullopt}); });
    _subscriptions += hub.UpgradeButtonPressed.Add([this] { _entries.push_back({"UpgradeButtonPressed", std::nullopt}); });
    _subscriptions += hub.UpgradeBackButtonPressed.Add([this] { _entries.push_back({"UpgradeBackButtonPressed", std::nullopt}); });
    _subscriptions += hub.ClaimRewardedButtonPressed.Add([this](int v) { _entries.push_back({"ClaimRewardedButtonPressed", Payload(v)}); });
    _subscriptions += hub.HapticButtonPressed.Add([this] { _entries.push_back({"HapticButtonPressed", std::nullopt}); });
    _subscriptions += hub.LoadingScene.Add([this](float v) { _entries.push_back({"LoadingScene", Payload(v)}); });
    _subscriptions += hub.LoadingSceneStarted.Add([this] { _entries.push_back({"LoadingSceneStarted", std::nullopt}); });
    // Kept as a bool, not an int: variants compare the active alternative first, so Payload(true)
    // does not equal Payload(1).
    _subscriptions += hub.RewardedDismissed.Add([this](bool v) { _entries.push_back({"RewardedDismissed", Payload(v)}); });
    // For a skip video, GameController raises TaskCompleted from its own RewardedCompleted
    // listener. With the recorder subscribed first, the record reads RewardedCompleted, then
    // TaskCompleted.
    _subscriptions += hub.RewardedCompleted.Add([this] { _entries.push_back({"RewardedCompleted", std::nullopt}); });
    _subscriptions += hub.RewardedFailed.Add([this] { _entries.push_back({"RewardedFailed", std::nullopt}); });
    _subscriptions += hub.ItemUpgradeWithRewardedRequested.Add([this] { _entries.push_back({"ItemUpgradeWithRewardedRequested", std::nullopt}); });
    _subscriptions += hub.OfflineRewardsUpgradeRequested.Add([this] { _entries.push_back({"OfflineRewardsUpgradeRequested", std::nullopt}); });
    _subscriptions += hub.OfflineRewardsUpgraded.Add([this] { _entries.push_back({"OfflineRewardsUpgraded", std::nullopt}); });
    _subscriptions += hub.OfflineRewardsClaimed.Add([this] { _entries.push_back({"OfflineRewardsClaimed", std::nullopt}); });
    _subscriptions += hub.OfflineRewardsClaimDoubleRequested.Add([this] { _entries.push_back({"OfflineRewardsClaimDoubleRequested", std::nullopt}); });
    _subscriptions += hub.OfflineRewardsClaimCompleted.Add([this] { _entries.push_back({"OfflineRewardsClaimCompleted", std::nullopt}); });
}

// Swapping with an empty vector moves the entries out without copying them and leaves _entries
// ready for the next raise.
std::vector<EventRecorder::Entry> EventRecorder::Take() {
    std::vector<Entry> out;
    out.swap(_entries);
    return out;
}

std::vector<std::string> EventRecorder::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : _entries) names.push_back(e.name);
    return names;
}

// Counts exact, case-sensitive matches since the last Take or Clear; an unknown name gives 0.
std::size_t EventRecorder::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace core
