/*
 * Exercises the event hub through a recorder that notes each raise by name and optional payload.
 * One test raises the whole set and compares names, count and sample payloads; the others check
 * that hubs are separate per world and that nested raises keep their order. A world has to be
 * created before the hub is fetched, because the current world decides which hub is returned.
 */
#include <gtest/gtest.h>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "platform/object/world.hpp"

namespace {

using core::EventManager;
using core::EventRecorder;

// Raises every hub event once, in declaration order, with a payload that tells them apart.
void RaiseAll(EventManager& h) {
    // The order here must match the list of expected names in the recorder test, which also picks
    // payloads by position. A new event needs a line in both places, a new total, and new indices
    // if it is inserted before a sampled one.
    h.Progression.Raise();
    h.DifficultyIndexUpdated.Raise(2);
    h.TaskStarted.Raise();
    h.TaskCompleted.Raise();
    h.GameSceneLoaded.Raise();
    h.DayStarted.Raise(6);
    h.DayCompleted.Raise();
    h.ScheduleCompleted.Raise();
    // A negative amount checks that the sign survives recording; this is entry 8, counting from 0.
    h.CurrencyEarned.Raise(-1);
    h.BonusCurrencyEarned.Raise(10);
    h.CurrencyUpdated.Raise(11);
    h.ScheduleCreated.Raise(14);
    h.RewardClaimed.Raise(13);
    h.PurchaseCompleted.Raise(55);
    h.OfferRedeemed.Raise();
    h.OfferRejected.Raise();
    h.StartButtonPressed.Raise();
    h.StartTaskButtonPressed.Raise();
    h.UITaskCompleted.Raise();
    h.SkipButtonPressed.Raise();
    h.TaskFailedScreenShown.Raise();
    h.TaskFailedScreenHidden.Raise();
    h.RetryButtonPressed.Raise();
    h.UpgradeButtonPressed.Raise();
    h.UpgradeBackButtonPressed.Raise();
    h.ClaimRewardedButtonPressed.Raise(2);
    h.HapticButtonPressed.Raise();
    h.LoadingScene.Raise(0.5f);
    h.LoadingSceneStarted.Raise();
    h.RewardedDismissed.Raise(true);
    h.RewardedCompleted.Raise();
    h.RewardedFailed.Raise();
    h.ItemUpgradeWithRewardedRequested.Raise();
    h.OfflineRewardsUpgradeRequested.Raise();
    h.OfflineRewardsUpgraded.Raise();
    h.OfflineRewardsClaimed.Raise();
    h.OfflineRewardsClaimDoubleRequested.Raise();
    h.OfflineRewardsClaimCompleted.Raise();
}

TEST(EventHub, TheRecorderSeesEveryEventWithItsPayload) {
    platform::World world;
    // Declared after the world, so it is destroyed first, while the hub it listens to still
    // exists.
    EventRecorder recorder(EventManager::Instance());
    RaiseAll(EventManager::Instance());
    const std::vector<std::string> names{
        "Progression", "DifficultyIndexUpdated", "TaskStarted", "TaskCompleted", "GameSceneLoaded", "DayStarted",
        "DayCompleted", "ScheduleCompleted", "CurrencyEarned", "BonusCurrencyEarned", "CurrencyUpdated",
        "ScheduleCreated", "RewardClaimed", "PurchaseCompleted", "OfferRedeemed", "OfferRejected",
        "StartButtonPressed", "StartTaskButtonPressed", "UITaskCompleted", "SkipButtonPressed",
        "TaskFailedScreenShown", "TaskFailedScreenHidden", "RetryButtonPressed", "UpgradeButtonPressed",
        "UpgradeBackButtonPressed", "ClaimRewardedButtonPressed", "HapticButtonPressed", "LoadingScene",
        "LoadingSceneStarted", "RewardedDismissed", "RewardedCompleted", "RewardedFailed",
        "ItemUpgradeWithRewardedRequested", "OfflineRewardsUpgradeRequested", "OfflineRewardsUpgraded",
        "OfflineRewardsClaimed", "OfflineRewardsClaimDoubleRequested", "OfflineRewardsClaimCompleted"};
    EXPECT_EQ(recorder.Names(), names);
    const auto& e = recorder.entries();
    // Stops the test here on a wrong count, since the indexed reads below would otherwise run past
    // the end.
    ASSERT_EQ(e.size(), 38u);
    EXPECT_EQ(e[1].payload, EventRecorder::Payload(2));
    EXPECT_EQ(e[8].payload, EventRecorder::Payload(-1));
    EXPECT_EQ(e[27].payload, EventRecorder::Payload(0.5f));
    EXPECT_EQ(e[29].payload, EventRecorder::Payload(true));
    // An event raised without an argument is recorded with no payload at all, which differs from a
    // payload of zero or false.
    EXPECT_EQ(e[0].payload, std::nullopt);
    // Taking the entries hands them over and leaves the recorder empty, as the next line confirms.
    EXPECT_EQ(recorder.Take().size(), 38u);
    EXPECT_TRUE(recorder.entries().empty());
}

TEST(EventHub, EachWorldHasAHubOfItsOwn) {
    // Lives outside the inner scope because the listener holds a reference to it and must not
    // outlive it.
    int calls = 0;
    {
        platform::World first;
        // A listener that is never removed: with one hub for the whole process it would
        // still be called after its world has gone.
        EventManager::Instance().TaskCompleted.AddKeyed({&calls, nullptr}, [&] { ++calls; });
        // Brings the count to 1 and proves that the listener worked, so the unchanged count later
        // means isolation and not a listener that never ran.
        EventManager::Instance().TaskCompleted.Raise();
    }
    platform::World second;
    EventManager::Instance().TaskCompleted.Raise();
    EXPECT_EQ(calls, 1) << "a relaunch starts without the last run's listeners";
    EXPECT_EQ(EventManager::Instance().TaskCompleted.ListenerCount(), 0u);
}

TEST(EventHub, NestedRaisesAreRecordedInTheOrderTheyBegan) {
    platform::World world;
    EventManager& hub = EventManager::Instance();
    EventRecorder recorder(hub);
    // The subscription is kept in a local so that it lasts through the raise. The listener raises
    // DayCompleted while TaskCompleted is still being delivered, and the outer event must still be
    // listed first.
    auto chain = hub.TaskCompleted.Add([&] { hub.DayCompleted.Raise(); });
    hub.TaskCompleted.Raise();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"TaskCompleted", "DayCompleted"}));
}

}  // namespace
