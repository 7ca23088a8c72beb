// A frame of the Stamp scene at its busiest: the longest line (four customers) all walking,
// with the hall, the cards, the cashier's animator and the interface live, at 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/scene_bench.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"

using namespace platform;

namespace {

// Far enough that nobody arrives while the benchmark runs: every frame is a walking frame.
constexpr float LONG_WALK_SECONDS = 100000.0f;

struct StampHall {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    std::vector<Ref<counter::Customer>> walkers;

    StampHall() {
        PlayerPrefs::SetInt(counter::StampController::PREFKEY_TUTORIAL, 1);
        bench::AddInput(world, fingers);
        bench::AtHardest();
        bench::Load(world, counter::BuildStampScene);
        auto* line = world.FindObjectOfType<counter::StampCustomerController>();
        for (auto& c : line->customers) walkers.push_back(c);
        // Play begins: the first customer walks up and the line follows, one every 0.2 s.
        bench::Start();
        bench::Frames(world, 45);
        // Then every walk is stretched so that the whole line keeps walking.
        for (auto& c : walkers) {
            const Vec3 from = c->transform().position();
            c->Move(from + Vec3(0, 0, 10), LONG_WALK_SECONDS);
        }
    }
};

void BM_StampFrameFullLineWalking(benchmark::State& state) {
    StampHall hall;
    // Warm: turns done, walks under way, pools and lists at their working size.
    bench::Frames(hall.world, 120);
    int walking = 0;
    for (auto& c : hall.walkers) walking += c && c->walking() ? 1 : 0;
    state.counters["customers_walking"] = walking;
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(bench::FRAME);
    bench::CountObjectsAndTweens(state, hall.world);
}
BENCHMARK(BM_StampFrameFullLineWalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
