// The services through the driver, on the real game: consent, analytics, remote values,
// practice play and the offline income of a closed game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/app_main.hpp"
#include "app/script_driver.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "platform/log/log.hpp"

namespace {

namespace fs = std::filesystem;
using app::Json;

// Gives each test a data folder of its own and two ways into the real game: Script feeds commands
// to a driver and parses the answers, Main goes through the command line entry and keeps its text.
// Both work on the same folder, so a test can make a save with one and look at it with the other.
// SetUp removes the folder but does not create it.
class ServicesDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        // The process id and the test name keep test runs that overlap in time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("services_driver_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    app::SessionConfig Config() const {
        app::SessionConfig config;
        config.dataDir = dir;
        config.seed = 5;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        return config;
    }
    // Each call builds a new driver on the same folder, so saved values carry over while status is
    // replaced. An output line that is not JSON throws and fails the test.
    std::vector<Json> Script(const std::string& script) {
        std::ostringstream out, progress;
        app::ScriptDriver driver(Config(), [] { return app::CreateGameHooks(); }, out, progress);
        std::istringstream in(script);
        driver.Run(in);
        status = driver.exitStatus();
        std::vector<Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        return answers;
    }
    // The common arguments go in front of the test's own, the input is empty and the lookup
    // callback has no value for any name. The return value is the exit status; err and out hold
    // the last call's text only.
    int Main(std::vector<std::string> args) {
        std::istringstream in;
        std::ostringstream o, e;
        args.insert(args.begin(), {"--headless", "--data", dir.string(), "--clock", "2024-05-01 09:00:00"});
        const int s = app::AppMain::Run(args, in, o, e, [](const char*) -> std::optional<std::string> { return {}; },
                                        [] { return app::CreateGameHooks(); });
        err = e.str();
        out = o.str();
        return s;
    }
    // Maps each file name to its whole content, read as binary so that nothing is converted.
    // Comparing two maps finds changed, added and removed files at once. The folder must exist, or
    // the iterator throws.
    std::map<std::string, std::string> FolderBytes() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    fs::path dir;
    int status = -1;
    std::string err, out;
};

TEST_F(ServicesDriverTest, ConsentNoReachesDayOneAndAnalyticsListsTheDay) {
    auto answers = Script("consent no\nautoplay 1\nanalytics\nanalytics\nprefs\n");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(status, 0);
    std::vector<std::string> seen;
    for (const Json& e : answers[2]["analytics"])
        if (e["params"].contains("status") || e["name"] == "level_end" || e["name"] == "level_start")
            seen.push_back(e["service"].get<std::string>() + ":" + e["name"].get<std::string>());
    // autoplay 1 claims day 1 and moves on, so after the two pairs for Stamp the list ends with
    // the start of day 2, Withdraw.
    EXPECT_EQ(seen, (std::vector<std::string>{"analytics:Stamp", "analytics:Day_0001", "analytics:Stamp",
                                              "analytics:Day_0001", "app-analytics:level_end", "analytics:Withdraw",
                                              "analytics:Day_0002", "app-analytics:level_start"}));
    EXPECT_TRUE(answers[3]["analytics"].empty()) << "only what came since the last analytics";
    EXPECT_EQ(answers[4]["prefs"]["UserConsentAnswer"], 0);
    EXPECT_TRUE(fs::exists(dir / "analytics.events.jsonl"));
    EXPECT_TRUE(fs::exists(dir / "app-analytics.events.jsonl"));
}

TEST_F(ServicesDriverTest, ARemoteIntervalOfTwoBringsTheMeterToDayTwoAndOutlivesARelaunch) {
    // autoplay 1 plays and claims day 1; the bare autoplay then wins day 2 and stays on its
    // game-end page. The remote name ends in _android, but the store keeps the value without that
    // ending.
    auto answers = Script(
        "remote dooberometer_level_interval_android 2\nautoplay 1\nautoplay\nframes 120\nstate\n"
        "relaunch\nwait 8\nprefs\n");
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[4]["page"], "GameEnd");
    EXPECT_EQ(answers[4]["day"], 3) << "day 2 is closed while its game-end page is built";
    EXPECT_EQ(answers[4]["buttons"], (Json{"buttonClaimRewarded", "buttonClaim"}));
    EXPECT_EQ(answers[7]["prefs"]["dooberometer_level_interval"], 2);
}

TEST_F(ServicesDriverTest, AFailedFetchKeepsTheStoredInterval) {
    auto answers = Script("remote dooberometer_level_interval_android 2\nremote fail\nwait 10\nprefs\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1]["fetch"], "fail");
    // The folder started empty, so keeping what was stored means that the key is absent, although
    // a remote value had been set.
    EXPECT_FALSE(answers[3]["prefs"].contains("dooberometer_level_interval"));
}

TEST_F(ServicesDriverTest, PracticeLeavesTheSaveByteIdenticalAndPlaysTheSameTaskAgain) {
    // Two real days make the save to compare with. They leave it at day 3, which the practice
    // state below must still report.
    ASSERT_EQ(Main({"--autoplay", "2"}), 0) << err;
    const auto before = FolderBytes();
    ASSERT_TRUE(before.count("prefs.sqlite"));

    EXPECT_EQ(Main({"--practice", "Stamp", "--autoplay", "2"}), 0) << err;
    EXPECT_NE(out.find("practice: Stamp won"), std::string::npos) << out;
    EXPECT_EQ(FolderBytes(), before);

    app::SessionConfig config = Config();
    config.practiceScene = "Stamp";
    // 0.75 is exact in both float and double, so the comparison below needs no tolerance.
    config.practiceDifficulty = 0.75f;
    // This local out hides the fixture's member, which holds Main's text; from here on the name
    // means the driver's answers.
    std::ostringstream out, progress;
    {
        app::ScriptDriver driver(config, [] { return app::CreateGameHooks(); }, out, progress);
        std::istringstream in("autoplay 1\nstate\n");
        driver.Run(in);
        EXPECT_EQ(driver.exitStatus(), 0);
    }
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    // The first read took the autoplay answer; this one replaces it with the state answer.
    std::getline(lines, line);
    const Json state = Json::parse(line);
    EXPECT_EQ(state["scene"], "Stamp") << "the claim starts the same task again";
    EXPECT_EQ(state["day"], 3) << "the save's day, not moved";
    EXPECT_EQ(state["difficulty"], 0.75);
    // The driver's block has ended, so anything written while closing is part of this comparison
    // too.
    EXPECT_EQ(FolderBytes(), before);
}

TEST_F(ServicesDriverTest, APracticeSceneThatDoesNotExistListsTheValidOnes) {
    EXPECT_EQ(Main({"--practice", "Vault"}), 2);
    EXPECT_NE(err.find("no task scene \"Vault\"; the scenes are: Stamp Withdraw Deposit"), std::string::npos) << err;
    EXPECT_EQ(err.find("UpgradeNew"), std::string::npos) << "the upgrade scene is no task";
    EXPECT_FALSE(fs::exists(dir)) << "nothing is made for a run that never starts";
}

// Closing the game (the window, the end of a script) is leaving it: two hours later the
// offline income is waiting.
TEST_F(ServicesDriverTest, ClosingTheGameAndComingBackTwoHoursLaterPaysTheOfflineIncome) {
    app::SessionConfig config = Config();
    {
        app::Session first(config, [] { return app::CreateGameHooks(); });
        first.RunSeconds(6);
        first.Quit();
    }
    // The clock belongs to no single session: it is moved after the first is gone and before the
    // second starts, so the second sees the gap.
    app::Session::MoveClock(2 * 3600);
    app::Session second(config, [] { return app::CreateGameHooks(); }, 2);
    second.RunSeconds(1);
    const core::OfflineRewardsController* offline = core::OfflineRewardsController::Instance();
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->IsRewardCollectible());
    // Two hours are 120 minutes, and 120 * 5 = 600.
    EXPECT_EQ(offline->OfflineReward(), 120 * 5);
    second.Quit();

    auto answers = Script("relaunch +3600\nwait 3\nprefs\n");
    // Launches are counted by the driver and not by the folder: two sessions ran here before, yet
    // its first relaunch is launch 2.
    EXPECT_EQ(answers[0]["launch"], 2);
}

}  // namespace
