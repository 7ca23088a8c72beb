// The Break day in the whole game: a save at day 8, the real flow and main UI, driven by the
// script driver as a player would drive the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/preference_store.hpp"

namespace {

// Writes a save into a directory of its own, runs a whole script against it and keeps the parsed
// answers for the test to examine.
class BreakDay : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        // The process id and the test name keep tests that run side by side out of each other's
        // saves.
        dir = std::filesystem::temp_directory_path() /
              ("break_day_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // A player who has played the first seven days of the first loop.
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        // DayIndex counts from zero while Day in the user data counts from one, so 7 and 8 mean
        // the same day and must be changed together.
        store.SetInt("DayIndex", 7);
        store.SetInt("VersionTesting_1_47_Patch", 1);
        store.SetInt("TutorialCompleted", 1);
        store.SetString("KEY_UserData", R"({"Day":8,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":210})");
        // The save has to be written out and closed before the driver opens the same directory.
        ASSERT_TRUE(store.Flush());
        store.Close();
    }
    void TearDown() override {
        // The autoplay registry is shared by the whole process, so the players are taken out by
        // scene name to keep them from reaching later tests.
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName())
            core::AutoplayRegistry::Unregister(name);
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // Seed and start time are fixed so that a script plays out the same way each time. The driver
    // writes one JSON value per line, which gives one answer per command in script order.
    std::vector<app::Json> Run(const std::string& script) {
        app::SessionConfig config;
        config.dataDir = dir;
        config.seed = 12345;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        std::ostringstream out;
        // Progress goes to a stream of its own, so its plain text never mixes with the JSON lines
        // that are parsed.
        app::ScriptDriver driver(config, [] { return std::make_unique<app::BankGameHooks>(); }, out, progress);
        std::istringstream in(script);
        driver.Run(in);
        status = driver.exitStatus();
        std::vector<app::Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
        return answers;
    }

    std::filesystem::path dir;
    std::ostringstream progress;
    int status = -1;
};

// Untouched, the runner meets the first monster: the failure page, and retry plays the same
// day again from its start page; the run is counted only when the flag is reached.
TEST_F(BreakDay, RunningIntoAMonsterFailsAndRetryReloadsTheSceneForTheSameDay) {
    auto answers = Run(
        "frames 150\n"
        "press buttonStart\n"
        "frames 30\n"
        "tap 540 290\n"  // the jump pad: the run begins
        "frames 600\n"
        "state\n"
        "prefs\n"
        "events\n"
        "press buttonRetry\n"
        "frames 60\n"
        "state\n"
        "events\n"
        "autoplay 1\n"
        "prefs\n");
    // Fourteen commands give fourteen answers, and the indices used from here on are positions in
    // the script: 5 is the state after the crash, 10 the state after the retry.
    ASSERT_EQ(answers.size(), 14u);
    const app::Json& failed = answers[5];
    EXPECT_EQ(failed["scene"], "Break");
    EXPECT_EQ(failed["failPage"], true);
    EXPECT_EQ(failed["texts"]["gameOverTitle"], "GAME OVER");
    // The failed run must leave no count behind, not even a zero.
    EXPECT_FALSE(answers[6]["prefs"].contains("CompletedJumperGameCount"));
    std::vector<std::string> names;
    for (const auto& e : answers[7]["events"]) names.push_back(e["name"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "TaskFailedScreenShown"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "TaskCompleted"), names.end());

    const app::Json& again = answers[10];
    EXPECT_EQ(again["scene"], "Break");
    EXPECT_EQ(again["game"], "Break");
    // Retry leads back to the day's start page with the day and the money unchanged.
    EXPECT_EQ(again["page"], "DayStart");
    EXPECT_EQ(again["failPage"], false);
    EXPECT_EQ(again["day"], 8);
    EXPECT_EQ(again["currency"], 210);
    bool dayEight = false;
    for (const auto& e : answers[11]["events"])
        if (e["name"] == "DayStarted" && e["payload"] == 8) dayEight = true;
    EXPECT_TRUE(dayEight);

    EXPECT_EQ(answers[12]["played"], (app::Json{"Break"}));
    // Two runs were made but only the won one counts.
    EXPECT_EQ(answers[13]["prefs"]["CompletedJumperGameCount"], 1);
    // The win moves both day values on together, 7 to 8 and 8 to 9, and adds 30 to the 210 already
    // saved.
    EXPECT_EQ(answers[13]["prefs"]["DayIndex"], 8);
    EXPECT_EQ(answers[13]["prefs"]["KEY_UserData"], R"({"Day":9,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":240})");
    EXPECT_NE(progress.str().find("day 8: Break won in"), std::string::npos) << progress.str();
}

}  // namespace
