// The flow's costs: start-up from World creation to the first task scene (without the
// designed waits of game time), and one save of the player record with its flush.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/bank_game_hooks.hpp"
#include "bench/alloc_counter.hpp"
#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/game_scenes.hpp"
#include "core/flow/main_scene.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "services/services.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

std::filesystem::path BenchDir(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("flow_bench_") + name + "_" + std::to_string(::getpid()));
}

// One launch of the whole game on a fresh data folder. The 2 s loading wait is stepped over
// in a single long frame, so what is timed is the work, not the wait.
void BM_StartupToFirstScene(benchmark::State& state) {
    platform::Log::SetEcho(false);
    const auto dir = BenchDir("startup");
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        platform::PreferenceStore store;
        store.Open(dir);
        platform::PlayerPrefs::Use(&store);
        platform::Edges::Reset();
        platform::Random::Seed(1);
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();

        auto world = std::make_unique<platform::World>();
        int dayStarts = 0;
        auto probe = core::EventManager::Instance().DayStarted.Add([&](int) { ++dayStarts; });
        std::vector<core::TaskSceneEntry> scenes = app::BuiltScenes();
        core::RegisterGameScenes(world->scenes(), scenes);
        if (!world->scenes().Has("Stamp")) world->scenes().Register("Stamp", [](platform::World&) {});
        core::RegisterMainScene(world->scenes(), [](platform::GameObject& host) { services::AddServices(host); });
        world->scenes().LoadScene(core::MAIN_SCENE);
        world->Step(FRAME);  // "Main" is built
        world->Step(FRAME);  // its controllers start
        world->Step(core::AppController::LOADING_MIN_DURATION);
        for (int i = 0; i < 20 && dayStarts == 0; ++i) world->Step(FRAME);
        if (dayStarts == 0) state.SkipWithError("the first scene never loaded");

        state.PauseTiming();
        allocations += AllocationCount() - before;
        probe.Reset();
        world.reset();
        platform::PlayerPrefs::Use(nullptr);
        store.Close();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["allocs_per_startup"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToFirstScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A currency change writes the record as JSON and flushes the store: one durable transaction.
void BM_SaveDataWithFlush(benchmark::State& state) {
    platform::Log::SetEcho(false);
    const auto dir = BenchDir("save");
    std::filesystem::remove_all(dir);
    platform::PreferenceStore store;
    store.Open(dir);
    platform::PlayerPrefs::Use(&store);
    {
        platform::World world;
        core::DataController& data = world.CreateObject("DataController").AddComponent<core::DataController>();
        data.SubscribeEvents();
        data.LoadData();
        core::EventManager& hub = core::EventManager::Instance();
        for (auto _ : state) {
            hub.BonusCurrencyEarned.Raise(1);  // adds, writes and flushes
            benchmark::DoNotOptimize(data.Currency());
        }
    }
    platform::PlayerPrefs::Use(nullptr);
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveDataWithFlush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
