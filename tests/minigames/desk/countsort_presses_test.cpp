#include <string>
#include <vector>

#include "countsort_fixture.hpp"

using namespace countsorttest;

namespace {

class CountSortMended : public CountSortTest {
protected:
    // Presses the button and waits until that stack's band has closed (its slide begins).
    desk::CountSortMoneyStack& CountNext() {
        const std::size_t before = Stacks().size();
        PressButton();
        EXPECT_EQ(Stacks().size(), before + 1);
        desk::CountSortMoneyStack& stack = *Stacks().back();
        EXPECT_TRUE(RunUntil([&] { return !cashier().isMachineBusy(); }));
        return stack;
    }
    bool AwaitLanded(desk::CountSortMoneyStack& stack) {
        return RunUntil([&] { return !stack.locked(); });
    }
    void Sort(desk::CountSortMoneyStack& stack) {
        DragToSlot(stack, *SlotFor(stack.Amount()));
        Seconds(0.3);
        ASSERT_TRUE(stack.transform().parent()->gameObject().GetComponent<desk::StackSlot>());
    }
    platform::Vec3 Spot(int i) { return world.Find("StackSpot" + std::to_string(i))->transform().position(); }
    bool On(desk::CountSortMoneyStack& stack, int spot) {
        return glm::distance(stack.transform().position(), Spot(spot)) < 1e-4f;
    }
};

// A press once all three stacks are out, or in the window between the third band and its
// landing, counts nothing: no fourth stack, no reading past the three sizes.
class CountSortLatePress : public CountSortMended, public ::testing::WithParamInterface<bool> {};

TEST_P(CountSortLatePress, CountsNoStackThatDoesNotExist) {
    const bool inTheWindow = GetParam();
    BuildAndStart();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(AwaitLanded(CountNext()));
    desk::CountSortMoneyStack& third = CountNext();
    ASSERT_TRUE(third.locked()) << "still sliding";
    if (!inTheWindow) {
        ASSERT_TRUE(AwaitLanded(third));
    }
    ASSERT_EQ(cashier().machineTaskCompleted(), !inTheWindow);
    PressButton();
    PressButton();
    Seconds(3);
    EXPECT_EQ(Stacks().size(), 3u);
    EXPECT_EQ(controller().stackIndex(), 3);
    EXPECT_EQ(cashier().stacksAskedFor(), 3);
    EXPECT_EQ(Screen(), desk::CountSortCountingMachine::ScreenText(third.Amount()));
    EXPECT_EQ(machine().billsLoaded(), 0);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Presses, CountSortLatePress, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "BetweenTheThirdBandAndItsLanding" : "AFourthPress"; });

// Whoever raises a press beyond the three stacks, the game counts nothing and says so.
TEST_F(CountSortMended, AFourthCountRequestFromAnywhereIsRefused) {
    BuildAndStart();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AwaitLanded(CountNext()));
    hub().CountButtonPressed.Raise();
    Seconds(2);
    EXPECT_EQ(Stacks().size(), 3u);
    EXPECT_EQ(controller().stackIndex(), 3);
    ASSERT_EQ(Complaints().size(), 1u);
    EXPECT_NE(Complaints()[0].find("beyond"), std::string::npos);
}

// A new stack goes to the first free spot, a spot being taken from the stack's slide until it
// is sorted: two stacks never share one, whatever the order of counting and sorting.
enum class SortOrder { SortFirstThenCount, SortFirstAfterSecondLanded, SortFirstWhileSecondSlides };

class CountSortSpots : public CountSortMended, public ::testing::WithParamInterface<SortOrder> {};

TEST_P(CountSortSpots, TwoStacksNeverShareADeskSpot) {
    const SortOrder order = GetParam();
    BuildAndStart();
    desk::CountSortMoneyStack& a = CountNext();
    ASSERT_TRUE(AwaitLanded(a));
    EXPECT_TRUE(On(a, 0));
    if (order == SortOrder::SortFirstThenCount) {
        Sort(a);
        desk::CountSortMoneyStack& b = CountNext();
        ASSERT_TRUE(AwaitLanded(b));
        EXPECT_TRUE(On(b, 0)) << "the first spot is free again";
        return;
    }
    desk::CountSortMoneyStack& b = CountNext();
    if (order == SortOrder::SortFirstAfterSecondLanded) {
        ASSERT_TRUE(AwaitLanded(b));
    }
    Sort(a);
    ASSERT_TRUE(AwaitLanded(b));
    EXPECT_TRUE(On(b, 1));
    desk::CountSortMoneyStack& c = CountNext();
    ASSERT_TRUE(AwaitLanded(c));
    EXPECT_TRUE(On(c, 0)) << "not on the second stack's spot";
    EXPECT_TRUE(On(b, 1));
    EXPECT_EQ(desk().StackOnSpot(0), &c);
    EXPECT_EQ(desk().StackOnSpot(1), &b);
    EXPECT_EQ(desk().StackOnSpot(2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, CountSortSpots,
                         ::testing::Values(SortOrder::SortFirstThenCount, SortOrder::SortFirstAfterSecondLanded,
                                           SortOrder::SortFirstWhileSecondSlides),
                         [](const auto& info) {
                             switch (info.param) {
                                 case SortOrder::SortFirstThenCount: return std::string("SortFirstThenCount");
                                 case SortOrder::SortFirstAfterSecondLanded: return std::string("SortFirstAfterSecondLanded");
                                 case SortOrder::SortFirstWhileSecondSlides: return std::string("SortFirstWhileSecondSlides");
                             }
                             return std::string("?");
                         });

}  // namespace
