/*
 * Runs the Bank scene frame by frame with simulated presses and drags, then reads back what it
 * shows and records: card labels, screens, icon colours, animator states, penalties and the order
 * of progression events. Most tests bring a first customer of a chosen kind, honesty and amount to
 * the counter, press a button and wait under a time limit for the next stage before asserting on
 * it. An approved genuine customer goes through a drawer or machine task before a verdict is added
 * to served, while the other decisions add one at once. References to customers and bills are kept
 * across those waits, so the tests can tell when an object has moved, been pooled or gone.
 */
#include <string>
#include <vector>

#include "platform/animator/animator.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "bank_fixture.hpp"

using namespace banktest;
using counter::Customer;
using counter::CustomerIconBar;
using counter::MoneyType;

namespace {

// The walk starts at the parent, so an object does not count as being under itself. A null
// ancestor yields false, because the loop ends before null is ever compared.
bool IsUnder(const platform::GameObject& g, const platform::Transform* ancestor) {
    for (const platform::Transform* t = g.transform().parent(); t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Searches every recorded entry, so a burst that finished long ago still counts. A false result
// therefore means that no Play was recorded for that emitter at all.
bool Played(platform::World& world, const char* emitter) {
    for (const auto& e : world.System<platform::ParticleRecorder>().entries())
        if (e.objectName == emitter && e.record.action == platform::ParticleAction::Play) return true;
    return false;
}

std::string Emotion(Customer& c) { return c.animator()->currentStateName(); }

// Building the scene lays out the queue and the icon bar but sends nobody; the two idle seconds
// prove that only the start button sets the line moving.
TEST_F(BankTest, TheLineWaitsForStartAndTheCardsShowTheCustomersIdAndCheck) {
    Build();
    EXPECT_EQ(ui().iconBar().iconCount(), 2);
    EXPECT_EQ(queue().currentCustomer(), nullptr);
    Seconds(2);
    EXPECT_EQ(queue().currentCustomer(), nullptr) << "nobody comes before the start button";

    Start();
    ASSERT_TRUE(AwaitDecision());
    const counter::CustomerData& d = queue().currentCustomer()->Data();
    EXPECT_EQ(d.Type, ProcessType::Deposit) << "deposits are allowed from the lowest step on: a depositor comes first";
    EXPECT_EQ(Visual("IdName").label(), d.Name);
    // A fraud's check carries FakeName while the id card keeps Name, so comparing the two cards is
    // how a player can tell.
    EXPECT_EQ(Visual("CheckName").label(), d.IsFraud ? d.FakeName : d.Name);
    EXPECT_EQ(Visual("CheckAmount").label(), "$" + std::to_string(d.MoneyAmount));
    // The letter prop tells the kind of visit: a deposit shows the D and must not show the W as
    // well.
    EXPECT_NE(world.Find("LetterD"), nullptr);
    EXPECT_EQ(world.Find("LetterW"), nullptr);
    EXPECT_EQ(ui().iconBar().IconColor(0), CustomerIconBar::ICON_SERVING);
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_TRUE(mainUi->hints.empty()) << "the Bank game shows no hint of the main interface";
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Stamp"}));
}

// Approving a genuine withdrawal: the cashier walks to the drawer, the player lays the bills
// on the table, and the very bills travel back with the cashier into the customer's hand.
TEST_F(BankTest, AnApprovedGenuineWithdrawalIsPaidOutAndTheBillsEndInTheCustomersHand) {
    ArriveFirst(ProcessType::Withdraw, false, 87);
    Press(ApproveButton());
    // The mark appears before any verdict, so the empty served list checked next shows that
    // stamping alone does not finish a genuine customer.
    ASSERT_TRUE(RunUntil([&] { return world.Find("StampMark") != nullptr; }, 2));
    EXPECT_TRUE(served.empty()) << "an approved genuine customer is served first";
    EXPECT_FALSE(cashier().takingTouches());

    ASSERT_TRUE(AwaitTask());
    EXPECT_EQ(Count("CurrencyEarned"), 0);
    EXPECT_EQ(DrawerScreen(), "$87");
    // Passing false keeps the finger down with the bill in hand; it is paid only when the finger
    // lifts over the table, which takes the screen from 87 to 82.
    DragBill(5, false);  // a 5 into the first drag: then the rest
    fingers.Up(0, TablePoint());
    Frame();
    EXPECT_EQ(DrawerScreen(), "$82");
    PayWhatIsOwed();
    EXPECT_EQ(DrawerScreen(), "$0");
    // References to these very bills are kept now, while they lie on the table, so the end of the
    // test can check the same objects and not look-alikes. After the first 5, the remaining 82
    // goes 32, 12, 2, 1, 0.
    std::vector<platform::Ref<platform::GameObject>> paid = cashier().billsOnTable();
    ASSERT_EQ(paid.size(), 6u);  // 5, then the biggest that fits: 50, 20, 10, 1, 1
    EXPECT_TRUE(served.empty());

    // The drawer completes, then the cashier carries the bundle back.
    ASSERT_TRUE(RunUntil([&] { return cashier().billsParent.Get() != nullptr; }, 3));
    EXPECT_TRUE(Played(world, "WithdrawConfetti"));
    platform::GameObject* bundle = cashier().billsParent.Get();
    EXPECT_EQ(bundle->name(), "Bills");
    EXPECT_EQ(bundle->transform().parent(), &cashier().character()->transform()) << "the money walks with the cashier";
    EXPECT_FALSE(cashier().takingTouches());

    ASSERT_TRUE(AwaitServed(1));
    EXPECT_EQ(served, std::vector<bool>{true});
    // The reference turns empty once the customer is gone, so it has to be checked before the bone
    // and the animator are read through it.
    ASSERT_TRUE(first);
    for (const auto& bill : paid) {
        ASSERT_TRUE(bill);
        EXPECT_TRUE(IsUnder(*bill, first->grabReferenceBone())) << "each paid bill ends in the customer's hand";
    }
    EXPECT_EQ(Emotion(*first), "Approved");
    EXPECT_EQ(ui().iconBar().IconColor(0), CustomerIconBar::ICON_SUCCESS);
    EXPECT_EQ(CurrencyPenalties(), 0);
    // The full list is compared, so a step that is repeated, missing or out of order fails here.
    EXPECT_EQ(Progressions(),
              (std::vector<std::string>{"start Stamp", "complete Stamp", "start Withdraw", "complete Withdraw"}));
}

// Approving a genuine deposit: the cashier walks to the machine and the player counts it by
// holding a finger down until the machine shows the declared amount.
TEST_F(BankTest, AnApprovedGenuineDepositIsCountedOnTheMachine) {
    ArriveFirst(ProcessType::Deposit, false, 60);
    Press(ApproveButton());
    ASSERT_TRUE(AwaitTask());
    EXPECT_TRUE(Shown("countingProgress"));
    EXPECT_TRUE(Shown("countingProgress/hintTapAndHold"));
    EXPECT_EQ(ui().targetAmount(), 60);
    EXPECT_TRUE(machine().isRunning);
    // The tray starts with 100 bills although 60 were declared, so the machine does not stop by
    // itself at the right amount and the player has to let go.
    EXPECT_EQ(machine().billsInTray(), 100);

    CountTo(60);
    EXPECT_EQ(machine().processedAmount, 60);
    // The cashier still takes touches until the machine reports, but a judged count stays.
    EXPECT_TRUE(cashier().takingTouches());
    // A second press on a finished count: if the machine were still open to input, this hold would
    // push the amount past 60.
    fingers.Down(0, {540, 1000});
    Seconds(0.15);
    fingers.Up(0, {540, 1000});
    EXPECT_EQ(machine().processedAmount, 60);
    // The praise text grows from nothing, so a scale above one half means that it is popping up.
    ASSERT_TRUE(RunUntil([&] { return Element("countingProgress/textAmazing").transform().localScale().x > 0.5f; }, 1));
    EXPECT_TRUE(Played(world, "MachineConfetti")) << "the machine celebrates a good count in the Bank game";
    ASSERT_TRUE(RunUntil([&] { return !Shown("countingProgress"); }, 3));
    EXPECT_TRUE(served.empty()) << "the customer hears the result once the cashier is back";

    ASSERT_TRUE(AwaitServed(1));
    EXPECT_EQ(served, std::vector<bool>{true});
    EXPECT_EQ(Emotion(*first), "Approved");
    EXPECT_EQ(ui().iconBar().IconColor(0), CustomerIconBar::ICON_SUCCESS);
    EXPECT_EQ(CurrencyPenalties(), 0);
    // A depositor leaves still holding its own 50 bills.
    ASSERT_TRUE(first->billsParent);
    // The bundle in the hand has 50 bills although 60 were declared: it is a prop and does not
    // follow the amount.
    EXPECT_EQ(first->billsParent->transform().childCount(), 50u);
    EXPECT_EQ(Progressions(),
              (std::vector<std::string>{"start Stamp", "complete Stamp", "start Deposit", "complete Deposit"}));
}

// One decision and its expected verdict; right holds only for a fraud that is rejected. Approving
// a genuine customer is left out, because that starts a task and gives no verdict at once.
struct BankDecisionCase {
    const char* label;
    bool fraud;
    bool approve;
    bool right;
};

class BankDecision : public BankTest, public ::testing::WithParamInterface<BankDecisionCase> {};

// Anything but an approved genuine customer is turned away at once, without service; only a
// rejected fraud was right.
TEST_P(BankDecision, TurnsTheCustomerAwayAtOnceAndJudgesTheDecision) {
    const BankDecisionCase& c = GetParam();
    ArriveFirst(ProcessType::Withdraw, c.fraud, 41);
    Press(c.approve ? ApproveButton() : RejectButton());
    ASSERT_TRUE(RunUntil([&] { return !served.empty(); }, 2));
    EXPECT_EQ(served, std::vector<bool>{c.right});
    EXPECT_EQ(Emotion(*first), "Rejected");
    EXPECT_EQ(CurrencyPenalties(), c.right ? 0 : 1);
    EXPECT_EQ(ui().iconBar().IconColor(0), c.right ? CustomerIconBar::ICON_SUCCESS : CustomerIconBar::ICON_FAILURE);
    EXPECT_EQ(ui().oopsShown(), c.right ? 0 : 1);
    // The mark repeats the button that was pressed, whether or not the decision was right.
    EXPECT_EQ(Visual("StampMark").label(), c.approve ? "APPROVED" : "REJECTED");

    // The customer leaves by the one exit and the next one comes; nobody served this one.
    bool atExit = false;
    // The position is sampled in every frame because the customer is gone by the end of the wait
    // and could no longer be asked. The next decision is looked for only once the first customer
    // has disappeared.
    ASSERT_TRUE(RunUntil([&] {
        if (Customer* f = first.Get()) atExit |= glm::length(f->transform().position() - Customer::EXIT_POSITION) < 1.0f;
        return !first && AwaitDecision(0);
    }));
    EXPECT_TRUE(atExit);
    EXPECT_EQ(Count("CustomerProcessStarted"), 0);
    EXPECT_EQ(DrawerScreen(), "$0");
    EXPECT_FALSE(machine().isRunning);
    // The second "start Stamp" belongs to the next customer; no Withdraw step may appear between
    // the two.
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Stamp", "complete Stamp", "start Stamp"}));
}

// The label becomes part of the test's name, so labels must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Decisions, BankDecision,
                         ::testing::Values(BankDecisionCase{"reject_a_fraud", true, false, true},
                                           BankDecisionCase{"approve_a_fraud", true, true, false},
                                           BankDecisionCase{"reject_a_genuine_customer", false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BankTest, TheStampShakesTheViewAndStrikesHard) {
    ArriveFirst(ProcessType::Withdraw, true, 41);
    // Shakes recorded before the press are dropped, so the single entry expected below can only
    // come from this stamp.
    platform::CameraShaker::Instance().ClearRecord();
    Press(RejectButton());
    ASSERT_TRUE(RunUntil([&] { return !served.empty(); }, 2));
    const auto& shakes = platform::CameraShaker::Instance().shakes();
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].magnitude, 2);
    EXPECT_EQ(shakes[0].roughness, 4);
    EXPECT_FLOAT_EQ(shakes[0].fadeInTime, 0.3f);
    EXPECT_FLOAT_EQ(shakes[0].fadeOutTime, 0.3f);
    // Other haptics may be recorded too, so one heavy entry anywhere in the list is enough.
    bool heavy = false;
    for (const auto& r : platform::Edges::recordingHaptics()->records()) heavy |= r.preset == platform::HapticPreset::Heavy;
    EXPECT_TRUE(heavy);
}

// One decision per customer, however often the buttons are pressed before they have gone.
TEST_F(BankTest, PressingTwiceOrBothButtonsMakesOneDecision) {
    ArriveFirst(ProcessType::Withdraw, true, 41);
    int stamps = 0;
    platform::Subscription stamped = hub().StampApplied.Add([&](bool) { ++stamps; });
    // All three clicks are accepted with no frame between them, so the limit of one decision has
    // to be kept behind the buttons. The customer is a fraud, which makes the verdict reveal the
    // winner: approving gives false, rejecting would have given true.
    EXPECT_TRUE(ApproveButton().Click());
    EXPECT_TRUE(RejectButton().Click());
    EXPECT_TRUE(ApproveButton().Click());
    Seconds(1);
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(served, std::vector<bool>{false}) << "the first press decides: a fraud approved";
    EXPECT_FALSE(ButtonsUp());
}

TEST_F(BankTest, AMiscountedDepositIsAFailureAndIsNotCountedAgain) {
    ArriveFirst(ProcessType::Deposit, false, 60);
    Press(ApproveButton());
    ASSERT_TRUE(AwaitTask());
    // Lifting at 30 leaves the count 30 short of the declared 60, which is a miscount.
    CountTo(30);
    EXPECT_FALSE(Shown("countingProgress")) << "a failed count is judged at once";
    EXPECT_FALSE(cashier().takingTouches());
    ASSERT_TRUE(AwaitServed(1));
    EXPECT_EQ(served, std::vector<bool>{false});
    EXPECT_EQ(Emotion(*first), "Rejected");
    EXPECT_EQ(CurrencyPenalties(), 1);
    EXPECT_EQ(ui().iconBar().IconColor(0), CustomerIconBar::ICON_FAILURE);
    EXPECT_EQ(ui().oopsShown(), 1);
    EXPECT_FALSE(Played(world, "MachineConfetti"));

    // The next customer comes; the machine is not set for this one again.
    ASSERT_TRUE(AwaitDecision());
    EXPECT_FALSE(first);
    // The 30 of the failed count is still there; preparing the machine again would have brought it
    // back to 0.
    EXPECT_EQ(machine().processedAmount, 30);
    EXPECT_FALSE(machine().isRunning);
    // A failure still moves the bar on to the next customer, so the Bank scene offers no second
    // try.
    EXPECT_EQ(ui().iconBar().customerIndex(), 1);
}

// A refused bill flies back while the input stays on: a bill grabbed meanwhile stays in hand,
// and only the refused one goes back to the pool.
TEST_F(BankTest, ABillGrabbedWhileARefusedOneFliesBackStaysInTheHand) {
    ArriveFirst(ProcessType::Withdraw, false, 7);
    Press(ApproveButton());
    ASSERT_TRUE(AwaitTask());
    DragBill(10);
    EXPECT_EQ(DrawerScreen(), "$7") << "a 10 does not fit what is owed";
    EXPECT_EQ(cashier().grabbedObject(), nullptr) << "the refused bill has left the hand";
    // Taken while the bill is still on its way back, so that its return to the pool can be checked
    // on the same object later.
    platform::Ref<platform::GameObject> refused = world.Find("Bill_10");
    ASSERT_TRUE(refused);

    DragBill(5, false);
    platform::Ref<platform::GameObject> held = cashier().grabbedObject();
    ASSERT_TRUE(held);
    // Long enough for the refused bill to land, which is the moment when the newly held bill could
    // be dropped by mistake.
    Seconds(0.6);
    EXPECT_EQ(cashier().grabbedObject(), held.Get()) << "the landing of the refused bill leaves the new one alone";
    EXPECT_TRUE(held->activeSelf());
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->activeSelf()) << "the refused bill is back in its pool";
    EXPECT_EQ(BillPool(MoneyType::BillTen).spawnedCount(), 0u);

    fingers.Up(0, TablePoint());
    Frame();
    // Only the 5 was paid: 7 - 5 leaves 2, and the refused 10 changed nothing.
    EXPECT_EQ(DrawerScreen(), "$2");
    EXPECT_EQ(cashier().billCountOnTable(), 1);
}

// Once the amount is complete nothing more is owed: a bill let go is refused, and one still
// held when the cashier leaves goes back to the pool rather than lying on the table for good.
TEST_F(BankTest, BillsTakenAfterTheAmountIsCompleteAreNeitherPaidNorLeftBehind) {
    ArriveFirst(ProcessType::Withdraw, false, 6);
    Press(ApproveButton());
    ASSERT_TRUE(AwaitTask());
    DragBill(5);
    DragBill(1);
    EXPECT_EQ(DrawerScreen(), "$0");
    // The drawer stays in a completing state for a while after the last bill, and touches still
    // work during it; the rest of the test happens in that window.
    EXPECT_TRUE(desk().completing());

    DragBill(1);
    EXPECT_EQ(cashier().billCountOnTable(), 2) << "nothing is owed: refused";
    DragBill(1, false);
    platform::Ref<platform::GameObject> held = cashier().grabbedObject();
    ASSERT_TRUE(held);
    // The bundle object exists only once the cashier has gathered the paid bills to leave, so it
    // marks the end of that window.
    ASSERT_TRUE(RunUntil([&] { return cashier().billsParent.Get() != nullptr; }, 3));
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->activeSelf()) << "the held bill went back to its pool";
    EXPECT_FALSE(IsUnder(*held, &cashier().billsParent->transform()));
    // Just the 5 and the 1 that made up the amount travel in the bundle.
    EXPECT_EQ(cashier().billsParent->transform().childCount(), 2u);
    // The finger lifts after its bill has already been taken away, which must neither pay anything
    // nor disturb the customer's verdict.
    fingers.Up(0, TablePoint());
    Frame();

    ASSERT_TRUE(AwaitServed(1));
    EXPECT_EQ(served, std::vector<bool>{true});
    EXPECT_EQ(Count("CurrencyEarned"), 0);
}

TEST_F(BankTest, ASecondStartSendsNoSecondCustomer) {
    Build(1);
    Start();
    Start();
    ASSERT_TRUE(AwaitDecision());
    int walkingToCounter = 0;
    // The customer being served has already left this list, so anyone in it who stands near the
    // counter would be a second one sent by the extra press.
    for (const auto& c : queue().customers)
        if (c && glm::length(c->transform().position() - Customer::COUNTER_POSITION) < 0.5f) ++walkingToCounter;
    EXPECT_EQ(walkingToCounter, 0);
    // Sending a customer takes one entry off the list; a second one sent would leave two fewer
    // than the full amount.
    EXPECT_EQ(static_cast<int>(queue().customers.size()), queue().customerAmount() - 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{"Bank: the start button was pressed again; the task is already on"});
}

}  // namespace
