#include <memory>
#include <string>

#include "deposit_fixture.hpp"
#include "minigames/counter/deposit/deposit_player.hpp"

using namespace deposittest;

namespace {

class DepositAutoplay : public DepositTest, public ::testing::WithParamInterface<int> {
protected:
    // Steps the player before every frame, as the driver does, until the task completes.
    bool Play(counter::DepositPlayer& player, double limit = 120) {
        return RunUntil(
            [&] {
                player.Step(world, fingers);
                return Count("TaskCompleted") > 0;
            },
            limit);
    }
};

// A fixed seed's player wins at every step of the difficulty curve, counting each customer
// to within the amazing range on the first try.
TEST_P(DepositAutoplay, WinsTheSceneThroughTouchesAlone) {
    platform::Random::Seed(1234);
    Build(GetParam());
    Start();
    counter::DepositPlayer player;
    ASSERT_TRUE(Play(player));
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    EXPECT_EQ(player.retries(), 0);
    EXPECT_EQ(player.holds(), queue().customerAmount());
    EXPECT_EQ(ui().iconBar().customerIndex(), queue().customerAmount());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, DepositAutoplay, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "index_" + std::to_string(info.param); });

TEST_F(DepositTest, ThePlayerPressesRetryAfterAMiscount) {
    platform::Random::Seed(99);
    Arrive(60);
    CountTo(30);  // somebody else's miscount
    ASSERT_TRUE(FailPageShown());
    counter::DepositPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        120));
    EXPECT_EQ(player.retries(), 1);
    EXPECT_EQ(Count("TaskFailedScreenHidden"), 1);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
}

TEST(DepositPlayerFactory, MakesAPlayer) { EXPECT_NE(counter::MakeDepositPlayer(), nullptr); }

}  // namespace
