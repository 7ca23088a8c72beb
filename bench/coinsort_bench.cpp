// Frames of the Coin sort scene with its 204 coins on the physics engine, at 1/60 s: the heap
// settling after the coins are poured in, and the suction tube held down and stirring round
// through the heap with its catch riding in it; and the window's drawing of such a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/sdl_library.hpp"
#include "backends/sdl/software_renderer.hpp"
#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_controller.hpp"
#include "minigames/puzzle/coinsort/coinsort_scene.hpp"
#include "minigames/puzzle/coinsort/tube_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/rigid_body_world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// A turn of the finger round the tube's start: about three seconds, 240 pixels out.
constexpr float STIR_RADIUS = 240;
constexpr float STIR_TURN_FRAMES = 180;

class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct CoinSortTable {
    World world;
    ScriptedTouchSource fingers;
    Vec2 centre{0, 0};
    int frame = 0;

    // The four-slot bowl, 51 coins a kind, with the game's touch dispatch.
    CoinSortTable() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt(puzzle::CoinSortController::KEY_LAST_BOWL_INDEX, 1);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        puzzle::BuildCoinSortScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
    }
    ~CoinSortTable() { Log::SetEcho(true); }

    // Holds the bowl where the tube stands: the suction comes on.
    void Hold() {
        const Vec3 tube = world.Find("Tube")->transform().position();
        const Vec3 s = Camera::main()->WorldToScreenPoint(tube);
        centre = {s.x, s.y};
        fingers.Down(0, centre + Vec2(STIR_RADIUS, 0));
        world.Step(FRAME);
    }
    // One frame of the finger going round: the tube sweeps a ring through the heap.
    void Stir() {
        ++frame;
        const float a = 6.2831853f * static_cast<float>(frame) / STIR_TURN_FRAMES;
        fingers.Move(0, centre + Vec2(std::cos(a), std::sin(a)) * STIR_RADIUS);
        world.Step(FRAME);
    }
};

void Counters(benchmark::State& state, World& world) {
    RigidBodyWorld& sim = world.System<RigidBodyWorld>();
    state.counters["bodies"] = static_cast<double>(sim.BodyCount());
    state.counters["awake"] = static_cast<double>(sim.AwakeBodyCount());
    state.counters["touching_pairs"] = static_cast<double>(sim.TouchingPairCount());
}

// The first two seconds after the coins are poured in: each repetition pours a fresh heap and
// steps it 120 times. Every coin moves at first; the heap is asleep within about a second and
// a half. The first half second alone is every coin awake.
constexpr int SETTLING_FRAMES = 120;
constexpr int POURING_FRAMES = 30;

void BM_CoinSortHeapSettling(benchmark::State& state) {
    CoinSortTable table;
    int frame = 0;
    std::uint64_t allocations = 0;
    std::uint64_t measured = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        table.world.Step(FRAME);
        // The first frames grow the engine's lists; after them the heap is warm.
        if (frame >= 10) {
            allocations += AllocationCount() - before;
            ++measured;
        }
        ++frame;
    }
    state.counters["allocs_per_frame"] = measured ? static_cast<double>(allocations) / static_cast<double>(measured) : 0;
    Counters(state, table.world);
}
BENCHMARK(BM_CoinSortHeapSettling)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(SETTLING_FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CoinSortHeapSettling)
    ->Name("BM_CoinSortHeapPouring")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(POURING_FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The tube held down and going round through the heap with some ninety coins riding in it:
// every kind is chosen in turn for eight seconds first, and the frames are measured once the
// catching has died down (each catch starts two tweens; going round allocates nothing).
void BM_CoinSortTubeStirring(benchmark::State& state) {
    CoinSortTable table;
    table.Hold();
    const auto* tube = table.world.FindObjectOfType<puzzle::TubeController>();
    for (const char* kind : {"buttonGold", "buttonSilver", "buttonEuro", "buttonYen", "buttonGold", "buttonSilver"}) {
        if (tube->heldCount() >= tube->capacity()) break;
        table.world.Find(kind)->GetComponent<Button>()->Click();
        for (int i = 0; i < 60 * 8; ++i) table.Stir();
    }
    for (int i = 0; i < 60 * 2; ++i) table.Stir();
    const std::uint64_t before = AllocationCount();
    constexpr int FRAMES = 600;
    for (int i = 0; i < FRAMES; ++i) table.Stir();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / FRAMES;
    for (auto _ : state) table.Stir();
    state.counters["held"] = static_cast<double>(tube->heldCount());
    Counters(state, table.world);
}
BENCHMARK(BM_CoinSortTubeStirring)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the window draws of it at its default 540 x 960: the heap, the tube with its catch,
// the bowl, the percentages and the buttons, moving on a frame between draws.
void BM_CoinSortDrawnFrame(benchmark::State& state) {
    SdlLibrary library{SdlLibrary::Use::Drawing};
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};
    CoinSortTable table;
    table.Hold();
    for (int i = 0; i < 60 * 4; ++i) table.Stir();
    renderer.Render(table.world, frame);  // fonts opened, strings drawn once
    for (auto _ : state) {
        state.PauseTiming();
        table.Stir();
        state.ResumeTiming();
        renderer.Render(table.world, frame);
        benchmark::DoNotOptimize(frame.pixels()[0]);
    }
    state.counters["triangles"] = static_cast<double>(renderer.trianglesDrawn());
}
BENCHMARK(BM_CoinSortDrawnFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
