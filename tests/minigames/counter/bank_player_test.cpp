#include <string>

#include "minigames/counter/bank/bank_player.hpp"
#include "bank_fixture.hpp"

using namespace banktest;

namespace {

struct BankPlayCase {
    const char* label;
    int difficultyIndex;
    std::uint64_t seed;
};

class BankAutoplay : public BankTest, public ::testing::WithParamInterface<BankPlayCase> {};

// The player sees only the screen and touches it: every decision right, every withdrawal paid
// and every deposit counted, at each step of the difficulty curve. Between them the seeds
// bring depositors and withdrawers, genuine customers and frauds (two in "index_1_other_seed").
TEST_P(BankAutoplay, WinsWithoutAFailure) {
    const BankPlayCase& c = GetParam();
    platform::Random::Seed(c.seed);
    Build(c.difficultyIndex);
    const int customers = queue().customerAmount();
    int frauds = 0;
    for (const auto& customer : queue().customers) frauds += customer->Data().IsFraud ? 1 : 0;
    Start();
    auto player = counter::MakeBankPlayer();
    const bool won = RunUntil(
        [&] {
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        180);
    ASSERT_TRUE(won);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(CurrencyPenalties(), 0);
    EXPECT_EQ(served, std::vector<bool>(static_cast<std::size_t>(customers), true));
    auto& bank = static_cast<counter::BankPlayer&>(*player);
    EXPECT_EQ(bank.rejections(), frauds);
    EXPECT_EQ(bank.approvals(), customers - frauds);
    for (int i = 0; i < customers; ++i) EXPECT_EQ(ui().iconBar().IconColor(i), counter::CustomerIconBar::ICON_SUCCESS);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, BankAutoplay,
                         ::testing::Values(BankPlayCase{"index_0", 0, 12345}, BankPlayCase{"index_1", 1, 12345},
                                           BankPlayCase{"index_2", 2, 777}, BankPlayCase{"index_3", 3, 12345},
                                           BankPlayCase{"index_3_other_seed", 3, 4242}, BankPlayCase{"index_1_other_seed", 1, 99}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BankPlayerFactory, MakesAPlayerForTheBankScene) {
    EXPECT_NE(counter::MakeBankPlayer(), nullptr);
    EXPECT_STREQ(counter::BANK_SCENE_NAME, "Bank");
}

}  // namespace
