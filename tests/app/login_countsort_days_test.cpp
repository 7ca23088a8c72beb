// Days 7 and 10 of the first loop, Login and Count sort, through the real game: a save that
// stands at the day is played on by the autoplayer, start and claim pages included, and the
// login's $500 is paid on top of the day's reward exactly once.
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

struct SavedDay {
    int day;
    const char* game;
    const char* next;
    int earned;  // the day's reward, and the login's deposit
    int difficultyIndex;
};

class LoginCountSortDays : public ::testing::TestWithParam<SavedDay> {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bankgame_days7_10_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam().day) + "_" +
               std::to_string(GetParam().difficultyIndex));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A save whose next task is `day` of the first loop, at a step of the difficulty curve.
    void SaveAtDay(int day, int difficultyIndex, int currency) {
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt(core::prefs::KEY_DAY_INDEX, day - 1);
        core::PlayerData data;
        data.Day = day;
        data.LastDifficultyIndex = difficultyIndex;
        data.Currency = currency;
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

TEST_P(LoginCountSortDays, TheDayIsPlayedAndPaidOnce) {
    const SavedDay& c = GetParam();
    SaveAtDay(c.day, c.difficultyIndex, 100);
    const std::vector<app::Json> answers = Run("autoplay 1\nstate\nprefs\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["played"], (app::Json{c.game})) << answers[0].dump();
    EXPECT_EQ(answers[1]["day"], c.day + 1);
    EXPECT_EQ(answers[1]["game"], c.next);
    EXPECT_EQ(answers[1]["currency"], 100 + c.earned);
    EXPECT_EQ(answers[2]["prefs"]["DayIndex"], c.day);
    EXPECT_NE(progress.str().find("day " + std::to_string(c.day) + ": " + c.game + " won in"), std::string::npos)
        << progress.str();
}

INSTANTIATE_TEST_SUITE_P(Days, LoginCountSortDays,
                         ::testing::Values(SavedDay{7, "LoginToAccount", "Break", 30 + 500, 0},
                                           SavedDay{7, "LoginToAccount", "Break", 30 + 500, 3},
                                           SavedDay{10, "CountSort", "CoinSort", 30, 0},
                                           SavedDay{10, "CountSort", "CoinSort", 30, 3}),
                         [](const auto& info) {
                             return std::string(info.param.game) + "_index_" + std::to_string(info.param.difficultyIndex);
                         });

}  // namespace
