/*
 * Checks the replaceable edges to the device: haptics, opening of URLs and app lifecycle. Most
 * tests call through the Edges registry and then ask the recording implementation what arrived,
 * with the log showing what was refused. The system URL opener is tested apart from the registry,
 * by letting it start a small script in a temporary directory. Registry and log are static, so the
 * fixtures clear what their tests rely on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/edges/edges.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_url_opener.hpp"
#include "platform/edges/system_url_opener.hpp"
#include "platform/log/log.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct EdgesTest : ::testing::Test {
    void SetUp() override {
        Edges::Reset();
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { Edges::Reset(); }
};

using HapticRecord = RecordingHaptics::Record;

TEST_F(EdgesTest, HapticsAreRecordedInOrder) {
    RecordingHaptics* rec = Edges::recordingHaptics();
    ASSERT_NE(rec, nullptr);
    Edges::haptics().Play(HapticPreset::Heavy);
    Edges::haptics().PlayConstant(0.5f, 0.25f);
    Edges::haptics().Play(HapticPreset::Soft);
    // Fields that a kind does not use hold neutral values: a preset has zeros for its numbers, and
    // a constant has None as its preset.
    const std::vector<HapticRecord> expected{{HapticRecord::Kind::Preset, HapticPreset::Heavy, 0, 0},
                                             {HapticRecord::Kind::Constant, HapticPreset::None, 0.5f, 0.25f},
                                             {HapticRecord::Kind::Preset, HapticPreset::Soft, 0, 0}};
    EXPECT_EQ(rec->records(), expected);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(EdgesTest, BadHapticsInputIsLogged) {
    Haptics& h = Edges::haptics();
    // Four refusals follow: a value outside the enum, a zero and a negative second argument, and a
    // NaN intensity. Each adds one log line and no record.
    h.Play(static_cast<HapticPreset>(42));
    h.PlayConstant(0.5f, 0);
    h.PlayConstant(0.5f, -1);
    h.PlayConstant(std::nanf(""), 1);
    EXPECT_TRUE(Edges::recordingHaptics()->records().empty());
    EXPECT_EQ(Log::Lines().size(), 4u);
    Log::Clear();
    // Intensity 1.5 is cut to 1.0. The call is logged like the refused ones, but it is also
    // recorded.
    h.PlayConstant(1.5f, 1);  // clamped, still played
    ASSERT_EQ(Edges::recordingHaptics()->records().size(), 1u);
    EXPECT_EQ(Edges::recordingHaptics()->records()[0].intensity, 1.0f);
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(EdgesTest, PresetNamesRoundTrip) {
    // The loop relies on presets being numbered without gaps from 0 up to None; one numbered above
    // None would go unchecked.
    for (int i = 0; i <= static_cast<int>(HapticPreset::None); ++i) {
        auto preset = static_cast<HapticPreset>(i);
        EXPECT_EQ(ParseHapticPreset(HapticPresetName(preset)), preset);
    }
    EXPECT_EQ(HapticPresetName(HapticPreset::Selection), "Selection");
    EXPECT_EQ(ParseHapticPreset("heavy"), std::nullopt);
    EXPECT_EQ(ParseHapticPreset(""), std::nullopt);
}

// Implements just the two hooks; callers use Play, which reaches OnPreset through the base class.
struct CountingHaptics final : Haptics {
    int calls = 0;
    void OnPreset(HapticPreset) override { ++calls; }
    void OnConstant(float, float) override { ++calls; }
};

TEST_F(EdgesTest, RegistryInstallsAndRestores) {
    auto owned = std::make_unique<CountingHaptics>();
    // Taken before the move, because ownership then passes to the registry. Use it only while this
    // object is installed, so not after SetHaptics(nullptr).
    CountingHaptics* counting = owned.get();
    Edges::SetHaptics(std::move(owned));
    EXPECT_EQ(Edges::recordingHaptics(), nullptr);
    Edges::haptics().Play(HapticPreset::Light);
    EXPECT_EQ(counting->calls, 1);
    // Null brings back a recorder with no records, not an empty slot; the other edges keep theirs
    // throughout.
    Edges::SetHaptics(nullptr);
    ASSERT_NE(Edges::recordingHaptics(), nullptr);
    EXPECT_TRUE(Edges::recordingHaptics()->records().empty());
    EXPECT_NE(Edges::recordingUrlOpener(), nullptr);
    EXPECT_NE(Edges::recordingAppLifecycle(), nullptr);
}

TEST_F(EdgesTest, OnlyHttpAndHttpsUrlsAreOpened) {
    // The scheme matches in any letter case, and characters such as ; & $ are allowed after the
    // host.
    for (const char* url : {"https://example.test/profile", "http://example.test", "HTTPS://Example.Test/a?b=c#d",
                            "https://example.test/a;b&c=$(d)"}) {
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
        EXPECT_TRUE(Edges::urlOpener().Open(url)) << url;
    }
    // Besides other schemes, this covers a missing host, spaces, a newline and text before the
    // scheme. A leading dash matters because a program could take the argument for an option.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.test", "http://", "https:///x",
                            "https:// example.test", "https://example.test/a b", "https://example.test/\n", " https://x",
                            "-https://x", "mailto:someone@example.test", "httpx://example.test"}) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
        EXPECT_FALSE(Edges::urlOpener().Open(url)) << url;
    }
    EXPECT_EQ(Edges::recordingUrlOpener()->opened().size(), 4u);
    EXPECT_EQ(Edges::recordingUrlOpener()->opened()[0], "https://example.test/profile");
    // Each of the 13 bad URLs passes through both calls but gives one line, so Open logs and
    // IsOpenableUrl stays silent.
    EXPECT_EQ(Log::Lines().size(), 13u);
}

struct SystemUrlOpenerTest : ::testing::Test {
    fs::path dir;
    fs::path script;
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        std::string tmpl = (fs::temp_directory_path() / "url-opener-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string; the result is
        // the real directory name.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        script = dir / "fake-opener";
        // Writes how many arguments it got and the first one, byte for byte.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir / "args").string() << "\"\n";
        // The temporary stream was closed at the end of its statement, so the script is complete
        // by now. It needs the execute bit to be started as a program.
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed clean-up here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Gives an empty string when the script never wrote its file.
    std::string Args() const {
        std::ifstream in(dir / "args");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SystemUrlOpenerTest, PassesTheUrlAsOneArgumentWithoutAShell) {
    SystemUrlOpener opener(script.string());
    // A shell would split this text at the semicolon and create the file pwned. That file's
    // absence, and the text arriving unchanged as a single argument, show that none was involved.
    const std::string url = "https://example.test/a;touch${IFS}" + (dir / "pwned").string() + "&b=$(id)|x`id`'\"";
    ASSERT_TRUE(opener.Open(url));
    // The script runs in a child process, so its output file is complete only after this wait.
    opener.WaitForChildren();
    EXPECT_EQ(opener.runningChildren(), 0u);
    EXPECT_EQ(Args(), "1|" + url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SystemUrlOpenerTest, RefusedUrlsNeverReachTheProgram) {
    SystemUrlOpener opener(script.string());
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // Waiting first makes the missing file mean that nothing ran, not that a child was slow.
    opener.WaitForChildren();
    EXPECT_FALSE(fs::exists(dir / "args"));
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(SystemUrlOpenerTest, MissingProgramIsOneLogLine) {
    SystemUrlOpener opener((dir / "no-such-opener").string());
    // The URL itself is valid, so the false result comes from the failed start, which must be
    // known before Open returns.
    EXPECT_FALSE(opener.Open("https://example.test"));
    opener.WaitForChildren();
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("no-such-opener"));
}

TEST_F(EdgesTest, LifecycleRaisesChangesOnly) {
    AppLifecycle& app = Edges::appLifecycle();
    std::vector<std::string> seen;
    // The tokens are kept in locals because a Subscription ends its listener when it is destroyed.
    Subscription pause = app.pauseChanged.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    Subscription focus = app.focusChanged.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    EXPECT_TRUE(app.hasFocus());
    EXPECT_FALSE(app.paused());
    app.NotifyFocus(true);  // already focused
    app.NotifyFocus(false);
    app.NotifyPause(true);
    app.NotifyPause(true);
    app.NotifyPause(false);
    app.NotifyFocus(true);
    // Six notifications give four entries: the first focus and the second pause repeat the current
    // state.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(EdgesTest, LifecycleRecordsRequests) {
    RecordingAppLifecycle* app = Edges::recordingAppLifecycle();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->version(), RecordingAppLifecycle::DEFAULT_VERSION);
    EXPECT_FALSE(app->isDebugBuild());
    Edges::appLifecycle().SetKeepScreenAwake(true);
    // Quit is only counted by the recorder, so the test keeps running.
    Edges::appLifecycle().Quit();
    EXPECT_TRUE(app->keepScreenAwake());
    EXPECT_EQ(app->quitRequests(), 1);
    app->SetVersion("2.0");
    app->SetDebugBuild(true);
    EXPECT_EQ(Edges::appLifecycle().version(), "2.0");
    EXPECT_TRUE(Edges::appLifecycle().isDebugBuild());
}

}  // namespace
