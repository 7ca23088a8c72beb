/*
 * Plays the withdraw counter with simulated touches, frame by frame, and checks what follows on
 * the money screen, in the cashier's hand, in the bill pools and in the hub's events. Most cases
 * go through ServeAmount, which starts the task with a known first amount and returns once that
 * customer can be paid. A bill is then dragged or tapped: one that fits lowers the screen at
 * release and flies to the table, one that does not flies back with input switched off. Time has
 * to be run on between steps wherever a flight, a turn or an animation must end first.
 */
#include <string>
#include <vector>

#include "core/helpers/extension_methods.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/resources/pool.hpp"
#include "platform/tween/tween.hpp"
#include "bill_pool.hpp"
#include "withdraw_fixture.hpp"

using namespace withdrawtest;
using counter::MoneyFactory;
using counter::MoneyType;

namespace {


// A customer whose amount the test chooses, at the counter and ready for bills.
class WithdrawServe : public WithdrawTest {
protected:
    // The amount is set after Start, because Start makes the customers, and before the wait,
    // because the amount reaches the screen when the customer arrives. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void ServeAmount(int amount, int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        SetFirstAmount(amount);
        ASSERT_TRUE(AwaitCustomer());
        // Reads the screen inside the callback, so a test can tell what it showed at the moment of
        // the event and not a frame later.
        _served = hub().CustomerServed.Add([this](bool ok) {
            served.push_back(ok);
            screenWhenServed = Screen();
        });
    }
    // One entry per event in order, so comparing with {true} checks both that the customer was
    // served well and that it happened once.
    std::vector<bool> served;
    std::string screenWhenServed;

private:
    // A member, so that the subscription object outlives ServeAmount. Being declared after the two
    // values its callback writes, it is destroyed before them.
    platform::Subscription _served;
};

TEST_F(WithdrawTest, StartMakesTheDayOfCustomersAndTheFirstOneBringsItsAmountToTheScreen) {
    Build();
    EXPECT_EQ(Screen(), "$0");
    EXPECT_EQ(ui().iconBar().iconCount(), 0);
    EXPECT_TRUE(mainUi->hints.empty());

    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Give Out Money"});
    EXPECT_EQ(queue().customerAmount(), 2);
    EXPECT_EQ(ui().iconBar().iconCount(), 2);
    EXPECT_EQ(ui().iconBar().IconColor(0), counter::CustomerIconBar::ICON_WAITING);
    // Starting the task does not open the drawer: the cashier takes no touches while the first
    // customer is still on its way.
    EXPECT_FALSE(cashier().listening());

    ASSERT_TRUE(AwaitCustomer());
    const int amount = current()->Data().MoneyAmount;
    EXPECT_EQ(Screen(), "$" + std::to_string(amount));
    EXPECT_EQ(desk().GetRemainingBalance(), amount);
    EXPECT_EQ(ui().iconBar().IconColor(0), counter::CustomerIconBar::ICON_SERVING);
    EXPECT_EQ(ui().iconBar().IconColor(1), counter::CustomerIconBar::ICON_WAITING);
    EXPECT_EQ(current()->transform().position(), counter::DeskCustomer::DESK_COUNTER_POSITION);

    // A second start must not make a second day of customers.
    Start();
    EXPECT_EQ(ui().iconBar().iconCount(), 2);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(WithdrawServe, EverySlotHandsOutTheBillItsLabelShows) {
    // Large enough for one bill of each value to fit, so none is refused and the screen can be
    // checked as a sum at the end.
    ServeAmount(1000);
    const MoneyType types[] = {MoneyType::BillOne,   MoneyType::BillFive,  MoneyType::BillTen,
                               MoneyType::BillTwenty, MoneyType::BillFifty, MoneyType::BillHundred};
    for (MoneyType type : types) {
        const int value = counter::MoneyTypeFaceValue(type);
        SCOPED_TRACE(value);
        platform::GameObject* slot = world.Find(("Slot_" + std::to_string(value)).c_str());
        ASSERT_NE(slot, nullptr);
        const platform::Transform* label = core::ExtensionMethods::FindChildByRecursion(&slot->transform(), "SlotLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject().GetComponent<platform::Visual>()->label(), "$" + std::to_string(value));

        fingers.Down(0, SlotPoint(value));
        Frame();
        platform::GameObject* bill = cashier().grabbedObject();
        ASSERT_NE(bill, nullptr);
        // The label alone could be right on the wrong bill, so the pool of the expected type must
        // also own the object.
        EXPECT_TRUE(BillPool(type).Owns(*bill));
        EXPECT_EQ(cashier().grabbedAmount, value);
        EXPECT_EQ(bill->transform().GetChild(0)->gameObject().GetComponent<platform::Visual>()->label(),
                  "$" + std::to_string(value));
        // Letting go over the slot itself still pays the bill, which is why the balance falls
        // without a drag to the table.
        fingers.Up(0, SlotPoint(value));
        Frame();
    }
    // 1 + 5 + 10 + 20 + 50 + 100 = 186, and 1000 - 186 = 814.
    EXPECT_EQ(Screen(), "$814");
}

struct WithdrawPayStep {
    int bill;
    const char* screen;
};

TEST_F(WithdrawServe, EightySevenIsPaidBillByBillAndABillThatDoesNotFitChangesNothing) {
    ServeAmount(87);
    // At $2 owed, the second 5 and the 100 are both too big and leave the screen as it was. The
    // other six add up to 50 + 20 + 10 + 5 + 1 + 1 = 87.
    const std::vector<WithdrawPayStep> steps = {{50, "$37"}, {20, "$17"}, {10, "$7"}, {5, "$2"},
                                        {5, "$2"},   {100, "$2"}, {1, "$1"},  {1, "$0"}};
    int dropped = 0;
    platform::Subscription drops = hub().MoneyDroppedOnTable.Add([&](int) { ++dropped; });
    for (const WithdrawPayStep& step : steps) {
        SCOPED_TRACE(step.bill);
        DragBill(step.bill);
        EXPECT_EQ(Screen(), step.screen);
        // Outlasts the flight back of a refused bill. Input is off during that flight, so the next
        // drag would otherwise take nothing.
        Seconds(0.4);
    }
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(cashier().billCountOnTable(), 6);
    EXPECT_EQ(served, std::vector<bool>{true});
}

TEST_F(WithdrawServe, ARefusedBillFliesBackToItsSlotWhileNoTouchIsTaken) {
    ServeAmount(2);
    DragBill(5);
    platform::GameObject* bill = cashier().grabbedObject();
    ASSERT_NE(bill, nullptr);
    // A tracked reference, compared after the tap to show that the same bill is still the one
    // held.
    platform::Ref<platform::GameObject> refused = bill;
    EXPECT_TRUE(cashier().returning());
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_EQ(Screen(), "$2");
    EXPECT_TRUE(platform::IsTweening(*bill));

    // A tap on the $1 slot during the flight takes nothing.
    Tap(SlotPoint(1));
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 0u);
    EXPECT_EQ(cashier().grabbedObject(), refused.Get());

    // Long enough for the flight to end. Only then is the hand empty and input on again.
    Seconds(0.35);
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_FALSE(cashier().returning());
    EXPECT_TRUE(input->IsInputEnabled());
    // The bill is parked in its pool for reuse: nothing of that type is out, and one waits.
    EXPECT_EQ(BillPool(MoneyType::BillFive).spawnedCount(), 0u);
    EXPECT_EQ(BillPool(MoneyType::BillFive).parkedCount(), 1u);
    EXPECT_EQ(cashier().billCountOnTable(), 0);

    // Touches count again once it is back.
    DragBill(1);
    EXPECT_EQ(Screen(), "$1");
}

TEST_F(WithdrawServe, TheLastBillServesTheCustomerAsItIsLetGoBeforeItLands) {
    ServeAmount(6);
    DragBill(5);
    Seconds(0.4);
    EXPECT_TRUE(served.empty());

    // Dragged but not let go, so the release below gets a frame of its own and its effects can be
    // seen before the bill has landed.
    DragBill(1, false);
    platform::Ref<platform::GameObject> last = cashier().grabbedObject();
    fingers.Up(0, TablePoint());
    Frame();
    EXPECT_EQ(served, std::vector<bool>{true});
    // The screen is updated before the event goes out, so a listener already reads the settled
    // balance.
    EXPECT_EQ(screenWhenServed, "$0");
    ASSERT_TRUE(last);
    EXPECT_TRUE(platform::IsTweening(*last.Get()));
    EXPECT_FALSE(cashier().listening());
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_EQ(ui().iconBar().IconColor(0), counter::CustomerIconBar::ICON_SUCCESS);
    EXPECT_EQ(ui().iconBar().customerIndex(), 1);
    // The animator needs one more frame to enter the state that serving asked for.
    Frame();
    EXPECT_TRUE(current()->animator()->IsInState("Approved"));
}

TEST_F(WithdrawServe, ATapOnASlotPaysTheBillAndBillsStackOnTheTable) {
    ServeAmount(3);
    const platform::Vec3 stack = world.Find("BillsPosition")->transform().position();
    Tap(SlotPoint(1));
    EXPECT_EQ(Screen(), "$2");
    // Taken while it is the only $1 bill found, so the second can be told apart below without
    // relying on the order FindAll returns.
    platform::GameObject* first = world.FindAll("Bill_1", false).front();
    Tap(SlotPoint(1));
    EXPECT_EQ(Screen(), "$1");
    Seconds(0.4);
    EXPECT_EQ(first->transform().position(), stack);
    std::vector<platform::GameObject*> bills = world.FindAll("Bill_1", false);
    ASSERT_EQ(bills.size(), 2u);
    const platform::GameObject* second = bills[0] == first ? bills[1] : bills[0];
    // The first bill lies exactly on the stack point and the next lies one bill's thickness
    // higher.
    EXPECT_NEAR(second->transform().position().y, stack.y + MoneyFactory::MONEY_THICKNESS, 1e-5f);
}

TEST_F(WithdrawServe, OnlySlotsAreGrabbedAndABillDraggedOffTheTableStaysAtItsLastPointOnIt) {
    ServeAmount(9);
    Tap({540, 1700});  // the customer, above the counter
    Tap({540, 700});   // the bare table
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_EQ(Screen(), "$9");

    fingers.Down(0, SlotPoint(5));
    Frame();
    fingers.Move(0, TablePoint());
    Frame();
    platform::GameObject* bill = cashier().grabbedObject();
    ASSERT_NE(bill, nullptr);
    const platform::Vec3 onTable = bill->transform().position();
    EXPECT_NEAR(onTable.y, 9.0f, 1e-3f);
    // This point is off the table, so the bill stops following the finger but stays in hand.
    // Letting go there still pays it: 9 - 5 = 4.
    fingers.Move(0, {540, 1800});
    Frame();
    EXPECT_EQ(bill->transform().position(), onTable);
    fingers.Up(0, {540, 1800});
    Frame();
    EXPECT_EQ(Screen(), "$4");
}

TEST_F(WithdrawServe, ABillLeftInHandByALostTouchGoesBackWhenTheNextIsTaken) {
    ServeAmount(9);
    fingers.Down(0, SlotPoint(5));
    Frame();
    // A cancelled touch is no release: the bill is neither paid nor sent back, and stays in hand
    // until another touch begins.
    fingers.Cancel(0);
    Frame();
    ASSERT_NE(cashier().grabbedObject(), nullptr);
    DragBill(1);
    // Only the 1 was paid. Had the abandoned 5 counted too, the screen would show $3.
    EXPECT_EQ(Screen(), "$8");
    EXPECT_EQ(BillPool(MoneyType::BillFive).spawnedCount(), 0u);
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 1u);
}

TEST_F(WithdrawServe, AfterTheCustomersJoyEveryBillGoesBackAndTheNextCustomerComes) {
    ServeAmount(2);
    platform::Ref<counter::Customer> first = current();
    // Gives the customer time to turn to the desk and start waiting, unlike the test below, which
    // pays at once.
    Seconds(0.5);
    EXPECT_TRUE(first->animator()->IsInState("Bored"));
    DragBill(1);
    DragBill(1);
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 2u);
    int emotions = 0;
    platform::Subscription emotion = hub().EmotionAnimationFinished.Add([&] { ++emotions; });
    ASSERT_TRUE(RunUntil([&] { return emotions == 1; }, 5));
    // The bills lie on the table through the whole reaction and are back in the pool by the time
    // its end is announced.
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 0u);
    EXPECT_EQ(BillPool(MoneyType::BillOne).parkedCount(), 2u);

    ASSERT_TRUE(AwaitCustomer());
    ASSERT_NE(current(), first.Get());
    EXPECT_EQ(Screen(), "$" + std::to_string(current()->Data().MoneyAmount));
    EXPECT_EQ(ui().iconBar().IconColor(1), counter::CustomerIconBar::ICON_SERVING);
    EXPECT_EQ(first->transform().position(), counter::DeskCustomer::DESK_EXIT_POSITION);
}

TEST_F(WithdrawServe, ACustomerPaidBeforeItHasTurnedToTheDeskStillShowsItsJoyAndLeaves) {
    ServeAmount(2);
    platform::Ref<counter::Customer> first = current();
    Tap(SlotPoint(1));
    Tap(SlotPoint(1));
    ASSERT_EQ(served, std::vector<bool>{true});
    // Still at 90 degrees, so the turn to the desk has not begun to show when the last bill is
    // paid. This guards the test's own premise.
    EXPECT_NEAR(platform::QuatToEuler(first->transform().rotation()).y, 90.0f, 0.01f);
    Frame();
    EXPECT_TRUE(first->animator()->IsInState("Approved"));
    int emotions = 0;
    platform::Subscription emotion = hub().EmotionAnimationFinished.Add([&] { ++emotions; });
    ASSERT_TRUE(RunUntil([&] { return emotions == 1; }, 3));
    ASSERT_TRUE(AwaitCustomer());
    EXPECT_NE(current(), first.Get());
}

TEST_F(WithdrawServe, TheTaskIsWonOneSecondAfterTheLastCustomerHasLeft) {
    platform::Edges::Reset();
    ServeAmount(7);
    // Drops whatever was recorded while the scene was starting, so that the first entry read below
    // comes from the payments or later.
    world.System<platform::ParticleRecorder>().Clear();
    int exits = 0;
    double lastExit = -1;
    platform::Subscription exited = hub().CustomerReachedExit.Add([&] {
        ++exits;
        // Overwritten at each exit, so after the second one it holds the time from which the final
        // second is counted.
        lastExit = world.time().time;
    });
    PayWhatIsOwed();
    ASSERT_TRUE(AwaitCustomer());
    PayWhatIsOwed();
    ASSERT_TRUE(RunUntil([&] { return exits == 2; }, 10));
    EXPECT_EQ(Count("TaskCompleted"), 0);
    const auto& particles = world.System<platform::ParticleRecorder>().entries();
    ASSERT_FALSE(particles.empty());
    EXPECT_EQ(particles.front().objectName, "WithdrawConfetti");
    EXPECT_EQ(particles.front().record.action, platform::ParticleAction::Play);
    const auto& haptics = platform::Edges::recordingHaptics()->records();
    ASSERT_FALSE(haptics.empty());
    EXPECT_EQ(haptics.back().preset, platform::HapticPreset::Heavy);

    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 3));
    // The win is seen only at a frame's end, so the second may be off by a frame; the half frame
    // more absorbs rounding.
    EXPECT_NEAR(world.time().time - lastExit, 1.0, 1.5 * FRAME);
    // Runs well past the win to show that it is not announced again.
    Seconds(2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(served, (std::vector<bool>{true, true}));
}

TEST_F(WithdrawTest, AReloadedSceneHandsOutOnlyLiveBills) {
    // Registered by name so that LoadScene can tear down the running scene and build a new one,
    // which a single Build would not exercise.
    world.scenes().Register(counter::WITHDRAW_SCENE_NAME, counter::BuildWithdrawScene);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        world.scenes().LoadScene(counter::WITHDRAW_SCENE_NAME);
        Frame();
        Frame();
        Start();
        ASSERT_TRUE(AwaitCustomer());
        DragBill(1);
        DragBill(1);
        // Both bills of the first load died with it: only this load's are out.
        EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 2u);
        // Two $1 bills per load. A balance carried over from the first load would make this 4 on
        // the second.
        EXPECT_EQ(desk().processedAmount(), 2);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
