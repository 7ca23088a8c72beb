// A frame of the Withdraw scene at its busiest: the day's four customers all walking and a
// dozen paid-out bills in flight to the table, with the drawer, its screen and the interface
// live, at 1/60 s.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/scene_bench.hpp"
#include "core/helpers/extension_methods.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

// Far enough that nobody arrives and no bill lands while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;
constexpr int BILLS_IN_FLIGHT = 12;

struct WithdrawHall {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    std::vector<Ref<counter::Customer>> walkers;
    std::vector<Ref<GameObject>> bills;

    WithdrawHall() {
        bench::AddInput(world, fingers);
        bench::AtHardest();
        bench::LoadAndStart(world, counter::BuildWithdrawScene);
        auto* line = world.FindObjectOfType<counter::WithdrawCustomerController>();
        for (auto& c : line->customers) walkers.push_back(c);
        // More than any drawer holds, so that the customer is never served.
        walkers.front()->Data().MoneyAmount = 1000000;
        bench::Frames(world, 90);
        // Bills paid out through the drawer as a player would, by finger.
        const Camera* camera = Camera::main();
        const Vec3 slot = world.Find("Slot_1")->transform().position();
        const Vec3 table = world.Find("Table")->transform().position();
        const Vec3 from = camera->WorldToScreenPoint(slot), to = camera->WorldToScreenPoint(table);
        for (int i = 0; i < BILLS_IN_FLIGHT; ++i) {
            fingers.Down(0, {from.x, from.y});
            world.Step(bench::FRAME);
            fingers.Up(0, {to.x, to.y});
            world.Step(bench::FRAME);
        }
        for (GameObject* g : world.FindAll("Bill_1", false)) bills.push_back(g);
        // Then every walk and every flight is stretched so that all keep moving.
        for (auto& c : walkers) c->Move(c->transform().position() + Vec3(0, 0, 10), LONG_SECONDS);
        const Vec3 stack = world.Find("BillsPosition")->transform().position();
        for (auto& b : bills) core::ExtensionMethods::MoveMoney(b->transform(), stack, LONG_SECONDS);
    }
};

void BM_WithdrawFrameCustomersWalkingBillsFlying(benchmark::State& state) {
    WithdrawHall hall;
    // Warm: turns done, walks and flights under way, lists at their working size.
    bench::Frames(hall.world, 120);
    int walking = 0;
    for (auto& c : hall.walkers) walking += c && c->walking() ? 1 : 0;
    state.counters["customers_walking"] = walking;
    state.counters["bills_in_flight"] = static_cast<double>(hall.bills.size());
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(bench::FRAME);
    bench::CountObjectsAndTweens(state, hall.world);
}
BENCHMARK(BM_WithdrawFrameCustomersWalkingBillsFlying)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
