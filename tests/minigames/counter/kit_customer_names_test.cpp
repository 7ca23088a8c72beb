/*
 * Parses short texts into name lists and compares the entries in order, then checks whether a list
 * has two different names and which name an index picks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/counter/kit/customer_names.hpp"

using counter::CustomerNames;

namespace {

struct ParseCase {
    const char* label;
    std::string text;
    std::vector<std::string> names;
};

class CustomerNamesParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CustomerNamesParse, SplitsOnEveryLineEndingTrimsAndDropsEmptyEntries) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(CustomerNames::Parse(c.text).names(), c.names);
}

// The byte order mark is a string literal of its own because "A" is a hex digit: joined to it, the
// escape before would read on into "Ann".
INSTANTIATE_TEST_SUITE_P(
    Texts, CustomerNamesParse,
    ::testing::Values(
        ParseCase{"unix", "Ann\nBob\nCid", {"Ann", "Bob", "Cid"}},
        ParseCase{"windows", "Ann\r\nBob\r\nCid\r\n", {"Ann", "Bob", "Cid"}},
        ParseCase{"old_mac", "Ann\rBob\rCid", {"Ann", "Bob", "Cid"}},
        ParseCase{"mixed", "Ann\r\n\nBob\rCid\n", {"Ann", "Bob", "Cid"}},
        ParseCase{"blank_lines_and_padding", "\n  Ann Lee \n\t\n   \nBob\t\n\n", {"Ann Lee", "Bob"}},
        ParseCase{"byte_order_mark", "\xEF\xBB\xBF" "Ann\nBob", {"Ann", "Bob"}},
        ParseCase{"empty", "", {}},
        ParseCase{"only_line_endings", "\r\n\r\n\n", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CustomerNames, TwoDistinctNamesAreNeededForAFakeName) {
    EXPECT_FALSE(CustomerNames::Parse("").HasTwoDistinct());
    EXPECT_FALSE(CustomerNames::Parse("Ann").HasTwoDistinct());
    // The three entries are equal once trimmed, so the length of a list doesn't tell whether a
    // fake name can be found.
    EXPECT_FALSE(CustomerNames::Parse("Ann\nAnn\r\n Ann ").HasTwoDistinct());
    EXPECT_TRUE(CustomerNames::Parse("Ann\nAnn\nBob").HasTwoDistinct());
}

TEST(CustomerNames, AnyIndexLandsInsideTheList) {
    CustomerNames names = CustomerNames::Parse("Ann\nBob\nCid");
    // Indexes wrap around the three names: -1 gives position 2, -3 gives 0 and 4 gives 1. A plain
    // % would leave -1 negative.
    EXPECT_EQ(names.At(-1), "Cid");
    EXPECT_EQ(names.At(-3), "Ann");
    EXPECT_EQ(names.At(4), "Bob");
    // An empty list has no length to wrap by, so it answers with an empty string.
    EXPECT_EQ(CustomerNames().At(2), "");
}

}  // namespace
