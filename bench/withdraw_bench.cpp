// A frame of the Withdraw scene at its busiest: the day's four customers all walking and a
// dozen paid-out bills in flight to the table, with the drawer, its screen and the interface
// live, at 1/60 s.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Far enough that nobody arrives and no bill lands while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;
constexpr int BILLS_IN_FLIGHT = 12;

struct WithdrawHall {
    World world;
    ScriptedTouchSource fingers;
    std::vector<Ref<counter::Customer>> walkers;
    std::vector<Ref<GameObject>> bills;

    WithdrawHall() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        counter::BuildWithdrawScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        auto* line = world.FindObjectOfType<counter::WithdrawCustomerController>();
        for (auto& c : line->customers) walkers.push_back(c);
        // More than any drawer holds, so that the customer is never served.
        walkers.front()->Data().MoneyAmount = 1000000;
        for (int i = 0; i < 90; ++i) world.Step(FRAME);
        // Bills paid out through the drawer as a player would, by finger.
        const Camera* camera = Camera::main();
        const Vec3 slot = world.Find("Slot_1")->transform().position();
        const Vec3 table = world.Find("Table")->transform().position();
        const Vec3 from = camera->WorldToScreenPoint(slot), to = camera->WorldToScreenPoint(table);
        for (int i = 0; i < BILLS_IN_FLIGHT; ++i) {
            fingers.Down(0, {from.x, from.y});
            world.Step(FRAME);
            fingers.Up(0, {to.x, to.y});
            world.Step(FRAME);
        }
        for (GameObject* g : world.FindAll("Bill_1", false)) bills.push_back(g);
        // Then every walk and every flight is stretched so that all keep moving.
        for (auto& c : walkers) c->Move(c->transform().position() + Vec3(0, 0, 10), LONG_SECONDS);
        const Vec3 stack = world.Find("BillsPosition")->transform().position();
        for (auto& b : bills) core::ExtensionMethods::MoveMoney(b->transform(), stack, LONG_SECONDS);
    }
    ~WithdrawHall() { Log::SetEcho(true); }
};

double AllocationsPerFrame(World& world) {
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) world.Step(FRAME);
    return static_cast<double>(AllocationCount() - before) / FRAMES;
}

void BM_WithdrawFrameCustomersWalkingBillsFlying(benchmark::State& state) {
    WithdrawHall hall;
    // Warm: turns done, walks and flights under way, lists at their working size.
    for (int i = 0; i < 120; ++i) hall.world.Step(FRAME);
    int walking = 0;
    for (auto& c : hall.walkers) walking += c && c->walking() ? 1 : 0;
    state.counters["customers_walking"] = walking;
    state.counters["bills_in_flight"] = static_cast<double>(hall.bills.size());
    state.counters["allocs_per_frame"] = AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(FRAME);
    state.counters["objects"] = static_cast<double>(hall.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(hall.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_WithdrawFrameCustomersWalkingBillsFlying)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
