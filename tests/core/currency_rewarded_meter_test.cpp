/*
 * Checks two pure functions of the rewarded meter: the multiplier read from a needle angle, and
 * whether a given day offers the meter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/currency/rewarded_meter.hpp"

using namespace core;

namespace {

TEST(RewardedMeterNeedle, AngleTable) {
    struct Case {
        float degrees;
        int multiplier;
    };
    // What counts is the tilt from upright, to either side: under 14 degrees gives 5, from 14 to
    // under 27 gives 3, and from 27 gives 2. So 346.5 is a tilt of 13.5 and gives 5, 334 is 26 and
    // gives 3, and 333 is 27 and gives 2.
    const std::vector<Case> cases = {
        {0, 5},   {10, 5},  {350, 5}, {-10, 5}, {13.9f, 5},
        {14, 3},  {20, 3},  {340, 3}, {26.9f, 3},
        {27, 2},  {30, 2},  {320, 2}, {40, 2},
        // Beyond the wrap angle the needle reads as tilted the other way: 45 → 315 → 2.
        {45, 2},  {346.5f, 5}, {334, 3}, {333, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(RewardedMeter::MultiplierForAngle(c.degrees), c.multiplier);
    }
}

TEST(RewardedMeterDays, DefaultIntervalOffersEveryFourthDay) {
    for (int day = 1; day <= 16; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(RewardedMeter::IsMeterDay(day, 4), day % 4 == 0);
    }
    EXPECT_TRUE(RewardedMeter::IsMeterDay(7, 1));
    // Fractional intervals work by exact multiples: 5 is twice 2.5, while 6 leaves a remainder of
    // 1.
    EXPECT_TRUE(RewardedMeter::IsMeterDay(5, 2.5f));
    EXPECT_FALSE(RewardedMeter::IsMeterDay(6, 2.5f));
}

TEST(RewardedMeterDays, IntervalZeroOrBelowNeverOffersTheMeter) {
    // NaN fails every ordered comparison, so a plain "zero or below" check would let it through.
    // Day 0 is included because it has no remainder even against infinity.
    const std::vector<float> bad = {0.0f, -0.0f, -4.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float interval : bad) {
        SCOPED_TRACE(interval);
        for (int day : {0, 1, 4, 8, 12, -4}) EXPECT_FALSE(RewardedMeter::IsMeterDay(day, interval));
    }
}

}  // namespace
