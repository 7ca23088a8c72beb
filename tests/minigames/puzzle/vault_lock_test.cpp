/*
 * Checks the lock by itself: which one is switched on, how its code is drawn and written, and how
 * touches turn its rings and light the door button. Most touch tests zoom in first, because the
 * lock ignores swipes before that, and then set a passcode of their own so that the swipes needed
 * are known. They compare the lock's stored digits with what the scene shows, so the two cannot
 * drift apart unnoticed.
 */
#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/random/random.hpp"
#include "vault_fixture.hpp"

using namespace vaulttest;
using puzzle::LockController;
using platform::HapticPreset;

namespace {

struct RingCase {
    int difficultyIndex;
    int rings;
};

class VaultRingCount : public VaultTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(VaultRingCount, TheLockOfTheDifficultyIsTheOnlyOneSwitchedOn) {
    Build(GetParam().difficultyIndex);
    EXPECT_EQ(lock().ringCount(), GetParam().rings);
    EXPECT_TRUE(lock().gameObject().activeSelf());
    const char* other = GetParam().rings == 4 ? "Lock5" : "Lock4";
    EXPECT_FALSE(world.Find(other, true)->activeSelf());
    EXPECT_EQ(lock().passcode().size(), static_cast<std::size_t>(GetParam().rings));
    EXPECT_EQ(Label("CodeText"), LockController::CodeText(lock().passcode()));
    EXPECT_EQ(Label("ButtonText"), "LOCKED");
    EXPECT_EQ(ButtonColor(), LockController::BUTTON_IDLE);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The curve is 0.25, 0.5, 0.5, 0.75: five rings from 0.5 on.
INSTANTIATE_TEST_SUITE_P(DifficultySteps, VaultRingCount,
                         ::testing::Values(RingCase{0, 4}, RingCase{1, 5}, RingCase{2, 5}, RingCase{3, 5}));

// The bound itself belongs to five rings; 0.49 is still below it.
TEST(VaultRingChoice, FiveRingsFromDifficultyOneHalfOn) {
    EXPECT_FALSE(puzzle::VaultUnlockController::UsesFiveRings(0.49f));
    EXPECT_TRUE(puzzle::VaultUnlockController::UsesFiveRings(0.5f));
}

// The leading zero must survive in the text, or the player would read three digits for four rings.
TEST_F(VaultTest, TheCodeIsWrittenOnTheLockWithoutSeparators) {
    Build();
    lock().SetPasscode({0, 7, 3, 1});
    EXPECT_EQ(Label("CodeText"), "CODE = 0731");
    EXPECT_EQ(puzzle::VaultPlayer::ReadCode(world), (std::vector<int>{0, 7, 3, 1}));
}

TEST_F(VaultTest, ANewLockNeverStartsOpen) {
    // A lone ring draws all zeros one time in ten: every such draw must be drawn again.
    platform::GameObject& ring = world.CreateObject("Ring");
    // With one draw in ten a zero, 200 seeds should meet about twenty of them, so a lock that kept
    // its first draw would almost surely be caught.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random::Seed(seed);
        platform::GameObject& g = world.CreateObject("Lock");
        auto& lone = g.AddComponent<LockController>();
        // A single ring makes a passcode of one digit, the case where an all-zero code is
        // likeliest.
        lone.SetSceneData({{&ring}, "none", {}, {}});
        Frame();
        ASSERT_EQ(lone.passcode().size(), 1u);
        EXPECT_NE(lone.passcode()[0], 0) << "seed " << seed;
        // Each lock goes before the next is made, while the one ring object serves them all.
        world.Destroy(g);
    }
}

TEST_F(VaultTest, ARingAtZeroSwipedUpShowsNineAndSwipedDownShowsZeroAgain) {
    BuildAndZoomIn();
    // Ring 0 only passes through 9, 0 and 1 here, so the lock stays unsolved and no Success joins
    // the haptics compared at the end.
    lock().SetPasscode({5, 5, 5, 5});
    EXPECT_EQ(Shown(0), 0);
    Swipe(0, true);
    EXPECT_EQ(lock().currentCode(), (std::vector<int>{9, 0, 0, 0}));
    EXPECT_EQ(Shown(0), 9) << "the ring turned one digit the other way";
    Swipe(0, false);
    Swipe(0, false);
    EXPECT_EQ(lock().currentCode()[0], 1);
    EXPECT_EQ(Shown(0), 1);
    // One Soft on the touch and one Heavy on the turn, each time.
    const std::vector<HapticPreset> expected{HapticPreset::Soft, HapticPreset::Heavy, HapticPreset::Soft,
                                             HapticPreset::Heavy, HapticPreset::Soft, HapticPreset::Heavy};
    EXPECT_EQ(Haptics(), expected);
}

TEST_F(VaultTest, EveryTurnNeedsAFreshTouchOnARing) {
    BuildAndZoomIn();
    lock().SetPasscode({5, 5, 5, 5});
    const platform::Vec2 at = RingPoint(1);
    // Two swipes in one touch: the choice ends with the first turn.
    fingers.Down(0, at);
    Frame();
    EXPECT_EQ(lock().activeRingIndex(), 1);
    fingers.Move(0, at + platform::Vec2(0, -60));
    Frame();
    EXPECT_FALSE(lock().isLockReady()) << "turning";
    fingers.Move(0, at + platform::Vec2(0, -120));
    Frame();
    Seconds(0.15);
    // The turn has ended by now but the finger never left the screen, so this swipe must not count
    // either: ring 1 stays at 1.
    fingers.Move(0, at + platform::Vec2(0, -180));
    Frame();
    fingers.Up(0, at + platform::Vec2(0, -180));
    Frame();
    Seconds(0.15);
    EXPECT_EQ(lock().currentCode(), (std::vector<int>{0, 1, 0, 0}));

    // Sideways swipes, and swipes from a touch that hit no ring, turn nothing.
    fingers.Down(0, at);
    Frame();
    // At 80 pixels this is longer than the 60 that turn a ring, so it is the direction that rules
    // it out, not the length.
    fingers.Move(0, at + platform::Vec2(80, 0));
    Frame();
    fingers.Up(0, at + platform::Vec2(80, 0));
    Frame();
    const platform::Vec2 wall{40, 1800};
    fingers.Down(0, wall);
    Frame();
    EXPECT_EQ(lock().activeRingIndex(), -1);
    fingers.Move(0, wall + platform::Vec2(0, -60));
    Frame();
    fingers.Up(0, wall + platform::Vec2(0, -60));
    Frame();
    Seconds(0.15);
    EXPECT_EQ(lock().currentCode(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(lock().isLockReady());
}

TEST_F(VaultTest, PressLightsUpGreenOnlyOnceEveryRingShowsItsDigit) {
    BuildAndZoomIn();
    // Rings 0 and 3 need one swipe down and ring 1 one up, from 0 round to 9. Ring 2 is left at 0,
    // the only one short.
    lock().SetPasscode({1, 9, 9, 1});
    Swipe(0, false);
    Swipe(1, true);
    Swipe(3, false);
    EXPECT_EQ(Label("ButtonText"), "LOCKED") << "one ring still short";
    EXPECT_EQ(ButtonColor(), LockController::BUTTON_IDLE);
    // The long way round first: nothing lights up until the digit is right.
    Swipe(2, false);
    Swipe(2, true);
    EXPECT_EQ(Label("ButtonText"), "LOCKED");
    // Without the settling wait only the three frames of the swipe pass, so the button is looked
    // at while the ring is still turning.
    Swipe(2, true, false);
    EXPECT_EQ(Label("ButtonText"), "LOCKED") << "the last turn has not ended yet";
    Seconds(0.1);
    EXPECT_EQ(Label("ButtonText"), "PRESS");
    EXPECT_TRUE(lock().solved());
    EXPECT_EQ(Haptics().back(), HapticPreset::Success);
    Seconds(0.3);
    EXPECT_EQ(ButtonColor(), LockController::BUTTON_SOLVED);
    EXPECT_TRUE(puzzle::VaultPlayer::ReadyDoorButton(world).has_value());

    // Solved: the rings are out of play.
    Swipe(0, true);
    EXPECT_EQ(lock().currentCode(), (std::vector<int>{1, 9, 9, 1}));
}

TEST_F(VaultTest, ADoorButtonTouchBeforeTheSolutionOrBesideItDoesNothing) {
    BuildAndZoomIn();
    // Three rings already stand right, so the single swipe down on ring 0 solves the lock. The tap
    // before it comes while the lock is still locked, with a second for any effect to appear.
    lock().SetPasscode({1, 0, 0, 0});
    Tap(DoorButtonPoint());
    Seconds(1);
    EXPECT_EQ(Label("ButtonText"), "LOCKED");
    Swipe(0, false);
    Seconds(0.3);
    Tap({40, 1800});
    Seconds(2);
    EXPECT_EQ(ButtonColor(), LockController::BUTTON_SOLVED) << "no blink";
    EXPECT_EQ(Count("TaskCompleted"), 0);
}

}  // namespace
