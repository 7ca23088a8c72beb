// Drawing one frame of a counter scene with the main UI over it, at the window's default
// 540 x 960, with the software renderer that the window and the screenshots use. Each scene
// is played by the driver up to a busy moment of its task first; the world then stands
// still while frames are drawn, or moves on one frame between draws.
// The window's whole frame - the game's step, the photos, drawing, the edge glow and the
// copy to the window - of the busiest scenes is measured too, where a display is there
// (DISPLAY, or SDL_VIDEODRIVER=offscreen for the copy without a display server).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/bank_game_hooks.hpp"
#include "app/photo_capture.hpp"
#include "app/script_driver.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/sdl_front_end.hpp"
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
// Practised: the money gun firing into the crowd of fifty, notes and particles in the air,
// after quick taps have filled its meter.
std::string LetItRainScript() {
    std::string script = "frames 180\n";
    for (int i = 0; i < 40; ++i) script += "tap 540 700\nframes 4\n";
    return script + "down 540 700\nframes 30\n";
}
// Practised: the coins poured into the bowl and settling.
constexpr const char* COIN_SORT = "frames 150\n";

struct PlayedScene {
    std::filesystem::path dataDir;
    std::ostringstream out, progress;
    std::unique_ptr<app::ScriptDriver> driver;
    SdlLibrary library{SdlLibrary::Use::Drawing};
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};

    explicit PlayedScene(const std::string& script, std::optional<std::string> practice = std::nullopt) {
        Log::SetEcho(false);
        dataDir = std::filesystem::temp_directory_path() / ("bankgame_render_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        app::SessionConfig config;
        config.dataDir = dataDir;
        config.seed = 7;
        config.clockStart = *LocalDateTime::ParseText("2024-05-01 09:00:00");
        config.practiceScene = practice;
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

void DrawStill(benchmark::State& state, const char* script, std::optional<std::string> practice = {}) {
    PlayedScene scene(script, practice);
    for (auto _ : state) {
        scene.renderer.Render(scene.world(), scene.frame);
        benchmark::DoNotOptimize(scene.frame.pixels()[0]);
    }
    Report(state, scene);
}

void DrawMoving(benchmark::State& state, const char* script, std::optional<std::string> practice = {}) {
    PlayedScene scene(script, practice);
    for (auto _ : state) {
        state.PauseTiming();
        scene.driver->session().RunFrames(1);
        state.ResumeTiming();
        scene.renderer.Render(scene.world(), scene.frame);
        benchmark::DoNotOptimize(scene.frame.pixels()[0]);
    }
    Report(state, scene);
}

// The window's frame as the window runner makes it, without the wait for the next beat. The
// world moves on every frame; the finger the script left down stays down.
void WindowFrame(benchmark::State& state, const std::string& script, std::optional<std::string> practice = {}) {
    PlayedScene scene(script, practice);
    SdlFrontEnd::Options options;
    options.pace = false;
    options.sound = false;
    SdlFrontEnd window(options);
    if (!window.ok()) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    app::PhotoCapture photos(window.renderer());
    auto frame = [&] {
        window.HandleEvents();
        scene.driver->session().RunFrames(1);
        photos.Update(scene.world());
        window.Present(scene.world());
    };
    for (int i = 0; i < 10; ++i) frame();  // fonts opened, strings drawn once
    for (auto _ : state) frame();
    state.counters["triangles"] = static_cast<double>(window.renderer().trianglesDrawn());
    // Allocations once warm: a scene's first seconds grow the renderer's lists to their peak,
    // draw a pulsing icon once at each of its sizes and start the services once.
    for (int i = 0; i < 300; ++i) frame();
    const std::uint64_t before = AllocationCount();
    constexpr int FRAMES = 60;
    for (int i = 0; i < FRAMES; ++i) frame();
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / FRAMES;
}

void BM_DrawStampFrame(benchmark::State& state) { DrawStill(state, STAMP); }
void BM_DrawWithdrawFrame(benchmark::State& state) { DrawStill(state, WITHDRAW); }
void BM_DrawDepositFrame(benchmark::State& state) { DrawStill(state, DEPOSIT); }
void BM_DrawDepositFrameMoving(benchmark::State& state) { DrawMoving(state, DEPOSIT); }
void BM_DrawLetItRainFrame(benchmark::State& state) { DrawStill(state, LetItRainScript().c_str(), "LetItRain"); }
void BM_DrawLetItRainFrameMoving(benchmark::State& state) { DrawMoving(state, LetItRainScript().c_str(), "LetItRain"); }
void BM_WindowFrameStamp(benchmark::State& state) { WindowFrame(state, STAMP); }
void BM_WindowFrameDeposit(benchmark::State& state) { WindowFrame(state, DEPOSIT); }
void BM_WindowFrameCoinSort(benchmark::State& state) { WindowFrame(state, COIN_SORT, "CoinSort"); }
void BM_WindowFrameLetItRain(benchmark::State& state) { WindowFrame(state, LetItRainScript(), "LetItRain"); }

}  // namespace

// The moving frames and the window frames differ from one to the next: a fixed count of them
// per run keeps every run, and one build against another, on the very same frames.
BENCHMARK(BM_DrawStampFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawWithdrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawDepositFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawDepositFrameMoving)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawLetItRainFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawLetItRainFrameMoving)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrameStamp)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrameDeposit)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrameCoinSort)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrameLetItRain)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
