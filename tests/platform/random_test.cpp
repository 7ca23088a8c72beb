/*
 * Checks the seeded random source: exact pinned numbers first, then replay from a seed, bounds,
 * even spread and shuffling. Random keeps its state behind static calls, so a test that depends on
 * what was drawn seeds it first, and its statistical checks then give the same verdict on every
 * run. The loops that check bounds use ASSERT, so the first bad draw ends the test instead of
 * reporting thousands of failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include "platform/random/random.hpp"
#include "platform/random/xoshiro256.hpp"

using namespace platform;

namespace {

TEST(RandomTest, GeneratorMatchesTheReferenceSequence) {
    // splitmix64(0) fills the state with the well-known words; these are the first outputs.
    Xoshiro256 g(0);
    EXPECT_EQ(g.Next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(g.Next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(g.Next(), 0x1a5f849d4933e6e0ULL);
}

TEST(RandomTest, DefaultSeedGivesTheDocumentedNumbers) {
    // Pinned so that a change of mapping, which would break every recorded replay, shows up.
    Random::Seed(Random::DEFAULT_SEED);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{74, 13, 96, 4, 55, 1, 15, 29}));
    EXPECT_EQ(Random::seed(), Random::DEFAULT_SEED);
}

// Mixes ints, floats, points and a shuffle in one fixed order, so a change in any of them, or in
// how many raw numbers it uses up, also shifts what follows. 50 rounds of 4 values plus a deck of
// 10 give 210 floats; the whole numbers are small enough to be exact as float.
std::vector<float> MixedDraws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::Range(-10, 10)));
        out.push_back(Random::Range(0.5f, 2.5f));
        Vec2 p = Random::InsideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    Random::Shuffle(deck);
    out.insert(out.end(), deck.begin(), deck.end());
    return out;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
    const auto first = MixedDraws(42);
    EXPECT_EQ(MixedDraws(42), first);
    EXPECT_NE(MixedDraws(43), first);
}

struct IntCase {
    int min, max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRangeTest, StaysInsideWithTheMaximumExcluded) {
    const auto [min, max] = GetParam();
    Random::Seed(7);
    // Widened before subtracting, because INT_MAX - INT_MIN is 4294967295 and does not fit an int.
    const long long span = static_cast<long long>(max) - min;
    // Only ranges of up to 16 values are tallied. For {-5, 5} there are 10 counters and a draw of
    // -5 lands at index 0; a wider range leaves the vector empty, which switches off both the
    // tally and the final check.
    std::vector<int> seen(span <= 16 ? static_cast<std::size_t>(span) : 0, 0);
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        if (!seen.empty()) ++seen[static_cast<std::size_t>(v - min)];
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << "never drew " << min + static_cast<int>(i);
}

// A width of one leaves a single possible result, and the cases at the ends of int would show an
// overflow in the span or the offset: {INT_MAX - 2, INT_MAX} may only give INT_MAX - 2 and INT_MAX
// - 1.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRangeTest,
                         ::testing::Values(IntCase{0, 1}, IntCase{0, 3}, IntCase{-5, 5}, IntCase{7, 8},
                                           IntCase{INT_MIN, INT_MAX}, IntCase{INT_MAX - 2, INT_MAX},
                                           IntCase{INT_MIN, INT_MIN + 3}));

TEST(RandomTest, EmptyIntRangeReturnsTheMinimum) {
    // With the maximum excluded, neither call has a value to draw. The first argument comes back
    // even when it is the larger one.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, IntRangeIsEvenlySpread) {
    Random::Seed(99);
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 100000; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 10))];
    // Each value is due 10000 times with a standard deviation of about 95, so 500 leaves room for
    // chance but not for a skewed mapping.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(RandomTest, FloatRangeStaysInsideBothBounds) {
    Random::Seed(11);
    // Started at the opposite ends of the unit range, so the draws themselves pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-1.5f, 3.0f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 3.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Range(3.0f, 1.0f);  // reversed bounds still stay between them
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(RandomTest, CirclesAndSpheres) {
    Random::Seed(5);
    float longest = 0;
    for (int i = 0; i < 10000; ++i) {
        Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        longest = std::max(longest, glm::length(p));
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_GT(longest, 0.99f);  // the whole disc, not a smaller one
}

TEST(RandomTest, ShuffleIsAPermutation) {
    Random::Seed(3);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    auto shuffled = deck;
    Random::Shuffle(shuffled);
    EXPECT_NE(shuffled, deck);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, deck);
    std::vector<int> none;
    // The lengths with nothing to swap; for an empty list, a last index taken as size minus one
    // would wrap round.
    Random::Shuffle(none);
    std::vector<int> one{9};
    Random::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
