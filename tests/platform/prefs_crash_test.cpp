#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/log/log.hpp"
#include "platform/prefs/preference_store.hpp"

using namespace platform;
namespace fs = std::filesystem;

// These tests run the store in a child process that dies hard, then look at what the file kept.
namespace {

constexpr int KEY_COUNT = 50;

struct PrefsCrashTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "prefs-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs `body` in a child that reports readiness through a pipe by writing one byte,
    // then kills it with SIGKILL once `readyBytes` have arrived.
    template <class Body>
    void RunAndKill(int readyBytes, Body body) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            for (;;) ::pause();
        }
        ::close(fds[1]);
        char byte;
        for (int got = 0; got < readyBytes;) {
            ssize_t n = ::read(fds[0], &byte, 1);
            ASSERT_EQ(n, 1) << "child ended early";
            ++got;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }
};

void Signal(int fd) {
    char byte = 1;
    if (::write(fd, &byte, 1) != 1) ::_exit(3);
}

TEST_F(PrefsCrashTest, KilledBeforeTheNextFlushKeepsTheLastFlushedState) {
    RunAndKill(1, [this](int ready) {
        PreferenceStore store;
        if (!store.Open(dir)) ::_exit(2);
        store.SetInt("DayIndex", 3);
        store.SetString("KEY_UserData", R"({"Day":4})");
        if (!store.Flush()) ::_exit(2);
        store.SetInt("DayIndex", 4);
        store.SetString("KEY_UserData", R"({"Day":5})");
        store.SetInt("unflushed", 1);
        Signal(ready);
    });
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("DayIndex"), 3);
    EXPECT_EQ(store.GetString("KEY_UserData"), R"({"Day":4})");
    EXPECT_FALSE(store.HasKey("unflushed"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsCrashTest, KilledWhileFlushingNeverLeavesATornStore) {
    // Each flush writes every key with the same round number; a torn write would mix rounds.
    RunAndKill(20, [this](int ready) {
        PreferenceStore store;
        if (!store.Open(dir)) ::_exit(2);
        for (int round = 1;; ++round) {
            for (int k = 0; k < KEY_COUNT; ++k) store.SetInt("k" + std::to_string(k), round);
            store.SetString("round", std::string(static_cast<std::size_t>(round % 500), 'r'));
            if (!store.Flush()) ::_exit(2);
            if (round <= 20) Signal(ready);
        }
    });
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    const int round = store.GetInt("k0", -1);
    EXPECT_GE(round, 20);
    for (int k = 0; k < KEY_COUNT; ++k) EXPECT_EQ(store.GetInt("k" + std::to_string(k), -1), round) << k;
    EXPECT_EQ(store.GetString("round"), std::string(static_cast<std::size_t>(round % 500), 'r'));
    EXPECT_TRUE(Log::Lines().empty());
}

// A full disk, played by a file-size limit: the flush fails with one log line, the values
// stay readable in memory, and the file still holds the previous flush.
TEST_F(PrefsCrashTest, FullDiskFailsTheFlushButTheGameGoesOn) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PreferenceStore store;
        if (!store.Open(dir)) ::_exit(10);
        store.SetInt("DayIndex", 1);
        if (!store.Flush()) ::_exit(11);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 256 * 1024;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(12);
        Log::Clear();
        store.SetInt("DayIndex", 2);
        store.SetString("big", std::string(1024 * 1024, 'b'));
        if (store.Flush()) ::_exit(13);
        if (store.Flush()) ::_exit(14);
        if (Log::Lines().size() != 1 || !Log::Contains("not saved")) ::_exit(15);
        if (store.GetInt("DayIndex") != 2 || store.GetString("big").size() != 1024 * 1024) ::_exit(16);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("DayIndex"), 1);
    EXPECT_FALSE(store.HasKey("big"));
}

}  // namespace
