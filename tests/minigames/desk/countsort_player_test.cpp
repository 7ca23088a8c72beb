#include <string>

#include "countsort_fixture.hpp"
#include "minigames/desk/countsort/count_sort_player.hpp"

using namespace countsorttest;

namespace {

class CountSortAutoplay : public CountSortTest, public ::testing::WithParamInterface<int> {
protected:
    bool Play(desk::CountSortPlayer& player, double limit = 60) {
        return RunUntil(
            [&] {
                player.Step(world, fingers);
                return Count("TaskCompleted") > 0;
            },
            limit);
    }
};

// The player reads the totals on the bands and slots: three presses and three drags, each to
// the right slot, at every step of the difficulty curve.
TEST_P(CountSortAutoplay, WinsTheSceneThroughTouchesAlone) {
    platform::Random::Seed(777 + static_cast<std::uint64_t>(GetParam()));
    Build(GetParam());
    Start();
    desk::CountSortPlayer player;
    ASSERT_TRUE(Play(player));
    EXPECT_EQ(player.presses(), 3);
    EXPECT_EQ(player.drags(), 3);
    EXPECT_EQ(controller().sortedStackCount(), 3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, CountSortAutoplay, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "index_" + std::to_string(info.param); });

TEST(CountSortPlayerFactory, MakesAPlayer) { EXPECT_NE(desk::MakeCountSortPlayer(), nullptr); }

}  // namespace
