// A frame of the ATM scene at its busiest: a finger held down on a deposit, the customer
// feeding a bill into the slot every three frames with several in flight, the screen's
// balance line, bar and face following every bill, at 1/60 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scene_bench.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_controller.hpp"
#include "minigames/desk/atm/atm_machine_controller.hpp"
#include "minigames/desk/atm/atm_scene.hpp"
#include "minigames/desk/atm/atm_ui_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"

using namespace platform;

namespace {

constexpr Vec2 HOLD{540, 260};
// Lifted well short of any amount asked for, so every round fails and is tried again.
constexpr int LIFT_AT = 300;

struct ATMDeposit {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    desk::ATMCustomerController* customer = nullptr;
    desk::ATMUIController* ui = nullptr;

    explicit ATMDeposit(bool uiEvents) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(desk::ATMCustomerController::KEY_PROCESS, 1);  // the next one is a deposit
        bench::AddInput(world, fingers, uiEvents);
        bench::LoadAndStart(world, desk::BuildATMScene);
        customer = world.FindObjectOfType<desk::ATMCustomerController>();
        ui = world.FindObjectOfType<desk::ATMUIController>();
        // The card goes in, the customer turns, the PIN is typed.
        Swipe();
        auto* display = world.FindObjectOfType<desk::ATMDisplayController>(true);
        for (int i = 0; i < 400 && display->CurrentPage() != desk::ATMDisplayPage::Login; ++i) world.Step(bench::FRAME);
        world.Step(bench::FRAME);
        for (char digit : std::to_string(customer->PIN())) TapKey(std::string("Key") + digit);
        bench::Frames(world, 10);
        TapKey("KeyEnter");
        Hold();
    }

    void Swipe() {
        fingers.Down(0, HOLD);
        world.Step(bench::FRAME);
        for (int i = 1; i <= 6; ++i) {
            fingers.Move(0, HOLD + Vec2(0, 60.0f * i));
            world.Step(bench::FRAME);
        }
        fingers.Up(0, HOLD + Vec2(0, 360));
        world.Step(bench::FRAME);
    }
    void TapKey(const std::string& name) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world.Find(name)->transform().position());
        fingers.Down(0, {p.x, p.y});
        world.Step(bench::FRAME);
        fingers.Up(0, {p.x, p.y});
        world.Step(bench::FRAME);
    }
    void Hold() {
        fingers.Down(0, HOLD);
        world.Step(bench::FRAME);
    }

    bool NeedsRefill() const { return customer->depositedAmount() >= LIFT_AT; }
    // Lifted (the deposit falls short), retried: a fresh stack of a hundred, and held again.
    void Refill() {
        fingers.Up(0, HOLD);
        world.Step(bench::FRAME);
        ui->OnRetryButtonPressed();
        Hold();
    }
};

void BM_ATMFrameFeedingDeposit(benchmark::State& state) {
    ATMDeposit scene(state.range(0) != 0);
    // Warm: the stack spawned and fed twice over, lists at their working size.
    for (int i = 0; i < 240; ++i) {
        if (scene.NeedsRefill()) scene.Refill();
        scene.world.Step(bench::FRAME);
    }
    state.counters["allocs_per_frame"] = bench::AllocationsPerRefilledFrame(scene);
    double inFlight = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench::TimedRefilledFrame(state, scene);
        inFlight += static_cast<double>(scene.customer->billsInFlight());
        ++frames;
    }
    state.counters["bills_in_flight"] = frames ? inFlight / static_cast<double>(frames) : 0;
    bench::CountObjectsAndTweens(state, scene.world);
}
BENCHMARK(BM_ATMFrameFeedingDeposit)->ArgName("ui_events")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
