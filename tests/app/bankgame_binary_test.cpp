/*
 * Starts the built game as a separate process through the shell and judges it by its exit status
 * and what it wrote to its two output streams. Launch feeds the input from a file and collects
 * both streams into the fixture's strings, which the tests then read. That covers what a call
 * inside the test process cannot show, such as which shared libraries get loaded.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "driver_fixture.hpp"
#include "game_binary.hpp"

namespace {

struct BankgameBinaryTest : DriverFixture {
    std::string stdoutText;

    std::string stderrText;

    // A file that cannot be opened reads as an empty string, so a missing output fails a
    // comparison and does not stop the test with an exception.
    static std::string ReadAll(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs the game with `args` and `input` on standard input (and `env` before the command);
    // returns its exit status.
    int Launch(const std::string& args, const std::string& input = "", const std::string& env = "") {
        const auto in = dataDir.string() + ".in", out = dataDir.string() + ".out", err = dataDir.string() + ".err";
        std::ofstream(in) << input;
        // The paths are quoted here, but args is inserted as it stands, so callers quote the paths
        // they put in it.
        const std::string command = env + " '" + GameBinary().string() + "' " + args + " < '" + in + "' > '" + out +
                                    "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        stdoutText = ReadAll(out);
        stderrText = ReadAll(err);
        std::filesystem::remove(in);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        // std::system returns a wait status, not an exit code. A shell that did not exit normally
        // gives -1, which matches none of the expected statuses.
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
    // Parsing throws on a line that is not JSON, so a stray log line on standard output fails the
    // test.
    for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
    ASSERT_EQ(answers.size(), 3u) << stdoutText;
    EXPECT_EQ(answers[0].dump(), R"({"ok":true,"frames":2,"frame":2,"time":0.0333})");
    EXPECT_TRUE(answers[1].contains("scene"));
    EXPECT_TRUE(answers[2].contains("prefs"));

    EXPECT_EQ(Launch(data, "frames 1\nnonsense\nframes 1\n"), 2);
    // Three lines for three commands: the unknown one is answered as well and the script goes on,
    // but the exit status stays 2.
    EXPECT_EQ(std::count(stdoutText.begin(), stdoutText.end(), '\n'), 3);
}

TEST_F(BankgameBinaryTest, OptionsAreCheckedBeforeAnythingRuns) {
    ASSERT_TRUE(std::filesystem::exists(GameBinary()));
    EXPECT_EQ(Launch("--help"), 0);
    EXPECT_NE(stdoutText.find("--script FILE"), std::string::npos);
    EXPECT_EQ(Launch("--frobnicate"), 2);
    EXPECT_EQ(Launch("--seed banana --script -"), 2);
    // Each launch replaces both strings, so this looks at the run with the bad seed.
    EXPECT_TRUE(stdoutText.empty());
}

// A headless run never loads the window stack; a picture opens it, with no display.
TEST_F(BankgameBinaryTest, TheWindowStackIsLoadedOnlyWhenAPictureIsWanted) {
    ASSERT_TRUE(std::filesystem::exists(GameBinary()));
    const std::string data = " --headless --data '" + dataDir.string() + "' --script -";
    // LD_DEBUG=files makes the dynamic loader report on standard error the libraries it handles;
    // env -u removes both display variables for the game.
    const std::string libraries = "env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files";

    EXPECT_EQ(Launch(data, "frames 2\nstate\n", libraries), 0);
    // Proves that the loader's report is there at all; without it, the missing libSDL2 below would
    // mean nothing.
    EXPECT_NE(stderrText.find("libstdc++"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(stderrText.find("libSDL2"), std::string::npos);

    const auto shot = dataDir.string() + ".png";
    EXPECT_EQ(Launch(data + " --screenshot '" + shot + "'", "frames 2\n", libraries), 0) << stderrText;
    EXPECT_NE(stderrText.find("libSDL2"), std::string::npos);
    // A PNG file begins with the byte 0x89 followed by the letters PNG.
    EXPECT_EQ(ReadAll(shot).substr(0, 4), "\x89PNG");
    std::filesystem::remove(shot);
}

}  // namespace
