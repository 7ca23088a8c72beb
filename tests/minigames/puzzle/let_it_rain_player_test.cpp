/*
 * Lets the automatic player play whole games with nothing but the finger, once for each of four
 * steps of the difficulty curve. After each step of the player the gun's angle is sampled, and the
 * run ends when the task is completed. The totals are then compared with what at least two full
 * gun phases must bring.
 */
#include <memory>
#include <string>

#include "let_it_rain_fixture.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player.hpp"

using namespace letitraintest;

namespace {

class LetItRainAutoplay : public LetItRainTest, public ::testing::WithParamInterface<int> {};

// At every step of the difficulty curve the player fills the meter, sprays the crowd with the
// gun, aims it both ways, and the game ends with the bonus paid once.
TEST_P(LetItRainAutoplay, PlaysTheGameThroughTouchesAndSwipesAlone) {
    // Seeded before the scene is built, so that random choices made while building repeat from run
    // to run too.
    platform::Random::Seed(1234);
    Build(GetParam());
    Start();
    puzzle::LetItRainPlayer player;
    // Both start at straight ahead, so each moves only if the gun really turns to that side.
    float leftmost = 0, rightmost = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(world, fingers);
            const float yaw = platform::WrapAngle180(gun().transform().localEulerAngles().y);
            leftmost = std::min(leftmost, yaw);
            rightmost = std::max(rightmost, yaw);
            return Count("TaskCompleted") > 0;
        },
        60));
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Count("BonusCurrencyEarned"), 1);
    EXPECT_GE(player.gunPhasesSeen(), 2);
    EXPECT_LT(leftmost, -5.0f);
    EXPECT_GT(rightmost, 5.0f);
    const int shots = puzzle::MoneyGunController::GetFireAmount(core::DifficultyController::Instance().Difficulty());
    // Each gun note pays 2, so two phases of 70 shots bring 280. The comparison is strict because
    // the taps that fill the meter pay as well.
    EXPECT_GT(PaidBonus(), 2 * 2 * shots) << "two gun phases at least";
    EXPECT_EQ(PaidBonus(), controller().earnedBonus());
    // Thirty people must join the first twenty. Two phases of 70 shots hold about fourteen tens at
    // three people each, which is more than enough.
    EXPECT_EQ(audience().audienceCount(), 50);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The names may contain only letters, digits and underscores, so the step is appended as a plain
// number, as in index_2.
INSTANTIATE_TEST_SUITE_P(CurveSteps, LetItRainAutoplay, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "index_" + std::to_string(info.param); });

TEST(LetItRainPlayerFactory, MakesAPlayer) { EXPECT_NE(puzzle::MakeLetItRainPlayer(), nullptr); }

}  // namespace
