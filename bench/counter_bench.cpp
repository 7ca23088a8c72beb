// A frame of the Stamp scene at its busiest: the longest line (four customers) all walking,
// with the hall, the cards, the cashier's animator and the interface live, at 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Far enough that nobody arrives while the benchmark runs: every frame is a walking frame.
constexpr float LONG_WALK_SECONDS = 100000.0f;

struct StampHall {
    World world;
    ScriptedTouchSource fingers;
    std::vector<Ref<counter::Customer>> walkers;

    StampHall() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt(counter::StampController::PREFKEY_TUTORIAL, 1);
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        counter::BuildStampScene(world);
        world.Step(FRAME);
        auto* line = world.FindObjectOfType<counter::StampCustomerController>();
        for (auto& c : line->customers) walkers.push_back(c);
        // Play begins: the first customer walks up and the line follows, one every 0.2 s.
        core::EventManager::Instance().StartButtonPressed.Raise();
        for (int i = 0; i < 45; ++i) world.Step(FRAME);
        // Then every walk is stretched so that the whole line keeps walking.
        for (auto& c : walkers) {
            const Vec3 from = c->transform().position();
            c->Move(from + Vec3(0, 0, 10), LONG_WALK_SECONDS);
        }
    }
    ~StampHall() { Log::SetEcho(true); }
};

double AllocationsPerFrame(World& world) {
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) world.Step(FRAME);
    return static_cast<double>(AllocationCount() - before) / FRAMES;
}

void BM_StampFrameFullLineWalking(benchmark::State& state) {
    StampHall hall;
    // Warm: turns done, walks under way, pools and lists at their working size.
    for (int i = 0; i < 120; ++i) hall.world.Step(FRAME);
    int walking = 0;
    for (auto& c : hall.walkers) walking += c && c->walking() ? 1 : 0;
    state.counters["customers_walking"] = walking;
    state.counters["allocs_per_frame"] = AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(FRAME);
    state.counters["objects"] = static_cast<double>(hall.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(hall.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_StampFrameFullLineWalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
