// A frame of the Deposit scene at its busiest: a finger held down, the machine feeding a bill
// every other frame with several in flight onto the pile, the depositor at the counter, the
// interface's bar following the count, at 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/scene_bench.hpp"
#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

// The count is set afresh before it gets near the declared amounts, so no frame judges.
constexpr int REFILL_AT = 40;

struct DepositCounter {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    counter::MoneyCountingMachine* machine = nullptr;

    explicit DepositCounter(bool uiEvents) {
        // The game runs the UI's touch dispatch too; without it the scene's own share shows.
        bench::AddInput(world, fingers, uiEvents);
        bench::AtHardest();
        bench::LoadAndStart(world, counter::BuildDepositScene);
        auto* cashier = world.FindObjectOfType<counter::DepositCashierController>();
        machine = cashier->machine();
        // The first depositor walks up and the machine is set for it.
        for (int i = 0; i < 300 && !cashier->listening(); ++i) world.Step(bench::FRAME);
        fingers.Down(0, {540, 640});
    }

    bool NeedsRefill() const { return machine->processedAmount >= REFILL_AT; }
    void Refill() { machine->SetMachine(machine->totalAmount()); }
    // One frame, with the tray refilled first when it is due (outside the frame's work).
    void Frame() {
        if (NeedsRefill()) Refill();
        world.Step(bench::FRAME);
    }
};

void BM_DepositFrameMachineFeeding(benchmark::State& state) {
    DepositCounter scene(state.range(0) != 0);
    // Warm: every tray bill spawned once, flights and lists at their working size.
    for (int i = 0; i < 240; ++i) scene.Frame();
    state.counters["allocs_per_frame"] = bench::AllocationsPerRefilledFrame(scene);
    double inFlight = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench::TimedRefilledFrame(state, scene);
        inFlight += static_cast<double>(scene.machine->billsInFlight());
        ++frames;
    }
    state.counters["bills_in_flight"] = frames ? inFlight / static_cast<double>(frames) : 0;
    bench::CountObjectsAndTweens(state, scene.world);
}
BENCHMARK(BM_DepositFrameMachineFeeding)->ArgName("ui_events")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
