#include <string>

#include "deposit_fixture.hpp"
#include "light_colors.hpp"

using namespace deposittest;

namespace {


struct MissCase {
    const char* label;
    int counted;  // 100: held until the machine stopped by itself
};

class DepositRetry : public DepositTest, public ::testing::WithParamInterface<MissCase> {
protected:
    void PressRetry() {
        // The button grows in over half a second; then a finger taps it.
        Seconds(0.6);
        const platform::Vec2 at = platform::RectTransform::Of(Retry().gameObject()).ScreenCenter();
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
};

// After any miss, retry serves the same customer again with 100 fresh bills, the old ones back
// in the pool; a good count then sends the customer away.
TEST_P(DepositRetry, ServesTheSameCustomerAgainWithOneHundredFreshBills) {
    const MissCase& c = GetParam();
    Arrive(60);
    platform::Ref<counter::Customer> customer = queue().currentCustomer();
    ASSERT_TRUE(customer);
    EXPECT_EQ(Bills().spawnedCount(), 100u);
    CountTo(c.counted);
    ASSERT_TRUE(FailPageShown());
    EXPECT_EQ(ui().iconBar().IconColor(0), RED);
    EXPECT_EQ(Shown("hintTapAndHold"), nullptr) << "the hint does not talk through the failure page";

    PressRetry();
    EXPECT_FALSE(FailPageShown());
    EXPECT_NE(Shown("hintTapAndHold"), nullptr);
    EXPECT_EQ(Retry().transform().localScale().x, 0.0f);
    EXPECT_EQ(Count("TaskFailedScreenHidden"), 1);
    EXPECT_FALSE(cashier().listening()) << "the tap on retry is no count";
    // Half a second later the same customer is announced again.
    ASSERT_TRUE(AwaitCount());
    EXPECT_EQ(queue().currentCustomer(), customer.Get());
    EXPECT_EQ(ui().iconBar().IconColor(0), YELLOW);
    EXPECT_EQ(ui().iconBar().customerIndex(), 0);
    EXPECT_EQ(Screen("machineScreenLeft"), "0");
    EXPECT_EQ(Screen("machineScreenRight"), "100");
    EXPECT_NE(Shown("countingProgress"), nullptr);
    EXPECT_EQ(machine().billsInTray(), 100);
    EXPECT_EQ(machine().spawnedBillCount(), 100);
    EXPECT_EQ(Bills().spawnedCount(), 100u) << "the first count's bills went back to the pool";

    CountTo(60);
    Seconds(1.5);
    EXPECT_EQ(ui().iconBar().IconColor(0), GREEN);
    EXPECT_EQ(ui().iconBar().customerIndex(), 1) << "the index moves once for the customer";
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
    // The approved customer leaves; the next one walks up.
    ASSERT_TRUE(RunUntil([&] { return queue().currentCustomer() != customer.Get(); }, 6));
    EXPECT_EQ(customer->transform().position(), counter::DeskCustomer::DESK_EXIT_POSITION);
    EXPECT_EQ(ui().iconBar().IconColor(1), YELLOW);
}

INSTANTIATE_TEST_SUITE_P(Misses, DepositRetry,
                         ::testing::Values(MissCase{"one_bill", 1}, MissCase{"eleven_short", 49},
                                           MissCase{"eleven_over", 71}, MissCase{"held_to_the_end", 100}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DepositTest, ARejectedDepositorHearsEveryResultUntilServed) {
    Arrive(60);
    counter::Customer* customer = queue().currentCustomer();
    CountTo(10);
    Seconds(2);  // the rejection plays out; the queue does not move
    EXPECT_EQ(queue().currentCustomer(), customer);
    EXPECT_EQ(queue().servedCustomerCount(), 0);
    EXPECT_FALSE(queue().isLastCustomerServedSuccessfully());
    Retry().Click();
    ASSERT_TRUE(AwaitCount());
    CountTo(20);
    ASSERT_TRUE(FailPageShown());
    EXPECT_EQ(Count("TaskFailedScreenShown"), 2);
    EXPECT_EQ(ui().iconBar().customerIndex(), 0);
    EXPECT_EQ(customer->animator()->currentStateName(), "Rejected");
}

}  // namespace
