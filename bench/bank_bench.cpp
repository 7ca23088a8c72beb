// A frame of the Bank counter game at its busiest: the cashier at the counting machine with a
// finger held down, the machine feeding a bill every other frame with several in flight, the
// interface's bar following the count, the cashier's animation driving its body, the stamp
// and the view, and the rest of the day's customers walking in the hall, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/bank/bank_cashier_controller.hpp"
#include "minigames/counter/bank/bank_scene.hpp"
#include "minigames/counter/bank/customer_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// The count is set afresh before it gets near the declared amount, so no frame judges.
constexpr int REFILL_AT = 40;
// Far enough that no waiting customer arrives while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct BankCounter {
    World world;
    ScriptedTouchSource fingers;
    counter::MoneyCountingMachine* machine = nullptr;
    std::vector<Ref<counter::Customer>> walkers;

    BankCounter() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        counter::BuildBankScene(world);
        auto* line = world.FindObjectOfType<counter::CustomerController>();
        // A genuine depositor first, so that the cashier goes to the machine.
        counter::CustomerData& first = line->customers.front()->Data();
        first.Type = counter::ProcessType::Deposit;
        first.IsFraud = false;
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        auto* approve = world.FindPath("BankCanvas/buttonApprove")->GetComponent<Button>();
        auto* cashier = world.FindObjectOfType<counter::BankCashierController>();
        for (int i = 0; i < 300 && !cashier->awaitingDecision(); ++i) world.Step(FRAME);
        for (int i = 0; i < 30; ++i) world.Step(FRAME);
        approve->Click();
        for (int i = 0; i < 600 && !cashier->takingTouches(); ++i) world.Step(FRAME);
        machine = world.FindObjectOfType<counter::MoneyCountingMachine>();
        fingers.Down(0, {540, 1000});
        // The others in line keep walking all the while.
        for (auto& c : line->customers) {
            walkers.push_back(c);
            c->Move(c->transform().position() + Vec3(0, 0, 10), LONG_SECONDS);
        }
    }
    ~BankCounter() {
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }

    bool NeedsRefill() const { return machine->processedAmount >= REFILL_AT; }
    void Refill() { machine->SetMachine(machine->totalAmount()); }
    void Frame() {
        if (NeedsRefill()) Refill();
        world.Step(FRAME);
    }
};

double AllocationsPerFrame(BankCounter& scene) {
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

void BM_BankFrameCountingWhileTheLineWalks(benchmark::State& state) {
    BankCounter scene;
    // Warm: every tray bill spawned once, flights, turns and lists at their working size.
    for (int i = 0; i < 240; ++i) scene.Frame();
    int walking = 0;
    for (auto& c : scene.walkers) walking += c && c->walking() ? 1 : 0;
    state.counters["customers_walking"] = walking;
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
BENCHMARK(BM_BankFrameCountingWhileTheLineWalks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
