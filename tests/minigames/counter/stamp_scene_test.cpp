/*
 * Runs regular Stamp rounds, with the tutorial already done, from the first hint to the end of the
 * task. The tests swipe with a fake finger, then read the result from the scene's objects, the
 * icon bar and the recorded events. A swipe to the right approves and one to the left rejects; the
 * first decision stamps the check, colours the customer's icon and sends the customer to an exit.
 * Swipes count only while the cashier is listening, so most tests first wait for the cards to be
 * up.
 */
#include "core/ui/consent_dialogs.hpp"
#include <string>

#include "platform/animator/animator.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_sounds.hpp"
#include "stamp_fixture.hpp"

using namespace stamptest;
using counter::Customer;
using counter::CustomerAnimationState;

namespace {

// Customers of a regular round with a forced fraud flag for the first one.
class StampRound : public StampTest {
protected:
    // Usable once Build has filled the queue; before that there is no front customer.
    Customer& First() { return *queue().customers.front().Get(); }
    // The fraud flag is set between Build and Start, because Start calls the first customer to the
    // counter and the cards then show what the record says.
    void BuildRound(bool firstIsFraud, int difficultyIndex = 0) {
        Build(true, difficultyIndex);
        First().Data().IsFraud = firstIsFraud;
        Start();
        ASSERT_TRUE(AwaitDecision());
    }
    platform::Vec3 CurrentPosition() { return queue().currentCustomer()->transform().position(); }
};

// One kind of check: whether the customer is a fraud, and the colour its name must then have.
struct CheckCase {
    const char* label;
    bool fraud;
    platform::Color colour;
};

class StampCheck : public StampRound, public ::testing::WithParamInterface<CheckCase> {};

// The ID always carries the real name. A fraud gives itself away by the other name on the check,
// written in red, while a genuine check repeats the ID's name in green.
TEST_P(StampCheck, ShowsTheIdNameAndTheCheckNameInItsColour) {
    const CheckCase& c = GetParam();
    BuildRound(c.fraud);
    const counter::CustomerData& d = queue().currentCustomer()->Data();
    EXPECT_EQ(Visual("IdName").label(), d.Name);
    const auto& check = Visual("CheckName");
    EXPECT_EQ(check.label(), c.fraud ? d.FakeName : d.Name);
    if (c.fraud) {
        EXPECT_NE(check.label(), d.Name);
    }
    EXPECT_EQ(check.labelColor(), c.colour);
    EXPECT_EQ(Visual("CheckAmount").label(), "$" + std::to_string(d.MoneyAmount));
    const bool deposit = d.Type == counter::ProcessType::Deposit;
    // Exactly one letter may be found: D for a deposit, W for any other type.
    EXPECT_EQ(world.Find("LetterD") != nullptr, deposit);
    EXPECT_EQ(world.Find("LetterW") != nullptr, !deposit);
    EXPECT_EQ(world.Find("StampMark"), nullptr);
    // The card shows the customer's own photo.
    ASSERT_NE(d.IdPhoto, nullptr);
    EXPECT_EQ(Visual("IdPhoto").ResolvedTexture(), d.IdPhoto->name());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StampCheck,
                         ::testing::Values(CheckCase{"fraud_in_red", true, {1, 0, 0, 1}},
                                           CheckCase{"genuine_in_green", false, {0.11f, 0.66f, 0.11f, 1}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The emotion and the exit follow from the stamp alone, while `right` is true when `approve` and
// `fraud` differ. Approving a fraud therefore gives the Approved emotion and the approved exit,
// but a red icon and a penalty.
struct StampDecisionCase {
    const char* label;
    bool fraud;
    bool approve;
    CustomerAnimationState emotion;
    platform::Vec3 exit;
    bool right;
};

class StampDecision : public StampRound, public ::testing::WithParamInterface<StampDecisionCase> {};

TEST_P(StampDecision, TheEmotionShowsTheStampAndTheIconShowsWhetherItWasRight) {
    const StampDecisionCase& c = GetParam();
    BuildRound(c.fraud);
    // Held as a Ref because the customer is destroyed at the exit, and the test waits for the Ref
    // to become empty.
    platform::Ref<Customer> customer = queue().currentCustomer();
    SwipeGesture(c.approve);
    ASSERT_TRUE(RunUntil([&] { return world.Find("StampMark") != nullptr; }, 3));
    // A wrong stamp raises CurrencyEarned once with -1; a right one raises no such event at this
    // point.
    EXPECT_EQ(Count("CurrencyEarned"), c.right ? 0 : 1);
    EXPECT_EQ(CurrencyPenalties(), c.right ? 0 : 1);
    const platform::Color icon = c.right ? platform::Color{0, 1, 0, 1} : platform::Color{1, 0, 0, 1};
    EXPECT_EQ(ui().iconBar().IconColor(0), icon);
    EXPECT_EQ(ui().oopsShown(), c.right ? 0 : 1);
    EXPECT_EQ(world.Find("oopsSign") != nullptr, !c.right);
    const std::string emotion(counter::CustomerAnimationTrigger(c.emotion));
    EXPECT_TRUE(RunUntil([&] { return customer->animator()->IsInState(emotion); }, 0.5)) << emotion;
    // The customer leaves by the exit its stamp sends it to, and is gone once there.
    platform::Vec3 reached{};
    // The position is noted while the event is being raised, since the customer can no longer be
    // asked once it is gone.
    platform::Subscription exit = hub().CustomerReachedExit.Add([&] { reached = customer->transform().position(); });
    ASSERT_TRUE(RunUntil([&] { return !customer; }, 6));
    EXPECT_NEAR(reached.x, c.exit.x, 0.01f);
    EXPECT_NEAR(reached.z, c.exit.z, 0.01f);
    // The money is taken by the player data, which never goes below zero.
    EXPECT_EQ(data->Currency(), 0);
}

// Approved customers leave at x = -33 and rejected ones at x = 23, whether or not the stamp was
// right.
INSTANTIATE_TEST_SUITE_P(
    Cases, StampDecision,
    ::testing::Values(
        StampDecisionCase{"approving_a_fraud", true, true, CustomerAnimationState::Approved, {-33, 0, 35}, false},
        StampDecisionCase{"rejecting_a_genuine_customer", false, false, CustomerAnimationState::Rejected, {23, 0, 35}, false},
        StampDecisionCase{"approving_a_genuine_customer", false, true, CustomerAnimationState::Approved, {-33, 0, 35}, true},
        StampDecisionCase{"rejecting_a_fraud", true, false, CustomerAnimationState::Rejected, {23, 0, 35}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Later swipes may still raise DecisionMade, but StampApplied must come once only. The first swipe
// approves a genuine customer, so the two rejections after it must not change the decision, cost
// money or turn the icon red.
TEST_F(StampRound, OnlyTheFirstDecisionAboutACustomerCounts) {
    BuildRound(false);
    int stamps = 0, decisions = 0;
    platform::Subscription s1 = hub().StampApplied.Add([&](bool) { ++stamps; });
    platform::Subscription s2 = hub().DecisionMade.Add([&](bool) { ++decisions; });
    SwipeGesture(true);
    SwipeGesture(false);
    Seconds(1.0);
    SwipeGesture(false);
    Seconds(0.5);
    EXPECT_GE(decisions, 2);
    EXPECT_EQ(stamps, 1);
    EXPECT_TRUE(cashier().decision);
    EXPECT_EQ(CurrencyPenalties(), 0);
    EXPECT_EQ(ui().iconBar().IconColor(0), (platform::Color{0, 1, 0, 1}));
}

// A consent dialog over the counter: what looks like a swipe is meant for the dialog.
class ConsentWindowShown final : public platform::Component, public core::ConsentDialogs {
public:
    // Switched off halfway through the test, so the same dialog object first blocks the swipes and
    // then lets them through.
    bool present = true;
    bool IsConsentSettingsButtonNeeded() const override { return false; }
    void ShowPrivacyDialog() override {}
    void ShowConsentSettings() override {}
    bool IsGDPRWindowPresent() const override { return present; }
};

TEST_F(StampRound, SwipesAreIgnoredWhileTheConsentWindowIsPresent) {
    BuildRound(false);
    ConsentWindowShown& consent = world.CreateObject("Consent").AddComponent<ConsentWindowShown>();
    int decisions = 0;
    platform::Subscription s = hub().DecisionMade.Add([&](bool) { ++decisions; });
    SwipeGesture(true);
    // The wait shows that a blocked swipe is dropped and not kept for later.
    Seconds(0.5);
    EXPECT_EQ(decisions, 0);
    EXPECT_TRUE(cashier().listening());
    consent.present = false;
    SwipeGesture(true);
    Seconds(0.5);
    EXPECT_GE(decisions, 1);
    EXPECT_FALSE(cashier().listening()) << "decided once the dialog has gone";
}

TEST_F(StampRound, UpAndDownSwipesDecideNothing) {
    BuildRound(false);
    fingers.Down(0, {540, 800});
    Frame();
    for (int i = 1; i <= 4; ++i) {
        // The finger travels 4 x 60 = 240 upwards in y, as far as SwipeGesture moves it sideways,
        // so only the direction can explain why nothing is decided.
        fingers.Move(0, {540, 800.0f + 60 * i});
        Frame();
    }
    // Lifted at 800 + 240 = 1040, where the last move ended, so that the lift adds no movement of
    // its own.
    fingers.Up(0, {540, 1040});
    Seconds(1.0);
    EXPECT_TRUE(cashier().listening());
    EXPECT_EQ(world.Find("StampMark"), nullptr);
}

TEST_F(StampRound, TheStampCallsForTheShakeAndTheCardsShrinkASecondLater) {
    BuildRound(true);
    // Counted before the swipe, so that only the sound of this stamp is measured.
    const int stampsHeard = platform::Edges::recordingSounds()->count(platform::SoundCue::Stamp);
    SwipeGesture(false);
    ASSERT_TRUE(RunUntil([&] { return world.Find("StampMark") != nullptr; }, 2));
    const auto& shakes = platform::CameraShaker::Instance().shakes();
    // Must hold before the first shake is read; it also rules out a second shake for the same
    // stamp.
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].magnitude, 2);
    EXPECT_EQ(shakes[0].roughness, 4);
    EXPECT_FLOAT_EQ(shakes[0].fadeInTime, 0.3f);
    EXPECT_FLOAT_EQ(shakes[0].fadeOutTime, 0.3f);
    EXPECT_EQ(platform::Edges::recordingSounds()->count(platform::SoundCue::Stamp), stampsHeard + 1) << "the stamp is heard landing";
    EXPECT_EQ(Visual("StampMark").materialName(), "StampRejected");
    EXPECT_EQ(Visual("StampMark").label(), "REJECTED");
    // The shrink is bracketed in time: 0.9 s after the mark appears the cards are still up, and at
    // 0.9 + 0.6 = 1.5 s they are gone.
    Seconds(0.9);
    EXPECT_TRUE(CardsUp());
    Seconds(0.6);
    EXPECT_TRUE(CardsDown());
}

struct StampCountCase {
    int difficultyIndex;
    int customers;
};

class StampCustomerCount : public StampTest, public ::testing::WithParamInterface<StampCountCase> {};

// The planned amount, the queue and the icon bar must agree; a bar of another length would leave
// customers without an icon or icons without a customer.
TEST_P(StampCustomerCount, FollowsTheDifficultyOutsideTheTutorial) {
    Build(true, GetParam().difficultyIndex);
    EXPECT_EQ(queue().customerAmount(), GetParam().customers);
    EXPECT_EQ(static_cast<int>(queue().customers.size()), GetParam().customers);
    EXPECT_EQ(ui().iconBar().iconCount(), GetParam().customers);
}

INSTANTIATE_TEST_SUITE_P(CurveSteps, StampCustomerCount,
                         ::testing::Values(StampCountCase{0, 2}, StampCountCase{1, 3}, StampCountCase{3, 4}));

TEST_F(StampTest, StartingCallsTheFirstCustomerShowsTheHintAndEnablesInput) {
    Build(true);
    // Input is switched off first, so that finding it enabled afterwards can only come from the
    // start of the round.
    input->DisableInput();
    EXPECT_EQ(queue().currentCustomer(), nullptr);
    Start();
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Verify The Customers"});
    ASSERT_TRUE(RunUntil([&] { return queue().currentCustomer() != nullptr; }, 2));
    // Yellow marks the customer being served, before any decision turns the icon green or red.
    EXPECT_EQ(ui().iconBar().IconColor(0), (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(StampTest, TheTaskEndsOnceWhenTheLastCustomerHasLeft) {
    Build(true, 1);
    Start();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(AwaitDecision()) << "customer " << i;
        // CurrentCustomer() gives the customer's record, whereas currentCustomer() gives the
        // customer object itself.
        const bool fraud = queue().CurrentCustomer()->IsFraud;
        SwipeGesture(!fraud);
        ASSERT_TRUE(RunUntil([&] { return CardsDown(); }, 3));
        // Holds for the last customer too: its cards are down, but it is still walking out, and
        // the task ends only after that.
        EXPECT_EQ(Count("TaskCompleted"), 0);
    }
    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 6));
    // Two more seconds give a second TaskCompleted the time to show up.
    Seconds(2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(CurrencyPenalties(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui().iconBar().IconColor(i), (platform::Color{0, 1, 0, 1}));
    // A regular round leaves the tutorial flag as it was.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("TutorialCompleted", 0), 1);
}

}  // namespace
