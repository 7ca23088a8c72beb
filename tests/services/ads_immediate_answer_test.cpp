// An SDK that answers inside the show call itself: the request must still end, once.
#include <gtest/gtest.h>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "services/ads/ad_controller.hpp"
#include "services/ads/ad_mediation_manager.hpp"

namespace {

using Entry = core::EventRecorder::Entry;
using Payload = core::EventRecorder::Payload;

// Raises the ending events from inside ShowRewardedAd, before that call returns, so the controller
// hears the outcome while it is still starting the show. Every unit reports ready, so a request
// needs no earlier load.
class ImmediateSdk final : public services::AdSdk {
public:
    enum class Answer { FailToDisplay, WatchAndClose, FailThenClose };
    Answer answer = Answer::FailToDisplay;

    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return true; }
    std::string CountryCode() const override { return "US"; }
    void ShowRewardedAd(const std::string& unit) override {
        switch (answer) {
            case Answer::FailToDisplay: RewardedAdFailedToDisplay.Raise(unit, -1); break;
            case Answer::WatchAndClose:
                // The reward goes out before the hide, so the controller already knows the video
                // was earned when the close arrives and can dismiss with true.
                RewardedAdReceivedReward.Raise(unit, services::AdReward{"coins", 1});
                RewardedAdHidden.Raise(unit);
                break;
            case Answer::FailThenClose:
                // A confused SDK: both endings for one video.
                RewardedAdFailedToDisplay.Raise(unit, -1);
                // By now the failure has been handled inside the same call, so this second ending
                // must add nothing: the case expects one RewardedDismissed(false).
                RewardedAdHidden.Raise(unit);
                break;
        }
    }
};

struct Case {
    ImmediateSdk::Answer answer;
    // What the hub should record, in order, once the request and RewardedFailed are filtered out.
    std::vector<Entry> events;
};

class ImmediateAnswerTest : public ::testing::TestWithParam<Case> {};

TEST_P(ImmediateAnswerTest, EndsTheRequestExactlyOnce) {
    platform::Log::SetEcho(false);
    platform::World world;
    core::EventRecorder recorder(core::EventManager::Instance());
    ImmediateSdk sdk;
    sdk.answer = GetParam().answer;
    platform::GameObject& host = world.CreateObject("Services");
    services::AdMediationManager& mediation = host.AddComponent<services::AdMediationManager>();
    mediation.SetSdk(&sdk);
    services::AdController& ads = host.AddComponent<services::AdController>();
    ads.Init(4);
    // One frame runs before the request, and whatever the hub recorded until then is dropped, so
    // the list starts with the request.
    world.Step(1.0 / 60);
    recorder.Clear();

    core::EventManager::Instance().SkipButtonPressed.Raise();
    // Thirty frames are half a second, enough for a delayed or repeated dismissal to be recorded
    // and break the comparison.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    std::vector<Entry> events = recorder.entries();
    // The request itself and what the SDK's failure raises beside the outcome.
    std::erase_if(events, [](const Entry& e) { return e.name == "SkipButtonPressed" || e.name == "RewardedFailed"; });
    EXPECT_EQ(events, GetParam().events);
    // The events alone could be right while the controller still believed a video was running, so
    // its state is checked as well.
    EXPECT_FALSE(ads.showing());
    platform::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ImmediateAnswerTest,
    ::testing::Values(Case{ImmediateSdk::Answer::FailToDisplay, {Entry{"RewardedDismissed", Payload(false)}}},
                      Case{ImmediateSdk::Answer::WatchAndClose,
                           {Entry{"RewardedCompleted", std::nullopt}, Entry{"RewardedDismissed", Payload(true)}}},
                      Case{ImmediateSdk::Answer::FailThenClose, {Entry{"RewardedDismissed", Payload(false)}}}));

}  // namespace
