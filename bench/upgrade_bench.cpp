// The upgrade scene: its start-up (three rooms priced, their items shown or hidden, the
// cheapest next item found, the first room faded in) and a frame while a finger drags every
// room's camera round with an upgrade burst in the air, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/data/data_controller.hpp"
#include "core/input/input_controller.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "upgrades/effects/upgrade_particle_controller.hpp"
#include "upgrades/scene/upgrade_scene.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The persistent controllers the scene leans on, and the scene, before its first frame.
struct UpgradeHall {
    PreferenceStore store;
    std::unique_ptr<World> world;
    ScriptedTouchSource fingers;

    UpgradeHall() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(&store);
        PlayerPrefs::SetInt("KEY_UpgradeOfferAvailable", 0);
        PlayerPrefs::SetInt("KEY_ITEM_INDEX_Lobby", 4);
        PlayerPrefs::SetInt("KEY_ITEM_INDEX_Vault", 2);
        world = std::make_unique<World>();
        world->System<InputSystem>().SetSource(&fingers);
        world->System<UiEventSystem>();
        world->CreateObject("OfflineRewardsController").AddComponent<core::OfflineRewardsController>();
        auto& data = world->CreateObject("DataController").AddComponent<core::DataController>();
        world->CreateObject("InputController").AddComponent<core::InputController>().EnableInput();
        data.SubscribeEvents();
        data.LoadData();
        upgrades::BuildUpgradeScene(*world);
    }
    ~UpgradeHall() {
        world.reset();
        PlayerPrefs::Use(nullptr);
        Log::SetEcho(true);
    }
};

void BM_UpgradeSceneStart(benchmark::State& state) {
    std::uint64_t allocations = 0, starts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto hall = std::make_unique<UpgradeHall>();
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        hall->world->Step(FRAME);  // every room is set up on the first frame
        state.PauseTiming();
        allocations += AllocationCount() - before;
        ++starts;
        hall.reset();
        state.ResumeTiming();
    }
    state.counters["allocs_per_start"] = starts ? static_cast<double>(allocations) / static_cast<double>(starts) : 0;
}
BENCHMARK(BM_UpgradeSceneStart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UpgradeFrameDraggingWithBurst(benchmark::State& state) {
    UpgradeHall hall;
    World& world = *hall.world;
    for (int i = 0; i < 40; ++i) world.Step(FRAME);  // the first room has faded in
    auto* burst = world.FindObjectOfType<upgrades::UpgradeParticleController>();
    Vec2 finger{200, 900};
    hall.fingers.Down(0, finger);
    world.Step(FRAME);
    float step = 3;
    int frames = 0;
    auto frame = [&] {
        // A new item pops in every second and a half.
        if (frames++ % 90 == 0) burst->PlayAtPosition({0, 1, 5});
        finger.x += step;
        if (finger.x > 900 || finger.x < 200) step = -step;
        hall.fingers.Move(0, finger);
        world.Step(FRAME);
    };
    for (int i = 0; i < 60; ++i) frame();
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) frame();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / FRAMES;
    for (auto _ : state) frame();
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_UpgradeFrameDraggingWithBurst)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
