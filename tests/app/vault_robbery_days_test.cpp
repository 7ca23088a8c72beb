// Days 12 and 13 of the first loop, the vault and the hold-up, through the real game: a save
// that stands at day 12 is played on by the autoplayer, start and claim pages included.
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

class VaultRobberyDays : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bankgame_days12_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A save whose next task is `day` of the first loop, at a step of the difficulty curve.
    void SaveAtDay(int day, int difficultyIndex) {
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt(core::prefs::KEY_DAY_INDEX, day - 1);
        core::PlayerData data;
        data.Day = day;
        data.LastDifficultyIndex = difficultyIndex;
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

TEST_P(VaultRobberyDays, BothDaysArePlayedAndPaidOnceEach) {
    SaveAtDay(12, GetParam());
    const std::vector<app::Json> answers = Run("autoplay 2\nstate\nprefs\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["played"], (app::Json{"VaultUnlock", "Robbery"})) << answers[0].dump();
    EXPECT_EQ(answers[1]["day"], 14);
    EXPECT_EQ(answers[1]["game"], "PatternDrawing");
    EXPECT_EQ(answers[1]["currency"], 60) << "one reward for each day";
    EXPECT_EQ(answers[2]["prefs"]["DayIndex"], 13);
    EXPECT_NE(progress.str().find("day 12: VaultUnlock won in"), std::string::npos) << progress.str();
    EXPECT_NE(progress.str().find("day 13: Robbery won in"), std::string::npos) << progress.str();
}

// The first step of the curve has the four-ring lock, the last the five-ring one.
INSTANTIATE_TEST_SUITE_P(DifficultySteps, VaultRobberyDays, ::testing::Values(0, 3));

}  // namespace
