// Day 11 of the first loop, Coin sort, through the real game: a save that stands at the day is
// played on by the autoplayer, start and claim pages included, and the day's reward is paid once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "core/data/player_data.hpp"
#include "core/data/pref_keys.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/prefs/preference_store.hpp"

namespace {

class CoinSortDaySave : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bankgame_day11_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A save whose next task is day 11, at a step of the difficulty curve, with the bowl used last
    // and the tasks counted toward the review prompt.
    void SaveAtDay11(int difficultyIndex, int lastBowl, int reviewCount = 0) {
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt(core::prefs::KEY_DAY_INDEX, 10);
        store.SetInt(core::prefs::KEY_REVIEW_NAG_COUNTER, reviewCount);
        store.SetInt(core::prefs::KEY_LAST_BOWL_INDEX, lastBowl);
        core::PlayerData data;
        data.Day = 11;
        data.LastDifficultyIndex = difficultyIndex;
        data.Currency = 100;
        store.SetString(core::prefs::KEY_USER_DATA, data.ToJson());
        ASSERT_TRUE(store.Flush());
    }

    std::vector<app::Json> Run(const std::string& script) {
        app::SessionConfig config;
        config.dataDir = dir;
        config.seed = 5;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        std::ostringstream out;
        app::ScriptDriver driver(config, [] { return std::make_unique<app::BankGameHooks>(); }, out, progress);
        std::istringstream in(script);
        driver.Run(in);
        std::vector<app::Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
        return answers;
    }

    std::filesystem::path dir;
    std::ostringstream progress;
};

class CoinSortDay : public CoinSortDaySave, public ::testing::WithParamInterface<int> {};

TEST_P(CoinSortDay, TheDayIsPlayedWithTheNextBowlAndPaidOnce) {
    SaveAtDay11(GetParam(), GetParam() - 1);
    const std::vector<app::Json> answers = Run("autoplay 1\nstate\nprefs\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["played"], (app::Json{"CoinSort"})) << answers[0].dump();
    EXPECT_EQ(answers[1]["day"], 12);
    EXPECT_EQ(answers[1]["game"], "VaultUnlock");
    EXPECT_EQ(answers[1]["currency"], 130);
    EXPECT_EQ(answers[2]["prefs"]["DayIndex"], 11);
    EXPECT_EQ(answers[2]["prefs"]["key_lastBowlIndex"], GetParam());
    EXPECT_NE(progress.str().find("day 11: CoinSort won in"), std::string::npos) << progress.str();
}

// The first bowl at the first step of the curve, the four-slot bowl at the last.
INSTANTIATE_TEST_SUITE_P(Steps, CoinSortDay, ::testing::Values(0, 2));

// Ten tasks done by day 11 of a first loop: the review prompt covers the day's start, and the
// autoplayer answers it "not now" as a player would before it plays on.
TEST_F(CoinSortDaySave, TheReviewPromptOnTheDayIsAnsweredAndTheDayPlayedOn) {
    SaveAtDay11(0, -1, 10);
    const std::vector<app::Json> answers = Run("frames 600\nfind ReviewPrompt\nautoplay 1\nfind ReviewPrompt\nprefs\n");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[1]["active"], true) << answers[1].dump();
    EXPECT_EQ(answers[2]["played"], (app::Json{"CoinSort"})) << answers[2].dump();
    EXPECT_TRUE(answers[3].contains("error")) << "the prompt is gone: " << answers[3].dump();
    // Reset when the prompt came, one more for the task won.
    EXPECT_EQ(answers[4]["prefs"]["ReviewNagCounter"], 1);
    EXPECT_EQ(answers[4]["prefs"]["DayIndex"], 11);
}

}  // namespace
