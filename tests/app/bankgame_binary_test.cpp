#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "driver_fixture.hpp"

namespace {

// The test programs live in build/X/tests, the game in build/X/app.
std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "bankgame";
}

struct BankgameBinaryTest : DriverFixture {
    std::string stdoutText;

    // Runs the game with `args` and `input` on standard input; returns its exit status.
    int Launch(const std::string& args, const std::string& input = "") {
        const auto in = dataDir.string() + ".in", out = dataDir.string() + ".out";
        std::ofstream(in) << input;
        const std::string command = "'" + GameBinary().string() + "' " + args + " < '" + in + "' > '" + out +
                                    "' 2>/dev/null";
        const int raw = std::system(command.c_str());
        std::ifstream o(out);
        std::stringstream text;
        text << o.rdbuf();
        stdoutText = text.str();
        std::filesystem::remove(in);
        std::filesystem::remove(out);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

TEST_F(BankgameBinaryTest, AScriptOnStandardInputAnswersJsonAndSetsTheExitStatus) {
    ASSERT_TRUE(std::filesystem::exists(GameBinary())) << "build bankgame with the tests: " << GameBinary();
    const std::string data = " --data '" + dataDir.string() + "' --seed 3 --script -";

    EXPECT_EQ(Launch(data, "frames 2\nstate\nprefs\n"), 0);
    // Standard output carries the answers and nothing else, whatever the game logs.
    std::istringstream lines(stdoutText);
    std::vector<app::Json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
    ASSERT_EQ(answers.size(), 3u) << stdoutText;
    EXPECT_EQ(answers[0].dump(), R"({"ok":true,"frames":2,"frame":2,"time":0.0333})");
    EXPECT_TRUE(answers[1].contains("scene"));
    EXPECT_TRUE(answers[2].contains("prefs"));

    EXPECT_EQ(Launch(data, "frames 1\nnonsense\nframes 1\n"), 2);
    EXPECT_EQ(std::count(stdoutText.begin(), stdoutText.end(), '\n'), 3);
}

TEST_F(BankgameBinaryTest, OptionsAreCheckedBeforeAnythingRuns) {
    ASSERT_TRUE(std::filesystem::exists(GameBinary()));
    EXPECT_EQ(Launch("--help"), 0);
    EXPECT_NE(stdoutText.find("--script FILE"), std::string::npos);
    EXPECT_EQ(Launch("--frobnicate"), 2);
    EXPECT_EQ(Launch("--seed banana --script -"), 2);
    EXPECT_TRUE(stdoutText.empty());
}

}  // namespace
