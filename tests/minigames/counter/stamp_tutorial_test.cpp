/*
 * Covers the tutorial round of Stamp, which runs while the stored tutorial flag is unset. It
 * always has three customers, the first genuine and the second a fraud, and an overlay hand shows
 * the right swipe for those two. A wrong swipe here decides nothing: the oops sign appears and the
 * cashier goes on listening. The flag is stored when the round ends, so leaving early brings the
 * tutorial back.
 */
#include <string>

#include "platform/animator/animator.hpp"
#include "stamp_fixture.hpp"

using namespace stamptest;

namespace {

class StampTutorial : public StampTest {
protected:
    // Passing false leaves the tutorial flag unset, and the check makes sure that the scene really
    // took the tutorial path.
    void BuildTutorial() {
        Build(false);
        ASSERT_TRUE(queue().isTutorialRound);
        Start();
    }
    bool TutorialShown() { return world.Find("tutorial") != nullptr; }
    std::string TutorialState() {
        return world.Find("tutorialHand", true)->GetComponent<platform::Animator>()->currentStateName();
    }
    // The right swipe for the customer at the counter, then until the cards are gone.
    void Serve() {
        SwipeGesture(!queue().CurrentCustomer()->IsFraud);
        // Waiting for the cards to go down keeps a following AwaitDecision from being met by the
        // cards just judged.
        ASSERT_TRUE(RunUntil([&] { return CardsDown(); }, 3));
    }
};

class StampTutorialSeeds : public StampTutorial, public ::testing::WithParamInterface<int> {};

// The order must not depend on chance, so it is checked for seeds 1 to 8; the end of Range is not
// included.
TEST_P(StampTutorialSeeds, HasThreeCustomersTheFirstGenuineTheSecondAFraud) {
    platform::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    BuildTutorial();
    ASSERT_EQ(queue().customers.size(), 3u);
    EXPECT_FALSE(queue().customers[0]->Data().IsFraud);
    EXPECT_TRUE(queue().customers[1]->Data().IsFraud);
    EXPECT_NE(queue().customers[1]->Data().FakeName, queue().customers[1]->Data().Name);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StampTutorialSeeds, ::testing::Range(1, 9));

TEST_F(StampTutorial, TheOverlayShowsTheRightSwipeForTheFirstTwoCustomers) {
    BuildTutorial();
    ASSERT_TRUE(AwaitDecision());
    EXPECT_TRUE(TutorialShown());
    // The hand's animator gets one more frame before its state is read.
    Frame();
    EXPECT_EQ(TutorialState(), "Approve");
    Serve();
    EXPECT_FALSE(TutorialShown());
    ASSERT_TRUE(AwaitDecision());
    EXPECT_TRUE(TutorialShown());
    Frame();
    EXPECT_EQ(TutorialState(), "Reject");
    Serve();
    ASSERT_TRUE(AwaitDecision());
    // The third customer is served without help.
    EXPECT_FALSE(TutorialShown());
}

TEST_F(StampTutorial, AWrongSwipeOnlyShowsTheOopsSignOncePerGesture) {
    BuildTutorial();
    ASSERT_TRUE(AwaitDecision());
    Serve();
    ASSERT_TRUE(AwaitDecision());
    ASSERT_TRUE(queue().CurrentCustomer()->IsFraud);
    // The sign is counted from here, so that earlier showings do not matter.
    const int before = ui().oopsShown();

    SwipeGesture(true, false);  // approving the fraud: no decision
    EXPECT_EQ(ui().oopsShown(), before + 1);
    EXPECT_EQ(Count("TutorialWrongDecision"), 0);  // a scene event, not a global one
    // The finger is still down, so this carries on from x = 780 to 1020 instead of starting a new
    // touch.
    SwipeGesture(true, false);  // still the same gesture
    EXPECT_EQ(ui().oopsShown(), before + 1);
    Lift();
    EXPECT_TRUE(cashier().listening());

    SwipeGesture(true);  // a new gesture, wrong again
    EXPECT_EQ(ui().oopsShown(), before + 2);
    EXPECT_TRUE(cashier().listening());

    SwipeGesture(false);  // rejecting the fraud
    ASSERT_TRUE(RunUntil([&] { return world.Find("StampMark") != nullptr; }, 2));
    EXPECT_FALSE(cashier().decision);
    EXPECT_EQ(CurrencyPenalties(), 0);
    // Two wrong swipes came before, yet the second customer's icon is green, because only the
    // accepted decision counts.
    EXPECT_EQ(ui().iconBar().IconColor(1), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(ui().oopsShown(), before + 2);
}

TEST_F(StampTutorial, CompletionIsStoredOnlyWhenTheRoundEnds) {
    BuildTutorial();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(AwaitDecision()) << "customer " << i;
        Serve();
        // Still unset after the third customer is served, as the task has not ended yet.
        EXPECT_EQ(platform::PlayerPrefs::GetInt("TutorialCompleted", 0), 0) << "after customer " << i;
    }
    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 6));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("TutorialCompleted", 0), 1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(CurrencyPenalties(), 0);
}

TEST_F(StampTutorial, LeavingTheSceneEarlyReplaysTheTutorialNextTime) {
    world.scenes().Register("Stamp", counter::BuildStampScene);
    world.scenes().Register("Elsewhere", [](platform::World&) {});
    BuildTutorial();
    ASSERT_TRUE(AwaitDecision());
    // One customer is served first, so the round is left half done and not merely unstarted.
    Serve();
    world.scenes().LoadScene("Elsewhere");
    Seconds(0.1);
    EXPECT_EQ(world.FindObjectOfType<counter::StampController>(), nullptr);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("TutorialCompleted", 0), 0);
    world.scenes().LoadScene("Stamp");
    Seconds(0.1);
    EXPECT_TRUE(queue().isTutorialRound);
    EXPECT_EQ(queue().customerAmount(), 3);
}

TEST_F(StampTutorial, ASwipeWithNobodyAtTheCounterIsJudgedAgainstAnEmptyRecord) {
    BuildTutorial();
    // Nobody has arrived: an empty record is genuine, so rejecting it is wrong.
    SwipeGesture(false);
    EXPECT_EQ(ui().oopsShown(), 1);
    // Approving the empty record is right, so the count stays at 1, and with no customer there is
    // no stamp either.
    SwipeGesture(true);
    EXPECT_EQ(ui().oopsShown(), 1);
    EXPECT_EQ(world.Find("StampMark"), nullptr);
}

}  // namespace
