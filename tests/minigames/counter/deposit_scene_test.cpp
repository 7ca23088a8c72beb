/*
 * Plays the deposit scene in simulated time, from the untouched start button to the completed
 * task, and then through a reload. A test gets its scene from Build, from Arrive or from the scene
 * loader, and reads the results from the queue, the machine, the icon bar and the recorded sounds,
 * haptics and events. Where money is counted, AwaitCount comes before each CountTo.
 */
#include <string>

#include "deposit_fixture.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"
#include "platform/particles/particle_system.hpp"

using namespace deposittest;

namespace {

TEST_F(DepositTest, NothingHappensBeforeTheStartButton) {
    Build();
    Seconds(2);
    EXPECT_TRUE(queue().customers.empty());
    EXPECT_FALSE(cashier().listening());
    EXPECT_TRUE(mainUi->hints.empty());
    EXPECT_EQ(Shown("countingProgress"), nullptr);
}

TEST_F(DepositTest, StartMakesTheDaysCustomersAndShowsTheHint) {
    Build(2);  // d = 0.5: three customers
    // Input is switched off first, so the check below shows that Start itself turns it on.
    input->DisableInput();
    Start();
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Count The Money"});
    EXPECT_EQ(queue().customerAmount(), 3);
    EXPECT_EQ(ui().iconBar().iconCount(), 3);
    Start();  // a second press changes nothing
    EXPECT_EQ(ui().iconBar().iconCount(), 3);
    ASSERT_TRUE(AwaitCount());
    EXPECT_NE(Shown("hintTapAndHold"), nullptr);
    // The machine must hold the amount of the customer now at the desk, not a figure of its own.
    EXPECT_EQ(machine().totalAmount(), queue().currentCustomer()->Data().MoneyAmount);
}

TEST_F(DepositTest, WhenTheLastCustomerHasLeftTheTaskCompletesASecondLater) {
    Build(0);
    Start();
    auto* confetti = world.Find("Confetti")->GetComponent<platform::ParticleSystem>();
    // Counting exactly the machine's total passes each customer at the first try. Difficulty 0
    // brings two, as the served count at the end confirms.
    for (int served = 0; served < queue().customerAmount(); ++served) {
        ASSERT_TRUE(AwaitCount());
        CountTo(machine().totalAmount());
    }
    ASSERT_TRUE(RunUntil([&] { return confetti->isPlaying(); }, 10));
    EXPECT_EQ(platform::Edges::recordingSounds()->count(platform::SoundCue::Confetti), 1) << "the burst is heard";
    EXPECT_EQ(Count("TaskCompleted"), 0);
    const auto& haptics = platform::Edges::recordingHaptics()->records();
    ASSERT_FALSE(haptics.empty());
    EXPECT_EQ(haptics.back().preset, platform::HapticPreset::Heavy);
    // The two waits bracket the one-second delay: 0.9 s after the confetti is seen the task is
    // still open, and at 1.1 s it is complete.
    Seconds(0.9);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Shown("hintTapAndHold"), nullptr) << "the game-end page is not talked through";
    EXPECT_EQ(queue().servedCustomerCount(), 2);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(DepositTest, TheMachineAndTheDepositorAreInView) {
    Arrive(60);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    // A point behind the camera can still project inside the 1080 by 1920 screen, so the depth z
    // has to be positive too.
    auto onScreen = [&](platform::Vec3 p) {
        const platform::Vec3 s = camera->WorldToScreenPoint(p);
        return s.z > 0 && s.x > 0 && s.x < 1080 && s.y > 0 && s.y < 1920;
    };
    EXPECT_TRUE(onScreen(world.Find("machineScreenLeft")->transform().position()));
    EXPECT_TRUE(onScreen(world.Find("machineScreenRight")->transform().position()));
    EXPECT_TRUE(onScreen(machine().countStartPos()));
    EXPECT_TRUE(onScreen(machine().countEndPosBase()));
    const platform::Vec3 customer = queue().currentCustomer()->transform().position();
    EXPECT_TRUE(onScreen(customer + platform::Vec3(0, 11, 0))) << "the depositor's head";
    // Waiting customers stand out of view.
    EXPECT_FALSE(onScreen(world.Find("LineStart")->transform().position()));
}

// Scene loads: a machine's bills die with their scene and the next scene's machine only ever
// gets live ones from the pool.
TEST_F(DepositTest, AReloadedSceneFillsItsMachineWithLiveBills) {
    world.scenes().Register(counter::DEPOSIT_SCENE_NAME, [](platform::World& w) { counter::BuildDepositScene(w); });
    // The second load replaces a scene whose machine has been filled and partly counted, which is
    // the case where dead bills could come back.
    for (int load = 0; load < 2; ++load) {
        world.scenes().LoadScene(counter::DEPOSIT_SCENE_NAME);
        Seconds(0.1);
        Start();
        ASSERT_TRUE(AwaitCount()) << "load " << load;
        EXPECT_EQ(ui().iconBar().iconCount(), queue().customerAmount()) << "only this scene answers the start";
        CountTo(5);
    }
    // 100 bills are out, not 200, because the first load's bills no longer count. The second load
    // counted 5 of its 100, which leaves 95 in the tray.
    EXPECT_EQ(Bills().spawnedCount(), 100u);
    EXPECT_EQ(machine().billsInTray(), 95);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
