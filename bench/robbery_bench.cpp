// A frame of the Robbery scene at its busiest: the arrest, with the robber and the officer
// walking out, the five customers cheering, the alarm lights flashing and the confetti in the
// air, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "minigames/desk/robbery/robbery_player.hpp"
#include "minigames/desk/robbery/robbery_scene.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Far enough that nobody reaches the door while the benchmark runs.
constexpr float LONG_SECONDS = 100000.0f;

// A device that vibrates without keeping a record of it.
class SilentHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct RobberyHall {
    World world;
    ScriptedTouchSource fingers;
    bool captured = false;

    RobberyHall() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<SilentHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        desk::BuildRobberyScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        // The three buttons pressed by touch, as a player would, up to the arrest.
        std::unique_ptr<core::TaskPlayer> player = desk::MakeRobberyPlayer();
        for (int i = 0; i < 60 * 90 && !world.Find("AlarmLight"); ++i) {
            player->Step(world, fingers);
            world.Step(FRAME);
        }
        Subscription arrest = desk::RobberyEventManager::Instance()->PoliceCapturedTheRobber.Add([this] { captured = true; });
        for (int i = 0; i < 60 * 4 && !captured; ++i) world.Step(FRAME);
        // The turns to the door are done; the walks have begun.
        for (int i = 0; i < 40; ++i) world.Step(FRAME);
        // Then the walks out are stretched and the confetti keeps coming.
        for (const char* name : {"Robber", "PoliceOfficer"}) {
            Transform& t = world.Find(name)->transform();
            KillTweensOf(t.gameObject());
            Move(t, t.position() + t.forward() * 10.0f, LONG_SECONDS);
        }
        auto* confetti = world.Find("Confetti")->GetComponent<ParticleSystem>();
        ParticleSettings endless = confetti->settings();
        endless.looping = true;
        endless.rateOverTime = 80;
        confetti->SetSettings(endless);
        confetti->Play();
    }
    ~RobberyHall() {
        Edges::Reset();
        Log::SetEcho(true);
    }
};

double AllocationsPerFrame(World& world) {
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) world.Step(FRAME);
    return static_cast<double>(AllocationCount() - before) / FRAMES;
}

void BM_RobberyFrameArrestCrowdCheering(benchmark::State& state) {
    RobberyHall hall;
    // Warm: the confetti at its working size.
    for (int i = 0; i < 240; ++i) hall.world.Step(FRAME);
    state.counters["arrest"] = hall.captured ? 1 : 0;
    state.counters["allocs_per_frame"] = AllocationsPerFrame(hall.world);
    for (auto _ : state) hall.world.Step(FRAME);
    state.counters["confetti"] = hall.world.Find("Confetti")->GetComponent<ParticleSystem>()->particleCount();
    state.counters["objects"] = static_cast<double>(hall.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(hall.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_RobberyFrameArrestCrowdCheering)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of the hold-up itself: the robber's gaze sweeping over the raised button (its
// volume entering and leaving it and the button changing colour), the robber and the crowd
// standing about. A rage is an event: its start costs a routine, and every particle call is
// logged for the driver.
void BM_RobberyFrameGazeSweeping(benchmark::State& state) {
    Log::SetEcho(false);
    Random::Seed(12345);
    PlayerPrefs::Use(nullptr);
    Edges::SetHaptics(std::make_unique<SilentHaptics>());
    World world;
    ScriptedTouchSource fingers;
    world.System<InputSystem>().SetSource(&fingers);
    world.CreateObject("InputController").AddComponent<core::InputController>();
    core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
    desk::BuildRobberyScene(world);
    world.Step(FRAME);
    core::EventManager::Instance().StartButtonPressed.Raise();
    // Warm: a whole sweep, every enter and exit once.
    for (int i = 0; i < 60 * 8; ++i) world.Step(FRAME);
    state.counters["allocs_per_frame"] = AllocationsPerFrame(world);
    for (auto _ : state) world.Step(FRAME);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    Edges::Reset();
    Log::SetEcho(true);
}
BENCHMARK(BM_RobberyFrameGazeSweeping)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
