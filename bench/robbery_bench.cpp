// A frame of the Robbery scene at its busiest: the arrest, with the robber and the officer
// walking out, the five customers cheering, the alarm lights flashing and the confetti in the
// air, at 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/scene_bench.hpp"
#include "core/events/event_manager.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "minigames/desk/robbery/robbery_player.hpp"
#include "minigames/desk/robbery/robbery_scene.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/tween/transform_tweens.hpp"

using namespace platform;

namespace {

// Far enough that nobody reaches the door while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;

struct RobberyHall {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    bool captured = false;

    RobberyHall() {
        bench::AddInput(world, fingers);
        bench::AtHardest();
        bench::LoadAndStart(world, desk::BuildRobberyScene);
        // The three buttons pressed by touch, as a player would, up to the arrest.
        bench::PlayUntil(world, fingers, *desk::MakeRobberyPlayer(), 60 * 90, [&] { return world.Find("AlarmLight"); });
        Subscription arrest = desk::RobberyEventManager::Instance()->PoliceCapturedTheRobber.Add([this] { captured = true; });
        for (int i = 0; i < 60 * 4 && !captured; ++i) world.Step(bench::FRAME);
        // The turns to the door are done; the walks have begun.
        bench::Frames(world, 40);
        // Then the walks out are stretched and the confetti keeps coming.
        for (const char* name : {"Robber", "PoliceOfficer"}) {
            Transform& t = world.Find(name)->transform();
            KillTweensOf(t.gameObject());
            Move(t, t.position() + t.forward() * 10.0f, LONG_SECONDS);
        }
        bench::KeepBursting(*world.Find("Confetti")->GetComponent<ParticleSystem>());
    }
};

void BM_RobberyFrameArrestCrowdCheering(benchmark::State& state) {
    RobberyHall hall;
    // Warm: the confetti at its working size.
    bench::Frames(hall.world, 240);
    state.counters["arrest"] = hall.captured ? 1 : 0;
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(bench::FRAME);
    state.counters["confetti"] = hall.world.Find("Confetti")->GetComponent<ParticleSystem>()->particleCount();
    bench::CountObjectsAndTweens(state, hall.world);
}
BENCHMARK(BM_RobberyFrameArrestCrowdCheering)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of the hold-up itself: the robber's gaze sweeping over the raised button (its
// volume entering and leaving it and the button changing colour), the robber and the crowd
// standing about. A rage is an event: its start costs a routine, and every particle call is
// logged for the driver.
void BM_RobberyFrameGazeSweeping(benchmark::State& state) {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    bench::AddInput(world, fingers);
    bench::AtHardest();
    bench::LoadAndStart(world, desk::BuildRobberyScene);
    // Warm: a whole sweep, every enter and exit once.
    bench::Frames(world, 60 * 8);
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(world);
    for (auto _ : state) world.Step(bench::FRAME);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_RobberyFrameGazeSweeping)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
