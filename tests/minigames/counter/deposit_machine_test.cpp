/*
 * Checks how the counting machine of the Deposit scene counts while a finger is held, and how the
 * count is judged once the finger lifts or the hundred bills run out. Each test first brings a
 * customer with a known declared amount to the counter, then holds the finger through CountTo or
 * frame by frame. Afterwards it reads the machine, its two screens, the positions of the bills and
 * the interface. A press is a single attempt, so the moment of the lift decides the result.
 */
#include <cmath>
#include <string>

#include "deposit_fixture.hpp"
#include "light_colors.hpp"
#include "platform/edges/recording_haptics.hpp"

using namespace deposittest;

namespace {


// The text that pops up after a count. None goes with a failed count, since praise is given only
// to a served customer.
enum class Praise { None, Good, Amazing };

// One finished count against a declared 60, with the verdict and praise it must bring.
struct DepositCountCase {
    int counted;
    bool served;
    Praise praise;
};

class DepositJudging : public DepositTest, public ::testing::WithParamInterface<DepositCountCase> {};

// Declared 60: within 10 serves the customer, within 3 is amazing, further off fails.
TEST_P(DepositJudging, JudgesTheCountAgainstTheDeclaredAmount) {
    const DepositCountCase& c = GetParam();
    Arrive(60);
    EXPECT_EQ(ui().iconBar().IconColor(0), YELLOW);
    EXPECT_EQ(Element("countingProgress/countingMachineProgressBar/targetArea/textTargetValue")
                  .GetComponent<platform::Text>()
                  ->text(),
              "60");
    CountTo(c.counted);
    // The exact count is required before anything else, since one bill more or less would test the
    // wrong side of a limit.
    ASSERT_EQ(machine().processedAmount, c.counted);
    EXPECT_FALSE(machine().isRunning);
    EXPECT_EQ(Screen("machineScreenLeft"), std::to_string(c.counted));
    // The right screen shows what is left of the 100 bills in the tray: a count of 49 leaves 51.
    EXPECT_EQ(Screen("machineScreenRight"), std::to_string(100 - c.counted));
    EXPECT_FALSE(cashier().listening()) << "one press is one attempt";

    if (!c.served) {
        // A miscount is judged at once.
        EXPECT_TRUE(FailPageShown());
        EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
        EXPECT_EQ(ui().iconBar().IconColor(0), RED);
        // The bar stays on the same customer after a failure, unlike after a served one, where the
        // index moves to 1.
        EXPECT_EQ(ui().iconBar().customerIndex(), 0);
        EXPECT_EQ(Shown("countingProgress"), nullptr);
        // Longer than the 1.3 seconds in which a served customer is dealt with below, so a late
        // departure would show.
        Seconds(2);
        EXPECT_EQ(queue().currentCustomer()->transform().position(), counter::DeskCustomer::DESK_COUNTER_POSITION)
            << "a failed depositor stays at the counter";
        return;
    }
    Seconds(0.7);  // the praise pops 0.2 s after the count, over 0.4 s
    // At 0.7 seconds the pop is complete, so the chosen text has full size and the other must
    // still be at zero.
    const float good = Element("countingProgress/textGood").transform().localScale().x;
    const float amazing = Element("countingProgress/textAmazing").transform().localScale().x;
    EXPECT_NEAR(good, c.praise == Praise::Good ? 1.0f : 0.0f, 1e-4f);
    EXPECT_NEAR(amazing, c.praise == Praise::Amazing ? 1.0f : 0.0f, 1e-4f);
    EXPECT_NE(Shown("countingProgress"), nullptr);
    // This makes 1.3 seconds since the count. The praise began at 0.2 and service follows a second
    // later, at about 1.2, so the bar was still up at the previous check and is gone now.
    Seconds(0.6);
    // A second after the praise the customer is served and the bar goes.
    EXPECT_EQ(Shown("countingProgress"), nullptr);
    EXPECT_EQ(ui().iconBar().IconColor(0), GREEN);
    EXPECT_EQ(ui().iconBar().customerIndex(), 1);
    EXPECT_FALSE(FailPageShown());
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    // Both texts shrink back to zero, so no old praise is left showing when the next customer's
    // bar appears.
    EXPECT_EQ(Element("countingProgress/textGood").transform().localScale().x, 0.0f);
    EXPECT_EQ(Element("countingProgress/textAmazing").transform().localScale().x, 0.0f);
}

// The values sit on both sides of each limit: 50 is 10 off and served while 49 is 11 off and
// fails; 57 is 3 off and amazing while 56 is 4 off and only good. The upper side mirrors this with
// 63 and 64, 70 and 71.
INSTANTIATE_TEST_SUITE_P(
    Declared60, DepositJudging,
    ::testing::Values(DepositCountCase{49, false, Praise::None}, DepositCountCase{50, true, Praise::Good}, DepositCountCase{56, true, Praise::Good},
                      DepositCountCase{57, true, Praise::Amazing}, DepositCountCase{60, true, Praise::Amazing},
                      DepositCountCase{63, true, Praise::Amazing}, DepositCountCase{64, true, Praise::Good},
                      DepositCountCase{70, true, Praise::Good}, DepositCountCase{71, false, Praise::None}),
    [](const auto& info) { return "counted_" + std::to_string(info.param.counted); });

// The finger never lifts here, so it is the empty tray that ends the count. With 81 declared, 100
// is 19 off and fails.
TEST_F(DepositTest, HoldingOnStopsTheMachineAtOneHundredAndFails) {
    Arrive(81);
    fingers.Down(0, {540, 640});
    Seconds(5);
    EXPECT_EQ(machine().processedAmount, 100);
    EXPECT_FALSE(machine().isRunning);
    EXPECT_EQ(machine().billsInTray(), 0);
    EXPECT_EQ(Screen("machineScreenRight"), "0");
    EXPECT_TRUE(FailPageShown());
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
    // Still holding: the touches reach the cashier, but nothing more is counted.
    EXPECT_TRUE(cashier().listening());
    fingers.Up(0, {540, 640});
    Frame();
    EXPECT_FALSE(cashier().listening());
    EXPECT_EQ(machine().processedAmount, 100);
    // The lift after an automatic stop must not judge the same count a second time.
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
}

// Even the shortest touch is a full attempt: one bill is counted, and 1 against 45 is far outside
// the range.
TEST_F(DepositTest, ATapOfOneFrameCountsOneBillAndFails) {
    Arrive(45);
    fingers.Down(0, {540, 640});
    Frame();
    fingers.Up(0, {540, 640});
    Frame();
    EXPECT_EQ(machine().processedAmount, 1);
    EXPECT_TRUE(FailPageShown());
}

TEST_F(DepositTest, TheMachineCountsOneBillPerCooldownNeverTwoAFrame) {
    Arrive(60);
    fingers.Down(0, {540, 640});
    Frame();
    EXPECT_EQ(machine().processedAmount, 1) << "began and held in one frame still count once";
    EXPECT_TRUE(machine().isMachineBusy());
    // With the first frame this makes 20 frames held. Bills are counted in frames 1, 3, 5 and so
    // on up to 19, which gives 10.
    for (int i = 0; i < 19; ++i) Frame();
    // The cooldown ends after the routines of the frame after a count.
    EXPECT_EQ(machine().processedAmount, 10);
    const std::size_t hapticsBefore = platform::Edges::recordingHaptics()->records().size();
    // Two frames span one full cycle of count and cooldown, so exactly one more bill and one more
    // haptic are due.
    Frame();
    Frame();
    EXPECT_EQ(machine().processedAmount, 11);
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().size(), hapticsBefore + 1) << "a heavy impact per bill";
}

TEST_F(DepositTest, ACountedBillFliesFromTheFeedOntoThePileOfCountedBills) {
    Arrive(60);
    CountTo(3);
    ASSERT_EQ(machine().processedAmount, 3);
    EXPECT_EQ(machine().billsInFlight(), 3u) << "a flight lasts a quarter of a second";
    Seconds(0.3);
    EXPECT_EQ(machine().billsInFlight(), 0u);
    // The tray keeps 97 bills stacked from its top; the three counted ones lie on the pile.
    const platform::Vec3 pile = machine().countEndPosBase();
    int onPile = 0;
    for (platform::GameObject* g : world.FindAll("Bill_1", false)) {
        const platform::Vec3 p = g->transform().position();
        // Bill k of the pile lies k thicknesses above its base. Each bill may match any of the
        // three heights, so the order in which they are found does not matter.
        for (int k = 0; k < 3; ++k)
            if (std::abs(p.x - pile.x) < 1e-4f && std::abs(p.z - pile.z) < 1e-4f &&
                std::abs(p.y - (pile.y + counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(k))) < 1e-4f) {
                // A landed bill lies flat: the tilt it had at the feed is gone by the end of the
                // flight.
                EXPECT_LT(platform::AngleBetween(g->transform().rotation(), platform::Quat(1, 0, 0, 0)), 0.01f);
                ++onPile;
            }
    }
    EXPECT_EQ(onPile, 3);
    EXPECT_EQ(machine().billsInTray(), 97);
}

TEST_F(DepositTest, ABillFlightStartsTiltedAtTheFeed) {
    Arrive(60);
    fingers.Down(0, {540, 640});
    Frame();
    ASSERT_EQ(machine().processedAmount, 1);
    // Launched this frame, it has not moved yet.
    int atFeed = 0;
    for (platform::GameObject* g : world.FindAll("Bill_1", false))
        if (glm::length(g->transform().position() - machine().countStartPos()) < 1e-4f) {
            // The flight begins with a turn of 60 degrees about the z axis.
            EXPECT_LT(platform::AngleBetween(g->transform().rotation(), platform::EulerToQuat({0, 0, 60})), 0.01f);
            ++atFeed;
        }
    EXPECT_EQ(atFeed, 1);
}

TEST_F(DepositTest, ABillDestroyedInTheTrayIsSkippedAndNeverGivenBack) {
    Arrive(60);
    // The top bill of the tray is destroyed by something else.
    platform::GameObject* top = nullptr;
    float highest = -1e9f;
    // Finds the highest bill that has no parent; bills held in a bundle hang under another object
    // and are passed over.
    for (platform::GameObject* g : world.FindAll("Bill_1", false))
        if (g->transform().parent() == nullptr && g->transform().position().y > highest) {
            highest = g->transform().position().y;
            top = g;
        }
    ASSERT_NE(top, nullptr);
    platform::Destroy(*top);
    // The frame lets the destruction take effect before the machine reaches for its top bill.
    Frame();
    // The destroyed bill is passed over without being counted, so 60 real bills still make 60.
    CountTo(60);
    EXPECT_EQ(machine().processedAmount, 60);
    // Setting the machine again gives back the old bills and refills the tray to 100. The
    // destroyed one must not be handed to the pool, which the empty list of complaints confirms.
    machine().SetMachine(60);
    EXPECT_EQ(machine().spawnedBillCount(), 100);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
