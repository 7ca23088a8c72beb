// Frames of the Drive-thru scene at its busiest, at 1/60 s: a car at the window being paid, a
// dozen bills flying into the tube's carrier while the finger carries the next bill over the
// desk, with the drawer's screen and the interface live; and the check being signed, the
// finger drawing across the pad's canvas every frame.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/scene_bench.hpp"
#include "core/events/event_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drivethru_scene.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

// Far enough that no bill lands while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;
constexpr int BILLS_IN_FLIGHT = 12;

struct DriveThruWindow {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    counter::DriveThruCashierController* cashier = nullptr;

    // With `pay`, the check is signed and bills are paid; otherwise it stops with the pad up.
    explicit DriveThruWindow(bool pay) {
        bench::AddInput(world, fingers);
        bench::AtHardest();
        bench::LoadAndStart(world, counter::BuildDriveThruScene);
        auto* lane = world.FindObjectOfType<counter::DriveThruCustomerController>();
        // More than any drawer holds, so that the car is never served.
        lane->customers.front()->Data->MoneyAmount = 1000000;
        cashier = world.FindObjectOfType<counter::DriveThruCashierController>();
        for (int i = 0; i < 600 && !cashier->awaitingSignature(); ++i) world.Step(bench::FRAME);
        if (!pay) return;
        // The signature's end, as the canvas raises it.
        counter::DriveThruEventManager::Instance()->SignCompleted.Raise();
        bench::Frames(world, 60);
        // Bills paid into the tube as a player would, by finger.
        const Vec2 from = Screen(world.Find("Slot_1")->transform().position());
        const Vec2 to = Screen(world.Find("BillsPosition")->transform().position());
        for (int i = 0; i < BILLS_IN_FLIGHT; ++i) {
            fingers.Down(0, from);
            world.Step(bench::FRAME);
            fingers.Up(0, to);
            world.Step(bench::FRAME);
        }
        // Then every flight is stretched so that all keep moving.
        const Vec3 target = world.Find("BillsPosition")->transform().position();
        for (GameObject* b : world.FindAll("Bill_1", false)) core::ExtensionMethods::MoveMoney(b->transform(), target, LONG_SECONDS);
        // The next bill in the hand.
        fingers.Down(0, Screen(world.Find("Slot_5")->transform().position()));
        world.Step(bench::FRAME);
    }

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
        window.world.Step(bench::FRAME);
    };
    for (int i = 0; i < 120; ++i) step();
    int flying = 0;
    for (GameObject* g : window.world.FindAll("Bill_1", false)) flying += IsTweening(*g) ? 1 : 0;
    state.counters["bills_in_flight"] = flying;
    state.counters["bill_held"] = window.cashier->grabbedObject() ? 1 : 0;
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(bench::COUNTED_FRAMES, step);
    for (auto _ : state) step();
    bench::CountObjectsAndTweens(state, window.world);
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
    window.world.Step(bench::FRAME);
    std::size_t i = 1;
    int direction = 1;
    auto step = [&] {
        window.fingers.Move(0, stroke[i]);
        if (i + 1 == stroke.size() || (i == 0 && direction < 0)) direction = -direction;
        i = static_cast<std::size_t>(static_cast<int>(i) + direction);
        window.world.Step(bench::FRAME);
    };
    for (int k = 0; k < 120; ++k) step();
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(bench::COUNTED_FRAMES, step);
    for (auto _ : state) step();
    state.counters["pad_open"] = desk::SignaturePadView::Find(window.world) ? 1 : 0;
}
BENCHMARK(BM_DriveThruFrameSigningTheCheck)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
