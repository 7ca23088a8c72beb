// A frame of the ATM scene at its busiest: a finger held down on a deposit, the customer
// feeding a bill into the slot every three frames with several in flight, the screen's
// balance line, bar and face following every bill, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_controller.hpp"
#include "minigames/desk/atm/atm_machine_controller.hpp"
#include "minigames/desk/atm/atm_scene.hpp"
#include "minigames/desk/atm/atm_ui_controller.hpp"
#include "platform/camera/camera.hpp"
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
constexpr Vec2 HOLD{540, 260};
// Lifted well short of any amount asked for, so every round fails and is tried again.
constexpr int LIFT_AT = 300;

class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct ATMDeposit {
    World world;
    ScriptedTouchSource fingers;
    desk::ATMCustomerController* customer = nullptr;
    desk::ATMUIController* ui = nullptr;

    explicit ATMDeposit(bool uiEvents) {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(desk::ATMCustomerController::KEY_PROCESS, 1);  // the next one is a deposit
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        if (uiEvents) world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        desk::BuildATMScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        customer = world.FindObjectOfType<desk::ATMCustomerController>();
        ui = world.FindObjectOfType<desk::ATMUIController>();
        // The card goes in, the customer turns, the PIN is typed.
        Swipe();
        auto* display = world.FindObjectOfType<desk::ATMDisplayController>(true);
        for (int i = 0; i < 400 && display->CurrentPage() != desk::ATMDisplayPage::Login; ++i) world.Step(FRAME);
        world.Step(FRAME);
        for (char digit : std::to_string(customer->PIN())) TapKey(std::string("Key") + digit);
        for (int i = 0; i < 10; ++i) world.Step(FRAME);
        TapKey("KeyEnter");
        Hold();
    }
    ~ATMDeposit() {
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }

    void Swipe() {
        fingers.Down(0, HOLD);
        world.Step(FRAME);
        for (int i = 1; i <= 6; ++i) {
            fingers.Move(0, HOLD + Vec2(0, 60.0f * i));
            world.Step(FRAME);
        }
        fingers.Up(0, HOLD + Vec2(0, 360));
        world.Step(FRAME);
    }
    void TapKey(const std::string& name) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world.Find(name)->transform().position());
        fingers.Down(0, {p.x, p.y});
        world.Step(FRAME);
        fingers.Up(0, {p.x, p.y});
        world.Step(FRAME);
    }
    void Hold() {
        fingers.Down(0, HOLD);
        world.Step(FRAME);
    }

    bool NeedsRefill() const { return customer->depositedAmount() >= LIFT_AT; }
    // Lifted (the deposit falls short), retried: a fresh stack of a hundred, and held again.
    void Refill() {
        fingers.Up(0, HOLD);
        world.Step(FRAME);
        ui->OnRetryButtonPressed();
        Hold();
    }
};

double AllocationsPerFrame(ATMDeposit& scene) {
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

void BM_ATMFrameFeedingDeposit(benchmark::State& state) {
    ATMDeposit scene(state.range(0) != 0);
    // Warm: the stack spawned and fed twice over, lists at their working size.
    for (int i = 0; i < 240; ++i) {
        if (scene.NeedsRefill()) scene.Refill();
        scene.world.Step(FRAME);
    }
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
        inFlight += static_cast<double>(scene.customer->billsInFlight());
        ++frames;
    }
    state.counters["bills_in_flight"] = frames ? inFlight / static_cast<double>(frames) : 0;
    state.counters["objects"] = static_cast<double>(scene.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(scene.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_ATMFrameFeedingDeposit)->ArgName("ui_events")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
