#include <memory>
#include <string>
#include <vector>

#include "withdraw_fixture.hpp"

using namespace withdrawtest;
using counter::WithdrawPlayer;

namespace {

TEST_F(WithdrawTest, ThePlayerReadsTheAmountOwedAndEverySlotLabelFromTheScreen) {
    BuildAndServe();
    EXPECT_EQ(WithdrawPlayer::ReadScreen(world), current()->Data().MoneyAmount);
    const std::vector<WithdrawPlayer::SlotView> slots = WithdrawPlayer::ReadSlots(world);
    std::vector<int> values;
    for (const auto& slot : slots) values.push_back(slot.value);
    EXPECT_EQ(values, (std::vector<int>{1, 5, 10, 20, 50, 100}));
    // Left to right across the drawer, and where the finger finds the slot.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(slots[i].screen.x, slots[i - 1].screen.x);
        }
        EXPECT_NEAR(slots[i].screen.x, SlotPoint(slots[i].value).x, 0.5f);
    }
    // A screen that shows nothing readable is no amount.
    world.Find("drawerScreen")->GetComponent<platform::Visual>()->SetLabel("ERR");
    EXPECT_FALSE(WithdrawPlayer::ReadScreen(world).has_value());
}

class WithdrawAutoplay : public WithdrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(WithdrawAutoplay, AFixedSeedsPlayerWinsTheTaskByTouchAlone) {
    platform::Random::Seed(4242);
    Build(GetParam());
    Start();
    int served = 0, refused = 0;
    platform::Subscription s = hub().CustomerServed.Add([&](bool ok) { served += ok ? 1 : 0; });
    std::unique_ptr<core::TaskPlayer> player = counter::MakeWithdrawPlayer();
    auto& withdrawPlayer = static_cast<WithdrawPlayer&>(*player);
    const bool won = RunUntil(
        [&] {
            if (cashier().returning()) ++refused;
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        120);
    ASSERT_TRUE(won);
    EXPECT_EQ(served, queue().customerAmount());
    EXPECT_EQ(refused, 0);
    // Every amount needs at least three bills (none is a multiple of five, and all exceed 40).
    EXPECT_GE(withdrawPlayer.billsDragged(), 3 * queue().customerAmount());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Each step of the difficulty curve: 2, 3, 3 and 4 customers.
INSTANTIATE_TEST_SUITE_P(DifficultySteps, WithdrawAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
