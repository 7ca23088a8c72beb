/*
 * Drives rewarded videos from the hub event that asks for one to the events that report its end. A
 * request goes through AdController and AdMediationManager to the world's LocalAdNetwork, and an
 * EventRecorder on the shared EventManager captures what comes back. The fixture builds a new
 * world for each test and steps it in fixed frames, so loads, retries and video lengths are
 * measured without waiting. The cases cover retry timing, the outcomes a video can have, a reward
 * that arrives late, and the remote meter interval.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "services/ads/ad_controller.hpp"
#include "services/ads/ad_mediation_manager.hpp"
#include "services/ads/local_ad_network.hpp"

namespace {

using services::AdController;
using services::AdMediationManager;
using services::LocalAdNetwork;
using services::VideoOutcome;

constexpr double FRAME = 1.0 / 60.0;

// The ad controller and the mediation wrapper over the world's local network, stepped frame
// by frame as in the game.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        world = std::make_unique<platform::World>();
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
        platform::GameObject& host = world->CreateObject("Services");
        mediation = &host.AddComponent<AdMediationManager>();
        ads = &host.AddComponent<AdController>();
        // The argument is the rewarded meter interval, read back as 4.0 in
        // RemoteValuesSetTheMeterIntervalAtOnce.
        ads->Init(4);
    }
    void TearDown() override {
        // The mediation and ads pointers refer to components of this world and must not be used
        // after this line.
        world.reset();
        platform::Log::SetEcho(true);
    }
    void StepSeconds(double seconds) {
        // The frame count is rounded, not cut, so a quotient just below a whole number loses no
        // frame: 0.3 s is 18 frames.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; ++i) world->Step(FRAME);
    }
    LocalAdNetwork& network() { return LocalAdNetwork::Of(*world); }
    // These are the times at which loads were asked for, not when they ended, so the gap between
    // two entries holds the load itself plus the retry delay.
    std::vector<double> LoadTimes() const {
        std::vector<double> times;
        for (const auto& call : LocalAdNetwork::Of(*world).CallsNamed("LoadRewardedAd")) times.push_back(call.time);
        return times;
    }

    std::unique_ptr<platform::World> world;
    std::unique_ptr<core::EventRecorder> recorder;
    AdMediationManager* mediation = nullptr;
    AdController* ads = nullptr;
};

TEST_F(AdsTest, StartsTheSdkWithConsentAndKeyThenLoadsAVideo) {
    StepSeconds(1.0);
    std::vector<std::string> ops;
    for (const auto& call : network().calls()) ops.push_back(call.operation);
    std::vector<std::string> expected{"SetHasUserConsent", "SetSdkKey", "Initialize", "LoadRewardedAd"};
    EXPECT_EQ(ops, expected) << "no user id is passed while it is empty";
    EXPECT_TRUE(network().hasLoadedVideo());
    EXPECT_TRUE(mediation->IsRewardedAvailable());
}

TEST_F(AdsTest, FailedLoadsAreRetriedWithDoublingDelaysCappedAtSixtyFourSeconds) {
    network().SetLoadsSucceed(false);
    StepSeconds(0.2);  // initialised, first load asked for
    // Eight failures: retries after 2, 4, 8, 16, 32, 64, 64, 64 s (plus the load's own time).
    StepSeconds(0.5 + 2 + 0.5 + 4 + 0.5 + 8 + 0.5 + 16 + 0.5 + 32 + 0.5 + 64 + 0.5 + 64 + 0.5 + 64 + 0.3);
    std::vector<double> times = LoadTimes();
    // The first load and eight retries make nine. The last 0.3 s stepped above are shorter than a
    // load, so the ninth is still under way and the attempt count below is 8, not 9.
    ASSERT_EQ(times.size(), 9u);
    const double delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Time moves in whole frames, so each gap may be off by up to two of them. The first gap, for
    // example, is the 0.5 s load plus 2 s of delay, 2.5 s in all.
    for (std::size_t i = 0; i + 1 < times.size(); ++i)
        EXPECT_NEAR(times[i + 1] - times[i], LocalAdNetwork::LOAD_SECONDS + delays[i], 2 * FRAME) << "retry " << i + 1;
    EXPECT_EQ(mediation->rewardedRetryAttempt(), 8);
    EXPECT_FALSE(mediation->IsRewardedAvailable());

    // A success resets the delay: the next failure waits 2 s again.
    network().SetLoadsSucceed(true);
    // Long enough even if the load under way still fails: its remaining 0.2 s, a 64 s delay and a
    // 0.5 s load make 64.7 s.
    StepSeconds(64 + 1);
    EXPECT_EQ(mediation->rewardedRetryAttempt(), 0);
    EXPECT_TRUE(network().hasLoadedVideo());
}

TEST_F(AdsTest, OnlyTheNextLoadsAskedToFailFailAndThenAVideoLoads) {
    network().FailNextLoads(2);
    // Adds up to 8 s: start-up, a failed load and 2 s, a failed load and 4 s, then the load that
    // succeeds and a small margin.
    StepSeconds(0.2 + 0.5 + 2 + 0.5 + 4 + 0.5 + 0.3);
    EXPECT_EQ(LoadTimes().size(), 3u) << "two failures, then the third load";
    EXPECT_EQ(network().loadsToFail(), 0);
    EXPECT_TRUE(network().hasLoadedVideo());
    // The successful third load has set the count back, although two failures came before it.
    EXPECT_EQ(mediation->rewardedRetryAttempt(), 0);
}

TEST_F(AdsTest, RetryDelayTable) {
    // Attempts count from one and the delay is 2 to that power, up to 64 s at attempt 6. Attempt
    // 50 shows that the cap still holds where plain doubling would be astronomically large.
    const int attempts[] = {1, 2, 3, 4, 5, 6, 7, 50};
    const double delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < std::size(attempts); ++i)
        EXPECT_EQ(AdMediationManager::RetryDelaySeconds(attempts[i]), delays[i]) << attempts[i];
}

// For one request the hub sees RewardedCompleted then RewardedDismissed(true), or
// RewardedDismissed(false) alone.
struct OutcomeCase {
    VideoOutcome outcome;
    // Expected hub entries after the request, in the order they are raised.
    std::vector<core::EventRecorder::Entry> events;
};

// Adding the parameter interface to AdsTest lets these cases share its set-up with the plain
// TEST_F tests.
class AdOutcomeTest : public AdsTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AdOutcomeTest, OneRequestEndsInExactlyOneDismissal) {
    // Gives the SDK time to initialise and load, so the request finds a video and the result
    // depends on the chosen outcome alone.
    StepSeconds(1.0);
    recorder->Clear();
    // Has to be set before the request, because it applies to the next video only and then falls
    // back to Watched.
    services::SetNextRewardedOutcome(*world, GetParam().outcome);
    core::EventManager::Instance().ClaimRewardedButtonPressed.Raise(2);
    StepSeconds(2.0);
    std::vector<core::EventRecorder::Entry> events = recorder->entries();
    events.erase(events.begin());  // the request itself
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(network().nextOutcome(), VideoOutcome::Watched) << "an outcome is for one video only";
    // Leaves room for the next load, which takes about half a second, before availability is
    // checked.
    StepSeconds(1.0);
    EXPECT_TRUE(mediation->IsRewardedAvailable()) << "the next video is loaded after every end";
}

using Entry = core::EventRecorder::Entry;
using Payload = core::EventRecorder::Payload;

// In the Failed case the dismissal is recorded before RewardedFailed, and the comparison is
// sensitive to that order. The function at the end names each test after its outcome, so a failure
// shows which one broke.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdOutcomeTest,
    ::testing::Values(
        OutcomeCase{VideoOutcome::Watched, {Entry{"RewardedCompleted", {}}, Entry{"RewardedDismissed", Payload(true)}}},
        OutcomeCase{VideoOutcome::Closed, {Entry{"RewardedDismissed", Payload(false)}}},
        OutcomeCase{VideoOutcome::Unavailable, {Entry{"RewardedDismissed", Payload(false)}}},
        OutcomeCase{VideoOutcome::Failed, {Entry{"RewardedDismissed", Payload(false)}, Entry{"RewardedFailed", {}}}}),
    [](const auto& info) { return std::string(services::VideoOutcomeName(info.param.outcome)); });

TEST_F(AdsTest, WithoutALoadedVideoARequestIsDismissedAtOnce) {
    // Before the SDK has initialised nothing is loaded.
    core::EventManager::Instance().SkipButtonPressed.Raise();
    // No frame has been stepped, so both entries, the request and its dismissal, must have been
    // recorded within the Raise call.
    ASSERT_EQ(recorder->entries().size(), 2u);
    EXPECT_EQ(recorder->entries()[1], (Entry{"RewardedDismissed", Payload(false)}));
}

TEST_F(AdsTest, AWatchedVideoTakesAboutASecondOfRealTimeEvenWithGameTimePaused) {
    StepSeconds(1.0);
    // Frames go on being stepped, but scaled game time stands still, so a video timed by game time
    // would never finish here.
    world->time().timeScale = 0;
    recorder->Clear();
    core::EventManager::Instance().SkipButtonPressed.Raise();
    // After 0.8 s the video must still be running; the next 0.3 s bring the total to 1.1 s, past
    // its end.
    StepSeconds(0.8);
    EXPECT_EQ(recorder->Count("RewardedCompleted"), 0u);
    StepSeconds(0.3);
    EXPECT_EQ(recorder->Count("RewardedCompleted"), 1u);
    EXPECT_EQ(recorder->Count("RewardedDismissed"), 1u);
}

// A network that reports the close before the reward.
TEST_F(AdsTest, ARewardReportedAfterTheCloseStillComesBeforeTheDismissal) {
    StepSeconds(1.0);
    recorder->Clear();
    core::EventManager::Instance().ClaimRewardedButtonPressed.Raise(2);
    // Raised by hand on the network's own event to force the unusual order. The controller has to
    // hold the dismissal back here, since it can't yet tell a watched video from one closed early.
    network().RewardedAdHidden.Raise("local-rewarded");
    EXPECT_EQ(recorder->Count("RewardedDismissed"), 0u);
    network().RewardedAdReceivedReward.Raise("local-rewarded", services::AdReward{"coins", 1});
    // Six frames let the held dismissal through, yet end well before the network's own ending
    // about a second into the video, which would otherwise mix in.
    StepSeconds(0.1);
    std::vector<std::string> expected{"ClaimRewardedButtonPressed", "RewardedCompleted", "RewardedDismissed"};
    EXPECT_EQ(recorder->Names(), expected);
    EXPECT_EQ(recorder->entries().back().payload, Payload(true));
}

TEST_F(AdsTest, RemoteValuesSetTheMeterIntervalAtOnce) {
    EXPECT_EQ(ads->RewardedMeterInterval(), 4.0f);
    // The second argument is the meter interval. No frame is stepped before it is read back, so
    // the change must take effect within the call.
    ads->UpdateAdConfigFromRemote(25, 3);
    EXPECT_EQ(ads->RewardedMeterInterval(), 3.0f);
    // Zero is kept as a value of its own and is not replaced by the earlier 3 or the initial 4.
    ads->UpdateAdConfigFromRemote(25, 0);
    EXPECT_EQ(ads->RewardedMeterInterval(), 0.0f);
}

TEST(VideoOutcomeText, ParsesTheDriversWords) {
    for (auto o : {VideoOutcome::Watched, VideoOutcome::Closed, VideoOutcome::Unavailable, VideoOutcome::Failed})
        EXPECT_EQ(services::ParseVideoOutcome(services::VideoOutcomeName(o)), o);
    // An unknown word gives no outcome at all rather than a default one, so a caller can tell a
    // typing mistake from a real choice.
    EXPECT_EQ(services::ParseVideoOutcome("maybe"), std::nullopt);
}

}  // namespace
