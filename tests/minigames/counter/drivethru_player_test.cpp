/*
 * Checks the automatic drive-thru player, first what it can read from the scene and then whether
 * it can win whole days. It is handed only the world and the fingers, one Step per pass, until the
 * task completes or time runs out.
 */
#include <memory>
#include <string>
#include <vector>

#include "minigames/counter/drivethru/drivethru_player.hpp"
#include "drivethru_fixture.hpp"

using namespace drivethrutest;
using counter::DriveThruPlayer;

namespace {

TEST_F(DriveThruTest, ThePlayerReadsTheAmountOnTheCheckAndTheScreenOnlyWhileItIsLit) {
    Build();
    Start();
    EXPECT_FALSE(DriveThruPlayer::ReadCheck(world).has_value());
    ASSERT_TRUE(AwaitCheck());
    EXPECT_EQ(DriveThruPlayer::ReadCheck(world), car()->Data->MoneyAmount);
    EXPECT_FALSE(DriveThruPlayer::ReadScreen(world).has_value()) << "the drawer's screen is dark";
    Sign();
    Seconds(1);
    // The second's wait covers both changes that follow a signature: the check is put away and the
    // drawer's screen lights up.
    EXPECT_EQ(DriveThruPlayer::ReadScreen(world), car()->Data->MoneyAmount);
    EXPECT_FALSE(DriveThruPlayer::ReadCheck(world).has_value()) << "the check has been put away";
}

class DriveThruAutoplay : public DriveThruTest, public ::testing::WithParamInterface<int> {};

TEST_P(DriveThruAutoplay, AFixedSeedsPlayerWinsTheTaskByTouchAlone) {
    // The seed is set before Build, so the random draws of the scene and of play start from the
    // same point in every run.
    platform::Random::Seed(5150);
    Build(GetParam());
    Start();
    std::unique_ptr<core::TaskPlayer> player = counter::MakeDriveThruPlayer();
    auto& driveThruPlayer = static_cast<DriveThruPlayer&>(*player);
    int refused = 0;
    const bool won = RunUntil(
        [&] {
            // This counts passes during which a refused bill is flying back, not refusals. One bad
            // drag could add several, so only zero has a clear meaning.
            if (cashier().returning()) ++refused;
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        120);
    ASSERT_TRUE(won);
    EXPECT_EQ(served, lane().customerCount());
    EXPECT_EQ(driveThruPlayer.checksSigned(), lane().customerCount());
    EXPECT_EQ(refused, 0);
    // Every amount needs at least three bills (none is a multiple of five, and all exceed 40).
    EXPECT_GE(driveThruPlayer.billsDragged(), 3 * lane().customerCount());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Each step of the difficulty curve: 2, 3, 3 and 4 cars.
INSTANTIATE_TEST_SUITE_P(DifficultySteps, DriveThruAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
