/*
 * Plays an upgrade visit end to end by running the built game as a separate process and checking
 * the JSON it prints. Run feeds the script to the game's standard input, writes the output to a
 * file and parses it line by line. Answers that carry screen texts are also collected as states,
 * which the test reads by position, so adding or removing such an answer in the script shifts the
 * indices. The final answer holds the preferences and shows what was saved.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/json_format.hpp"

namespace {

namespace fs = std::filesystem;

// The test programs live in build/X/tests, the game in build/X/app.
fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "bankgame"; }
// Found next to this source file through the path the compiler was given, not through the build
// folder.
fs::path Script() { return fs::path(__FILE__).parent_path() / "upgrade_visit.script"; }

// Runs the game headless on the visit script and keeps each command's answer.
class UpgradeVisit : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's data.
        dataDir = fs::temp_directory_path() / ("bankgame_upgrade_visit_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    void Run() {
        // A failed assertion here leaves Run but not the test that called it; status then stays -1
        // and the test's own checks fail.
        ASSERT_TRUE(fs::exists(GameBinary())) << "build bankgame with the tests: " << GameBinary();
        ASSERT_TRUE(fs::exists(Script())) << Script();
        const fs::path out = dataDir.string() + ".out";
        // The fixed seed and clock make repeated runs give the same answers, and the quotes keep
        // paths with spaces in one piece.
        const std::string command = "'" + GameBinary().string() + "' --headless --data '" + dataDir.string() +
                                    "' --seed 7 --clock '2024-05-01 09:00:00' --script - < '" + Script().string() +
                                    "' > '" + out.string() + "' 2>/dev/null";
        const int raw = std::system(command.c_str());
        // The return value of system is a wait status, so the exit code must be unpacked; an
        // abnormal end becomes -1.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(app::Json::parse(line));
            if (answers.back().contains("texts")) states.push_back(answers.back());
        }
        fs::remove(out);
    }
    static std::string Text(const app::Json& state, const char* name) {
        return state["texts"].contains(name) ? state["texts"][name].get<std::string>() : "<hidden>";
    }

    fs::path dataDir;
    int status = -1;
    std::vector<app::Json> answers;
    std::vector<app::Json> states;
};

TEST_F(UpgradeVisit, BuysWithAVideoRaisesTheIncomeCollectsAfterARelaunchAndReturnsToTheSameDay) {
    Run();
    EXPECT_EQ(status, 0);
    for (const auto& a : answers) EXPECT_FALSE(a.contains("error")) << a.dump();
    // An assertion, because the reads of states[0] to states[7] below would run past the end of a
    // shorter list.
    ASSERT_EQ(states.size(), 8u);
    ASSERT_TRUE(answers.back().contains("prefs"));

    const app::Json& start = states[0];
    EXPECT_EQ(start["scene"], "Withdraw");
    EXPECT_EQ(start["page"], "DayStart");
    EXPECT_EQ(start["day"], 2);
    // Later amounts are checked against this balance, so the test does not depend on what the
    // player starts with.
    const int currency = start["currency"];

    const app::Json& entered = states[1];
    EXPECT_EQ(entered["scene"], "UpgradeNew");
    EXPECT_EQ(Text(entered, "labelFollow"), "FOLLOW") << "the first visit shows the offer";
    EXPECT_EQ(Text(entered, "textUpgradeLevel"), "Level 1");

    const app::Json& bought = states[2];
    EXPECT_EQ(Text(bought, "textUpgradeLevel"), "Level 2");
    EXPECT_EQ(bought["currency"], currency) << "the video paid for the item";

    // The rate starts at 5 a minute and one income video adds 5.
    EXPECT_EQ(Text(states[3], "textOfflineRewardsMultiplier"), "$10/min");

    const app::Json& relaunched = states[4];
    EXPECT_EQ(relaunched["scene"], "Withdraw");
    EXPECT_EQ(relaunched["page"], "DayStart");

    const app::Json& again = states[5];
    EXPECT_EQ(again["scene"], "UpgradeNew");
    EXPECT_EQ(Text(again, "labelFollow"), "<hidden>") << "the offer is shown once";
    // The reward has piled up across the relaunch, so the new rate must have been saved: at the
    // old 5 a minute it would be $450.
    EXPECT_EQ(Text(again, "textOfflineRewardsMultiplier"), "$900") << "90 minutes at 10 a minute";
    EXPECT_EQ(Text(again, "textOfflineRewardsClaim"), "CLAIM");

    const app::Json& claimed = states[6];
    EXPECT_EQ(claimed["currency"], currency + 900);
    EXPECT_EQ(Text(claimed, "textOfflineRewardsMultiplier"), "$10/min");
    // The Lobby's next item would cost 332; 166 is the Vault's first, because a later visit opens
    // on the cheapest room.
    EXPECT_EQ(Text(claimed, "textUpgradeButton"), "$166") << "the claim now covers the next item";

    const app::Json& back = states[7];
    EXPECT_EQ(back["scene"], "Withdraw");
    EXPECT_EQ(back["page"], "DayStart");
    EXPECT_EQ(back["day"], 2);

    const app::Json& prefs = answers.back()["prefs"];
    EXPECT_EQ(prefs["Key_BankUpgradeLevel"], 2);
    EXPECT_EQ(prefs["KEY_ITEM_INDEX_Lobby"], 1);
    EXPECT_EQ(prefs["Key_OfflineRewardMultiplier"], 10);
    EXPECT_EQ(prefs["KEY_UpgradeOfferAvailable"], 0);
    // The day shown as 2 is stored as index 1, so the visit has not moved the calendar.
    EXPECT_EQ(prefs["DayIndex"], 1);
}

}  // namespace
