// Days 12 and 13 of the first loop, the vault and the hold-up, through the real game: a save
// that stands at day 12 is played on by the autoplayer, start and claim pages included.
#include <vector>

#include "tests/app/game_session_fixture.hpp"

namespace {

class VaultRobberyDays : public gametest::GameSessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(VaultRobberyDays, BothDaysArePlayedAndPaidOnceEach) {
    SaveAtDay(12, GetParam());
    const std::vector<app::Json> answers = Run("autoplay 2\nstate\nprefs\n", 5);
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
