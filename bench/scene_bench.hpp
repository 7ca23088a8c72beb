#pragma once
// What the scene benchmarks share: a quiet process, a world with the finger and the input
// controller a task scene listens to, the scene loaded and started as the game does, frames at
// the headless rate and heap allocations counted per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace bench {

inline constexpr double FRAME = 1.0 / 60.0;
// How many frames a scene's allocations are counted over.
inline constexpr int COUNTED_FRAMES = 600;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public platform::Haptics {
protected:
    void OnPreset(platform::HapticPreset) override {}
    void OnConstant(float, float) override {}
};

// A benchmark's process, quiet while it lives: no log echo, the benchmarks' seed, the save held
// in memory and haptics that keep no record. The first member of a benchmark's scene, so that
// everything after it is made quiet and is gone before the noise comes back.
class QuietRun {
public:
    QuietRun() {
        platform::Log::SetEcho(false);
        platform::Random::Seed(12345);
        platform::PlayerPrefs::Use(nullptr);
        platform::Edges::SetHaptics(std::make_unique<QuietHaptics>());
    }
    ~QuietRun() {
        platform::Edges::SetHaptics(nullptr);
        platform::Log::SetEcho(true);
    }
    QuietRun(const QuietRun&) = delete;
    QuietRun& operator=(const QuietRun&) = delete;
};

// The scripted finger and the game's input controller a task scene listens to; `uiEvents` adds
// the UI's touch dispatch first, for the scenes whose buttons take touches.
inline core::InputController& AddInput(platform::World& world, platform::ScriptedTouchSource& fingers,
                                       bool uiEvents = false) {
    world.System<platform::InputSystem>().SetSource(&fingers);
    if (uiEvents) world.System<platform::UiEventSystem>();
    return world.CreateObject("InputController").AddComponent<core::InputController>();
}

// The task at the last step of the difficulty curve, its hardest.
inline void AtHardest() { core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX); }

// The scene built and given its first frame, as a load completes.
inline void Load(platform::World& world, void (*build)(platform::World&)) {
    build(world);
    world.Step(FRAME);
}
// The start button pressed on the day's page.
inline void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }
inline void LoadAndStart(platform::World& world, void (*build)(platform::World&)) {
    Load(world, build);
    Start();
}

inline void Frames(platform::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FRAME);
}

// The scene's own player touching its way on, a frame at a time, until `reached` holds or
// `maxFrames` have passed.
template <class Reached>
void PlayUntil(platform::World& world, platform::ScriptedTouchSource& fingers, core::TaskPlayer& player, int maxFrames,
               Reached&& reached) {
    for (int i = 0; i < maxFrames && !reached(); ++i) {
        player.Step(world, fingers);
        world.Step(FRAME);
    }
}

// A one-shot burst made to keep coming, so that every measured frame has it in the air.
inline void KeepBursting(platform::ParticleSystem& burst) {
    platform::ParticleSettings endless = burst.settings();
    endless.looping = true;
    endless.rateOverTime = 80;
    burst.SetSettings(endless);
    burst.Play();
}

// Heap allocations made while `work` runs.
template <class Work>
std::uint64_t AllocationsOf(Work&& work) {
    const std::uint64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

// Allocations per frame over `frames` calls of `frame`, or of a plain step of the world.
template <class Frame>
double AllocationsPerFrame(int frames, Frame&& frame) {
    const std::uint64_t made = AllocationsOf([&] {
        for (int i = 0; i < frames; ++i) frame();
    });
    return static_cast<double>(made) / frames;
}
inline double AllocationsPerFrame(platform::World& world, int frames = COUNTED_FRAMES) {
    return AllocationsPerFrame(frames, [&] { world.Step(FRAME); });
}

// A scene topped up between frames, as a machine fed with more than it is given: `Scene` has a
// `world`, `NeedsRefill()` and `Refill()`. The top-up is neither counted nor timed.
template <class Scene>
double AllocationsPerRefilledFrame(Scene& scene, int frames = COUNTED_FRAMES) {
    std::uint64_t counted = 0;
    for (int i = 0; i < frames; ++i) {
        if (scene.NeedsRefill()) scene.Refill();
        counted += AllocationsOf([&] { scene.world.Step(FRAME); });
    }
    return static_cast<double>(counted) / frames;
}
template <class Scene>
void TimedRefilledFrame(benchmark::State& state, Scene& scene) {
    if (scene.NeedsRefill()) {
        state.PauseTiming();
        scene.Refill();
        state.ResumeTiming();
    }
    scene.world.Step(FRAME);
}

// What the scene holds at the end: its objects and running tweens.
inline void CountObjectsAndTweens(benchmark::State& state, platform::World& world) {
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(world.System<platform::TweenSystem>().ActiveCount());
}

}  // namespace bench
