// The game killed at random moments of its days and claims, over and over on one save: the
// store must always open, its day and schedule position must agree, and neither the day nor
// the money may ever fall below what the killed run had reported as saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/json_format.hpp"
#include "core/schedule/task_controller.hpp"
#include "game_binary.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/xoshiro256.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int SCHEDULE_DAYS = core::TaskController::SCHEDULE_DAYS;

// BANKGAME_KILLS asks for an exact number of runs; otherwise as many of KILLS as fit in the time
// the test has, once a whole run's length is known (a build that holds every day of the schedule
// plays far longer runs than one that stops at the first day it lacks).
constexpr int KILLS = 200;
constexpr int FEWEST_KILLS = 8;
constexpr auto KILL_BUDGET = std::chrono::seconds(140);

int KillCount(std::chrono::steady_clock::duration runLength) {
    if (const char* n = std::getenv("BANKGAME_KILLS")) return std::max(1, std::atoi(n));
    // A run is killed halfway through on average.
    const double perRound = std::chrono::duration<double>(runLength).count() / 2 + 0.05;
    const int fit = static_cast<int>(std::chrono::duration<double>(KILL_BUDGET).count() / perRound);
    return std::clamp(fit, FEWEST_KILLS, KILLS);
}

constexpr int TASK_REWARD = 30;

// What a run reported as saved; a won task on its game-end page is owed its plain claim.
struct Saved {
    int day = 0;
    int currency = 0;
};

// One run of the game on `dir` playing `script`, killed after `killAfter` (or left to finish).
// Every `state` answer it printed before it died is what it had saved.
struct Child {
    Saved reported;
    bool finished = false;
    bool sawMissingScene = false;

    void Run(const fs::path& dir, const fs::path& script, std::uint64_t seed, Clock::duration killAfter) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            const int in = ::open(script.c_str(), O_RDONLY);
            ::dup2(in, STDIN_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(out[0]);
            const std::string bin = GameBinary().string(), data = dir.string(), s = std::to_string(seed);
            ::execl(bin.c_str(), bin.c_str(), "--headless", "--data", data.c_str(), "--seed", s.c_str(), "--script", "-",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        const Clock::time_point deadline = Clock::now() + killAfter;
        std::string pending;
        bool open = true;
        while (open) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) {
                open = false;
                break;
            }
            pending.append(buf, static_cast<std::size_t>(n));
            for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) Read(pending.substr(0, eol));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        finished = !open && WIFEXITED(status);
        // Lines that were written before the kill still count: they were printed after the save.
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) Read(pending.substr(0, eol));
        ::close(out[0]);
    }

    void Read(const std::string& line) {
        const app::Json answer = app::Json::parse(line, nullptr, false);
        if (answer.is_discarded()) return;
        if (answer.contains("error") && answer["error"].get<std::string>().find("not in this build") != std::string::npos)
            sawMissingScene = true;
        if (answer.contains("day") && answer["day"].is_number_integer() && answer.contains("currency")) {
            reported.day = answer["day"].get<int>();
            reported.currency = answer["currency"].get<int>();
            if (answer.value("page", "") == "GameEnd") reported.currency += TASK_REWARD * answer.value("promotion", 1);
        }
    }
};

TEST(KillTest, NoKillTearsADayFromItsPositionOrLosesAClaim) {
    ASSERT_TRUE(fs::exists(GameBinary())) << "build bankgame with the tests: " << GameBinary();
    const fs::path root = fs::temp_directory_path() / ("bankgame_kill_" + std::to_string(::getpid()));
    const fs::path dir = root / "save", script = root / "days.script";
    fs::remove_all(root);
    fs::create_directories(dir);
    {
        std::ofstream s(script);
        for (int day = 0; day < SCHEDULE_DAYS; ++day) s << "state\nautoplay\nstate\nautoplay 1\nstate\n";
    }
    platform::Log::SetEcho(false);

    // How long one undisturbed run takes sets the range of kill moments.
    Child first;
    first.Run(dir, script, 1, std::chrono::seconds(120));
    ASSERT_TRUE(first.finished) << "an undisturbed run does not end";
    fs::remove_all(dir);
    const auto start = Clock::now();
    Child timed;
    timed.Run(dir, script, 1, std::chrono::seconds(120));
    const auto runLength = std::max<Clock::duration>(Clock::now() - start, std::chrono::milliseconds(20));
    fs::remove_all(dir);

    const int rounds = KillCount(runLength);
    platform::Xoshiro256 rng(2024);
    Saved floor;
    int kills = 0, finishedRuns = 0, newPlayers = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto killAfter = std::chrono::duration_cast<Clock::duration>(runLength * (static_cast<double>(rng.Next() % 1000) / 1000.0));
        Child child;
        child.Run(dir, script, 1 + rng.Next() % 1000, killAfter);
        if (child.finished) ++finishedRuns;
        else ++kills;
        if (child.reported.day > 0) floor = child.reported;

        platform::Log::Clear();
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir)) << "round " << round << ": the store does not open";
        ASSERT_FALSE(platform::Log::Contains("damaged")) << "round " << round << ": " << platform::Log::Lines().front().text;
        const std::string record = store.GetString("KEY_UserData", "");
        if (!record.empty()) {
            const app::Json r = app::Json::parse(record, nullptr, false);
            ASSERT_TRUE(r.is_object()) << "round " << round << ": the record does not parse: " << record;
            const int day = r.value("Day", 0);
            const int owed = store.GetInt("UnclaimedTaskReward", 0) == 1 ? TASK_REWARD * r.value("PromotionLevel", 1) : 0;
            const int currency = r.value("Currency", 0) + owed;
            const int index = store.GetInt("DayIndex", 0);
            ASSERT_EQ((day - 1) % SCHEDULE_DAYS, index) << "round " << round << ": day " << day << " at position " << index;
            ASSERT_GE(day, floor.day) << "round " << round << ": the day went back";
            ASSERT_GE(currency, floor.currency) << "round " << round << ": a claim was lost";
        }
        store.Close();
        // A player who reached a day this build cannot play starts again.
        if (child.sawMissingScene || child.finished) {
            fs::remove_all(dir);
            floor = Saved{};
            ++newPlayers;
        }
    }
    platform::Log::SetEcho(true);
    fs::remove_all(root);
    // Runs that reach a day this build lacks end early by themselves; the rest are killed.
    EXPECT_GT(kills, rounds / 4) << "most runs were meant to be killed";
    RecordProperty("rounds", rounds);
    RecordProperty("kills", kills);
    RecordProperty("new_players", newPlayers);
}

}  // namespace
