// A frame of the CountSort scene at its busiest: the machine counting the third stack with a
// bill leaving the pile every frame and a dozen or more in the air, the screen counting up with
// a heavy tap, the second stack sliding to its spot and the player dragging the first one over
// the desk, at 1/60 s. The scene is played to that point through touches; each count is
// measured from its second frame until its last bill has landed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/countsort/count_sort_cashier.hpp"
#include "minigames/desk/countsort/count_sort_counting_machine.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "minigames/desk/countsort/count_sort_scene.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct CountSortDesk {
    World world;
    ScriptedTouchSource fingers;
    desk::CountSortCashier* cashier = nullptr;
    desk::CountSortCountingMachine* machine = nullptr;
    Vec2 dragCentre{0, 0};
    int frame = 0;

    CountSortDesk() {
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        desk::BuildCountSortScene(world);
        Step(1);
        core::EventManager::Instance().StartButtonPressed.Raise();
        cashier = world.FindObjectOfType<desk::CountSortCashier>();
        machine = world.FindObjectOfType<desk::CountSortCountingMachine>();
        Step(40);
        // The first stack out and on the desk, the second just banded and on its way...
        PressButton();
        for (int i = 0; i < 600 && !StackOnDesk(); ++i) Step(1);
        PressButton();
        for (int i = 0; i < 600 && cashier->isMachineBusy(); ++i) Step(1);
        // ... the third asked for at once, and the first picked up.
        PressButton();
        const Vec3 first = Screen(world.FindObjectsOfType<desk::CountSortMoneyStack>()[0]->transform().position());
        dragCentre = {first.x, first.y + 40};
        fingers.Down(0, {first.x, first.y});
        Step(1);
    }

    bool StackOnDesk() const {
        for (auto* s : world.FindObjectsOfType<desk::CountSortMoneyStack>())
            if (!s->locked()) return true;
        return false;
    }
    Vec3 Screen(const Vec3& p) const { return Camera::main()->WorldToScreenPoint(p); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
    void PressButton() {
        const Vec3 s = Screen(world.Find("runButton")->transform().position());
        fingers.Down(0, {s.x, s.y});
        Step(1);
        fingers.Up(0, {s.x, s.y});
        Step(1);
    }
    bool Counting() const { return machine->billsLoaded() > 0 || machine->billsInFlight() > 0; }
    // One frame with the finger a little further round its circle over the desk.
    void Frame() {
        ++frame;
        const float a = static_cast<float>(frame) * 0.15f;
        fingers.Move(0, dragCentre + Vec2(std::cos(a), std::sin(a)) * 120.0f);
        world.Step(FRAME);
    }
};

struct Session {
    std::unique_ptr<CountSortDesk> desk;

    Session() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        Restart();
    }
    ~Session() {
        desk.reset();
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }
    void Restart() {
        desk.reset();
        desk = std::make_unique<CountSortDesk>();
        desk->Frame();  // the count's first frame makes its stack
    }
};

void BM_CountSortFrameCountingAndDragging(benchmark::State& state) {
    Session session;
    std::uint64_t allocations = 0;
    int counted = 0;
    double inFlight = 0, tweens = 0;
    for (int run = 0; run < 2; ++run) {
        session.Restart();
        while (session.desk->Counting()) {
            inFlight += static_cast<double>(session.desk->machine->billsInFlight());
            tweens += static_cast<double>(session.desk->world.System<TweenSystem>().ActiveCount());
            const std::uint64_t before = AllocationCount();
            session.desk->Frame();
            allocations += AllocationCount() - before;
            ++counted;
        }
    }
    state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / counted : 0;
    state.counters["bills_in_flight"] = counted ? inFlight / counted : 0;
    state.counters["tweens"] = counted ? tweens / counted : 0;
    state.counters["frames_per_count"] = counted / 2.0;
    state.counters["dragging"] = session.desk->cashier->grabbedStack() ? 1 : 0;
    session.Restart();
    for (auto _ : state) {
        if (!session.desk->Counting()) {
            state.PauseTiming();
            session.Restart();
            state.ResumeTiming();
        }
        session.desk->Frame();
    }
    state.counters["objects"] = static_cast<double>(session.desk->world.ObjectCount());
}
BENCHMARK(BM_CountSortFrameCountingAndDragging)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
