/*
 * Plays rewarded videos inside the whole game and checks what the player sees and is paid. A
 * ScriptDriver runs text lines against the game session and writes JSON answers, which the fixture
 * parses to read texts, events and currency. Each test starts on the first game-end page, asks for
 * the doubled claim, and then watches, closes or is refused the video. The RewardedVideoScreen
 * instance is also asked directly whether a video or a toast is up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/input/back_key.hpp"
#include "platform/log/log.hpp"
#include "services/ads/rewarded_video_screen.hpp"

namespace {

using services::RewardedVideoScreen;

// The real game as the window runs it, with its videos on the stand-in screen, played to the
// first game-end page (day 1); scripted lines drive it from there.
struct VideoScreenTest : ::testing::Test {
    std::filesystem::path dataDir;
    std::ostringstream out, progress;
    std::unique_ptr<app::ScriptDriver> driver;

    void SetUp() override {
        platform::Log::SetEcho(false);
        // The process id and the test name keep runs in parallel out of each other's data.
        // Removing the directory next clears what an earlier run with the same name may have left.
        dataDir = std::filesystem::temp_directory_path() /
                  ("bankgame_video_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        app::SessionConfig config;
        config.dataDir = dataDir;
        // A fixed seed and start time make each run play the same day, which the exact amounts
        // below rely on.
        config.seed = 7;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        driver = std::make_unique<app::ScriptDriver>(
            config, [] { return std::make_unique<app::BankGameHooks>(); }, out, progress);
        driver->session().hooks().OnWindowOpened(driver->session());
        Line("autoplay");
        Line("frames 120");  // the claim buttons are up
    }
    void TearDown() override {
        // The driver is finished before its exit status is read, and destroyed before the
        // directory it works in is deleted. On failure everything it has answered so far is
        // printed.
        driver->Finish();
        EXPECT_EQ(driver->exitStatus(), 0) << out.str();
        driver.reset();
        std::filesystem::remove_all(dataDir);
        platform::Log::SetEcho(true);
    }
    app::Json Line(const std::string& line) {
        // The stream keeps the answers to all earlier lines, so only the part added by this line
        // is parsed. That part has to be one JSON value.
        const std::size_t before = out.str().size();
        driver->RunLine(line);
        return app::Json::parse(out.str().substr(before));
    }
    app::Json State() { return Line("state"); }
    int Currency() { return State()["currency"].get<int>(); }
    RewardedVideoScreen& screen() { return *RewardedVideoScreen::Instance(); }
    // Reading the events also uses them up, so each count covers only what happened since the last
    // "events" line, and counting two names in a row looks at two different stretches.
    int Count(const std::string& event) {
        const app::Json answer = Line("events");
        int n = 0;
        for (const auto& e : answer["events"]) n += e["name"] == event;
        return n;
    }
};

TEST_F(VideoScreenTest, AVideoPlaysOnItsPageAndPaysOnlyWhenWatchedToTheEnd) {
    const int before = Currency();
    Line("events");
    Line("press buttonClaimX2");
    // Six frames are a tenth of a second, so the countdown has hardly moved from 5.
    Line("frames 6");
    ASSERT_TRUE(screen().isPlaying());
    EXPECT_EQ(State()["texts"]["textVideoCountdown"], "Reward in 5");
    // The page lies over the game-end page and takes its touches.
    const app::Json claim = Line("find buttonClaim");
    // A tap goes to a point on the screen, so the topmost page receives it, whereas press picks a
    // button by name. That is why the covered claim button is hit by position here.
    Line("tap " + std::to_string(claim["screen"][0].get<double>()) + " " + std::to_string(claim["screen"][1].get<double>()));
    EXPECT_EQ(Count("RewardClaimed"), 0);

    // About 2.6 s have now played and 2.4 remain, shown rounded up as 3. The 3 s waited next go
    // past the end of the five.
    Line("wait 2.5");
    EXPECT_EQ(State()["texts"]["textVideoCountdown"], "Reward in 3");
    Line("wait 3");
    EXPECT_EQ(State()["texts"]["textVideoCountdown"], "Reward earned!");
    EXPECT_TRUE(State()["texts"].contains("labelVideoDone")) << "its close button";
    EXPECT_EQ(Count("RewardedCompleted"), 1);
    Line("press buttonVideoDone");
    Line("frames 30");
    EXPECT_FALSE(screen().isPlaying());
    EXPECT_EQ(Count("RewardedDismissed"), 1);
    // The plain claim pays 30, as the next test shows, and the watched video doubles it to 60.
    EXPECT_EQ(Currency(), before + 2 * 30);
    EXPECT_FALSE(screen().isToastShown());
}

TEST_F(VideoScreenTest, ClosingEarlyIsAClosedVideoWithoutReward) {
    const int before = Currency();
    Line("press buttonClaimX2");
    Line("wait 2");
    ASSERT_TRUE(screen().isPlaying());
    // Empties the list, so that the events read after the close are those of the close alone.
    Line("events");
    Line("press buttonVideoClose");
    Line("frames 30");
    EXPECT_FALSE(screen().isPlaying());
    const app::Json events = Line("events")["events"];
    ASSERT_EQ(events.size(), 1u) << events.dump();
    EXPECT_EQ(events[0]["name"], "RewardedDismissed");
    EXPECT_EQ(events[0]["payload"], false);
    EXPECT_EQ(Currency(), before);
    EXPECT_FALSE(screen().isToastShown()) << "the player closed it: nothing to explain";
    // The page is gone and the plain claim still pays once.
    Line("press buttonClaim");
    // Gives the claim time to reach the balance. The sum shows that closing the video neither paid
    // anything nor used up the claim.
    Line("frames 200");
    EXPECT_EQ(Currency(), before + 30);
}

TEST_F(VideoScreenTest, TheBackKeyClosesTheVideoBeforeAnythingElse) {
    Line("press buttonClaimX2");
    Line("frames 30");
    ASSERT_TRUE(screen().isPlaying());
    // The key is pressed from within a frame of the session, and the result must be true, meaning
    // that something took it.
    driver->session().RunFrameWith([] { EXPECT_TRUE(platform::BackKey::Press()); });
    Line("frames 30");
    EXPECT_FALSE(screen().isPlaying());
    EXPECT_EQ(Count("RewardedCompleted"), 0);
    EXPECT_FALSE(State()["texts"].contains("textSettingsHaptic")) << "the one press closed the video only";
}

TEST_F(VideoScreenTest, WithoutAVideoAToastSaysSoAndThePageStays) {
    // Sets how the next video request ends, so it has to come before the press.
    Line("ad unavailable");
    Line("press buttonClaimX2");
    Line("frames 2");
    EXPECT_FALSE(screen().isPlaying());
    ASSERT_TRUE(screen().isToastShown());
    EXPECT_EQ(State()["texts"]["textToast"], "No video available");
    EXPECT_EQ(State()["page"], "GameEnd");
    // The first toast must be gone before the second request, or the last check could pass on the
    // old one.
    Line("wait 2.5");
    EXPECT_FALSE(screen().isToastShown());

    Line("ad failed");
    Line("press buttonClaimX2");
    Line("frames 10");
    EXPECT_TRUE(screen().isToastShown()) << "a video that fails to show says so too";
}

}  // namespace
