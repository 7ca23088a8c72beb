/*
 * Runs the program's entry point inside the test process, with string streams for input and output
 * and a map for the environment. Autoplay is replaced by hooks that print one line a day, so the
 * number of days and the stream they land on show which mode ran. The tests cover the run without
 * a script, scripts from a file or standard input, and the exit statuses for bad options and a
 * failed screenshot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/app_main.hpp"
#include "driver_fixture.hpp"

using app::AppMain;
using app::Json;

namespace {

// Plays "days" by printing one line each, so the modes can be told apart.
class CountingHooks : public example::ExampleHooks {
public:
    // A missing day count is played as one day, so fifteen lines mean that the caller really asked
    // for fifteen.
    Json Autoplay(app::Session&, std::optional<int> days, std::ostream& progress) override {
        for (int d = 1; d <= days.value_or(1); ++d) progress << "day " << d << " done\n";
        return app::JsonFormat::Ok();
    }
};

struct AppMainTest : DriverFixture {
    std::string out, err;

    int Main(std::vector<std::string> args, std::map<std::string, std::string> env = {}, std::string input = "") {
        std::istringstream in(input);
        std::ostringstream o, e;
        // Variables come from the test's map and not from the process, so a display on the machine
        // running the tests changes nothing.
        auto lookup = [env](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
        // The fixture's folder goes in front, so a test that passes its own --data has it come
        // later on the command line; the blocked-folder case relies on that one being used.
        args.insert(args.begin(), {"--data", dataDir.string()});
        const int status = AppMain::Run(args, in, o, e, lookup, [] { return std::make_unique<CountingHooks>(); });
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST_F(AppMainTest, WithoutAScriptTheGamePlaysOneScheduleHeadless) {
    EXPECT_EQ(Main({}), 0);
    EXPECT_NE(out.find("day 15 done\n"), std::string::npos);
    // Finding day 15 but no day 16 pins the count to exactly fifteen.
    EXPECT_EQ(out.find("day 16"), std::string::npos);
    EXPECT_TRUE(err.empty()) << err;

    EXPECT_EQ(Main({}, {{"DISPLAY", ":0"}}), 0);
    EXPECT_NE(err.find("playing headless instead"), std::string::npos) << "no window opens without a real display";
    EXPECT_NE(out.find("day 15 done"), std::string::npos) << "and it falls back to headless";

    EXPECT_EQ(Main({"--headless"}, {{"WAYLAND_DISPLAY", "w"}}), 0);
    EXPECT_TRUE(err.empty()) << "--headless asks for no window";

    EXPECT_EQ(Main({"--autoplay", "2"}), 0);
    EXPECT_EQ(out, "day 1 done\nday 2 done\n");
}

TEST_F(AppMainTest, ScriptsRunFromAFileOrStandardInput) {
    const auto file = dataDir.string() + ".script";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before Main reads it.
    std::ofstream(file) << "frames 2\nstate\n";
    EXPECT_EQ(Main({"--script", file}), 0);
    EXPECT_NE(out.find("\"scene\":\"Example\""), std::string::npos) << out;
    std::filesystem::remove(file);

    EXPECT_EQ(Main({"--script", "-"}, {}, "frames 1\nautoplay 3\n"), 0);
    // One frame is a sixtieth of a second, 0.01667, shown as 0.0167. In a script, standard output
    // is kept for the answers, unlike the run without one, where the days are printed there.
    EXPECT_EQ(out, "{\"ok\":true,\"frames\":1,\"frame\":1,\"time\":0.0167}\n{\"ok\":true}\n");
    EXPECT_EQ(err, "day 1 done\nday 2 done\nday 3 done\n") << "the player's lines go to standard error";
}

TEST_F(AppMainTest, UnusableValuesStopTheRunWithOneLine) {
    EXPECT_EQ(Main({"--frobnicate"}), 2);
    EXPECT_EQ(err, "bankgame: unknown option \"--frobnicate\" (see --help)\n");
    EXPECT_TRUE(out.empty());

    std::filesystem::create_directories(dataDir.parent_path());
    // A plain file as the parent makes it impossible to create the save folder beneath it.
    const auto blocker = dataDir.string() + ".file";
    std::ofstream(blocker) << "x";
    EXPECT_EQ(Main({"--data", blocker + "/save"}), 2);
    EXPECT_NE(err.find("cannot use"), std::string::npos) << err;
    std::filesystem::remove(blocker);

    // A folder where the picture should go cannot be written over.
    const auto shot = std::filesystem::temp_directory_path() / (dataDir.filename().string() + ".png");
    std::filesystem::create_directories(shot);
    // The script itself succeeds here, so a failed picture gives status 1, while unusable options
    // give 2.
    EXPECT_EQ(Main({"--script", "-", "--screenshot", shot.string()}, {}, "frames 1\n"), 1);
    EXPECT_NE(err.find("no screenshot written"), std::string::npos) << err;
    std::filesystem::remove_all(shot);
}

}  // namespace
