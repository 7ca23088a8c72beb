// Drawing one frame of a counter scene with the main UI over it, at the window's default
// 540 x 960, with the software renderer that the window and the screenshots use. Each scene
// is played by the driver up to a busy moment of its task first; the world then stands
// still while frames are drawn, or moves on one frame between draws.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/bank_game_hooks.hpp"
#include "app/photo_capture.hpp"
#include "app/script_driver.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/sdl_library.hpp"
#include "backends/sdl/software_renderer.hpp"
#include "bench/alloc_counter.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/log/log.hpp"

using namespace platform;

namespace {

// Day 1 is Stamp, day 2 Withdraw, day 3 Deposit; each script ends mid-task.
constexpr const char* STAMP = "frames 400\n";  // the whole line walking in, cards at the counter
constexpr const char* WITHDRAW = "autoplay 1\nframes 60\npress buttonStart\nframes 240\n";
// A finger held on the counting machine: bills flying from the tray onto the pile.
constexpr const char* DEPOSIT = "autoplay 2\nframes 60\npress buttonStart\nframes 300\ndown 540 640\nframes 40\n";

struct PlayedScene {
    std::filesystem::path dataDir;
    std::ostringstream out, progress;
    std::unique_ptr<app::ScriptDriver> driver;
    SdlLibrary library{SdlLibrary::Use::Drawing};
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};

    explicit PlayedScene(const char* script) {
        Log::SetEcho(false);
        dataDir = std::filesystem::temp_directory_path() / ("bankgame_render_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        app::SessionConfig config;
        config.dataDir = dataDir;
        config.seed = 7;
        config.clockStart = *LocalDateTime::ParseText("2024-05-01 09:00:00");
        driver = std::make_unique<app::ScriptDriver>(
            config, [] { return std::make_unique<app::BankGameHooks>(); }, out, progress);
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) driver->RunLine(line);
        app::PhotoCapture(renderer).Update(world());
        renderer.Render(world(), frame);  // fonts opened, strings drawn once
    }
    ~PlayedScene() {
        driver->Finish();
        driver.reset();
        std::filesystem::remove_all(dataDir);
        Log::SetEcho(true);
    }
    World& world() { return driver->session().world(); }
};

void Report(benchmark::State& state, PlayedScene& scene) {
    state.counters["triangles"] = static_cast<double>(scene.renderer.trianglesDrawn());
    const std::uint64_t before = AllocationCount();
    scene.renderer.Render(scene.world(), scene.frame);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}

void DrawStill(benchmark::State& state, const char* script) {
    PlayedScene scene(script);
    for (auto _ : state) {
        scene.renderer.Render(scene.world(), scene.frame);
        benchmark::DoNotOptimize(scene.frame.pixels()[0]);
    }
    Report(state, scene);
}

void DrawMoving(benchmark::State& state, const char* script) {
    PlayedScene scene(script);
    for (auto _ : state) {
        state.PauseTiming();
        scene.driver->session().RunFrames(1);
        state.ResumeTiming();
        scene.renderer.Render(scene.world(), scene.frame);
        benchmark::DoNotOptimize(scene.frame.pixels()[0]);
    }
    Report(state, scene);
}

void BM_DrawStampFrame(benchmark::State& state) { DrawStill(state, STAMP); }
void BM_DrawWithdrawFrame(benchmark::State& state) { DrawStill(state, WITHDRAW); }
void BM_DrawDepositFrame(benchmark::State& state) { DrawStill(state, DEPOSIT); }
void BM_DrawDepositFrameMoving(benchmark::State& state) { DrawMoving(state, DEPOSIT); }

}  // namespace

BENCHMARK(BM_DrawStampFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawWithdrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawDepositFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawDepositFrameMoving)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
