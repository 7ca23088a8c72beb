/*
 * Checks that the minimum echo level decides what reaches stderr, but not what is kept in memory.
 */
#include <gtest/gtest.h>

#include "platform/log/log.hpp"

using platform::Log;

namespace {

struct LogTest : ::testing::Test {
    void SetUp() override {
        Log::Clear();
        // Echo and level are static settings, so they are set before the test, and TearDown
        // restores the level it lowers.
        Log::SetEcho(true);
        Log::SetMinimumEchoLevel(Log::Level::Info);
    }
    void TearDown() override {
        Log::SetMinimumEchoLevel(Log::Level::Info);
        Log::Clear();
    }
};

TEST_F(LogTest, DebugLinesAreKeptButOnlyEchoedWhenAskedFor) {
    ::testing::internal::CaptureStderr();
    Log::Debug("haptic: Soft");
    Log::Info("day 2 started");
    // Debug ranks below Info, so one line is echoed while both are stored.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] day 2 started\n");
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Debug);
    EXPECT_TRUE(Log::Contains("haptic: Soft"));

    Log::SetMinimumEchoLevel(Log::Level::Debug);
    ::testing::internal::CaptureStderr();
    Log::Debug("haptic: Heavy");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] haptic: Heavy\n");
}

}  // namespace
