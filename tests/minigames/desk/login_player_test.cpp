#include <string>

#include "login_fixture.hpp"
#include "minigames/desk/login/login_player.hpp"

using namespace logintest;

namespace {

class LoginAutoplay : public LoginTest, public ::testing::WithParamInterface<int> {
protected:
    // Steps the player before every frame, as the driver does, until the task completes.
    bool Play(desk::LoginPlayer& player, double limit = 60) {
        return RunUntil(
            [&] {
                player.Step(world, fingers);
                return Count("TaskCompleted") > 0;
            },
            limit);
    }
};

// The player reads the captcha off the screen and types it: one login tap, five digits and
// Enter, at every step of the difficulty curve.
TEST_P(LoginAutoplay, WinsTheSceneThroughTouchesAlone) {
    platform::Random::Seed(4321 + static_cast<std::uint64_t>(GetParam()));
    Build(GetParam());
    Start();
    desk::LoginPlayer player;
    ASSERT_TRUE(Play(player));
    EXPECT_EQ(player.loginTaps(), 1);
    EXPECT_EQ(player.keyTaps(), 6);
    EXPECT_EQ(player.attempts(), 1);
    EXPECT_EQ(data->Currency(), 500);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, LoginAutoplay, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "index_" + std::to_string(info.param); });

// Somebody left digits in the input: the player clears them before typing the code.
TEST_F(LoginAutoplay, ThePlayerClearsAnInputLeftOver) {
    LogIn();
    Type("98");
    desk::LoginPlayer player;
    ASSERT_TRUE(Play(player));
    EXPECT_EQ(player.attempts(), 1);
    EXPECT_EQ(player.loginTaps(), 0);
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

TEST(LoginPlayerFactory, MakesAPlayer) { EXPECT_NE(desk::MakeLoginPlayer(), nullptr); }

}  // namespace
