/*
 * Plays the Sorting scene by scripted touch and checks each stage of a stack's way from the case
 * to the drawer. Start fills the first slots, the lid opens, and a finger can then carry a stack
 * off. A wrong drop flies the stack back to its slot, while a right one swaps it for 25 pooled
 * bills that pile up in the compartment. The task completes a delay after the last stack's placed
 * event. Many checks therefore depend on when they are made, as a drop, its placed event and the
 * landing of its bills are separate moments.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "minigames/counter/kit/currency_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/pool.hpp"
#include "platform/tween/tween.hpp"
#include "sorting_fixture.hpp"

using namespace sortingtest;
using counter::MoneyFactory;
using desk::SortingCashierController;
using desk::SortingGameController;

namespace {

// The pools are looked up by the factory's own resource paths, so spawned counts and ownership
// refer to the objects the factory hands out.
platform::ObjectPool& StackPool(CurrencyType type) { return platform::Pools::Get(MoneyFactory::MoneyStackPath(type)); }
platform::ObjectPool& BillPool(CurrencyType type) { return platform::Pools::Get(MoneyFactory::CurrencyPath(type)); }

// Bills are found by their name for each colour, so the list is grouped by colour and says nothing
// about height or order of flight.
std::vector<platform::GameObject*> LiveBills(platform::World& world) {
    std::vector<platform::GameObject*> bills;
    for (CurrencyType type : {CurrencyType::Orange, CurrencyType::Blue, CurrencyType::Green})
        for (platform::GameObject* bill : world.FindAll(counter::CurrencyTemplates::BillName(type), false)) bills.push_back(bill);
    return bills;
}

// One step of the difficulty curve and the number of stacks expected there.
struct StackCount {
    int difficultyIndex;
    int stacks;
};

class SortingStackCount : public SortingTest, public ::testing::WithParamInterface<StackCount> {};

TEST_P(SortingStackCount, TheCaseHoldsFloorOfFourTimesTheDifficultyPlusFourStacksFromTheFirstSlotOn) {
    Build(GetParam().difficultyIndex);
    // Building alone leaves the case empty; the stacks appear with Start.
    EXPECT_EQ(ReadySlots(), std::vector<int>{});
    Start();
    const int n = GetParam().stacks;
    EXPECT_EQ(controller().activeSlotAmount(), n);
    std::vector<int> expected;
    for (int i = 0; i < n; ++i) expected.push_back(i);
    EXPECT_EQ(ReadySlots(), expected);
    for (int i = 0; i < static_cast<int>(moneyCase().slots().size()); ++i) {
        SCOPED_TRACE(i);
        platform::GameObject* stack = slot(i).Stack();
        // Slots past the expected count must be empty, and the checks further down would
        // dereference their null stack.
        if (i >= n) {
            EXPECT_EQ(stack, nullptr);
            continue;
        }
        ASSERT_NE(stack, nullptr);
        EXPECT_NE(slot(i).Type(), CurrencyType::Random);
        // The stack must come from the pool of the very colour its slot reports, so that the
        // slot's type and what lies in it agree.
        EXPECT_TRUE(StackPool(slot(i).Type()).Owns(*stack));
        EXPECT_EQ(stack->transform().parent(), &slot(i).transform());
        EXPECT_EQ(stack->transform().localPosition(), platform::Vec3(0));
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The difficulty curve 0.25, 0.5, 0.5, 0.75.
INSTANTIATE_TEST_SUITE_P(DifficultySteps, SortingStackCount,
                         ::testing::Values(StackCount{0, 5}, StackCount{1, 6}, StackCount{2, 6}, StackCount{3, 7}));

TEST(SortingStackAmount, FollowsTheDifficulty) {
    EXPECT_EQ(SortingGameController::StackAmount(0.0f), 4);
    EXPECT_EQ(SortingGameController::StackAmount(0.25f), 5);
    // 4 * 0.74 + 4 is 6.96, which tells rounding down (6) from rounding to nearest (7).
    EXPECT_EQ(SortingGameController::StackAmount(0.74f), 6);
    EXPECT_EQ(SortingGameController::StackAmount(1.0f), 8);
}

TEST_F(SortingTest, ColoursAreDrawnFromTheThreeCurrenciesEachSlotOnItsOwn) {
    std::set<CurrencyType> seen;
    // With 300 draws a missing colour is practically impossible if the three are equally likely.
    // The exact set comparison also rules out the Random placeholder.
    for (int i = 0; i < 300; ++i) seen.insert(desk::MoneyCaseSlot::RandomColour());
    EXPECT_EQ(seen, (std::set<CurrencyType>{CurrencyType::Orange, CurrencyType::Blue, CurrencyType::Green}));
}

TEST_F(SortingTest, TheHintComesAndInputIsEnabledOnceTheCaseHasOpened) {
    Build();
    Start();
    // Input is switched off by hand so that the later check proves the opening of the case
    // switched it on.
    input->DisableInput();
    EXPECT_TRUE(mainUi->hints.empty());
    // Stacks lie in the case and the cashier listens while the lid still opens.
    EXPECT_EQ(ReadySlots().size(), 5u);
    EXPECT_TRUE(cashier().listening());
    ASSERT_TRUE(RunUntil([this] { return opened > 0; }, 3));
    EXPECT_NEAR(world.time().time, 1.0 + 2 * FRAME, 3 * FRAME);
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Sort The Money"});
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(opened, 1);
    // A second start fills nothing twice.
    Start();
    EXPECT_EQ(controller().activeSlotAmount(), 5);
}

TEST_F(SortingTest, AStackFollowsTheFingerOverTheDeskAtItsFlyingHeight) {
    BuildAndOpen();
    fingers.Down(0, SlotPoint(0));
    Frame();
    platform::GameObject* stack = cashier().grabbedObject();
    // The slot keeps its reference to the stack while the finger carries it; only its readiness is
    // withdrawn.
    ASSERT_EQ(stack, slot(0).Stack());
    EXPECT_FALSE(slot(0).IsReady());
    fingers.Move(0, {540, 900});
    Frame();
    EXPECT_NEAR(stack->transform().position().y, SortingCashierController::MONEY_FLY_HEIGHT, 1e-4f);
    EXPECT_NEAR(ScreenPoint(stack->transform().position()).x, 540, 60);
}

TEST_F(SortingTest, ADropOnAnotherColourOrOffTheDrawerSendsTheStackHomeReadyOnlyOnceItHasLanded) {
    BuildAndOpen();
    const platform::Vec3 home = slot(0).Stack()->transform().position();
    // One drop lands on a compartment of the wrong colour, the other on no compartment at all.
    // Slot 0's colour can be read once for both passes because the same stack returns, and the
    // second pass also shows that it can be grabbed again after landing.
    const platform::Vec2 elsewhere[] = {CompartmentPoint(Other(slot(0).Type())), {540, 1000}};
    for (const platform::Vec2& drop : elsewhere) {
        SCOPED_TRACE(drop.y);
        platform::GameObject* stack = slot(0).Stack();
        Drag(SlotPoint(0), drop);
        EXPECT_EQ(cashier().grabbedObject(), nullptr);
        EXPECT_FALSE(slot(0).IsReady());
        EXPECT_TRUE(platform::IsTweening(*stack));
        // Not to be grabbed again in flight.
        Tap(SlotPoint(0));
        EXPECT_EQ(cashier().grabbedObject(), nullptr);
        // The last frame of the drag and the two frames of the tap have already run, so waiting
        // the full duration here carries the flight past its end.
        Seconds(SortingCashierController::MOVEMENT_DURATION);
        EXPECT_TRUE(slot(0).IsReady());
        EXPECT_EQ(stack->transform().parent(), &slot(0).transform());
        EXPECT_NEAR(glm::distance(stack->transform().position(), home), 0, 1e-4f);
    }
    EXPECT_EQ(placed, 0);
    EXPECT_TRUE(LiveBills(world).empty());
    EXPECT_EQ(ReadySlots().size(), 5u);
}

TEST_F(SortingTest, ARightDropTurnsTheStackIntoTwentyFiveBillsThatFlyOneAfterAnotherOntoTheCompartmentsPile) {
    platform::Edges::Reset();
    BuildAndOpen();
    const CurrencyType type = slot(0).Type();
    desk::CurrencySlot& target = compartment(type);
    const platform::Vec3 floor = target.transform().position();
    // Remembering the count leaves out any haptics recorded before the drop.
    const std::size_t hapticsBefore = platform::Edges::recordingHaptics()->records().size();
    // The pointer stays usable after the drop because the pool switches the stack off instead of
    // deleting it.
    platform::GameObject* stack = slot(0).Stack();
    Drag(SlotPoint(0), CompartmentPoint(type));

    // The stack went back to the pool before its bills fly; its slot is spent.
    EXPECT_FALSE(stack->activeSelf());
    std::size_t sameColourLeft = 0;
    // Other slots may hold the same colour and draw on the same pool, so its spawned count must
    // equal those still ready. If two of the remaining four match, two stay spawned.
    for (int i : ReadySlots()) sameColourLeft += slot(i).Type() == type;
    EXPECT_EQ(StackPool(type).spawnedCount(), sameColourLeft);
    EXPECT_FALSE(slot(0).IsReady());
    std::vector<platform::GameObject*> bills = LiveBills(world);
    ASSERT_EQ(bills.size(), 25u);
    EXPECT_EQ(BillPool(type).spawnedCount(), 25u);
    for (platform::GameObject* bill : bills)
        EXPECT_EQ(bill->transform().GetChild(0)->gameObject().GetComponent<platform::Visual>()->color(),
                  counter::CurrencyTemplates::ColourOf(type));
    EXPECT_EQ(placed, 0);

    ASSERT_TRUE(RunUntil([this] { return placed > 0; }, 2));
    // The placed event means no routine is still sending bills, though the last bills may still be
    // in the air.
    EXPECT_EQ(cashier().runningBillRoutines(), 0);
    const auto& haptics = platform::Edges::recordingHaptics()->records();
    int soft = 0;
    for (std::size_t i = hapticsBefore; i < haptics.size(); ++i) soft += haptics[i].preset == platform::HapticPreset::Soft;
    EXPECT_EQ(soft, 25);
    // Gives the last bills time to land before their heights are measured.
    Seconds(0.2);
    // One pile on the compartment's floor, a bill's thickness apart.
    std::vector<float> heights;
    for (platform::GameObject* bill : bills) {
        const platform::Vec3 p = bill->transform().position();
        EXPECT_NEAR(p.x, floor.x, 1e-4f);
        EXPECT_NEAR(p.z, floor.z, 1e-4f);
        heights.push_back(p.y - floor.y);
    }
    // Sorted because the search order need not follow the pile. The lowest bill then lies one
    // thickness above the floor and the highest 25.
    std::sort(heights.begin(), heights.end());
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(heights[static_cast<std::size_t>(i)], MoneyFactory::MONEY_THICKNESS * (i + 1), 1e-4f);

    // A spent slot grabs nothing.
    Tap(SlotPoint(0));
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(controller().activeSlotAmount(), 4);
}

TEST_F(SortingTest, AnotherStackOfTheSameColourPilesOnTopOfTheFirst) {
    BuildAndOpen();
    // Both first slots in one colour, whatever was drawn.
    for (int i : {0, 1}) {
        // The drawn stack goes back to the factory first, otherwise it would stay in the slot
        // beside the green one that Init puts there.
        MoneyFactory::Instance().Destroy(slot(i).Stack());
        slot(i).Init(CurrencyType::Green);
    }
    DragToCompartment(0, CurrencyType::Green);
    // The second drag starts without waiting for the first stack's bills, so both piles may be
    // growing at once.
    DragToCompartment(1, CurrencyType::Green);
    ASSERT_TRUE(RunUntil([this] { return placed == 2; }, 3));
    Seconds(0.2);
    float top = 0;
    for (platform::GameObject* bill : LiveBills(world)) top = std::max(top, bill->transform().position().y);
    // Two stacks of 25 bills make one pile, so the top bill lies 50 thicknesses up rather than 25.
    EXPECT_NEAR(top - compartment(CurrencyType::Green).transform().position().y, MoneyFactory::MONEY_THICKNESS * 50, 1e-4f);
    EXPECT_EQ(LiveBills(world).size(), 50u);
}

TEST_F(SortingTest, EmptySlotsAndTheDeskGrabNothing) {
    BuildAndOpen();
    // At the first difficulty step only slots 0 to 4 are filled, so slot 7 is empty.
    Tap(SlotPoint(7));
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    Tap({540, 1000});
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    Tap(CompartmentPoint(CurrencyType::Blue));
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_EQ(ReadySlots().size(), 5u);
}

TEST_F(SortingTest, AStackStillHeldWhenAnotherTouchBeginsGoesHomeSoTheCaseCanStillBeEmptied) {
    BuildAndOpen();
    fingers.Down(0, SlotPoint(0));
    Frame();
    platform::GameObject* first = cashier().grabbedObject();
    ASSERT_NE(first, nullptr);
    // The touch's end never comes (the finger left the screen while input was off).
    fingers.Cancel(0);
    Frame();
    // The same finger index comes down again on another slot while the cashier still holds the
    // first stack. The new touch has to send that stack home before it takes the second one.
    fingers.Down(0, SlotPoint(1));
    Frame();
    EXPECT_EQ(cashier().grabbedObject(), slot(1).Stack());
    EXPECT_TRUE(platform::IsTweening(*first));
    // Letting go over the case is a drop on no compartment, so this stack goes home too, and the
    // wait covers both flights.
    fingers.Up(0, SlotPoint(1));
    Seconds(0.6);
    EXPECT_TRUE(slot(0).IsReady());
    EXPECT_TRUE(slot(1).IsReady());
}

TEST_F(SortingTest, TheTaskIsWonOneSecondAfterTheLastBillHasBeenSentNotWhenTheLastStackIsDropped) {
    platform::Edges::Reset();
    BuildAndOpen();
    // Cleared so that the first entry found later belongs to the win and not to the opening.
    world.System<platform::ParticleRecorder>().Clear();
    double lastPlaced = -1;
    // Every placed stack overwrites the time, so the last one's remains. The subscription is kept
    // in a local because it must outlive the wait for completion.
    platform::Subscription last = sortingHub().MoneyStackPlacedInDrawer.Add([&] { lastPlaced = world.time().time; });
    // Taken before the loop because each drop makes a slot unready and would change the list being
    // walked.
    const std::vector<int> ready = ReadySlots();
    for (int i : ready) DragToCompartment(i, slot(i).Type());
    EXPECT_EQ(Count("TaskCompleted"), 0);
    EXPECT_LT(placed, 5) << "the last stack's bills are still on their way";
    EXPECT_TRUE(input->IsInputEnabled());
    ASSERT_TRUE(RunUntil([this] { return placed == 5; }, 3));
    // Input stays on after the last drop and goes off only when the fifth stack is counted as
    // placed.
    EXPECT_FALSE(input->IsInputEnabled());
    const auto& particles = world.System<platform::ParticleRecorder>().entries();
    ASSERT_FALSE(particles.empty());
    EXPECT_EQ(particles.front().objectName, "Confetti");
    EXPECT_EQ(particles.front().record.action, platform::ParticleAction::Play);
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().back().preset, platform::HapticPreset::Heavy);

    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 2));
    // Both moments are only seen at frame steps, hence a tolerance of one and a half frames.
    EXPECT_NEAR(world.time().time - lastPlaced, SortingGameController::COMPLETION_DELAY, 1.5 * FRAME);
    // Waiting past the win shows that completion is raised once and not repeated. The 125 bills
    // are five stacks of 25, all still in the drawer.
    Seconds(2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(LiveBills(world).size(), 125u);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
