/*
 * Checks that a player record survives its trip through JSON text, even damaged text, and that
 * currency arithmetic stops at the 32-bit limits. Parsing returns the data together with a list of
 * problems, so the damaged cases assert both what was kept and how much was replaced. The
 * saturation cases pass a 32-bit value and a 64-bit amount through one function and compare the
 * clamped sum. Both tables are parameterised, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/data/player_data.hpp"

namespace {

using core::PlayerData;

TEST(PlayerDataJson, WritesTheCompactRecordInFieldOrder) {
    PlayerData data{16, 1, 2, 1290};
    EXPECT_EQ(data.ToJson(), R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290})");
    // A default record is a new player: day and promotion level start at 1, not 0, and these are
    // the values that damaged members fall back to below.
    EXPECT_EQ(PlayerData{}.ToJson(), R"({"Day":1,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":0})");
}

TEST(PlayerDataJson, ReadsBackWhatItWrote) {
    // The largest 32-bit currency must come back exactly, with no problem reported.
    PlayerData data{300, 3, 21, std::numeric_limits<std::int32_t>::max()};
    PlayerData::Parsed parsed = PlayerData::FromJson(data.ToJson());
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.data, data);
}

// A damaged text keeps every usable member and takes new-player values for the rest.
struct DamagedCase {
    const char* name;
    const char* text;
    PlayerData expected;
    // One problem is counted for each member replaced, but text that yields no object at all
    // counts as a single problem.
    std::size_t problems;
};

class PlayerDataDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PlayerDataDamaged, KeepsTheValidMembers) {
    const DamagedCase& c = GetParam();
    PlayerData::Parsed parsed = PlayerData::FromJson(c.text);
    EXPECT_EQ(parsed.data, c.expected);
    EXPECT_EQ(parsed.problems.size(), c.problems);
}

// The count matters where the fallback hides the failure. 4294967296 is 2^32, which would also
// become 0 if cut to 32 bits, so only the expected problem shows that it was rejected. An empty
// object reports 4 problems, one per member, while broken JSON reports 1 and keeps nothing, not
// even the readable Day of 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataDamaged,
    ::testing::Values(
        DamagedCase{"NotJson", "{\"Day\":16,", PlayerData{}, 1},
        DamagedCase{"NotAnObject", "[16,1,2,1290]", PlayerData{}, 1},
        DamagedCase{"JsonNull", "null", PlayerData{}, 1},
        DamagedCase{"MissingCurrency", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2})", PlayerData{16, 1, 2, 0}, 1},
        DamagedCase{"TextDay", R"({"Day":"16","LastDifficultyIndex":1,"PromotionLevel":2,"Currency":5})", PlayerData{1, 1, 2, 5}, 1},
        DamagedCase{"FractionalCurrency", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":5.5})", PlayerData{16, 1, 2, 0}, 1},
        DamagedCase{"TooBig", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":4294967296})", PlayerData{16, 1, 2, 0}, 1},
        DamagedCase{"ZeroPromotion", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":0,"Currency":7})", PlayerData{16, 1, 1, 7}, 1},
        DamagedCase{"NegativeCurrency", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":-3})", PlayerData{16, 1, 2, 0}, 1},
        DamagedCase{"EmptyObject", "{}", PlayerData{}, 4},
        DamagedCase{"ExtraMembersAreFine", R"({"Day":2,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":30,"X":1})", PlayerData{2, 0, 1, 30}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaturationCase {
    std::int32_t value;
    // Wider than the value, so an amount can lie far outside the range of the result.
    std::int64_t amount;
    std::int32_t expected;
};

class SaturatingAddTest : public ::testing::TestWithParam<SaturationCase> {};

TEST_P(SaturatingAddTest, StaysInsideTheThirtyTwoBitRange) {
    const SaturationCase& c = GetParam();
    EXPECT_EQ(core::SaturatingAdd(c.value, c.amount), c.expected);
}

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

// MAX - 10 plus 30 would be MAX + 20 and stops at MAX; MIN + 1 minus 5 would be MIN - 4 and stops
// at MIN. The last row shows that a value at the limit can still move back inside.
INSTANTIATE_TEST_SUITE_P(Cases, SaturatingAddTest,
                         ::testing::Values(SaturationCase{100, 50, 150}, SaturationCase{MAX - 10, 30, MAX},
                                           SaturationCase{MAX, 1, MAX}, SaturationCase{MIN + 1, -5, MIN},
                                           SaturationCase{0, std::numeric_limits<std::int64_t>::max(), MAX},
                                           SaturationCase{0, std::numeric_limits<std::int64_t>::min(), MIN},
                                           SaturationCase{MAX, -1, MAX - 1}));

}  // namespace
