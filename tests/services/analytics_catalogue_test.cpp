/*
 * Checks which records the game sends to its analytics, attribution and app-analytics services,
 * and in what order. A test boots the flow with local services installed, optionally gives
 * consent, plays or raises events, and then takes the records gathered by the ServiceRecorder.
 * Taking them empties the list, so a test first discards what start-up produced and then compares
 * only the stretch it cares about. Consent matters because app analytics stays silent before it.
 */
#include <algorithm>

#include "core/schedule/difficulty_controller.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/analytics/ad_revenue_tracker.hpp"
#include "services/analytics/analytics_types.hpp"
#include "services/analytics/local_attribution_service.hpp"
#include "services/analytics/service_recorder.hpp"
#include "services/consent/gdpr_consent_manager.hpp"
#include "services/remote/remote_config_controller.hpp"
#include "services/services.hpp"
#include "tests/core/flow_fixture.hpp"

namespace {

using services::ServiceEvent;
using services::ServiceRecorder;

class AnalyticsTest : public flowtest::FlowTest {
protected:
    // Starts a launch and runs it until the first day has begun. Calling it again within a test
    // gives a new launch on the same stored preferences. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void BootServices() {
        Launch();
        services::InstallLocalServices(*world, {});
        ASSERT_TRUE(StepUntil([this] { return recorder->Count("DayStarted") > 0; }, 600));
    }
    void Consent() {
        // Raises the verified event directly with default consent details, without going through a
        // dialog, then waits until remote configuration is ready.
        services::GDPRConsentManager::OnGDPRConsentVerified.Raise(services::ConsentInfo{});
        ASSERT_TRUE(StepUntil([] { return services::RemoteConfigController::Instance()->isInitialized; }, 120));
    }
    std::vector<ServiceEvent> Take() { return ServiceRecorder::Of(*world).Take(); }
    // service:name, with the progression status or the level's name where there is one.
    static std::vector<std::string> Lines(const std::vector<ServiceEvent>& events, const char* skipName = "ad") {
        std::vector<std::string> out;
        for (const ServiceEvent& e : events) {
            // Ad records, SDK list entries and user properties would clutter the day's sequence.
            // Searching with rfind at position 0 matches only names that begin with "SDK:".
            if (e.name == skipName || e.name.rfind("SDK:", 0) == 0 || e.name == "user_property") continue;
            std::string line = e.service + ":" + e.name;
            // Details are appended in a fixed order: status, score, level name, success. A task
            // record with status Start and score 25 becomes "analytics:Stamp Start 25".
            if (e.params.contains("status")) line += " " + e.params["status"].get<std::string>();
            if (e.params.contains("score")) line += " " + std::to_string(e.params["score"].get<int>());
            if (e.params.contains("level_name")) line += " " + e.params["level_name"].get<std::string>();
            if (e.params.contains("success")) line += " " + e.params["success"].get<std::string>();
            out.push_back(line);
        }
        return out;
    }
};

TEST(DayProgressionName, IsZeroFilledToFourDigitsAndNeverCut) {
    // Four digits are a minimum width, not a limit: 7 is padded to 0007, while 12345 keeps all
    // five.
    const std::pair<int, const char*> cases[] = {{1, "Day_0001"}, {7, "Day_0007"}, {123, "Day_0123"},
                                                 {9999, "Day_9999"}, {12345, "Day_12345"}};
    for (const auto& [day, name] : cases) EXPECT_EQ(core::DayProgressionName(day), name) << day;
}

// One day from its scene load to the next: the catalogue's moments and their records.
TEST_F(AnalyticsTest, ADayReportsItsTaskAndDayToTheRightServices) {
    BootServices();
    // Before consent app analytics is off: its level start is skipped, the rest is sent.
    EXPECT_EQ(Lines(Take()), (std::vector<std::string>{"analytics:Stamp Start 25", "analytics:Day_0001 Start"}));
    Consent();
    // Drops what the consent itself set off, so the comparison below starts with the day being
    // played.
    Take();
    PlayCurrentDay();
    // The whole list is compared, so an extra, missing or reordered record fails the test. It runs
    // on into the second day, whose task is Withdraw instead of Stamp.
    EXPECT_EQ(Lines(Take()), (std::vector<std::string>{
                                 "analytics:Stamp Complete 25",        // the game-end page is built
                                 "analytics:Day_0001 Complete",        // the day closes
                                 "app-analytics:level_end Day_0001 true",
                                 "analytics:Withdraw Start 25",        // the next scene has loaded
                                 "analytics:Day_0002 Start",
                                 "app-analytics:level_start Day_0002",
                             }));
}

TEST_F(AnalyticsTest, TheTaskScoreIsTheDifficultyTimesAHundred) {
    core::PlayerData data;
    data.LastDifficultyIndex = 1;
    // The saved player data must be in the store before the launch that reads it.
    platform::PlayerPrefs::SetString("KEY_UserData", data.ToJson());
    BootServices();
    ASSERT_EQ(core::DifficultyController::Instance().Difficulty(), 0.5f);
    // The task start is the first record of a launch, and 0.5 times 100 gives 50. The default
    // difficulty gives the 25 seen in the day test.
    EXPECT_EQ(Lines(Take()).front(), "analytics:Stamp Start 50");
}

TEST_F(AnalyticsTest, TheSdkListIsReportedOncePerVersion) {
    // Takes all records but returns only the names of those of type "design". Records without a
    // type count as an empty one and are passed over.
    auto sdkEvents = [this] {
        std::vector<std::string> ids;
        for (const ServiceEvent& e : Take())
            if (e.params.value("type", "") == "design") ids.push_back(e.name);
        return ids;
    };
    BootServices();
    // The list is reported some time after the boot, so a little over three seconds are stepped
    // before looking.
    StepSeconds(3.1);
    const std::vector<std::string> first = sdkEvents();
    for (const char* sdk : {"SDK:SQLite:3.40", "SDK:nlohmann-json:3.11", "SDK:GLM:0.9.9", "SDK:SDL2:2.26",
                            "SDK:SDL2_ttf:2.20", "SDK:SDL2_image:2.6", "SDK:Bullet:3.24"})
        EXPECT_NE(std::find(first.begin(), first.end(), sdk), first.end()) << sdk;
    // The reported version is remembered in the preferences, and this is what keeps the next
    // launch quiet.
    EXPECT_EQ(platform::PlayerPrefs::GetString("GASDKDetailsEntry", ""), platform::RecordingAppLifecycle::DEFAULT_VERSION);

    BootServices();
    StepSeconds(3.1);
    EXPECT_TRUE(sdkEvents().empty()) << "the same version reports nothing again";

    BootServices();
    // Changed after the boot but before the seconds in which the list is reported, so the report
    // meets a version that differs from the stored one.
    platform::Edges::recordingAppLifecycle()->SetVersion("2.0");
    StepSeconds(3.1);
    EXPECT_EQ(sdkEvents(), first) << "a new version reports again";
}

TEST(AdErrorMapping, FollowsTheSdkCodes) {
    using services::AdError;
    // Codes next to a known one, such as -1010 and -1008 beside -1009, map to Unknown, so the
    // mapping goes by exact code and not by range. Note that -1 is Undefined while 0 is Unknown.
    const std::pair<int, AdError> cases[] = {
        {-5001, AdError::UnableToPrecache}, {-1009, AdError::Offline}, {-1010, AdError::Unknown},
        {-1008, AdError::Unknown},          {-1, AdError::Undefined},  {204, AdError::NoFill},
        {0, AdError::Unknown},              {-5002, AdError::Unknown},
    };
    for (const auto& [code, error] : cases) EXPECT_EQ(services::AdErrorFromSdkCode(code), error) << code;
}

TEST_F(AnalyticsTest, AVideoIsRequestedLoadedShownAndRewardedAndItsRevenueReported) {
    BootServices();
    services::AdRevenueTracker::Of(*world).Initialize(services::LocalAdNetwork::Of(*world), false);
    // The purchase record goes to app analytics, which is off until consent, so this has to come
    // before the video.
    Consent();
    StepSeconds(1);
    // Discards the records of the first video's load, so the list begins with its showing.
    Take();
    hub().ClaimRewardedButtonPressed.Raise(2);
    // Covers the video of about a second and the load after it, so the Request and Loaded at the
    // end of the list belong to the next video.
    StepSeconds(2);
    std::vector<std::string> seen;
    for (const ServiceEvent& e : Take()) {
        std::string line = e.service + ":" + e.name;
        if (e.name == "ad") line += " " + e.params["action"].get<std::string>();
        seen.push_back(line);
    }
    // The revenue tracker listens from the application's load, before the analytics service.
    EXPECT_EQ(seen, (std::vector<std::string>{"analytics:ad Show", "attribution:ad_revenue", "app-analytics:purchase",
                                              "analytics:ad_impression", "analytics:ad RewardReceived",
                                              "analytics:ad Request", "analytics:ad Loaded"}));
}

TEST_F(AnalyticsTest, ADisplayFailureIsReportedWithItsError) {
    BootServices();
    StepSeconds(1);
    Take();
    services::SetNextRewardedOutcome(*world, services::VideoOutcome::Failed);
    hub().ClaimRewardedButtonPressed.Raise(2);
    StepSeconds(1);
    // The error checks sit inside a search, so without this flag the test would pass when no such
    // record was sent at all.
    bool found = false;
    for (const ServiceEvent& e : Take())
        if (e.name == "ad" && e.params["action"] == "FailedShow") {
            found = true;
            EXPECT_EQ(e.params["error"], "Undefined");  // the local network's -1
            EXPECT_EQ(e.params["adType"], "RewardedVideo");
        }
    EXPECT_TRUE(found);
}

TEST_F(AnalyticsTest, NegativeRevenueReachesAttributionButIsNoPurchase) {
    BootServices();
    services::LocalAdNetwork& network = services::LocalAdNetwork::Of(*world);
    services::AdRevenueTracker::Of(*world).Initialize(network, false);
    Consent();
    Take();
    // The revenue events are raised directly on the network, so the amounts are exact and no video
    // has to play.
    network.AdRevenuePaid.Raise("unit", services::AdInfo{"Net", -0.5});
    network.AdRevenuePaid.Raise("unit", services::AdInfo{"Net", 0.25});
    std::vector<std::string> seen;
    // The analytics service records ad impressions of its own, so it is left out and only the
    // other two are compared. Two attribution records but one purchase show that the negative
    // amount was held back.
    for (const ServiceEvent& e : Take())
        if (e.service != "analytics") seen.push_back(e.service + ":" + e.name);
    EXPECT_EQ(seen, (std::vector<std::string>{"attribution:ad_revenue", "attribution:ad_revenue", "app-analytics:purchase"}));
    const auto& all = ServiceRecorder::Of(*world).all();
    // Searches from the end for the latest purchase; its value of 0.25 below ties it to the second
    // event.
    const auto purchase = std::find_if(all.rbegin(), all.rend(), [](const ServiceEvent& e) { return e.name == "purchase"; });
    ASSERT_NE(purchase, all.rend());
    const ServiceEvent& revenue = *purchase;
    EXPECT_EQ(revenue.params["value"], 0.25);
    EXPECT_EQ(revenue.params["currency"], "USD");
    EXPECT_EQ(revenue.params["location"], "US");
    EXPECT_EQ(revenue.params["networkName"], "Net");
    EXPECT_EQ(revenue.params["adUnitIdentifier"], "unit");
}

}  // namespace
