#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "countsort_fixture.hpp"
#include "platform/animator/animator.hpp"
#include "platform/particles/particle_system.hpp"

using namespace countsorttest;

namespace {

std::vector<std::string> SlotLabels(platform::World& world) {
    std::vector<std::string> labels;
    for (auto* slot : world.FindObjectsOfType<desk::StackSlot>()) {
        const platform::Transform& t = slot->transform();
        const bool dollar = t.Find("labelSlotDollar")->gameObject().activeSelf();
        const std::string amount = t.Find("textSlotAmount")->gameObject().GetComponent<platform::Visual>()->label();
        labels.push_back((dollar ? "$" : "") + amount);
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

TEST_F(CountSortTest, NothingHappensBeforeTheStartButton) {
    Build();
    Seconds(2);
    PressButton();
    EXPECT_TRUE(Stacks().empty());
    EXPECT_TRUE(mainUi->hints.empty());
    EXPECT_EQ(SlotLabels(world), (std::vector<std::string>{"", "", "", ""}));
}

// Three distinct sizes from 30 to 99 bills; one slot per size shows its dollars after a "$",
// the fourth slot stays blank; the drawer opens and the machine holds every bill.
TEST_F(CountSortTest, StartLabelsOneSlotPerStackWithItsDollars) {
    Build();
    input->DisableInput();
    Start();
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Deposit The Cash"});
    const std::vector<int>& sizes = controller().stacks();
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(std::set<int>(sizes.begin(), sizes.end()).size(), 3u);
    for (int size : sizes) {
        EXPECT_GE(size, 30);
        EXPECT_LT(size, 100);
    }
    std::vector<std::string> expected{""};
    for (int size : sizes) expected.push_back("$" + std::to_string(size * 10));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SlotLabels(world), expected);
    EXPECT_EQ(controller().totalBillAmount(), sizes[0] + sizes[1] + sizes[2]);
    EXPECT_EQ(machine().billsLoaded(), controller().totalBillAmount());
    EXPECT_EQ(Screen(), "$000");
    auto* drawer = world.Find("Drawer")->GetComponent<platform::Animator>();
    Seconds(0.7);
    EXPECT_TRUE(drawer->IsInState("Open"));
    EXPECT_NEAR(world.Find("Drawer")->transform().localPosition().z, -0.95f, 1e-4f);
}

TEST_F(CountSortTest, TheSlotLabelsOfASeed) {
    platform::Random::Seed(2024);
    BuildAndStart();
    EXPECT_EQ(controller().stacks(), (std::vector<int>{33, 84, 35}));
    EXPECT_EQ(SlotLabels(world), (std::vector<std::string>{"", "$330", "$350", "$840"}));
}

// The first press counts the first stack: bill by bill onto the tray, the screen counting up
// in $10 steps with a heavy tap each; then the band closes with the total on it and the stack
// slides to the first spot, where it may be picked up.
TEST_F(CountSortTest, TheFirstPressCountsTheFirstStack) {
    BuildAndStart();
    const int first = controller().stacks()[0];
    PressButton();
    ASSERT_EQ(Stacks().size(), 1u);
    desk::CountSortMoneyStack& stack = *Stacks()[0];
    EXPECT_EQ(stack.Amount(), first);
    EXPECT_TRUE(stack.locked());
    // One bill a frame: the screen reads $010, $020, ... up to the stack's dollars.
    std::vector<std::string> screens{Screen()};
    ASSERT_TRUE(RunUntil([&] {
        if (screens.back() != Screen()) screens.push_back(Screen());
        return stack.bandShown();
    }));
    const std::size_t shownFirst = static_cast<std::size_t>(first) + 1 - screens.size();
    ASSERT_LE(shownFirst, 3u) << "the count was already far on";
    for (std::size_t i = 0; i < screens.size(); ++i)
        EXPECT_EQ(screens[i], desk::CountSortCountingMachine::ScreenText(static_cast<int>(shownFirst + i)));
    EXPECT_EQ(desk::CountSortCountingMachine::ScreenText(1), "$010");
    EXPECT_EQ(stack.billCount(), first);
    EXPECT_EQ(machine().billsLoaded(), controller().totalBillAmount() - first);
    int heavy = 0;
    for (const auto& r : platform::Edges::recordingHaptics()->records()) heavy += r.preset == platform::HapticPreset::Heavy ? 1 : 0;
    EXPECT_EQ(heavy, first);
    EXPECT_EQ(BandOf(stack), std::to_string(first * 10));
    PressButton();  // while the band closes: still busy
    EXPECT_EQ(Stacks().size(), 1u);
    ASSERT_TRUE(AwaitStacksOnDesk(1));
    EXPECT_LT(glm::distance(stack.transform().position(), world.Find("StackSpot0")->transform().position()), 1e-4f);
    EXPECT_EQ(controller().stackIndex(), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// A stack cannot be picked up while it is counted, banded or on its way to the desk.
TEST_F(CountSortTest, ALockedStackCannotBeGrabbed) {
    BuildAndStart();
    PressButton();
    desk::CountSortMoneyStack& stack = *Stacks()[0];
    for (int i = 0; i < 400 && stack.locked(); i += 10) {
        fingers.Down(0, ScreenPoint(stack.transform().position() + platform::Vec3(0, 0.1f, 0)));
        Frame();
        EXPECT_EQ(cashier().grabbedStack(), nullptr);
        fingers.Up(0, {0, 0});
        Seconds(10 * FRAME);
    }
    EXPECT_FALSE(stack.locked());
}

// Dropped on a slot of another total, or on the desk, a stack slides back to where it was
// picked up, costing nothing; dropped on its own slot it is locked there for good.
TEST_F(CountSortTest, AWrongDropFliesBackAndARightOneStays) {
    BuildAndStart();
    PressButton();
    ASSERT_TRUE(AwaitStacksOnDesk(1));
    desk::CountSortMoneyStack& stack = *Stacks()[0];
    const platform::Vec3 spot = stack.transform().position();
    for (const platform::Vec2 to : {ScreenPoint(WrongSlotFor(stack.Amount())->transform().position()), platform::Vec2(540, 1150)}) {
        Drag(stack, to);
        EXPECT_NE(stack.transform().position(), spot);
        EXPECT_TRUE(stack.locked()) << "not picked up again on its way back";
        Seconds(0.3);
        EXPECT_LT(glm::distance(stack.transform().position(), spot), 1e-4f);
        EXPECT_FALSE(stack.locked());
    }
    EXPECT_EQ(controller().sortedStackCount(), 0);
    desk::StackSlot& slot = *SlotFor(stack.Amount());
    DragToSlot(stack, slot);
    Seconds(0.3);
    EXPECT_EQ(controller().sortedStackCount(), 1);
    EXPECT_EQ(stack.transform().parent(), &slot.transform());
    EXPECT_LT(glm::distance(stack.transform().position(), slot.transform().position()), 1e-4f);
    EXPECT_TRUE(stack.locked());
    Drag(stack, ScreenPoint(spot));
    Seconds(0.3);
    EXPECT_EQ(stack.transform().parent(), &slot.transform()) << "a sorted stack stays in its slot";
}

// The third stack in its slot closes the drawer, stops the touches, plays the confetti with a
// heavy tap, and the task completes a second later, once.
TEST_F(CountSortTest, TheTaskCompletesWhenTheThirdStackIsSorted) {
    BuildAndStart();
    for (std::size_t n = 1; n <= 3; ++n) {
        PressButton();
        ASSERT_TRUE(AwaitStacksOnDesk(1));
        for (auto* s : Stacks())
            if (!s->locked()) DragToSlot(*s, *SlotFor(s->Amount()));
        Seconds(0.3);
    }
    EXPECT_EQ(controller().sortedStackCount(), 3);
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_TRUE(world.Find("Confetti")->GetComponent<platform::ParticleSystem>()->isPlaying());
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().back().preset, platform::HapticPreset::Heavy);
    EXPECT_TRUE(world.Find("Drawer")->GetComponent<platform::Animator>()->IsInState("Close"));
    Seconds(0.9);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    Seconds(2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
