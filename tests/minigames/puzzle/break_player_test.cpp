/*
 * Plays whole runs of the jumper game with the automatic player, one for each combination of seed,
 * difficulty and earlier completed runs. The player has 90 seconds to win; after that the score,
 * the high score text, the player's own counts and the stored run count must all agree with the
 * number of monsters on the track.
 */
#include <string>

#include "break_fixture.hpp"
#include "minigames/puzzle/break/break_player.hpp"

using namespace breaktest;
using puzzle::JumperGameController;

namespace {

struct BreakPlayCase {
    const char* label;
    int difficultyIndex;
    int completedRuns;
    std::uint64_t seed;
    // Expected monsters: three plus one per completed run, with at most five extra, so 3 runs give
    // 6 while 5 and 9 both give 8.
    int enemies;
};

class BreakAutoplay : public BreakTest, public ::testing::WithParamInterface<BreakPlayCase> {};

// The player sees the screen and taps it: it clears every monster and reaches the flag.
TEST_P(BreakAutoplay, ClearsEveryEnemyAndReachesTheFlag) {
    const BreakPlayCase& c = GetParam();
    // Seeding has to come before Load, because the track is laid out from the random sequence
    // while loading.
    platform::Random::Seed(c.seed);
    Load(c.completedRuns, c.difficultyIndex);
    auto player = puzzle::MakeBreakPlayer();
    const bool won = PlayToWin(*player, 90);
    ASSERT_TRUE(won);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    EXPECT_EQ(jumper().score(), c.enemies);
    EXPECT_EQ(TextOf("textNewHighScore"), "HIGH SCORE:" + std::to_string(c.enemies));
    // The cast is unchecked, so MakeBreakPlayer must really hand back a BreakPlayer here.
    const auto& played = static_cast<puzzle::BreakPlayer&>(*player);
    EXPECT_EQ(played.jumps(), c.enemies);
    EXPECT_EQ(played.taps(), c.enemies + 1) << "one tap to start, one per monster";
    EXPECT_EQ(platform::PlayerPrefs::GetInt(JumperGameController::KEY_COMPLETED_GAME_COUNT, 0),
              std::max(c.completedRuns, 0) + 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, BreakAutoplay,
                         ::testing::Values(BreakPlayCase{"difficulty_0_25_first_run", 0, 0, 12345, 3},
                                           BreakPlayCase{"difficulty_0_5", 1, 1, 12345, 4},
                                           BreakPlayCase{"difficulty_0_5_again", 2, 3, 777, 6},
                                           BreakPlayCase{"difficulty_0_75", 3, 5, 12345, 8},
                                           BreakPlayCase{"difficulty_0_75_long_track", 3, 9, 4242, 8}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
