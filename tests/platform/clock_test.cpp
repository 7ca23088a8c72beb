/*
 * Checks that date-times turn into two text forms and back, and that the shared wall clock moves,
 * clamps and refuses input by fixed rules. The value tests build a LocalDateTime from fields or
 * text and compare fields, texts and differences in seconds. The WallClock tests set a reading
 * first, then move it by frame time or by a jump and compare Now. Clock and log are static state,
 * so a fixture resets them around these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/clock/local_date_time.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/log/log.hpp"

using namespace platform;

namespace {

// A helper that returns a value cannot use ASSERT, so a bad date is recorded as a failure and the
// test goes on with a default LocalDateTime instead of reading an empty optional.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    auto t = LocalDateTime::FromFields(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(t.has_value());
    return t.value_or(LocalDateTime());
}

struct FormatCase {
    // Milliseconds stay 0 in each row: neither text carries a fraction, so another value could not
    // read back equal.
    LocalDateTime::Fields fields;
    const char* enUs;
    const char* text;
};

class ClockFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ClockFormatTest, FormatsAndReadsBack) {
    const auto& c = GetParam();
    auto t = LocalDateTime::FromFields(c.fields);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToEnUsText(), c.enUs);
    EXPECT_EQ(t->ToText(), c.text);
    // An optional is compared with an optional here, so a text that fails to parse shows up as a
    // mismatch.
    EXPECT_EQ(LocalDateTime::ParseEnUs(c.enUs), t);
    EXPECT_EQ(LocalDateTime::ParseText(c.text), t);
    EXPECT_EQ(LocalDateTime::Parse(c.enUs), t);
    EXPECT_EQ(LocalDateTime::Parse(c.text), t);
    EXPECT_EQ(t->fields(), c.fields);
}

// The rows pin the 12-hour edges: hour 0 is written as 12 AM, hour 12 as 12 PM and hour 15 as 3
// PM. They also cover a leap day and a date before 1970.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockFormatTest,
    ::testing::Values(FormatCase{{2026, 12, 23, 14, 5, 9, 0}, "12/23/2026 2:05:09 PM", "2026-12-23 14:05:09"},
                      FormatCase{{2024, 1, 5, 15, 4, 5, 0}, "1/5/2024 3:04:05 PM", "2024-01-05 15:04:05"},
                      FormatCase{{2024, 1, 5, 0, 0, 0, 0}, "1/5/2024 12:00:00 AM", "2024-01-05 00:00:00"},
                      FormatCase{{2024, 2, 29, 12, 0, 0, 0}, "2/29/2024 12:00:00 PM", "2024-02-29 12:00:00"},
                      FormatCase{{1999, 12, 31, 23, 59, 59, 0}, "12/31/1999 11:59:59 PM", "1999-12-31 23:59:59"},
                      FormatCase{{1969, 7, 20, 1, 2, 3, 0}, "7/20/1969 1:02:03 AM", "1969-07-20 01:02:03"}));

TEST(ClockTest, ReadsLooserForms) {
    const LocalDateTime pm = At(2024, 1, 5, 15, 4, 5);
    EXPECT_EQ(LocalDateTime::ParseEnUs("  1/5/2024 3:04:05 pm "), pm);
    EXPECT_EQ(LocalDateTime::ParseEnUs("01/05/2024 03:04:05 PM"), pm);
    EXPECT_EQ(LocalDateTime::ParseEnUs("1/5/2024 3:04:05PM"), pm);
    // Without AM or PM the hour is read on the 24-hour scale; parts left out, as in the next
    // lines, count as zero.
    EXPECT_EQ(LocalDateTime::ParseEnUs("1/5/2024 15:04:05"), pm);
    EXPECT_EQ(LocalDateTime::ParseEnUs("1/5/2024 3:04 PM"), At(2024, 1, 5, 15, 4));
    EXPECT_EQ(LocalDateTime::ParseEnUs("1/5/2024"), At(2024, 1, 5));
    EXPECT_EQ(LocalDateTime::ParseText("2024-01-05T15:04:05"), pm);
    EXPECT_EQ(LocalDateTime::ParseText("2024-01-05 15:04"), At(2024, 1, 5, 15, 4));
    EXPECT_EQ(LocalDateTime::ParseText("2024-01-05"), At(2024, 1, 5));
}

TEST(ClockTest, BadTextsAreNull) {
    // Hour 13 is fine alone but not beside PM, and minutes need two digits. The texts with dashes
    // fail ParseEnUs by their form alone, so Parse is what tests their own faults, such as hour
    // 24.
    for (const char* text :
         {"", "   ", "garbage", "13/1/2024 1:00:00 PM", "0/1/2024", "2/30/2024 1:00:00 AM", "2/29/2023 1:00:00 AM",
          "1/5/2024 13:00:00 PM", "1/5/2024 0:00:00 AM", "1/5/24 1:00:00 PM", "1/5/2024 1:00:00 XM", "1/5/2024 1:60:00 PM",
          "1/5/2024 24:00:00", "1/5/2024 1:00:00 PM extra", "1/5/2024 1:0:00 PM", "-1/5/2024", "2026-12-23 24:00:00",
          "2026-13-01", "2026-1-01", "2026-12-23 10:00:00 PM", "2026/12/23"}) {
        EXPECT_FALSE(LocalDateTime::ParseEnUs(text)) << text;
        EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
    }
    EXPECT_FALSE(LocalDateTime::FromFields(2024, 4, 31));
    EXPECT_FALSE(LocalDateTime::FromFields(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(ClockTest, Arithmetic) {
    const LocalDateTime start = At(2026, 12, 31, 23, 30, 0);
    // 5400.25 seconds is an hour and a half plus 250 ms, so 23:30 on the last day of 2026 becomes
    // 01:00 in 2027.
    const LocalDateTime later = start.AddSeconds(90 * 60 + 0.25);
    EXPECT_EQ(later.fields(), (LocalDateTime::Fields{2027, 1, 1, 1, 0, 0, 250}));
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 5400.25);
    EXPECT_DOUBLE_EQ(start.SecondsSince(later), -5400.25);
    EXPECT_LT(start, later);
    // Before 1970 the fields still come out right.
    EXPECT_EQ(LocalDateTime::FromMilliseconds(-1).fields(), (LocalDateTime::Fields{1969, 12, 31, 23, 59, 59, 999}));
    // Both dates are Wednesdays. The second lies before 1970, where a plain remainder of a
    // negative day count would give a wrong or negative day.
    EXPECT_EQ(At(2026, 12, 23).dayOfWeek(), 3);
    EXPECT_EQ(LocalDateTime::FromMilliseconds(-1).dayOfWeek(), 3);
    EXPECT_EQ(At(2024, 2, 28, 12).AddSeconds(86400).fields().day, 29);
}

struct WallClockTest : ::testing::Test {
    void SetUp() override {
        WallClock::Reset();
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(WallClockTest, AdvancesByFrameTimeAndMoves) {
    ASSERT_TRUE(WallClock::SetNow("2026-12-23 10:00:00"));
    // A frame lasts about 16.67 ms, so fractions must carry over between calls: rounding each one
    // to 17 ms would end at 1.02 seconds.
    for (int i = 0; i < 60; ++i) WallClock::Advance(1.0 / 60.0);
    EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 10, 0, 1));
    WallClock::Move(90 * 60);
    EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 11, 30, 1));
    WallClock::Move(-3600);  // a clock set back
    EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 10, 30, 1));
    ASSERT_TRUE(WallClock::SetNow("12/23/2026 2:05:09 PM"));
    EXPECT_EQ(WallClock::Now().ToEnUsText(), "12/23/2026 2:05:09 PM");
    // Moving back by an hour is valid and leaves no log line, unlike a negative Advance.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(WallClockTest, BadInputIsLoggedAndIgnored) {
    WallClock::SetNow(At(2026, 1, 1));
    EXPECT_FALSE(WallClock::SetNow("tomorrow"));
    WallClock::Advance(-5);
    WallClock::Advance(std::nan(""));
    WallClock::Move(std::nan(""));
    EXPECT_EQ(WallClock::Now(), At(2026, 1, 1));
    // One line each for the unreadable text, the negative step and the two NaN values.
    ASSERT_EQ(Log::Lines().size(), 4u);
    EXPECT_TRUE(Log::Contains("tomorrow"));
}

TEST_F(WallClockTest, EveryReadingWritesAsADateThatReadsBack) {
    WallClock::SetNow(At(9999, 12, 31, 23, 0, 0));
    // 23:00 plus two hours would enter the year 10000, so the clock stops at the last second of
    // 9999. The later jumps start from that limit, and 1e300 seconds would not fit a 64-bit count.
    for (double jump : {3600.0 * 2, 1e12, 1e300}) {
        WallClock::Move(jump);
        const std::string text = WallClock::Now().ToEnUsText();
        EXPECT_EQ(text, "12/31/9999 11:59:59 PM");
        EXPECT_TRUE(LocalDateTime::ParseEnUs(text).has_value()) << text;
    }
    WallClock::SetNow(At(1, 1, 1));
    WallClock::Move(-1e12);
    EXPECT_EQ(WallClock::Now(), At(1, 1, 1));
}

TEST_F(WallClockTest, StartsAtTheMachineTime) {
    const auto machine = LocalDateTime::SystemNow();
    // The minute of slack covers the time that passes between the two readings.
    EXPECT_LT(std::abs(WallClock::Now().SecondsSince(machine)), 60.0);
    WallClock::Advance(3600);
    EXPECT_NEAR(WallClock::Now().SecondsSince(machine), 3600.0, 60.0);
}

TEST_F(WallClockTest, FollowingTheMachineClockKeepsTheReadingAndMoves) {
    WallClock::SetNow(At(2030, 6, 1, 8));
    WallClock::FollowSystemClock(true);
    EXPECT_TRUE(WallClock::followsSystemClock());
    EXPECT_NEAR(WallClock::Now().SecondsSince(At(2030, 6, 1, 8)), 0.0, 60.0);
    WallClock::Advance(3600);  // real time moves by itself here
    EXPECT_NEAR(WallClock::Now().SecondsSince(At(2030, 6, 1, 8)), 0.0, 60.0);
    // A Move still counts while the machine clock is followed: 08:00 plus 7200 seconds reads
    // 10:00.
    WallClock::Move(7200);
    EXPECT_NEAR(WallClock::Now().SecondsSince(At(2030, 6, 1, 10)), 0.0, 60.0);
    WallClock::FollowSystemClock(false);
    // Once following ends, real time no longer moves the reading, so the exact comparison after
    // Advance holds.
    const auto frozen = WallClock::Now();
    EXPECT_NEAR(frozen.SecondsSince(At(2030, 6, 1, 10)), 0.0, 60.0);
    WallClock::Advance(1);
    EXPECT_EQ(WallClock::Now(), frozen.AddSeconds(1));
}

}  // namespace
