/*
 * Takes one scene out of the real game's list, plays up to the day that needs it, and checks that
 * a page names the scene and leads to a quit. The hooks subclass filters the list, the script
 * driver plays, and the page is read both directly and through the state answer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/bank_game_hooks.hpp"
#include "app/missing_scene_page.hpp"
#include "app/script_driver.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "platform/log/log.hpp"

namespace {

// The real game without its Withdraw scene: day 2 cannot be played.
class WithoutWithdraw final : public app::BankGameHooks {
protected:
    std::vector<core::TaskSceneEntry> Scenes() const override {
        std::vector<core::TaskSceneEntry> scenes = app::BuiltScenes();
        std::erase_if(scenes, [](const core::TaskSceneEntry& e) { return e.type == core::GameType::Withdraw; });
        return scenes;
    }
};

TEST(MissingScenePageTest, AWindowReachingASceneTheBuildLacksSaysSoAndOffersToQuit) {
    platform::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("bankgame_missing_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::SessionConfig config;
    config.dataDir = dir;
    config.seed = 7;
    config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
    std::ostringstream out, progress;
    {
        app::ScriptDriver driver(config, [] { return std::make_unique<WithoutWithdraw>(); }, out, progress);
        driver.session().hooks().OnWindowOpened(driver.session());
        driver.RunLine("autoplay");
        // The pointer is used again after the later commands, so the same page object has to
        // survive the move to day 2.
        const app::MissingScenePage* page = driver.session().world().FindObjectOfType<app::MissingScenePage>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->shown()) << "day 1 plays";
        driver.RunLine("autoplay 1");  // claims day 1; day 2's scene is missing
        driver.RunLine("frames 5");
        EXPECT_TRUE(page->shown());
        EXPECT_EQ(page->missingScene(), "Withdraw");
        // Empties the stream so that it holds the state answer alone; the earlier answer lines
        // would make the parse fail.
        out.str("");
        driver.RunLine("state");
        const app::Json state = app::Json::parse(out.str());
        EXPECT_EQ(state["texts"]["textMissingTitle"], app::MissingScenePage::TITLE);
        EXPECT_NE(state["texts"]["textMissingInfo"].get<std::string>().find("\"Withdraw\""), std::string::npos);
        driver.RunLine("press buttonQuit");
        EXPECT_EQ(platform::Edges::recordingAppLifecycle()->quitRequests(), 1);
        driver.Finish();
    }
    // The block above has ended, so the driver is destroyed before its data folder is deleted.
    std::filesystem::remove_all(dir);
    platform::Log::SetEcho(true);
}

}  // namespace
