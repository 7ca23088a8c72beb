// A frame of the Deposit scene at its busiest: a finger held down, the machine feeding a bill
// every other frame with several in flight onto the pile, the depositor at the counter, the
// interface's bar following the count, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// The count is set afresh before it gets near the declared amounts, so no frame judges.
constexpr int REFILL_AT = 40;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct DepositCounter {
    World world;
    ScriptedTouchSource fingers;
    counter::MoneyCountingMachine* machine = nullptr;

    explicit DepositCounter(bool uiEvents) {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        // The game runs the UI's touch dispatch too; without it the scene's own share shows.
        if (uiEvents) world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        counter::BuildDepositScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        auto* cashier = world.FindObjectOfType<counter::DepositCashierController>();
        machine = cashier->machine();
        // The first depositor walks up and the machine is set for it.
        for (int i = 0; i < 300 && !cashier->listening(); ++i) world.Step(FRAME);
        fingers.Down(0, {540, 640});
    }
    ~DepositCounter() {
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }

    bool NeedsRefill() const { return machine->processedAmount >= REFILL_AT; }
    void Refill() { machine->SetMachine(machine->totalAmount()); }
    // One frame, with the tray refilled first when it is due (outside the frame's work).
    void Frame() {
        if (NeedsRefill()) Refill();
        world.Step(FRAME);
    }
};

double AllocationsPerFrame(DepositCounter& scene) {
    constexpr int FRAMES = 600;
    std::uint64_t counted = 0;
    for (int i = 0; i < FRAMES; ++i) {
        if (scene.NeedsRefill()) scene.Refill();
        const std::uint64_t before = AllocationCount();
        scene.world.Step(FRAME);
        counted += AllocationCount() - before;
    }
    return static_cast<double>(counted) / FRAMES;
}

void BM_DepositFrameMachineFeeding(benchmark::State& state) {
    DepositCounter scene(state.range(0) != 0);
    // Warm: every tray bill spawned once, flights and lists at their working size.
    for (int i = 0; i < 240; ++i) scene.Frame();
    state.counters["allocs_per_frame"] = AllocationsPerFrame(scene);
    double inFlight = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (scene.NeedsRefill()) {
            state.PauseTiming();
            scene.Refill();
            state.ResumeTiming();
        }
        scene.world.Step(FRAME);
        inFlight += static_cast<double>(scene.machine->billsInFlight());
        ++frames;
    }
    state.counters["bills_in_flight"] = frames ? inFlight / static_cast<double>(frames) : 0;
    state.counters["objects"] = static_cast<double>(scene.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(scene.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_DepositFrameMachineFeeding)->ArgName("ui_events")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
