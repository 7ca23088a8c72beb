// Frames of the Sorting scene at its busiest: the 25 bills of a stack in flight to the drawer
// while the finger drags the next stack over the desk, with the case, the drawer and their
// colliders live, at 1/60 s. A second case measures the bill routine itself: a stack dropped
// on its compartment, one bill sent each frame until the 25th, timed per stack.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/currency_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/sorting/currency_slot.hpp"
#include "minigames/desk/sorting/money_case_controller.hpp"
#include "minigames/desk/sorting/money_case_slot.hpp"
#include "minigames/desk/sorting/sorting_cashier_controller.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "minigames/desk/sorting/sorting_scene.hpp"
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
// Far enough that no bill lands while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct SortingDesk {
    World world;
    ScriptedTouchSource fingers;
    desk::MoneyCaseController* moneyCase = nullptr;
    int placed = 0;
    Subscription placedCount;

    SortingDesk() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        desk::BuildSortingScene(world);
        world.Step(FRAME);
        placedCount = desk::SortingEventManager::Instance()->MoneyStackPlacedInDrawer.Add([this] { ++placed; });
        core::EventManager::Instance().StartButtonPressed.Raise();
        moneyCase = world.FindObjectOfType<desk::MoneyCaseController>();
        // The case and the drawer open.
        for (int i = 0; i < 90; ++i) world.Step(FRAME);
    }
    ~SortingDesk() { Log::SetEcho(true); }

    Vec2 Screen(const Vec3& p) const {
        const Vec3 s = Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    desk::MoneyCaseSlot& Slot(int i) const { return *moneyCase->slots()[static_cast<std::size_t>(i)].Get(); }
    Vec2 Compartment(counter::CurrencyType type) const {
        const GameObject* g = world.Find(("DrawerSlot_" + std::string(counter::CurrencyTypeName(type))).c_str());
        return Screen(g->transform().position());
    }
    // The stack of a slot carried to its compartment and let go there.
    void DropOnItsCompartment(int i) {
        const Vec2 from = Screen(Slot(i).transform().position()), to = Compartment(Slot(i).Type());
        fingers.Down(0, from);
        world.Step(FRAME);
        fingers.Move(0, to);
        world.Step(FRAME);
        fingers.Up(0, to);
        world.Step(FRAME);
    }
};

void BM_SortingFrameTwentyFiveBillsFlyingAndAStackDragged(benchmark::State& state) {
    SortingDesk desk;
    desk.DropOnItsCompartment(0);
    // Every bill sent; then each flight is stretched so that all 25 keep flying.
    for (int i = 0; i < 40 && desk.placed == 0; ++i) desk.world.Step(FRAME);
    std::vector<GameObject*> bills = desk.world.FindAll(counter::CurrencyTemplates::BillName(desk.Slot(0).Type()), false);
    const Vec3 above = bills.front()->transform().position() + Vec3(0, 3, 0);
    for (GameObject* b : bills) core::ExtensionMethods::MoveMoney(b->transform(), above, LONG_SECONDS);
    // The next stack in the hand, swept to and fro over the desk.
    const Vec2 from = desk.Screen(desk.Slot(1).transform().position());
    const Vec2 a{300, 900}, b{780, 900};
    desk.fingers.Down(0, from);
    desk.world.Step(FRAME);
    bool left = true;
    auto step = [&] {
        desk.fingers.Move(0, left ? a : b);
        left = !left;
        desk.world.Step(FRAME);
    };
    for (int i = 0; i < 120; ++i) step();
    int flying = 0;
    for (GameObject* g : bills) flying += IsTweening(*g) ? 1 : 0;
    state.counters["bills_in_flight"] = flying;
    state.counters["stack_held"] = desk.world.FindObjectOfType<desk::SortingCashierController>()->grabbedObject() ? 1 : 0;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 600; ++i) step();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / 600;
    for (auto _ : state) step();
    state.counters["objects"] = static_cast<double>(desk.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(desk.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_SortingFrameTwentyFiveBillsFlyingAndAStackDragged)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The bill routine at work, timed per stack: from a right drop, a bill sent into the drawer
// every frame until the stack is placed. Each bill is a new move (a tween), so a stack costs
// a handful of allocations per bill; the frames with bills only flying cost none (above).
void BM_SortingBillRoutineWholeStack(benchmark::State& state) {
    SortingDesk desk;
    // Warm: the pools hold a stack's worth of bills and stacks of every colour.
    desk.DropOnItsCompartment(0);
    for (int i = 0; i < 60; ++i) desk.world.Step(FRAME);
    double frames = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The same stack back in the case each time: the slot refilled and the bills given back.
        counter::MoneyFactory::Instance().DestroyAll();
        desk::MoneyCaseSlot& slot = desk.Slot(0);
        slot.Init(slot.Type());
        // The game counts each drop as another stack and would end the task after the
        // case's worth; its closing switches touches off, so they are switched back on.
        core::InputController::Instance()->EnableInput();
        desk.fingers.Down(0, desk.Screen(slot.transform().position()));
        desk.world.Step(FRAME);
        desk.fingers.Move(0, desk.Compartment(slot.Type()));
        desk.world.Step(FRAME);
        desk.fingers.Up(0, desk.Compartment(slot.Type()));
        const int placedBefore = desk.placed;
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        // From the drop to the stack's MoneyStackPlacedInDrawer.
        int n = 0;
        while (desk.placed == placedBefore && n < 60) {
            desk.world.Step(FRAME);
            ++n;
        }
        state.PauseTiming();
        allocations += AllocationCount() - before;
        frames += n;
        state.ResumeTiming();
    }
    state.counters["frames_per_stack"] = frames / static_cast<double>(state.iterations());
    state.counters["allocs_per_stack"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortingBillRoutineWholeStack)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
