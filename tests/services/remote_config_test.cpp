/*
 * Follows remote configuration from the consent announcement to the values the game plays with. A
 * launch installs services on a backend that the test keeps, the raised consent event starts the
 * controller, and after half a second it fetches. Values from a successful fetch are stored in
 * PlayerPrefs and the meter interval is passed to the running ad controller; a failed or pending
 * fetch changes neither. Since the backend and the preferences outlast a launch, a test can boot
 * again to see what was kept.
 */
#include "core/currency/rewarded_meter.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "services/ads/ad_controller.hpp"
#include "services/consent/gdpr_consent_manager.hpp"
#include "services/local_services.hpp"
#include "services/remote/local_remote_config_service.hpp"
#include "services/remote/remote_config_controller.hpp"
#include "services/services.hpp"
#include "tests/core/flow_fixture.hpp"

namespace {

using platform::PlayerPrefs;
using services::FetchStatus;
using services::RemoteConfigController;

// The real main scene with its services; consent is announced by hand (no first scene).
class RemoteConfigTest : public flowtest::FlowTest {
protected:
    // A launch whose services are served by the test's backend, kept across launches.
    void BootServed() {
        Launch();
        // The backend is handed over as a shared pointer, so what it serves and has recorded is
        // still there for the next launch.
        services::InstallLocalServices(*world, {backend, std::nullopt, false});
        ASSERT_TRUE(StepUntil([this] { return recorder->Count("DayStarted") > 0; }, 600));
    }
    void BootAndConsent() {
        BootServed();
        // The event is enough to start the controller; the info is a default one, with no answer
        // filled in.
        services::GDPRConsentManager::OnGDPRConsentVerified.Raise(services::ConsentInfo{});
    }
    services::RemoteConfigServer& server() { return backend->remote; }
    services::LocalRemoteConfigService& service() { return services::LocalRemoteConfigService::Of(*world); }
    RemoteConfigController& remote() { return *RemoteConfigController::Instance(); }
    // Asks the live ad controller, while the tests read the kept value from PlayerPrefs. Comparing
    // both shows that a fetched value arrives in each place.
    float interval() { return services::AdController::Instance()->RewardedMeterInterval(); }
    std::shared_ptr<services::LocalServiceBackend> backend = std::make_shared<services::LocalServiceBackend>();
    std::size_t Warnings(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& line : platform::Log::Lines())
            n += line.level == platform::Log::Level::Warning && line.text.find(fragment) != std::string::npos;
        return n;
    }
};

// Three seconds is far beyond the half second the controller needs after consent, so the missing
// fetch is due to the missing event and not to stopping too early.
TEST_F(RemoteConfigTest, NothingRunsBeforeConsent) {
    BootServed();
    StepSeconds(3);
    EXPECT_FALSE(remote().isInitialized);
    EXPECT_FALSE(PlayerPrefs::HasKey("first_installed_version"));
    EXPECT_TRUE(service().fetchExpirations().empty());
}

struct VersionCase {
    bool earlierInstall;
    const char* stored;
};
class FirstInstalledVersionTest : public RemoteConfigTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FirstInstalledVersionTest, IsTheAppsVersionOrTheOldOneForAnEarlierInstall) {
    // A stored ad delay is what makes this launch look like an earlier install. It has to be
    // written before the boot, since the version is settled soon after consent.
    if (GetParam().earlierInstall) PlayerPrefs::SetInt("int_ad_delay", 25);
    BootAndConsent();
    StepFrames(3);
    EXPECT_EQ(PlayerPrefs::GetString("first_installed_version", ""), GetParam().stored);
    EXPECT_EQ(service().userProperties().at("first_installed_version"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Installs, FirstInstalledVersionTest,
                         ::testing::Values(VersionCase{false, platform::RecordingAppLifecycle::DEFAULT_VERSION},
                                           VersionCase{true, "1.48"}));

// Three frames are too few for the half-second delay, so the controller is not yet initialized
// while analytics is already on. The cache time is in seconds: 3600 for an hour, 10 in a debug
// build. The second list holds both numbers because the record of fetches carries over from the
// first launch.
TEST_F(RemoteConfigTest, FetchesAfterHalfASecondWithAnHourOfCacheOrTenSecondsInDebugBuilds) {
    BootAndConsent();
    StepFrames(3);
    EXPECT_FALSE(remote().isInitialized);
    EXPECT_TRUE(service().collectionEnabled()) << "app analytics is switched on beside the start-up";
    EXPECT_EQ(service().sessionTimeout(), 1800);
    StepSeconds(0.5);
    EXPECT_TRUE(remote().isInitialized);
    EXPECT_EQ(service().fetchExpirations(), std::vector<double>{3600});

    platform::Edges::recordingAppLifecycle()->SetDebugBuild(true);
    BootAndConsent();
    StepSeconds(0.6);
    EXPECT_EQ(service().fetchExpirations(), (std::vector<double>{3600, 10}));
}

// Served keys end in _android and are stored without it, and one is also reordered:
// ad_int_delay_android is kept as int_ad_delay. The app-open delay is not served, so its default
// of 60 is stored. The interval reads 4 until the values are applied, then 2 without a new launch.
TEST_F(RemoteConfigTest, ServedValuesAreStoredAndTheIntervalReachesTheRunningMeterAtOnce) {
    server().Serve("dooberometer_level_interval_android", "2");
    server().Serve("ad_int_delay_android", "30");
    BootAndConsent();
    EXPECT_EQ(interval(), 4);
    ASSERT_TRUE(StepUntil([&] { return remote().valuesApplied(); }, 120));
    EXPECT_EQ(interval(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("dooberometer_level_interval", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("int_ad_delay", -1), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("app_open_ad_delay", -1), 60);

    // The next launch starts with the kept value, before any fetch.
    BootServed();
    EXPECT_EQ(interval(), 2);
}

// A successful fetch that lacks the key does not leave the kept value alone. The stored 2 holds
// only until the fetch is applied, and then the default 4 replaces it in the meter and in the
// store.
TEST_F(RemoteConfigTest, AFetchWithoutTheIntervalStoresFour) {
    PlayerPrefs::SetInt("dooberometer_level_interval", 2);
    BootAndConsent();
    EXPECT_EQ(interval(), 2);
    ASSERT_TRUE(StepUntil([&] { return remote().valuesApplied(); }, 120));
    EXPECT_EQ(interval(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("dooberometer_level_interval", -1), 4);
}

class FetchEndTest : public RemoteConfigTest, public ::testing::WithParamInterface<FetchStatus> {};

// The stored 3 differs from both the served 2 and the default 4, so either one slipping in would
// show. The controller still counts as initialized, because that covers its start-up and not the
// result of the fetch.
TEST_P(FetchEndTest, AFetchThatFailsOrIsPendingAppliesNothing) {
    PlayerPrefs::SetInt("dooberometer_level_interval", 3);
    server().Serve("dooberometer_level_interval_android", "2");
    server().SetNextFetchStatus(GetParam());
    BootAndConsent();
    StepSeconds(2);
    EXPECT_TRUE(remote().isInitialized);
    EXPECT_FALSE(remote().valuesApplied());
    EXPECT_EQ(interval(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("dooberometer_level_interval", -1), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("int_ad_delay"));
    EXPECT_EQ(server().nextFetchStatus(), FetchStatus::Success) << "the outcome was for one fetch";
}

INSTANTIATE_TEST_SUITE_P(Ends, FetchEndTest, ::testing::Values(FetchStatus::Failure, FetchStatus::Pending));

class BadRemoteValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<const char*> {};

// Never wrapped into a stored int: the default holds, with one line.
TEST_P(BadRemoteValueTest, KeepsTheDefaultWithOneLogLine) {
    server().Serve("dooberometer_level_interval_android", GetParam());
    BootAndConsent();
    ASSERT_TRUE(StepUntil([&] { return remote().valuesApplied(); }, 120));
    EXPECT_EQ(PlayerPrefs::GetInt("dooberometer_level_interval", -1), 4);
    EXPECT_EQ(interval(), 4);
    EXPECT_EQ(Warnings("dooberometer_level_interval_android"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Values, BadRemoteValueTest,
                         ::testing::Values("4294967298", "-2147483649", "9223372036854775808", "abc", "2.5", ""));

TEST_F(RemoteConfigTest, AnIntervalOfZeroOrBelowIsKeptAndNeverOffersTheMeter) {
    for (const char* value : {"0", "-3"}) {
        server().Serve("dooberometer_level_interval_android", value);
        BootAndConsent();
        ASSERT_TRUE(StepUntil([&] { return remote().valuesApplied(); }, 120));
        // The fallback 99 matches neither value, so a key that was never written fails here too.
        // Zero and -3 are valid integers and are stored as they are, unlike the malformed values
        // above.
        EXPECT_EQ(PlayerPrefs::GetInt("dooberometer_level_interval", 99), std::stoi(value));
        for (int day : {1, 2, 4, 8}) EXPECT_FALSE(core::RewardedMeter::IsMeterDay(day, interval())) << value << " " << day;
    }
}

TEST_F(RemoteConfigTest, UnavailableDependenciesStopItWithOneErrorLine) {
    BootServed();
    // Set after the boot but before the event, because the status is looked at once consent
    // arrives. The log gives it as a number, 3 for UnavailableMissing.
    service().SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
    services::GDPRConsentManager::OnGDPRConsentVerified.Raise(services::ConsentInfo{});
    StepSeconds(2);
    EXPECT_FALSE(remote().isInitialized);
    EXPECT_EQ(remote().dependencyStatus, services::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(platform::Log::Contains("dependency status 3"));
    EXPECT_TRUE(service().fetchExpirations().empty());
}

}  // namespace
