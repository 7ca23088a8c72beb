// Frames of the Drive-thru scene at its busiest, at 1/60 s: a car at the window being paid, a
// dozen bills flying into the tube's carrier while the finger carries the next bill over the
// desk, with the drawer's screen and the interface live; and the check being signed, the
// finger drawing across the pad's canvas every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drivethru_scene.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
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
constexpr int BILLS_IN_FLIGHT = 12;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct DriveThruWindow {
    World world;
    ScriptedTouchSource fingers;
    counter::DriveThruCashierController* cashier = nullptr;

    // With `pay`, the check is signed and bills are paid; otherwise it stops with the pad up.
    explicit DriveThruWindow(bool pay) {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        counter::BuildDriveThruScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        auto* lane = world.FindObjectOfType<counter::DriveThruCustomerController>();
        // More than any drawer holds, so that the car is never served.
        lane->customers.front()->Data->MoneyAmount = 1000000;
        cashier = world.FindObjectOfType<counter::DriveThruCashierController>();
        for (int i = 0; i < 600 && !cashier->awaitingSignature(); ++i) world.Step(FRAME);
        if (!pay) return;
        // The signature's end, as the canvas raises it.
        counter::DriveThruEventManager::Instance()->SignCompleted.Raise();
        for (int i = 0; i < 60; ++i) world.Step(FRAME);
        // Bills paid into the tube as a player would, by finger.
        const Vec2 from = Screen(world.Find("Slot_1")->transform().position());
        const Vec2 to = Screen(world.Find("BillsPosition")->transform().position());
        for (int i = 0; i < BILLS_IN_FLIGHT; ++i) {
            fingers.Down(0, from);
            world.Step(FRAME);
            fingers.Up(0, to);
            world.Step(FRAME);
        }
        // Then every flight is stretched so that all keep moving.
        const Vec3 target = world.Find("BillsPosition")->transform().position();
        for (GameObject* b : world.FindAll("Bill_1", false)) core::ExtensionMethods::MoveMoney(b->transform(), target, LONG_SECONDS);
        // The next bill in the hand.
        fingers.Down(0, Screen(world.Find("Slot_5")->transform().position()));
        world.Step(FRAME);
    }
    ~DriveThruWindow() { Log::SetEcho(true); }

    Vec2 Screen(const Vec3& p) const {
        const Vec3 s = Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
};

void BM_DriveThruFrameBillsIntoTheTubeAndABillInHand(benchmark::State& state) {
    DriveThruWindow window(true);
    const Vec2 a{380, 700}, b{700, 700};
    bool left = true;
    auto step = [&] {
        window.fingers.Move(0, left ? a : b);
        left = !left;
        window.world.Step(FRAME);
    };
    for (int i = 0; i < 120; ++i) step();
    int flying = 0;
    for (GameObject* g : window.world.FindAll("Bill_1", false)) flying += IsTweening(*g) ? 1 : 0;
    state.counters["bills_in_flight"] = flying;
    state.counters["bill_held"] = window.cashier->grabbedObject() ? 1 : 0;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 600; ++i) step();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / 600;
    for (auto _ : state) step();
    state.counters["objects"] = static_cast<double>(window.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(window.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_DriveThruFrameBillsIntoTheTubeAndABillInHand)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The pad's canvas painted under a finger that sweeps to and fro across it, a segment a frame.
void BM_DriveThruFrameSigningTheCheck(benchmark::State& state) {
    DriveThruWindow window(false);
    const std::optional<desk::SignaturePadView::OnScreen> pad = desk::SignaturePadView::Find(window.world);
    if (!pad) {
        state.SkipWithError("the pad did not come up");
        return;
    }
    const std::vector<Vec2> stroke = desk::SignaturePadView::Stroke(*pad, 60);
    window.fingers.Down(0, stroke.front());
    window.world.Step(FRAME);
    std::size_t i = 1;
    int direction = 1;
    auto step = [&] {
        window.fingers.Move(0, stroke[i]);
        if (i + 1 == stroke.size() || (i == 0 && direction < 0)) direction = -direction;
        i = static_cast<std::size_t>(static_cast<int>(i) + direction);
        window.world.Step(FRAME);
    };
    for (int k = 0; k < 120; ++k) step();
    const std::uint64_t before = AllocationCount();
    for (int k = 0; k < 600; ++k) step();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / 600;
    for (auto _ : state) step();
    state.counters["pad_open"] = desk::SignaturePadView::Find(window.world) ? 1 : 0;
}
BENCHMARK(BM_DriveThruFrameSigningTheCheck)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
