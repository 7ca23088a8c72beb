/*
 * Draws large samples from the customer factory and compares their extremes, rates and frequencies
 * with the expected ones. The amount tests call static functions with a difficulty, while the
 * customer tests build a factory over a short name list and take the difficulty from the shared
 * controller. The sampling tests seed the shared generator first, so a run gives the same draws
 * again. The name tests then cover lists where a different name is rare, missing or hidden by
 * padding, and the list the game itself uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/random/random.hpp"

using counter::CustomerData;
using counter::CustomerFactory;
using counter::CustomerNames;
using counter::ProcessType;

namespace {

// The range tests compare the extremes exactly, so a sample has to hit both ends. The widest
// range, 81 to 158, spans 78 integers, which leaves about 256 draws for each on average.
constexpr int DRAWS = 20000;

// Both ends of a range are inclusive and describe the amount as returned, after a multiple of five
// has been moved.
struct RangeCase {
    float d;
    int withdrawMin, withdrawMax;
    int depositMin, depositMax;
};

class AmountRanges : public ::testing::TestWithParam<RangeCase> {
protected:
    // Seeding before each case keeps its draws independent of the cases that ran before it.
    void SetUp() override { platform::Random::Seed(2024); }
};

TEST_P(AmountRanges, WithdrawalsAreNeverMultiplesOfFiveAndSpanTheirRange) {
    const RangeCase& c = GetParam();
    // Both start values lie outside the expected ranges, so the first draw replaces them.
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < DRAWS; ++i) {
        int a = CustomerFactory::GetRandomWithdrawAmount(c.d);
        // An assertion that ends the test stops at the first bad amount instead of reporting up to
        // 20000 of them.
        ASSERT_NE(a % 5, 0) << a;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_EQ(lo, c.withdrawMin);
    EXPECT_EQ(hi, c.withdrawMax);
}

// Deposits may be multiples of five, unlike withdrawals: the expected lowest values are 45, 50 and
// 55.
TEST_P(AmountRanges, DepositsSpanTheirRange) {
    const RangeCase& c = GetParam();
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < DRAWS; ++i) {
        int a = CustomerFactory::GetRandomDepositAmount(c.d);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_EQ(lo, c.depositMin);
    EXPECT_EQ(hi, c.depositMax);
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, AmountRanges,
                         ::testing::Values(RangeCase{0.25f, 41, 93, 45, 66}, RangeCase{0.5f, 61, 124, 50, 74},
                                           RangeCase{0.75f, 81, 158, 55, 81}));

TEST(CustomerFactoryAmounts, AMultipleOfFiveBecomesOneToThreeMore) {
    // Every draw of 120 at d = 0.5 must end as 121, 122 or 123; other draws stay as drawn.
    platform::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
        int a = CustomerFactory::GetRandomWithdrawAmount(0.5f);
        // Only the top of the range at 0.5 is collected. 121 to 123 come from a moved 120 or from
        // their own draw, 124 only from its own, and 120 itself can't come out.
        if (a >= 121 && a <= 124) seen.insert(a);
    }
    EXPECT_EQ(seen, (std::set<int>{121, 122, 123, 124}));
}

struct FactoryWorld : ::testing::Test {
    platform::World world;
    // Four different names, so a fake name that differs from the real one can be found for each
    // customer.
    CustomerFactory factory{CustomerNames::Parse("Ann Lee\nBob Ray\nCid Moe\nDee Fox\n")};
    void SetUp() override {
        platform::Log::Clear();
        platform::Random::Seed(99);
    }
};

TEST_F(FactoryWorld, FortyPercentOfCustomersAreFrauds) {
    int frauds = 0;
    for (int i = 0; i < DRAWS; ++i) frauds += factory.GetRandomCustomerData(ProcessType::Withdraw)->IsFraud ? 1 : 0;
    // The rate of 20000 draws at 0.4 has a standard deviation of about 0.0035, so the margin of
    // 0.015 is more than four of them.
    EXPECT_NEAR(static_cast<double>(frauds) / DRAWS, 0.4, 0.015);
}

TEST_F(FactoryWorld, CustomerDataFollowsTheTypeAndTheCurrentDifficulty) {
    // The factory takes no difficulty argument here, so the shared controller must be set before
    // the first draw. The bounds below are those of the 0.75 row above: 81 to 158 and 55 to 81.
    core::DifficultyController::Instance().SetIndex(3);  // 0.75
    for (int i = 0; i < 500; ++i) {
        auto withdraw = factory.GetRandomCustomerData(ProcessType::Withdraw);
        ASSERT_EQ(withdraw->Type, ProcessType::Withdraw);
        ASSERT_GE(withdraw->MoneyAmount, 81);
        ASSERT_LE(withdraw->MoneyAmount, 158);
        ASSERT_NE(withdraw->FakeName, withdraw->Name);
        auto deposit = factory.GetRandomCustomerData(ProcessType::Deposit);
        ASSERT_EQ(deposit->Type, ProcessType::Deposit);
        ASSERT_GE(deposit->MoneyAmount, 55);
        ASSERT_LE(deposit->MoneyAmount, 81);
        ASSERT_NE(deposit->FakeName, deposit->Name);
    }
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores.
struct FakeNameCase {
    const char* label;
    const char* names;
    const char* real;
    const char* onlyFake;  // the one name that can come out, or empty when several can
};

class FakeNames : public ::testing::TestWithParam<FakeNameCase> {};

TEST_P(FakeNames, AlwaysEndsWithANameThatDiffers) {
    const FakeNameCase& c = GetParam();
    platform::Random::Seed(5);
    CustomerFactory factory(CustomerNames::Parse(c.names));
    for (int i = 0; i < 200; ++i) {
        std::string fake = factory.GetRandomFakeName(c.real);
        // This must hold even when the real name fills nearly the whole list, so a draw that
        // repeats it can't be returned.
        ASSERT_NE(fake, c.real);
        ASSERT_FALSE(fake.empty());
        // An empty string starts with its terminator, so this skips the exact comparison when
        // several names are possible.
        if (*c.onlyFake) {
            ASSERT_EQ(fake, c.onlyFake);
        }
    }
}

// In the last case the entries become Ann, Ann and Bob once trimmed. Without trimming, "Ann "
// would count as different from "Ann" and could come out as the fake name.
INSTANTIATE_TEST_SUITE_P(Lists, FakeNames,
                         ::testing::Values(FakeNameCase{"two_names", "Ann\nBob", "Ann", "Bob"},
                                           // One name in 53 differs: most bounded draws run out, and the fallback must find it.
                                           FakeNameCase{"one_odd_name_among_many",
                                                        "Bob\n"
                                                        "Ann\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\n"
                                                        "Ann\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\n"
                                                        "Ann\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\n"
                                                        "Ann\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\nAnn\n",
                                                        "Ann", "Bob"},
                                           FakeNameCase{"name_not_in_list", "Ann\nBob\nCid", "Zed", ""},
                                           FakeNameCase{"windows_line_endings", "Ann\r\nAnn \r\n Bob\r\n", "Ann", "Bob"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FakeNames, FewerThanTwoDifferentNamesIsOneClearErrorAndNoHang) {
    // No name, one name, and one name three times once trimmed: none of these lists can give a
    // name that differs from Ann.
    for (const char* names : {"", "Ann", "Ann\nAnn\r\n Ann"}) {
        // Cleared for each list, so the count below holds only the errors of this factory.
        platform::Log::Clear();
        CustomerFactory factory(CustomerNames::Parse(names));
        EXPECT_EQ(factory.GetRandomFakeName("Ann"), "");
        // The second call must return the empty string again without logging a second error, which
        // the count of one checks.
        EXPECT_EQ(factory.GetRandomFakeName("Ann"), "");
        int errors = 0;
        for (const auto& line : platform::Log::Lines())
            errors += line.level == platform::Log::Level::Error && line.text.find("fake name") != std::string::npos;
        EXPECT_EQ(errors, 1) << "list: \"" << names << "\"";
    }
}

TEST(CustomerFactoryNames, TheShippedListIsReadOnceAndHoldsDistinctCleanNames) {
    const CustomerNames& names = CustomerFactory::Instance().names();
    EXPECT_TRUE(names.HasTwoDistinct());
    EXPECT_GE(names.Count(), 20);
    for (const auto& n : names.names()) {
        EXPECT_FALSE(n.empty());
        EXPECT_EQ(n.find_first_of("\r\n\t"), std::string::npos) << n;
        EXPECT_NE(n.front(), ' ');
        EXPECT_NE(n.back(), ' ');
    }
    // The same address on a second call shows that the list is kept, not built anew for each
    // caller.
    EXPECT_EQ(&CustomerFactory::Instance().names(), &names);
}

// With 8000 draws over four names each is expected 2000 times with a standard deviation of about
// 39, so the margin of 200 is about five of them.
TEST(CustomerFactoryNames, DrawsAreUniformOverTheList) {
    platform::Random::Seed(3);
    CustomerFactory factory(CustomerNames::Parse("A\nB\nC\nD"));
    std::map<std::string, int> counts;
    for (int i = 0; i < 8000; ++i) counts[factory.GetRandomName()]++;
    // The map gains an entry only for a name that was drawn, so a size of four means that each
    // name came up and nothing else did.
    ASSERT_EQ(counts.size(), 4u);
    for (auto& [name, n] : counts) EXPECT_NEAR(n, 2000, 200) << name;
}

}  // namespace
