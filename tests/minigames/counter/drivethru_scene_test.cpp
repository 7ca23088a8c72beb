/*
 * Follows cars through the drive-thru scene: the tube brings a printed check, a signature opens
 * the drawer, dragged bills bring the balance to zero, and the tube carries the money back, which
 * serves the car and calls up the next. The tests act through the fixture's finger and read back
 * screens, poses, pool counts and hub events. A chosen amount must be set after Start and before
 * the car arrives, followed by AwaitCheck, Sign and DragBill. Bills come from pools kept per
 * value, so several tests also check that none is left out.
 */
#include <set>
#include <string>
#include <vector>

#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "minigames/desk/signature/document.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/resources/pool.hpp"
#include "platform/tween/tween.hpp"
#include "bill_pool.hpp"
#include "drivethru_fixture.hpp"

using namespace drivethrutest;
using counter::DriveThruCashierController;
using counter::DriveThruCustomerController;
using counter::DriveThruDeskController;
using counter::MoneyFactory;
using counter::MoneyType;

namespace {

// The colour is read from the named material in the library, so these checks see the light only
// because the desk changes that material itself.
platform::Color Backlight() {
    return platform::MaterialLibrary::Instance().Find("DriveThruScreenBacklight")->color();
}

// A car whose amount the test chooses, at the window with its check signed.
class DriveThruServe : public DriveThruTest {
protected:
    // Start has to come before SetNextAmount, which writes to the first car in the lane's list,
    // and the amount must be in place before the check is printed. A failed assertion here leaves
    // only this helper; the calling test runs on.
    void ServeAmount(int amount, int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        SetNextAmount(amount);
        ASSERT_TRUE(AwaitCheck());
        Sign();
    }
};

// A step of the difficulty curve and the number of cars it must make. Steps 1 and 2 both give
// three.
struct CarCount {
    int difficultyIndex;
    int cars;
};

class DriveThruCarCount : public DriveThruTest, public ::testing::WithParamInterface<CarCount> {};

TEST_P(DriveThruCarCount, StartMakesTheDaysCarsAtTheSpawnPointAndCallsTheFirst) {
    Build(GetParam().difficultyIndex);
    EXPECT_TRUE(mainUi->hints.empty());
    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Drive Thru Banking"});
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(lane().customerCount(), GetParam().cars);
    EXPECT_EQ(ui().iconBar().iconCount(), GetParam().cars);
    EXPECT_EQ(static_cast<int>(world.FindAll("Car", false).size()), GetParam().cars);
    // The first car has been called but is expected at the spawn point like the rest, so this loop
    // has to run before time moves on.
    for (auto& c : lane().customers) {
        EXPECT_EQ(c->transform().position(), DriveThruCustomerController::SPAWN_POSITION);
        // A withdrawal's amount: never a multiple of 5.
        EXPECT_NE(c->Data->MoneyAmount % 5, 0);
    }
    // A second start must not make a second day of cars.
    Start();
    EXPECT_EQ(ui().iconBar().iconCount(), GetParam().cars);
}

INSTANTIATE_TEST_SUITE_P(DifficultySteps, DriveThruCarCount,
                         ::testing::Values(CarCount{0, 2}, CarCount{1, 3}, CarCount{2, 3}, CarCount{3, 4}));

TEST_F(DriveThruTest, ACarArrivesItsCheckIsPrintedAndTheTubeBringsItToTheTeller) {
    Build();
    Start();
    counter::DriveThruCustomer* first = lane().customers.front().Get();
    first->Data->IsFraud = true;  // the drive-thru pays whoever comes
    int arrivals = 0;
    double arrivedAt = -1;
    platform::Subscription arrived = dtHub().CustomerReachedToCounter.Add([&](counter::DriveThruCustomer& c) {
        ++arrivals;
        arrivedAt = world.time().time;
        EXPECT_EQ(&c, first);
    });
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 3));
    // The expected moment is the driving time plus one frame. Three frames of slack on either side
    // absorb where within a frame the drive begins and ends.
    EXPECT_NEAR(arrivedAt, counter::DriveThruCustomer::MOVE_TO_COUNTER_DURATION + FRAME, 3 * FRAME);
    EXPECT_NEAR(glm::distance(first->transform().position(), counter::DriveThruCustomer::COUNTER_POSITION), 0, 1e-4f);
    EXPECT_EQ(car(), first);
    EXPECT_EQ(lane().currentCustomer(), first);
    EXPECT_EQ(ui().iconBar().IconColor(0), counter::CustomerIconBar::ICON_SERVING);
    EXPECT_EQ(CheckText("textName"), first->Data->Name);
    EXPECT_EQ(CheckText("textAmount"), "$" + std::to_string(first->Data->MoneyAmount));
    EXPECT_TRUE(world.Find("SignCheck", true)->activeSelf());
    EXPECT_TRUE(world.Find("TubeCarrier")->GetComponent<platform::Animator>()->IsInState("ToCashier"));

    ASSERT_TRUE(AwaitCheck());
    const platform::Transform& check = world.Find("SignCheck")->transform();
    EXPECT_NEAR(glm::distance(check.position(), DriveThruCashierController::CHECK_SHOW_POSITION), 0, 1e-4f);
    EXPECT_LT(platform::AngleBetween(check.rotation(), platform::EulerToQuat(DriveThruCashierController::CHECK_SHOW_EULER)), 0.01f);
    // Nothing is paid before the check is signed.
    EXPECT_FALSE(cashier().listening());
    DragBill(1);
    EXPECT_TRUE(tube.empty());
    // A bill that had been grabbed and refused would still be flying back and count as spawned.
    // Zero therefore shows that the press took no bill at all.
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 0u);
}

TEST_F(DriveThruServe, SigningPutsTheCheckAwayAndSetsTheDrawerWhoseScreenLightsUp) {
    ServeAmount(87);
    EXPECT_FALSE(cashier().awaitingSignature());
    EXPECT_TRUE(cashier().listening());
    EXPECT_EQ(Screen(), "$87");
    EXPECT_EQ(desk().totalAmount(), 87);
    EXPECT_EQ(Backlight(), DriveThruDeskController::BACKLIGHT_OFF);
    // The light comes on with a delay. It is still off 0.2 s after signing and on by 0.8 s, so the
    // two waits bracket the delay without fixing its exact length.
    Seconds(0.2);
    EXPECT_EQ(Backlight(), DriveThruDeskController::BACKLIGHT_OFF);
    Seconds(0.6);
    EXPECT_EQ(Backlight(), DriveThruDeskController::BACKLIGHT_ON);
    // The check shrank away and lies hidden, unscaled, back on the carrier.
    platform::GameObject* check = world.Find("SignCheck", true);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(check->transform().localScale(), platform::Vec3(1));
    EXPECT_EQ(check->transform().parent(), &world.Find("TubeCarrier")->transform());

    // A second signature's end for the same check sets nothing up again.
    DragBill(50);
    // The $50 already paid makes a repeated set-up visible: the screen reads $37 now and would
    // jump back to $87.
    dtHub().SignCompleted.Raise();
    EXPECT_EQ(Screen(), "$37");
}

TEST_F(DriveThruTest, TheSignatureGoesOntoTheCheckAndIsWipedWhenTheCheckIsPutAway) {
    Build();
    Start();
    ASSERT_TRUE(AwaitCheck());
    auto* signature = world.Find("CheckSignature")->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(signature->sprite(), nullptr);
    ASSERT_TRUE(desk::SignaturePadView::Find(world).has_value());
    // A stroke beside the pad signs nothing.
    fingers.Down(0, {540, 1500});
    // Each finger change gets a frame of its own, so the press, the move and the release are seen
    // as separate steps of a stroke.
    Frame();
    fingers.Move(0, {700, 1500});
    Frame();
    fingers.Up(0, {700, 1500});
    Frame();
    EXPECT_TRUE(cashier().awaitingSignature());
    EXPECT_FALSE(cashier().listening());

    Sign();
    EXPECT_FALSE(desk::SignaturePadView::Find(world).has_value());
    EXPECT_FALSE(cashier().awaitingSignature());
    ASSERT_NE(signature->sprite(), nullptr);
    EXPECT_EQ(signature->sprite(), world.Find("SignCheck")->GetComponent<desk::Document>()->signature());
    // The signature stays on the check while it is being put away and is wiped once that animation
    // is over. The two extra frames make sure its end has been reached.
    Seconds(DriveThruCashierController::CHECK_ANIMATION_DURATION + 2 * FRAME);
    EXPECT_EQ(signature->sprite(), nullptr);
    EXPECT_FALSE(world.Find("SignCheck", true)->activeSelf());
}

// A bill dragged to the tube and what the screen must read afterwards. A refused bill shows as the
// same reading twice in a row.
struct DriveThruPayStep {
    int bill;
    const char* screen;
};

TEST_F(DriveThruServe, TheDrawerTotalCountsDownBillByBillAndARefusedBillChangesNothing) {
    ServeAmount(87);
    Seconds(1);
    // The first four bills fit: 87 - 50 = 37, then 17, 7 and 2. The second 5 and the 100 are more
    // than the 2 still owed and are refused, and two ones bring the balance to zero.
    const std::vector<DriveThruPayStep> steps = {{50, "$37"}, {20, "$17"}, {10, "$7"}, {5, "$2"},
                                        {5, "$2"},   {100, "$2"}, {1, "$1"},  {1, "$0"}};
    for (const DriveThruPayStep& step : steps) {
        SCOPED_TRACE(step.bill);
        DragBill(step.bill);
        EXPECT_EQ(Screen(), step.screen);
        // The screen is right as soon as the bill is let go. The pause is for refused bills,
        // because input is off until they are back in their slot.
        Seconds(0.4);
    }
    EXPECT_EQ(tube, (std::vector<int>{50, 20, 10, 5, 1, 1}));
    EXPECT_EQ(desk().processedAmount(), 87);
    // Paying in full raises the event once, clears the cashier's current car and sends the tube
    // off. The car counts as served only later, when the tube reaches it.
    EXPECT_EQ(amountsComplete, 1);
    EXPECT_EQ(cashier().billCountInTube(), 6);
    EXPECT_EQ(car(), nullptr);
    EXPECT_TRUE(world.Find("TubeCarrier")->GetComponent<platform::Animator>()->IsInState("ToCustomer"));
}

TEST_F(DriveThruServe, ARefusedBillFliesBackToItsSlotWhileNoTouchIsTakenAndGoesBackToThePool) {
    ServeAmount(3);
    DragBill(5);
    platform::Ref<platform::GameObject> refused = cashier().grabbedObject();
    ASSERT_TRUE(refused);
    // The 5 is more than the 3 owed. Until it lands it is still the grabbed object, and input
    // stays off for that whole flight.
    EXPECT_TRUE(cashier().returning());
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_EQ(Screen(), "$3");
    Seconds(DriveThruCashierController::MONEY_FLY_DURATION);
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_FALSE(cashier().returning());
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(BillPool(MoneyType::BillFive).spawnedCount(), 0u);
    EXPECT_TRUE(tube.empty());
    // A bill that fits is then accepted, which shows that the refusal left neither the hand nor
    // the input blocked.
    DragBill(1);
    EXPECT_EQ(Screen(), "$2");
}

TEST_F(DriveThruServe, AGrabbedBillIsARealSizedBillTiltedInTheHand) {
    ServeAmount(3);
    // The finger presses and stays down without moving, so the bill is measured as it is first
    // held.
    fingers.Down(0, SlotPoint(1));
    Frame();
    platform::GameObject* bill = cashier().grabbedObject();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->transform().localScale(), platform::Vec3(DriveThruCashierController::GRABBED_MONEY_SCALE));
    // Rotations are compared by the angle between them, because two quaternions of opposite sign
    // describe the same turn.
    EXPECT_LT(platform::AngleBetween(bill->transform().localRotation(),
                                     platform::EulerToQuat(DriveThruCashierController::GRABBED_MONEY_LOCAL_EULER)),
              0.01f);
    EXPECT_EQ(cashier().grabbedAmount(), 1);
}

TEST_F(DriveThruServe, ARefusedBillStillFlyingWhenTheTubeReachesTheCarGoesBackToThePoolOnceAndLeavesTheHandEmpty) {
    ServeAmount(1);
    DragBill(1);
    EXPECT_EQ(amountsComplete, 1);
    // Nothing is owed any more: every bill grabbed before the tube is gone flies back. This one
    // is let go just as the tube reaches the car.
    ASSERT_TRUE(RunUntil([&] { return world.Find("TubeCarrier")->GetComponent<platform::Animator>()->stateTime() > 1.2; }, 3));
    DragBill(20);
    ASSERT_TRUE(cashier().returning());
    // The reference is kept to recognise this very bill later, when the pool hands it out again.
    platform::Ref<platform::GameObject> refused = cashier().grabbedObject();
    ASSERT_TRUE(RunUntil([&] { return served > 0; }, 1));
    // Serving the car cuts the flight short. The hand must be emptied and input restored here,
    // since the flight's own ending will not be there to do it.
    EXPECT_FALSE(cashier().returning());
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_TRUE(input->IsInputEnabled()) << "the next car's check must be signable";
    EXPECT_FALSE(refused->activeSelf());
    EXPECT_EQ(BillPool(MoneyType::BillTwenty).spawnedCount(), 0u);
    // Exactly one parked bill shows a single return. If both the serving and the end of the flight
    // gave it back, the pool would hold it twice.
    EXPECT_EQ(BillPool(MoneyType::BillTwenty).parkedCount(), 1u);
    EXPECT_FALSE(cashier().listening());

    // The next car's $20 is the same pooled bill; the old flight's end must not take it away.
    SetNextAmount(20);
    ASSERT_TRUE(AwaitCheck());
    Sign();
    fingers.Down(0, SlotPoint(20));
    Frame();
    EXPECT_EQ(cashier().grabbedObject(), refused.Get());
    // A second is longer than a bill's flight, so an ending left over from the refused one would
    // have emptied the hand by now.
    Seconds(1);
    EXPECT_EQ(cashier().grabbedObject(), refused.Get());
    EXPECT_TRUE(refused->activeSelf());
    fingers.Up(0, TubePoint());
    Frame();
    EXPECT_EQ(tube.back(), 20);
}

TEST_F(DriveThruServe, ABillStillUnderTheFingerWhenTheTubeReachesTheCarIsLetGoWithTheRest) {
    ServeAmount(1);
    DragBill(1);
    // The balance is already zero and the finger stays down over the tube, so this 5 is neither
    // placed nor refused when the car is served.
    DragBill(5, false);
    ASSERT_NE(cashier().grabbedObject(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return served > 0; }, 3));
    EXPECT_EQ(cashier().grabbedObject(), nullptr);
    EXPECT_EQ(BillPool(MoneyType::BillFive).spawnedCount(), 0u);
    // The finger lifts after its bill has been taken away. That late release must place nothing,
    // so the tube's list still holds just the 1.
    fingers.Up(0, TubePoint());
    Frame();
    EXPECT_EQ(tube, std::vector<int>{1});
}

TEST_F(DriveThruServe, BillsStandInTheTubeAndTheNextCarsBillsStartWhereTheLastCarsEnded) {
    // 7 less 5 and 1 leaves 1 owed, which keeps the tube at the teller while the first two bills
    // are measured.
    ServeAmount(7);
    DragBill(5);
    DragBill(1);
    Seconds(0.1);
    // Halfway in flight the first bills are the carrier's.
    platform::GameObject* carrier = world.Find("TubeCarrier");
    // The bills are collected in mid-flight, which shows that they belong to the carrier before
    // they land. The same pointers are then used to check where they come to rest.
    std::vector<platform::GameObject*> inTube;
    for (platform::Transform* child : carrier->transform().children())
        if (child->gameObject().name().rfind("Bill_", 0) == 0) inTube.push_back(&child->gameObject());
    EXPECT_EQ(inTube.size(), 2u);
    const platform::Vec3 ref = world.Find("BillsPosition")->transform().position();
    Seconds(0.4);
    ASSERT_EQ(inTube.size(), 2u);
    EXPECT_NEAR(glm::distance(inTube[0]->transform().position(), ref), 0, 1e-4f);
    // Each place in the tube lies 0.003 further along z than the one before: the first bill is at
    // 0, the second at 0.003.
    EXPECT_NEAR(glm::distance(inTube[1]->transform().position(), ref + platform::Vec3(0, 0, 0.003f)), 0, 1e-4f);
    EXPECT_LT(platform::AngleBetween(inTube[0]->transform().rotation(), platform::EulerToQuat(DriveThruCashierController::TUBE_MONEY_EULER)), 0.05f);
    DragBill(1);
    ASSERT_TRUE(RunUntil([&] { return served == 1; }, 3));
    // All bills went back to the pool with the car's money.
    EXPECT_EQ(BillPool(MoneyType::BillOne).spawnedCount(), 0u);
    EXPECT_EQ(BillPool(MoneyType::BillFive).spawnedCount(), 0u);

    SetNextAmount(3);
    ASSERT_TRUE(AwaitCheck());
    Sign();
    DragBill(1);
    Seconds(0.4);
    // The reference point is read afresh, because the carrier has made a trip to the car and back
    // since the first reading.
    const platform::Vec3 refNow = world.Find("BillsPosition")->transform().position();
    // The first car's ones are parked in the pool and must not turn up in this search, so the
    // single hit is the bill just paid.
    std::vector<platform::GameObject*> bills = world.FindAll("Bill_1", false);
    ASSERT_EQ(bills.size(), 1u);
    // The place number runs on from car to car. The first car's three bills took places 0, 1 and
    // 2, so this one stands at place 3, which is 0.009 along z, although the tube was emptied.
    EXPECT_NEAR(glm::distance(bills[0]->transform().position(), refNow + platform::Vec3(0, 0, 0.003f * 3)), 0, 1e-4f);
}

TEST_F(DriveThruServe, TheTubeReachingTheCarServesItTheCarLeavesAndTheNextOneComes) {
    ServeAmount(2);
    counter::DriveThruCustomer* first = car();
    // The arrived car has already left the front of the lane's list, so the front is now the car
    // to be called next.
    counter::DriveThruCustomer* second = lane().customers.front().Get();
    DragBill(1);
    DragBill(1);
    EXPECT_EQ(served, 0);
    ASSERT_TRUE(RunUntil([&] { return served > 0; }, 3));
    EXPECT_EQ(ui().iconBar().IconColor(0), counter::CustomerIconBar::ICON_SUCCESS);
    EXPECT_EQ(ui().iconBar().customerIndex(), 1);
    EXPECT_FALSE(cashier().listening());
    // The Driving flag can be set before the animator has entered the state of that name, so
    // either one counts as driving off.
    EXPECT_TRUE(first->animator()->IsInState("Driving") || first->animator()->GetBool("Driving"));
    Seconds(0.6);
    EXPECT_EQ(Backlight(), DriveThruDeskController::BACKLIGHT_OFF);
    ASSERT_TRUE(RunUntil([&] { return exits == 1; }, 2));
    EXPECT_EQ(first->transform().position(), counter::DriveThruCustomer::EXIT_POSITION);
    // The car reaching the exit calls the next one.
    EXPECT_TRUE(platform::IsTweening(second->gameObject()));
    ASSERT_TRUE(AwaitCheck());
    EXPECT_EQ(car(), second);
}

TEST_F(DriveThruTest, EveryCarBodySharesOneMaterialWhoseColourIsTheCarNowDrivingIns) {
    Build(3);
    Start();
    platform::Material* body = platform::MaterialLibrary::Instance().Find(counter::DRIVE_THRU_CAR_BODY_MATERIAL);
    ASSERT_NE(body, nullptr);
    for (platform::GameObject* chassis : world.FindAll("Chassis", false))
        EXPECT_EQ(chassis->GetComponent<platform::Visual>()->material(), body);
    // The count also guards the loop above, which would pass without checking anything if no
    // chassis were found.
    EXPECT_EQ(world.FindAll("Chassis", false).size(), 4u);
    // The first car was coloured from the pool as it was sent; every other car shows it too.
    const auto& pool = DriveThruCustomerController::CAR_COLORS;
    EXPECT_NE(std::find(pool.begin(), pool.end(), body->color()), pool.end());
    // Six colours serve six cars without a repeat.
    std::vector<platform::Color> drawn{body->color()};
    // Sending the first car used one colour and these five draws use the other five. The loops
    // below then compare every pair, 15 in all.
    for (int i = 0; i < 5; ++i) drawn.push_back(lane().GetRandomCarColor());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_NE(drawn[i], drawn[j]);
}

TEST_F(DriveThruTest, WithTwoCarsTheTaskIsWonOneSecondAfterTheSecondIsServedWhileItStillDrivesAway) {
    // The recorders are shared beyond a single scene, so they are reset before Build to keep
    // earlier haptics out of the check on the last record.
    platform::Edges::Reset();
    Build();
    Start();
    // Particles from the set-up are dropped, so the last entry must come from play.
    world.System<platform::ParticleRecorder>().Clear();
    double lastServed = -1;
    // The time is overwritten at each serving, so after the loop it holds that of the second car,
    // from which the completion delay is measured.
    platform::Subscription s = dtHub().CustomerServed.Add([&] { lastServed = world.time().time; });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(AwaitCheck());
        Sign();
        PayWhatIsOwed();
        ASSERT_TRUE(RunUntil([&] { return served == i + 1; }, 3));
    }
    EXPECT_EQ(allServed, 1);
    // The first car has to reach the exit before the second is called, which makes one exit. The
    // win does not wait for the second.
    EXPECT_EQ(exits, 1) << "the second car is still on its way out";
    const auto& particles = world.System<platform::ParticleRecorder>().entries();
    ASSERT_FALSE(particles.empty());
    EXPECT_EQ(particles.back().objectName, "Confetti");
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().back().preset, platform::HapticPreset::Heavy);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 2));
    // Both moments are seen only once per frame, so the measured delay can be off by about a
    // frame; the tolerance is one and a half.
    EXPECT_NEAR(world.time().time - lastServed, counter::CounterSceneController::COMPLETION_DELAY, 1.5 * FRAME);
    // Running on for two more seconds shows that the completion is not raised a second time.
    Seconds(2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
