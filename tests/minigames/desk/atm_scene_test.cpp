/*
 * Plays the ATM scene by swipes, key taps and fed bills, then checks the customer, the display,
 * the canvas, the haptics and the event log. A test first brings the scene to a stage with Build
 * and Start, ToLogin or ToProcess, then acts and lets scene time pass with Seconds or RunUntil.
 * The tests go in the order of play: the card, the PIN, then a withdrawal, a check or a deposit,
 * which ends in TaskCompleted or on the fail page. PINs and amounts are read from the customer, so
 * the tests hold for whatever the scene has drawn.
 */
#include "atm_fixture.hpp"

using namespace atmtest;
using desk::ATMDisplayPage;
using desk::ATMProcessType;
using desk::KeyPadType;

namespace {

TEST_F(ATMTest, NothingHappensBeforeStartThenTheCardWaitsForASwipeUpOrLeft) {
    Build();
    SwipeUp();
    EXPECT_FALSE(customer().cardInserted());
    EXPECT_TRUE(mainUi->hints.empty());

    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{desk::ATMController::HINT_INSERT_CARD});
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_TRUE(Shown("tutorial")) << "a first-time player sees how";
    Swipe({0, -400});
    Swipe({400, 0});
    // An accepted swipe has the card in within 2.6 s, as checked below, so three seconds would
    // bring a wrong insertion to light.
    Seconds(3);
    EXPECT_FALSE(customer().cardInserted()) << "down and right are not towards the slot";
    EXPECT_TRUE(customer().listeningToSwipes());

    Swipe({-400, 0});
    // Listening ends with the swipe itself, while cardInserted turns true only once the slide is
    // over, hence the wait between the two checks.
    EXPECT_FALSE(customer().listeningToSwipes()) << "one swipe inserts";
    EXPECT_FALSE(Shown("tutorial"));
    // The default of 0 makes a key that was never written fail here.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(desk::ATMController::KEY_TUTORIAL, 0), 1);
    Seconds(2.6);
    EXPECT_TRUE(customer().cardInserted());
    EXPECT_NEAR(world.Find("ATMCard")->transform().position().z, desk::ATMCustomerController::CARD_INSERTED_Z, 1e-3);
    EXPECT_EQ(mainUi->hints.back(), desk::ATMController::HINT_DEPOSIT);
    EXPECT_GT(Impacts(platform::HapticPreset::Soft), 60) << "a soft tap on every step of the card going in";
    EXPECT_EQ(display().CurrentPage(), ATMDisplayPage::Blank) << "the customer still turns";
    Seconds(1.1);
    EXPECT_EQ(display().CurrentPage(), ATMDisplayPage::Login);
}

TEST_F(ATMTest, APlayerWhoHasSwipedBeforeSeesNoTutorialAtTheStart) {
    // Stored before the scene is built, so the scene finds it at whatever moment it reads it.
    platform::PlayerPrefs::SetInt(desk::ATMController::KEY_TUTORIAL, 1);
    Build();
    Start();
    EXPECT_FALSE(controller().showTutorial());
    EXPECT_FALSE(Shown("tutorial"));
}

TEST_F(ATMTest, AWrongPinFlashesTheSignAndClearsAfterHalfASecondAndTheRightOneGoesOn) {
    ToLogin();
    const int wrong = customer().PIN() == 1111 ? 2222 : 1111;
    Type(wrong);
    EXPECT_TRUE(Shown("invalidEntrySign"));
    EXPECT_EQ(Impacts(platform::HapticPreset::Failure), 1);
    EXPECT_EQ(PinCells(), "1111") << "cleared only after a moment";
    // The cells are looked at 0.55 s after the wrong entry and the sign at 1.05 s, since the two
    // go away on separate delays.
    Seconds(0.55);
    EXPECT_EQ(PinCells(), "____");
    EXPECT_FALSE(keyboard().enterEnabled());
    EXPECT_EQ(display().CurrentPage(), ATMDisplayPage::Login);
    Seconds(0.5);
    EXPECT_FALSE(Shown("invalidEntrySign"));

    Type(customer().PIN());
    EXPECT_EQ(display().CurrentPage(), ATMDisplayPage::Withdraw);
    EXPECT_EQ(ScreenText("pageWithdraw/textWithdrawAmount").text(), "I NEED = $" + std::to_string(customer().Amount()));
    // Still one: the right PIN must not add a sign to that of the wrong one.
    EXPECT_EQ(ui().invalidEntrySignsShown(), 1);
}

TEST_F(ATMTest, AWithdrawalPaysOutAndCompletesTheTaskTwoSecondsLater) {
    ToProcess(ATMProcessType::Withdraw);
    ASSERT_EQ(display().CurrentPage(), ATMDisplayPage::Withdraw);
    // Heavy taps made on the way to this page are left out by counting from here.
    const int heavyBefore = Impacts(platform::HapticPreset::Heavy);
    Type(customer().Amount());
    EXPECT_TRUE(machine().payingOut());
    // Brackets the two seconds: no completion yet at 1.9 s, then one within the next three.
    Seconds(1.9);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 3));
    EXPECT_FALSE(input->IsInputEnabled());
    // 2 s / 0.05 s = 40 taps; the margin of one allows for a tap that falls on either side of the
    // completing frame.
    EXPECT_NEAR(Impacts(platform::HapticPreset::Heavy) - heavyBefore, 40, 1) << "one heavy tap every 0.05 s for 2 s";
}

// Once the amount is taken, Enter does nothing more: not a second pay-out, not a second
// completion, whether it comes from the key or straight from the hub.
TEST_F(ATMTest, ASecondEnterDuringThePayOutDoesNothing) {
    ToProcess(ATMProcessType::Withdraw);
    int payOuts = 0;
    // Listens on the ATM's own hub, while Count goes by the logged event name; both must end at
    // one. payOuts is declared first because the handler holds it by reference, so it has to
    // outlive the subscription.
    platform::Subscription counted = atmHub().TaskCompleted.Add([&] { ++payOuts; });
    Type(customer().Amount());
    Seconds(0.5);
    EXPECT_FALSE(keyboard().enterEnabled()) << "greyed as soon as the amount is taken";
    TapKey("Enter");
    // Goes round the greyed key, so the refusal has to come from whoever listens to the hub.
    atmHub().KeyPadButtonPressed.Raise(KeyPadType::Enter);
    Seconds(1.0);
    // About 1.5 s in, this still falls within the two-second pay-out.
    atmHub().KeyPadButtonPressed.Raise(KeyPadType::Enter);
    // Long enough for a second pay-out, begun by the last Enter, to finish and be counted.
    Seconds(5);
    EXPECT_EQ(payOuts, 1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    // A late Enter must not be judged as a wrong amount either.
    EXPECT_EQ(ui().invalidEntrySignsShown(), 0);
}

TEST_F(ATMTest, ACheckIsSignedOnThePadSwipedInAndCashedForItsAmount) {
    // With the tutorial stored as seen, its showing later in this test can only come from the
    // signing.
    platform::PlayerPrefs::SetInt(desk::ATMController::KEY_TUTORIAL, 1);
    ToProcess(ATMProcessType::Check);
    ASSERT_EQ(display().CurrentPage(), ATMDisplayPage::Check);
    EXPECT_TRUE(Shown("atmScreen/pageCheck/labelSignCheck"));
    ASSERT_TRUE(RunUntil([this] { return sign().isOpen(); }, 2));
    const auto* amount = world.Find("textAmount")->GetComponent<platform::Visual>();
    EXPECT_EQ(amount->label(), "$" + std::to_string(customer().Amount()));
    EXPECT_EQ(world.Find("textName")->GetComponent<platform::Visual>()->label(), customer().Name());
    EXPECT_TRUE(world.Find("checkSignArea")->activeInHierarchy());

    Sign();
    EXPECT_FALSE(sign().isOpen());
    auto* paper = world.Find("Check")->GetComponent<desk::Document>();
    ASSERT_NE(paper->signature(), nullptr) << "the signature is on the check";
    EXPECT_TRUE(Shown("atmScreen/pageCheck/labelInsertCheck"));
    EXPECT_FALSE(Shown("atmScreen/pageCheck/labelSignCheck"));
    Seconds(0.5);
    EXPECT_TRUE(Shown("tutorial")) << "shown again after signing, whatever was stored";
    SwipeUp();
    EXPECT_FALSE(Shown("tutorial"));
    ASSERT_TRUE(RunUntil([this] { return display().CurrentPage() == ATMDisplayPage::Withdraw; }, 3));
    EXPECT_NEAR(world.Find("Check")->transform().position().z, desk::ATMCustomerController::CHECK_INSERTED_Z, 1e-3);
    // A check taken in leads to the Withdraw page, and its amount is typed there just as for a
    // plain withdrawal.
    Type(customer().Amount());
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 5));
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

TEST_F(ATMTest, ADepositAboveTheAmountSucceedsAndTheFingerThatPressedEnterFeedsNothing) {
    ToProcess(ATMProcessType::Deposit);
    ASSERT_EQ(display().CurrentPage(), ATMDisplayPage::Deposit);
    // A hundred $10 bills, so the stack is worth $1000.
    EXPECT_EQ(customer().billsInStack(), 100u);
    EXPECT_EQ(BillsOut(), 100);
    EXPECT_EQ(ScreenText("pageDeposit/textDepositAmount").text(), "BALANCE: <color=\"red\">-$" + std::to_string(customer().Amount()));
    EXPECT_TRUE(Shown("atmScreen/pageDeposit/hintDeposit"));
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0) << "lifting off Enter is not a deposit";
    EXPECT_EQ(customer().depositedAmount(), 0);

    // The amount need not be a multiple of ten, while the bills are; $50 more puts the total above
    // it in either case.
    Feed(customer().Amount() + 50);
    EXPECT_FALSE(Shown("atmScreen/pageDeposit/hintDeposit"));
    EXPECT_EQ(display().depositedAmount(), customer().depositedAmount());
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 3));
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
}

TEST_F(ATMTest, HoldingUntilTheStackIsEmptyAlwaysSucceeds) {
    ToProcess(ATMProcessType::Deposit);
    // Far more than the $1000 in the stack, so the feeding can end only because the bills run out.
    Feed(100000);
    EXPECT_EQ(customer().billsInStack(), 0u);
    EXPECT_EQ(customer().depositedAmount(), 1000);
    EXPECT_NEAR(world.FindPath("ATMCanvas/atmScreen/pageDeposit/sliderProgressBar")->GetComponent<platform::Slider>()->value(),
                1.0f, 1e-4);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 3));
}

// The balance line reads "$0" in green on exactly the amount: that is a deposit made.
TEST_F(ATMTest, ADepositOfExactlyTheAmountSucceeds) {
    // The scene draws the customer's skin, then the task its amount: find a seed whose
    // amount the $10 bills can meet exactly.
    std::uint64_t seed = 1;
    for (; seed < 500; ++seed) {
        // Each try starts from a fresh seed, so the draws below are the first two of that seed, as
        // they will be for the scene.
        platform::Random::Seed(seed);
        // The result is dropped: the call only moves the generator past the skin, so that the next
        // draw is the amount. If the scene comes to draw more, or in another order, this must
        // follow it.
        platform::Random::Range(0, static_cast<int>(counter::CounterTemplates::CUSTOMER_SKIN_PATHS.size()));
        if (platform::Random::Range(desk::ATMCustomerController::DEPOSIT_MIN, desk::ATMCustomerController::DEPOSIT_MAX) % 10 == 0)
            break;
    }
    // The search has used up draws; seeding again rewinds the generator so that the scene repeats
    // the two just tried.
    platform::Random::Seed(seed);
    ToProcess(ATMProcessType::Deposit);
    const int amount = customer().Amount();
    // Stops here, naming the seed, if the search found none below 500 or the scene's draws no
    // longer match those of the loop.
    ASSERT_EQ(amount % 10, 0) << "seed " << seed;
    Feed(amount);
    ASSERT_EQ(customer().depositedAmount(), amount);
    EXPECT_EQ(ScreenText("pageDeposit/textDepositAmount").text(), "BALANCE: <color=\"green\">$0");
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 3));
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
}

TEST_F(ATMTest, AShortDepositFailsAndRetryBuildsAFreshStackOfAHundred) {
    ToProcess(ATMProcessType::Deposit);
    const int amount = customer().Amount();
    // Relies on every drawn amount being above $200.
    Feed(200);
    EXPECT_TRUE(Shown("pageFail"));
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    // Gives the button time to reach its scale of 0.8 before it is tapped.
    Seconds(0.6);
    platform::GameObject& retry = *world.FindPath("ATMCanvas/pageFail/buttonRetry");
    EXPECT_NEAR(retry.transform().localScale().x, 0.8f, 1e-3);
    Tap(retry.GetComponent<platform::RectTransform>()->ScreenCenter());

    EXPECT_FALSE(Shown("pageFail"));
    EXPECT_EQ(Count("TaskFailedScreenHidden"), 1);
    EXPECT_EQ(customer().billsInStack(), 100u);
    // $200 is 20 bills; left out, they would push the count above the new hundred.
    EXPECT_EQ(BillsOut(), 100) << "the bills fed in went back before the new stack";
    EXPECT_EQ(customer().depositedAmount(), 0);
    EXPECT_EQ(display().depositedAmount(), 0);
    EXPECT_EQ(customer().Amount(), amount) << "the same amount again";
    EXPECT_EQ(ScreenText("pageDeposit/textDepositAmount").text(), "BALANCE: <color=\"red\">-$" + std::to_string(amount));
    EXPECT_EQ(world.FindPath("ATMCanvas/atmScreen/pageDeposit/sliderProgressBar")->GetComponent<platform::Slider>()->value(), 0.0f);

    // Relies on Feed going on until the total is no less than asked, as this amount may fall
    // between two multiples of ten.
    Feed(amount);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 3));
    // One completion over both attempts: the failed one adds none.
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

}  // namespace
