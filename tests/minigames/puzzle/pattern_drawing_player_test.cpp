/*
 * Plays the PatternDrawing scene from start to win with the autoplayer, once for each pairing of
 * difficulty and pattern, and checks that it made no mistake. Each case sets the stored pattern
 * index and the difficulty, then the player works through touches while a listener collects the
 * result of each email. A separate small test checks the player's factory and the scene name.
 */
#include <string>

#include "minigames/puzzle/pattern/pattern_drawing_player.hpp"
#include "pattern_drawing_fixture.hpp"

using namespace patterntest;

namespace {

struct PatternPlayCase {
    const char* label;
    int difficultyIndex;
    int lastPattern;  // so that the four steps meet the four patterns
    std::uint64_t seed;
};

class PatternDrawingAutoplay : public PatternDrawingTest, public ::testing::WithParamInterface<PatternPlayCase> {};

// The player sees only the screen and touches it: one stroke unlocks the phone, one swipe per
// email clears the inbox, and no swipe is wrong.
TEST_P(PatternDrawingAutoplay, UnlocksAndClearsTheInboxWithoutAMistake) {
    const PatternPlayCase& c = GetParam();
    // Seeded before Build, so that random draws made while the scene is built and started repeat
    // from run to run.
    platform::Random::Seed(c.seed);
    Build(c.lastPattern, c.difficultyIndex);
    Start();
    std::vector<bool> results;
    auto token = hub().EmailDone.Add([&](bool ok) { results.push_back(ok); });
    auto player = puzzle::MakePatternDrawingPlayer();
    const bool won = PlayToWin(*player, 60);
    ASSERT_TRUE(won);
    const auto& p = static_cast<puzzle::PatternDrawingPlayer&>(*player);
    EXPECT_EQ(p.strokes(), 1);
    EXPECT_EQ(p.inbox().swipes(), inbox().emailCount());
    // One comparison checks two things: there are as many results as emails, and none of them is
    // false.
    EXPECT_EQ(results, std::vector<bool>(static_cast<std::size_t>(inbox().emailCount()), true));
    EXPECT_EQ(HapticCount(HapticPreset::Failure), 0);
    // The index wraps at four: -1 gives 0, and 3 gives 4 % 4 = 0, the first pattern again.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PatternIndex", -1), (c.lastPattern + 1) % 4);
    EXPECT_TRUE(Complaints().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, PatternDrawingAutoplay,
                         ::testing::Values(PatternPlayCase{"difficulty_0_pattern_0", 0, -1, 1414},
                                           PatternPlayCase{"difficulty_1_pattern_1", 1, 0, 27},
                                           PatternPlayCase{"difficulty_2_pattern_2", 2, 1, 5150},
                                           PatternPlayCase{"difficulty_3_pattern_3", 3, 2, 99},
                                           PatternPlayCase{"difficulty_3_pattern_0_again", 3, 3, 4242}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PatternDrawingPlayerRegistry, TheSceneEntryNamesThePlayer) {
    EXPECT_NE(puzzle::MakePatternDrawingPlayer(), nullptr);
    EXPECT_STREQ(puzzle::PATTERN_DRAWING_SCENE_NAME, "PatternDrawing");
}

}  // namespace
