#include <string>
#include <tuple>

#include "atm_fixture.hpp"
#include "minigames/desk/atm/atm_player.hpp"

using namespace atmtest;
using desk::ATMProcessType;

namespace {

class ATMAutoplay : public ATMTest, public ::testing::WithParamInterface<std::tuple<int, ATMProcessType>> {
protected:
    // Steps the player before every frame, as the driver does, until the task completes.
    bool Play(desk::ATMPlayer& player, double limit = 60) {
        return RunUntil(
            [&] {
                player.Step(world, fingers);
                return Count("TaskCompleted") > 0;
            },
            limit);
    }
};

// The player wins every process of the cycle at every step of the difficulty curve, through
// touches alone: a swipe for the card, taps for the PIN and the amount, a stroke for the
// check and a swipe for it, or one long hold for a deposit.
TEST_P(ATMAutoplay, WinsTheSceneThroughTouchesAlone) {
    const auto [difficulty, process] = GetParam();
    Build(process, difficulty);
    Start();
    desk::ATMPlayer player;
    ASSERT_TRUE(Play(player));
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    EXPECT_EQ(ui().invalidEntrySignsShown(), 0) << "every entry right the first time";
    EXPECT_EQ(player.retries(), 0);
    switch (process) {
        case ATMProcessType::Withdraw: EXPECT_EQ(player.keysTapped(), 4 + 1 + 3 + 1); break;
        case ATMProcessType::Check:
            EXPECT_EQ(player.signatures(), 1);
            EXPECT_EQ(player.swipes(), 2) << "the card, then the check";
            EXPECT_NE(world.Find("Check")->GetComponent<desk::Document>()->signature(), nullptr);
            break;
        case ATMProcessType::Deposit:
            EXPECT_EQ(player.holds(), 1);
            EXPECT_GE(customer().depositedAmount(), customer().Amount());
            EXPECT_LT(customer().depositedAmount(), customer().Amount() + 30) << "lifted as soon as the balance was met";
            break;
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, ATMProcessType>>& info) {
    static const char* const NAMES[] = {"check", "withdraw", "deposit"};
    return "index_" + std::to_string(std::get<0>(info.param)) + "_" + NAMES[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(CurveStepsAndProcesses, ATMAutoplay,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(ATMProcessType::Check, ATMProcessType::Withdraw,
                                                              ATMProcessType::Deposit)),
                         CaseName);

TEST_F(ATMTest, ThePlayerPressesRetryAfterAShortDeposit) {
    ToProcess(ATMProcessType::Deposit);
    Feed(100);  // somebody else let go too early
    ASSERT_TRUE(Shown("pageFail"));
    desk::ATMPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        60));
    EXPECT_EQ(player.retries(), 1);
    EXPECT_EQ(player.holds(), 1);
}

TEST_F(ATMTest, ThePlayerRetypesAnEntryThatWasCleared) {
    ToLogin(ATMProcessType::Withdraw);
    Type(customer().PIN() == 1111 ? 2222 : 1111);  // a wrong one, cleared after a moment
    desk::ATMPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        60));
    EXPECT_EQ(ui().invalidEntrySignsShown(), 1);
}

TEST(ATMPlayerReading, NumbersComeOnlyAfterTheirWords) {
    EXPECT_EQ(desk::ATMPlayer::NumberAfter("PIN = 4821", "PIN = "), 4821);
    EXPECT_EQ(desk::ATMPlayer::NumberAfter("I NEED = $123", "I NEED = $"), 123);
    EXPECT_EQ(desk::ATMPlayer::NumberAfter("PIN = ", "PIN = "), std::nullopt);
    EXPECT_EQ(desk::ATMPlayer::NumberAfter("PIN = 12x", "PIN = "), std::nullopt);
    EXPECT_EQ(desk::ATMPlayer::NumberAfter("$55", "I NEED = $"), std::nullopt);
}

}  // namespace
