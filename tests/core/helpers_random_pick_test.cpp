/*
 * Checks the random pick from a list: its spread, its repeatability, and the two sizes that leave
 * nothing to choose. The generator is shared, so each test that depends on it seeds it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/helpers/hyper_i_list_extensions.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

using namespace core;

namespace {

TEST(RandomPick, EveryElementComesUpAndNothingElse) {
    platform::Random::Seed(7);
    const std::vector<int> list = {3, 5, 8, 13};
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[HyperIListExtensions::Random(list)];
    // Four distinct values rule out both a missing element and a foreign one. This has to come
    // before the loop, because seen[v] adds an entry for a value that is not there.
    ASSERT_EQ(seen.size(), list.size());
    for (int v : list) EXPECT_GT(seen[v], 50) << v;  // roughly uniform: about 100 each
}

TEST(RandomPick, OneElementDoesNotDraw) {
    platform::Random::Seed(11);
    // The first bits after the seed serve as a marker: a draw made by the pick would move the
    // generator on, and the second reading would differ.
    const std::uint64_t expected = platform::Random::NextBits();
    platform::Random::Seed(11);
    EXPECT_EQ(HyperIListExtensions::Random(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(platform::Random::NextBits(), expected);
}

TEST(RandomPick, EmptyListLogsAndGivesADefault) {
    platform::Log::Clear();
    // The default of int is 0, so the log line is what tells this apart from a picked 0.
    EXPECT_EQ(HyperIListExtensions::Random(std::vector<int>{}), 0);
    EXPECT_TRUE(platform::Log::Contains("List needs at least one entry to call Random()"));
}

TEST(RandomPick, SameSeedSamePicks) {
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7};
    auto draw = [&] {
        // Seeding inside the lambda starts both runs from the same state.
        platform::Random::Seed(99);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(HyperIListExtensions::Random(list));
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
