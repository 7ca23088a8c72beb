/*
 * Follows the vault from the opening zoom to the finished task, with the lock worked through
 * simulated touches. The order matters: the lock takes swipes only after the zoom, the door button
 * counts only once the code is dialled, and the door, the officer and the completion follow from
 * that press. The tests wait on animator states, events and objects appearing, then compare times
 * and haptic records taken at those moments. The last test hands the whole course to the
 * autoplayer.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/input/input_controller.hpp"
#include "minigames/puzzle/vault/vault_animator_controllers.hpp"
#include "platform/animator/animator.hpp"
#include "platform/particles/particle_system.hpp"
#include "vault_fixture.hpp"

using namespace vaulttest;
using platform::HapticPreset;

namespace {

// The lock solved by touch and the door button lit, ready for the press.
class VaultSolved : public VaultTest {
protected:
    // Dial turns each ring the shorter way: 3 takes three swipes down, 8 two up, 0 none and 1 one
    // down, six in all. The 0.4 s after it gives the button time to light before a test presses
    // it.
    void SolveLock() {
        BuildAndZoomIn();
        lock().SetPasscode({3, 8, 0, 1});
        Dial(lock().passcode());
        Seconds(0.4);
        ASSERT_EQ(Label("ButtonText"), "PRESS");
    }
    double Now() { return world.time().time; }
    // Counts single records of the preset from index `from` to the end, not unbroken runs; other
    // presets in between are passed over.
    std::size_t RunsOf(HapticPreset preset, std::size_t from) {
        std::size_t n = 0;
        const auto h = Haptics();
        for (std::size_t i = from; i < h.size(); ++i) n += h[i] == preset ? 1 : 0;
        return n;
    }
};

TEST_F(VaultTest, StartShowsTheHintAndZoomsInBeforeTheLockTakesTouches) {
    Build();
    EXPECT_FALSE(lock().isLockReady());
    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Unlock the Vault"});
    Seconds(puzzle::VaultAnimatorControllers::ZOOM_IN_DURATION * 0.5);
    EXPECT_FALSE(lock().isLockReady()) << "still zooming";
    Swipe(0, false);
    EXPECT_EQ(lock().currentCode()[0], 0) << "a swipe during the zoom turns nothing";
    // With the half duration already waited, this ends at least one and a half durations after the
    // start, well past the zoom.
    Seconds(puzzle::VaultAnimatorControllers::ZOOM_IN_DURATION);
    EXPECT_TRUE(lock().isLockReady());
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_NEAR(platform::Camera::main()->transform().position().z, puzzle::VaultAnimatorControllers::CAMERA_CLOSE.z, 1e-3);
    // A second start does not zoom again.
    Start();
    EXPECT_EQ(mainUi->hints.size(), 1u);
}

TEST_F(VaultSolved, ThePressBlinksZoomsOutOpensTheDoorAndCompletesOnce) {
    SolveLock();
    const std::size_t hapticsBefore = Haptics().size();
    Tap(DoorButtonPoint());
    EXPECT_EQ(Haptics().back(), HapticPreset::Soft);
    // The blink dips the button and brings it back before the door is unlocked.
    Seconds(0.1);
    EXPECT_LT(ButtonColor().g, 1.0f);
    int unlocked = 0;
    // Subscribed after the first tap but before the second, while the blink still holds back the
    // unlock, so a second unlock caused by the extra tap would show in the count.
    platform::Subscription s = vaultHub().DoorUnlocked.Add([&] { ++unlocked; });
    Tap(DoorButtonPoint());  // a second press is not taken
    ASSERT_TRUE(RunUntil([&] { return unlocked > 0; }, 1));
    EXPECT_EQ(ButtonColor(), puzzle::LockController::BUTTON_SOLVED);

    // Out of the close-up, input off, the door's trigger and the confetti.
    platform::Animator* door = world.Find("DoorHinge")->GetComponent<platform::Animator>();
    ASSERT_TRUE(RunUntil([&] { return !door->IsInState("Closed"); }, 3));
    const double doorAt = Now();
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_NEAR(platform::Camera::main()->transform().position().z, puzzle::VaultAnimatorControllers::CAMERA_OVERVIEW.z, 1e-3);
    EXPECT_TRUE(world.Find("Confetti")->GetComponent<platform::ParticleSystem>()->isPlaying());

    ASSERT_TRUE(RunUntil([&] { return world.Find("Officer") != nullptr; }, 3));
    EXPECT_NEAR(Now() - doorAt, puzzle::VaultUnlockController::OFFICER_DELAY, 0.05);
    platform::Transform& officer = world.Find("Officer")->transform();
    // A copy, while `officer` is a live reference: the difference further down is the distance
    // walked since this moment.
    const platform::Vec3 from = officer.position();
    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 6));
    // Measured from the door leaving Closed, so 4.8 s in all, with the officer's delay inside that
    // span.
    EXPECT_NEAR(Now() - doorAt, 1.5 + 0.8 + 2.5, 0.05);
    EXPECT_NEAR(officer.position().z - from.z, puzzle::VaultUnlockController::OFFICER_WALK_DISTANCE, 0.3)
        << "into the vault along his forward direction";
    // Time for a repeated completion to turn up before the counts are checked.
    Seconds(3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_GT(Haptics().size(), hapticsBefore);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(VaultSolved, TheOpeningDoorPulsesFailureThenMediumAndFallsStill) {
    SolveLock();
    Tap(DoorButtonPoint());
    platform::Animator* door = world.Find("DoorHinge")->GetComponent<platform::Animator>();
    ASSERT_TRUE(RunUntil([&] { return door->IsInState("UnlockBars"); }, 3));
    // The first Failure pulse is already recorded when the wait ends, so the count starts one
    // entry back to include it.
    const std::size_t start = Haptics().size() - 1;
    EXPECT_EQ(Haptics().back(), HapticPreset::Failure) << "the first pulse comes with the bars";
    ASSERT_TRUE(RunUntil([&] { return door->IsInState("Swing"); }, 2));
    // A pulse every tenth of a second while the bars slide back.
    const std::size_t bars = RunsOf(HapticPreset::Failure, start);
    // The added one is the pulse at the very start of the span; the tolerance of one absorbs frame
    // rounding.
    EXPECT_NEAR(static_cast<double>(bars), puzzle::VaultAnimatorControllers::LOCK_BAR_DURATION / 0.1 + 1, 1.0);
    ASSERT_TRUE(RunUntil([&] { return door->IsInState("Open"); }, 3));
    const std::size_t swing = RunsOf(HapticPreset::Medium, start);
    EXPECT_NEAR(static_cast<double>(swing), puzzle::VaultAnimatorControllers::DOOR_SWING_DURATION / 0.05, 2.0);
    EXPECT_EQ(RunsOf(HapticPreset::Failure, start), bars) << "the bar pulses stopped";
    const std::size_t still = Haptics().size();
    Seconds(1);
    EXPECT_EQ(Haptics().size(), still) << "no pulse after the door has opened";
}

class VaultAutoplay : public VaultTest, public ::testing::WithParamInterface<int> {};

TEST_P(VaultAutoplay, TheAutoplayerReadsTheLockAndWinsByTouchAlone) {
    platform::Random::Seed(900 + static_cast<std::uint64_t>(GetParam()));
    Build(GetParam());
    Start();
    std::unique_ptr<core::TaskPlayer> player = puzzle::MakeVaultPlayer();
    auto& vault = static_cast<puzzle::VaultPlayer&>(*player);
    const std::vector<int> code = lock().passcode();
    int least = 0;
    // The rings start at zero and a swipe moves one digit, so a 3 costs three swipes and an 8
    // costs min(8, 2) = 2. The sum is the fewest swipes that can open the lock.
    for (int digit : code) least += std::min(digit, 10 - digit);
    // The condition does the playing: each time it is asked, the player takes one step, and then
    // the completion count is read.
    const bool won = RunUntil(
        [&] {
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        60);
    ASSERT_TRUE(won);
    EXPECT_EQ(lock().currentCode(), code);
    EXPECT_EQ(vault.swipes(), least) << "every ring the short way round, no swipe wasted";
    EXPECT_TRUE(vault.pressedDoorButton());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DifficultySteps, VaultAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
