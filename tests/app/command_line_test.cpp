/*
 * Checks how a list of arguments and a set of environment variables become the game's options. The
 * cases go through CommandLine::Parse, which gives a result holding either the options or an error
 * text, and the environment is a lookup function made from a map, so the machine's own variables
 * play no part. The fixture keeps a real folder and a one-line script on disk, because paths given
 * as options are checked for existence while parsing. Refused input is tested by a table of
 * arguments paired with a piece of the expected message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "app/command_line.hpp"

using app::CommandLine;

namespace {

// The lambda holds its own copy of the map, so the lookup stays valid after the argument is gone.
// An absent name gives nullopt while a name set to "" gives an empty string, and the
// default-folder and display cases below need that difference.
CommandLine::Environment Env(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// The process id and test name in the folder keep tests that run side by side in separate
// processes from deleting each other's files.
struct CommandLineTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bankgame_cl_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string script;
    CommandLineTest() {
        std::filesystem::create_directories(dir);
        // The path is kept as text because the arguments are strings. The temporary stream on the
        // next line closes at the end of its statement, so the script is complete on disk before a
        // test parses.
        script = (dir / "s.txt").string();
        std::ofstream(script) << "state\n";
    }
    ~CommandLineTest() override { std::filesystem::remove_all(dir); }
    // HOME is the one variable set, so without --data the folder comes out under /home/p on every
    // machine.
    CommandLine::Result Parse(std::vector<std::string> args) {
        return CommandLine::Parse(args, Env({{"HOME", "/home/p"}}));
    }
};

TEST_F(CommandLineTest, EveryOptionIsReadInBothSpellings) {
    // Both "--name value" and "--name=value" are mixed in one call. The capital .PNG shows that
    // the ending is matched without regard to case, and February 29 is a valid day in 2024. The
    // screenshot itself need not exist, just its folder.
    auto r = Parse({"--headless", "--data", dir.string(), "--seed=42", "--script", script, "--screenshot",
                    (dir / "shot.PNG").string(), "--clock", "2024-02-29 23:59:59", "--assets=" + dir.string()});
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, dir);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scriptPath, script);
    EXPECT_EQ(o.screenshotPath, dir / "shot.PNG");
    EXPECT_EQ(o.clockStart, "2024-02-29 23:59:59");
    EXPECT_EQ(o.assetsDir, dir);
    EXPECT_FALSE(o.autoplayDays);

    auto a = Parse({"--autoplay", "3", "--script=-"});
    EXPECT_FALSE(a.ok()) << "script and autoplay together";
    auto b = Parse({"--autoplay", "3"});
    ASSERT_TRUE(b.ok()) << b.error;
    EXPECT_EQ(b.options.autoplayDays, 3);
    EXPECT_TRUE(Parse({"--script", "-"}).ok()) << "- is standard input, not a file";
}

TEST_F(CommandLineTest, HelpStopsParsingAndExplainsEveryOptionAndCommand) {
    // The unknown option after --help would be an error if it were read, so an ok result shows
    // that parsing ended at --help.
    auto r = Parse({"--help", "--nonsense"});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.options.help);
    const std::string help = CommandLine::HelpText();
    for (const char* word : {"--headless", "--data", "--seed", "--script", "--autoplay", "--screenshot", "--clock",
                             "--assets", "frames", "wait", "down", "move", "up", "tap", "drag", "tap_object",
                             "press", "ad", "clock", "background", "relaunch", "crash", "remote", "consent",
                             "state", "prefs", "events", "find", "autoplay", "quit", "haptics", "ad loadfail N",
                             "ad log", "texts3d", "rich", "rotation"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // This marker must not be left standing in the text a player reads.
    EXPECT_EQ(help.find("@SEED@"), std::string::npos);
}

TEST_F(CommandLineTest, BadOptionsAndValuesNameWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        // Matched as a substring, so the rest of the message can change without breaking the case.
        const char* fragment;
    };
    // Edge values matter here: 12x starts with a valid number, the 23-digit seed is too large for
    // 64 bits, 2023 has no February 29, and --data "" gives a value that is present but empty.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "not \"12x\""},
        {{"--seed", "99999999999999999999999"}, "--seed needs a whole number"},
        {{"--autoplay", "0"}, "--autoplay needs a number of days"},
        {{"--autoplay", "two"}, "--autoplay needs a number of days"},
        {{"--script", "/no/such/script.txt"}, "--script: no such file"},
        {{"--screenshot", "shot.jpg"}, "ending in .png"},
        {{"--screenshot", "/no/such/dir/shot.png"}, "--screenshot: no such folder"},
        {{"--clock", "2023-02-29 10:00:00"}, "--clock needs a time"},
        {{"--clock", "noon"}, "--clock needs a time"},
        {{"--assets", "/no/such/assets"}, "--assets: no such folder"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST_F(CommandLineTest, DataFolderAndDisplayComeFromTheEnvironment) {
    EXPECT_EQ(CommandLine::DefaultDataDir(Env({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})),
              std::filesystem::path("/x/bankgame"));
    // An empty XDG_DATA_HOME counts as unset, so the folder falls back to .local/share under HOME.
    EXPECT_EQ(CommandLine::DefaultDataDir(Env({{"XDG_DATA_HOME", ""}, {"HOME", "/h"}})),
              std::filesystem::path("/h/.local/share/bankgame"));
    EXPECT_EQ(Parse({}).options.dataDir, std::filesystem::path("/home/p/.local/share/bankgame"));

    EXPECT_FALSE(CommandLine::HasDisplay(Env({})));
    // A variable that is set but empty does not count as a display.
    EXPECT_FALSE(CommandLine::HasDisplay(Env({{"DISPLAY", ""}})));
    EXPECT_TRUE(CommandLine::HasDisplay(Env({{"DISPLAY", ":0"}})));
    EXPECT_TRUE(CommandLine::HasDisplay(Env({{"WAYLAND_DISPLAY", "wayland-0"}})));
}

}  // namespace
