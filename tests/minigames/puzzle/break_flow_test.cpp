// The Break day in the whole game: a save at day 8, the real flow and main UI, driven by the
// script driver as a player would drive the window.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "tests/app/game_session_fixture.hpp"

namespace {

class BreakDay : public gametest::GameSessionTest {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        GameSessionTest::SetUp();
        // A player who has played the first seven days of the first loop.
        SaveAtDay(8, 0, 210, {{core::prefs::KEY_PATCH_1_47, 1}, {core::prefs::KEY_TUTORIAL_COMPLETED, 1}});
    }
    void TearDown() override {
        GameSessionTest::TearDown();
        platform::Log::SetEcho(true);
    }
    std::vector<app::Json> Run(const std::string& script) { return GameSessionTest::Run(script, 12345); }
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
    ASSERT_EQ(answers.size(), 14u);
    const app::Json& failed = answers[5];
    EXPECT_EQ(failed["scene"], "Break");
    EXPECT_EQ(failed["failPage"], true);
    EXPECT_EQ(failed["texts"]["gameOverTitle"], "GAME OVER");
    EXPECT_FALSE(answers[6]["prefs"].contains("CompletedJumperGameCount"));
    std::vector<std::string> names;
    for (const auto& e : answers[7]["events"]) names.push_back(e["name"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "TaskFailedScreenShown"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "TaskCompleted"), names.end());

    const app::Json& again = answers[10];
    EXPECT_EQ(again["scene"], "Break");
    EXPECT_EQ(again["game"], "Break");
    EXPECT_EQ(again["page"], "DayStart");
    EXPECT_EQ(again["failPage"], false);
    EXPECT_EQ(again["day"], 8);
    EXPECT_EQ(again["currency"], 210);
    bool dayEight = false;
    for (const auto& e : answers[11]["events"])
        if (e["name"] == "DayStarted" && e["payload"] == 8) dayEight = true;
    EXPECT_TRUE(dayEight);

    EXPECT_EQ(answers[12]["played"], (app::Json{"Break"}));
    EXPECT_EQ(answers[13]["prefs"]["CompletedJumperGameCount"], 1);
    EXPECT_EQ(answers[13]["prefs"]["DayIndex"], 8);
    EXPECT_EQ(answers[13]["prefs"]["KEY_UserData"], R"({"Day":9,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":240})");
    EXPECT_NE(progress.str().find("day 8: Break won in"), std::string::npos) << progress.str();
}

}  // namespace
