// The driver's answers that grow with the save: `prefs` over a store of N keys, from the
// store to the printed line. The answer must stay linear in N (30,000 keys once took 2.1 s).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/default_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/log/log.hpp"

namespace {

void BM_PrefsAnswer(benchmark::State& state) {
    platform::Log::SetEcho(false);
    const int keys = static_cast<int>(state.range(0));
    app::SessionConfig config;  // no data folder: the store stays in memory
    config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
    std::ostringstream out, progress;
    app::ScriptDriver driver(config, [] { return std::make_unique<app::DefaultGameHooks>(); }, out, progress);
    for (int i = 0; i < keys; ++i) {
        const std::string key = "Key_" + std::to_string(i);
        if (i % 2) driver.session().store().SetInt(key, i);
        else driver.session().store().SetString(key, "value " + std::to_string(i));
    }
    for (auto _ : state) {
        out.str({});
        driver.RunLine("prefs");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetComplexityN(keys);
    platform::Log::SetEcho(true);
}
BENCHMARK(BM_PrefsAnswer)->RangeMultiplier(4)->Range(1 << 9, 1 << 15)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
