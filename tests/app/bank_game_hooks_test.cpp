// The driver over the real game: "Main" with every controller and the real main UI, and a
// tiny tap-to-win scene under every task's scene name.
#include <string>
#include <vector>

#include "tests/app/game_session_fixture.hpp"

namespace {

// Each script line yields one answer, so an index into the answers is the position of the command
// in the script, counted from 0.
class BankGameHooksTest : public gametest::GameSessionTest {
protected:
    // The game with its stand-in scenes, but for `missingScene`.
    std::vector<app::Json> Run(const std::string& script, const std::string& missingScene = "") {
        return GameSessionTest::Run(script, 11, [missingScene] {
            // The scene list is passed empty, and the name to leave out is captured by value
            // because the factory can run again when a script relaunches the game.
            return std::make_unique<gametest::StandInGameHooks>(std::vector<core::TaskSceneEntry>{}, missingScene);
        });
    }
};

TEST_F(BankGameHooksTest, StateAfterStartUpShowsTheFirstDay) {
    auto answers = Run("wait 2.5\nstate\n");
    ASSERT_EQ(answers.size(), 2u);
    const app::Json& s = answers[1];
    EXPECT_EQ(s["scene"], "Stamp");
    EXPECT_EQ(s["game"], "Stamp");
    EXPECT_EQ(s["page"], "InGame") << "day 1 starts by itself";
    EXPECT_EQ(s["failPage"], false);
    EXPECT_EQ(s["day"], 1);
    EXPECT_EQ(s["promotion"], 1);
    EXPECT_EQ(s["currency"], 0);
    EXPECT_EQ(s["difficulty"], 0.25);
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_EQ(s["input"], true);
    std::vector<std::string> keys;
    // Collecting the keys in iteration order and comparing whole vectors checks their order as
    // well as their names; a new field in the state answer has to be added here too.
    for (const auto& [key, value] : s.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "game", "page", "failPage", "day", "promotion", "currency",
                                              "difficulty", "timeScale", "input", "texts", "buttons", "rich", "texts3d",
                                              "rich3d"}));
}

// Three claimed days at 30 each make 90, and the day moves from 1 to 4. The scene is already that
// of the fourth task, waiting on its start page.
TEST_F(BankGameHooksTest, AutoplayPlaysWholeDaysAndTheRecordIsStored) {
    auto answers = Run("autoplay 3\nstate\nprefs\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["played"], (app::Json{"Stamp", "Withdraw", "Deposit"}));
    EXPECT_EQ(answers[1]["day"], 4);
    EXPECT_EQ(answers[1]["currency"], 90);
    EXPECT_EQ(answers[1]["scene"], "ATM");
    EXPECT_EQ(answers[1]["page"], "DayStart");
    // The record is compared as raw text, so the order of its fields and the absence of spaces
    // matter, not just the values.
    EXPECT_EQ(answers[2]["prefs"]["KEY_UserData"], R"({"Day":4,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":90})");
    EXPECT_EQ(answers[2]["prefs"]["DayIndex"], 3);
    EXPECT_NE(progress.str().find("day 1: Stamp won in"), std::string::npos) << progress.str();
    EXPECT_NE(progress.str().find("day 3: Deposit won in"), std::string::npos) << progress.str();
    EXPECT_EQ(status, 0);
}

// Day 1 can be played and claimed without the missing scene, so the first command succeeds and
// leaves day 2 with 30. The second command has nothing to play and sets the exit status to 2.
TEST_F(BankGameHooksTest, AutoplayStopsCleanlyWhereThisBuildLacksTheNextScene) {
    auto answers = Run("autoplay 1\nautoplay 1\nstate\n", "Withdraw");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["played"], (app::Json{"Stamp"})) << "the day asked for was played and claimed";
    EXPECT_EQ(answers[1]["error"], "autoplay: the scene of Withdraw is not loaded (this build lacks \"Withdraw\")");
    EXPECT_EQ(answers[2]["day"], 2);
    EXPECT_EQ(answers[2]["currency"], 30);
    EXPECT_EQ(status, 2);

    // Without this the second run would continue from the stored day 2 and could not report one
    // day played out of two.
    std::filesystem::remove_all(dir);  // a fresh install again
    answers = Run("autoplay 2\n", "Withdraw");
    EXPECT_EQ(answers[0]["error"], "autoplay: played 1 of 2 days; the next task's scene \"Withdraw\" is not in this build");
}

// The day number moves on as soon as the task is won, while the money waits for the claim; hence
// day 2 with a currency of 0. With no day count the answer names a single task and not a list of
// played ones.
TEST_F(BankGameHooksTest, AutoplayWithoutDaysStopsAtTheGameEndPage) {
    auto answers = Run("autoplay\nstate\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["task"], "Stamp");
    EXPECT_EQ(answers[1]["page"], "GameEnd");
    EXPECT_EQ(answers[1]["day"], 2);
    EXPECT_EQ(answers[1]["currency"], 0) << "not claimed yet";
}

TEST_F(BankGameHooksTest, EventsListTheHubSinceTheLastCallWithPayloads) {
    auto answers = Run("wait 2.5\nevents\nevents\n");
    ASSERT_EQ(answers.size(), 3u);
    const app::Json& events = answers[1]["events"];
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], (app::Json{{"name", "ScheduleCreated"}, {"payload", 14}}));
    bool dayStarted = false;
    // The position of DayStarted among the events is left open, so the loop looks for a match
    // anywhere, name and payload together.
    for (const auto& e : events) dayStarted |= e == app::Json{{"name", "DayStarted"}, {"payload", 1}};
    EXPECT_TRUE(dayStarted) << events.dump();
    // Whole objects are compared, so an event without a payload must have no such key at all.
    EXPECT_EQ(events.back(), (app::Json{{"name", "StartButtonPressed"}}));
    EXPECT_TRUE(answers[2]["events"].empty());
}

// Answers 0 to 5 cover the closed video, which pays nothing and leaves the page up. Answers 6 to 9
// repeat the press after a watched one, which pays 2 x 30 = 60 and moves on to the next task.
TEST_F(BankGameHooksTest, TheNextVideoOutcomeDecidesAClaimTwice) {
    auto answers = Run("autoplay\nad closed\nwait 1\npress buttonClaimX2\nwait 2\nstate\nad watched\npress buttonClaimX2\nwait 3\nstate\n");
    ASSERT_EQ(answers.size(), 10u);
    EXPECT_EQ(answers[1]["ad"], "closed");
    EXPECT_EQ(answers[5]["currency"], 0);
    EXPECT_EQ(answers[5]["page"], "GameEnd");
    EXPECT_EQ(answers[9]["currency"], 60);
    EXPECT_EQ(answers[9]["scene"], "Withdraw");
}

// A single frame lies between the claim and the crash, so the second reward must be stored by
// then. Two days at 30 make the 60 found after the restart.
TEST_F(BankGameHooksTest, ARelaunchContinuesAndACrashKeepsTheClaimedReward) {
    auto answers = Run("autoplay 1\nautoplay\nwait 1\npress buttonClaim\nframes 1\ncrash\nwait 2.5\nstate\n");
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[7]["day"], 3);
    EXPECT_EQ(answers[7]["currency"], 60);
    EXPECT_EQ(answers[7]["scene"], "Deposit");
}

// The first press pays 2 x 30 = 60. The second comes 160 frames later and must fail, and the
// currency is read again after the next day has started, so a late payment would show up too.
TEST_F(BankGameHooksTest, ClaimTwiceStopsPayingOnceItHasPaid) {
    auto answers = Run("autoplay\nframes 60\nad watched\npress buttonClaimX2\nframes 160\npress buttonClaimX2\nframes 30\nstate\n"
                       "press buttonStart\nframes 600\nstate\n");
    ASSERT_EQ(answers.size(), 11u);
    EXPECT_TRUE(answers[5].contains("error")) << "the second press finds the button spent: " << answers[5].dump();
    EXPECT_EQ(answers[7]["page"], "DayStart");
    EXPECT_EQ(answers[7]["currency"], 60);
    EXPECT_EQ(answers[10]["page"], "InGame") << "the day goes on; no second claim restarts it";
    EXPECT_EQ(answers[10]["currency"], 60);
}

// The crash comes before any claim, yet the next start shows the 30. The relaunch after it reads
// the same amount, which shows that the payment is not repeated.
TEST_F(BankGameHooksTest, AWonTaskKilledOnItsGameEndPageIsPaidAtTheNextLaunch) {
    auto answers = Run("autoplay\nframes 60\ncrash\nwait 6\nstate\nrelaunch\nwait 6\nstate\n");
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[4]["day"], 2);
    EXPECT_EQ(answers[4]["currency"], 30);
    EXPECT_EQ(answers[7]["currency"], 30) << "once";
}

}  // namespace
