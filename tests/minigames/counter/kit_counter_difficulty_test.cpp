/*
 * Checks the arithmetic behind the counter games without building a scene: amount ranges and
 * customer counts by difficulty, the adjustment of withdrawals, the threshold for deposits and a
 * modulo that does not go negative.
 */
#include <gtest/gtest.h>

#include "minigames/counter/kit/counter_difficulty.hpp"
#include "minigames/counter/kit/positive_modulo.hpp"

using counter::AmountRange;
using counter::CounterDifficulty;

namespace {

struct DifficultyCase {
    float d;
    AmountRange withdraw;
    AmountRange deposit;
    int customers;
};

class CounterDifficultyTable : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(CounterDifficultyTable, MapsDifficultyToRangesAndCustomerCount) {
    const DifficultyCase& c = GetParam();
    EXPECT_EQ(CounterDifficulty::WithdrawRange(c.d), c.withdraw);
    EXPECT_EQ(CounterDifficulty::DepositRange(c.d), c.deposit);
    EXPECT_EQ(CounterDifficulty::CustomerAmount(c.d), c.customers);
}

// The steps of the difficulty curve.
INSTANTIATE_TEST_SUITE_P(CurveSteps, CounterDifficultyTable,
                         ::testing::Values(DifficultyCase{0.25f, {40, 92}, {45, 67}, 2},
                                           DifficultyCase{0.5f, {60, 125}, {50, 75}, 3},
                                           DifficultyCase{0.75f, {80, 157}, {55, 82}, 4}));

TEST(CounterDifficulty, AMultipleOfFiveGetsTheExtraAndNothingElseDoes) {
    // 120 and 155 divide by five and get the extra, giving 121 and 158. 87 does not and stays as
    // it is, whatever the extra.
    EXPECT_EQ(CounterDifficulty::AdjustWithdrawAmount(120, 1), 121);
    EXPECT_EQ(CounterDifficulty::AdjustWithdrawAmount(155, 3), 158);
    EXPECT_EQ(CounterDifficulty::AdjustWithdrawAmount(87, 3), 87);
}

TEST(CounterDifficulty, DepositsStartAtOneFifth) {
    // The limit itself is included: 0.2 allows deposits and 0.19 does not.
    EXPECT_FALSE(CounterDifficulty::IsDepositAllowed(0.19f));
    EXPECT_TRUE(CounterDifficulty::IsDepositAllowed(0.2f));
    EXPECT_TRUE(CounterDifficulty::IsDepositAllowed(0.25f));
}

TEST(PositiveModulo, NegativeValuesWrapIntoRange) {
    // The % operator gives -1 for -1 and 4, so a negative remainder needs 4 added, while the 0
    // from -8 must stay 0. A modulus of zero returns 0, since dividing by it would be undefined.
    EXPECT_EQ(counter::PositiveModulo(-1, 4), 3);
    EXPECT_EQ(counter::PositiveModulo(-8, 4), 0);
    EXPECT_EQ(counter::PositiveModulo(9, 4), 1);
    EXPECT_EQ(counter::PositiveModulo(5, 0), 0);
}

}  // namespace
