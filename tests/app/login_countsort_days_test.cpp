// Days 7 and 10 of the first loop, Login and Count sort, through the real game: a save that
// stands at the day is played on by the autoplayer, start and claim pages included, and the
// login's $500 is paid on top of the day's reward exactly once.
#include <string>
#include <vector>

#include "tests/app/game_session_fixture.hpp"

namespace {

struct SavedDay {
    int day;
    const char* game;
    const char* next;
    int earned;  // the day's reward, and the login's deposit
    int difficultyIndex;
};

class LoginCountSortDays : public gametest::GameSessionTest, public ::testing::WithParamInterface<SavedDay> {};

TEST_P(LoginCountSortDays, TheDayIsPlayedAndPaidOnce) {
    const SavedDay& c = GetParam();
    SaveAtDay(c.day, c.difficultyIndex, 100);
    const std::vector<app::Json> answers = Run("autoplay 1\nstate\nprefs\n", 5);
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
