/*
 * Plays whole Stamp rounds with the automatic player and requires that it makes no mistake. Each
 * case picks a seed and a difficulty, builds the scene, and lets the player work the fake fingers
 * until TaskCompleted is heard. A clean win shows no penalty, no oops sign, and one green icon and
 * one swipe for each customer.
 */
#include <string>

#include "minigames/counter/stamp/stamp_player.hpp"
#include "stamp_fixture.hpp"

using namespace stamptest;

namespace {

struct StampPlayCase {
    const char* label;
    bool tutorialDone;
    int difficultyIndex;
    std::uint64_t seed;
    int customers;
};

class StampAutoplay : public StampTest, public ::testing::WithParamInterface<StampPlayCase> {};

// The player sees only the screen and touches it; every decision it makes must be right.
TEST_P(StampAutoplay, WinsWithoutAWrongDecision) {
    const StampPlayCase& c = GetParam();
    // Seeded before Build, so that the customers made there depend on the case's seed.
    platform::Random::Seed(c.seed);
    Build(c.tutorialDone, c.difficultyIndex);
    Start();
    auto player = counter::MakeStampPlayer();
    // The condition also does the playing: each call gives the player one step and then looks for
    // the end of the task. A round not won within the limit of 90 fails.
    const bool won = RunUntil([&] {
        player->Step(world, fingers);
        return Count("TaskCompleted") > 0;
    }, 90);
    ASSERT_TRUE(won);
    EXPECT_EQ(CurrencyPenalties(), 0);
    EXPECT_EQ(ui().oopsShown(), 0);
    EXPECT_EQ(static_cast<counter::StampPlayer&>(*player).swipes(), c.customers);
    for (int i = 0; i < c.customers; ++i) EXPECT_EQ(ui().iconBar().IconColor(i), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("TutorialCompleted", 0), 1);
}

// Labels become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rounds, StampAutoplay,
                         ::testing::Values(StampPlayCase{"tutorial", false, 0, 12345, 3},
                                           StampPlayCase{"difficulty_0_25", true, 0, 12345, 2},
                                           StampPlayCase{"difficulty_0_5", true, 1, 12345, 3},
                                           StampPlayCase{"difficulty_0_5_again", true, 2, 777, 3},
                                           StampPlayCase{"difficulty_0_75", true, 3, 12345, 4},
                                           StampPlayCase{"difficulty_0_75_other_seed", true, 3, 4242, 4}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(StampPlayerRegistry, TheSceneEntryNamesThePlayer) {
    EXPECT_NE(counter::MakeStampPlayer(), nullptr);
    EXPECT_STREQ(counter::STAMP_SCENE_NAME, "Stamp");
}

}  // namespace
