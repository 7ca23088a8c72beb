// Frames of the Let it rain scene at its busiest: the crowd at its fifty, the money gun
// firing while a finger sweeps it left and right, the notes in flight, the rain they let
// fall striking heads and the ground, and the notes left lying there, at 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/scene_bench.hpp"
#include "core/events/event_manager.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/audience_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "minigames/puzzle/letitrain/money_gun_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/resources/pool.hpp"

using namespace platform;

namespace {

constexpr int HUNDRED = 100;
// From a hundred notes thrown to the last note they leave going back: flight, fall and 3 s.
constexpr int CYCLE_FRAMES = 330;

struct Plaza {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    puzzle::LetItRainController* controller = nullptr;
    puzzle::LetItRainPlayerController* player = nullptr;
    puzzle::MoneyGunController* gun = nullptr;
    puzzle::LetItRainMoneyParticleController* rain = nullptr;
    float sweepX = 540, sweepStep = 14;
    int frame = 0;

    Plaza() {
        bench::AddInput(world, fingers, true);
        bench::AtHardest();
        bench::LoadAndStart(world, puzzle::BuildLetItRainScene);
        controller = world.FindObjectOfType<puzzle::LetItRainController>();
        player = world.FindObjectOfType<puzzle::LetItRainPlayerController>();
        gun = world.FindObjectOfType<puzzle::MoneyGunController>();
        rain = world.FindObjectOfType<puzzle::LetItRainMoneyParticleController>();
        bench::Frames(world, 240);
        // The crowd at its largest, everybody arrived and cheering.
        world.FindObjectOfType<puzzle::AudienceController>()->SpawnAudience(puzzle::AudienceController::MAX_PEOPLE);
        bench::Frames(world, 120);
        fingers.Down(0, {sweepX, 900});
    }

    // Between frames: the clock set back before it runs out, the gun asked for again once it
    // is put away, and the recorders that tests read emptied (a phone build keeps none).
    void Keep() {
        if (controller->timerValue() < 2) core::EventManager::Instance().TaskStarted.Raise();
        if (player->state() == puzzle::LetItRainPlayerController::State::ThrowingNotes)
            puzzle::LetItRainEventManager::Instance()->MoneyGunActivated.Raise();
        if (++frame % 60 == 0) {
            rain->particle()->ClearRecords();
            world.System<ParticleRecorder>().Clear();
        }
    }
    // The finger sweeping the gun's aim, inside the frame's work.
    void Sweep() {
        sweepX += sweepStep;
        if (sweepX < 300 || sweepX > 780) sweepStep = -sweepStep;
        fingers.Move(0, {sweepX, 900});
    }
    // Every note a busy plaza has out at once, made up front: the pool is warm.
    void Prewarm() { Pools::Get(counter::MoneyFactory::CurrencyPath(counter::CurrencyType::Green)).Prewarm(1200); }
    std::size_t NotesOut() const {
        return Pools::Get(counter::MoneyFactory::CurrencyPath(counter::CurrencyType::Green)).spawnedCount();
    }
};

template <class Between, class During>
double AllocationsPerFrame(Plaza& plaza, int frames, Between between, During during) {
    std::uint64_t counted = 0;
    for (int i = 0; i < frames; ++i) {
        between();
        counted += bench::AllocationsOf([&] {
            during();
            plaza.world.Step(bench::FRAME);
        });
    }
    return static_cast<double>(counted) / frames;
}

// Gun phases one after another at the last step of the difficulty curve (90 shots each).
void BM_LetItRainGunFiringCrowdOfFifty(benchmark::State& state) {
    Plaza plaza;
    plaza.Prewarm();
    // Warm: a few gun phases, so lists have their working size.
    for (int i = 0; i < 1200; ++i) {
        plaza.Keep();
        plaza.Sweep();
        plaza.world.Step(bench::FRAME);
    }
    // Frames while the gun fires apart from those where a phase begins or ends: taking the
    // gun subscribes to swipes and starts the firing routine, putting it away subscribes the
    // notes in hand to touches again.
    std::uint64_t firingAllocations = 0, otherAllocations = 0;
    int firingFrames = 0, phases = 0;
    for (int i = 0; i < 1200; ++i) {
        plaza.Keep();
        const bool firingBefore = plaza.gun->firing();
        const std::uint64_t made = bench::AllocationsOf([&] {
            plaza.Sweep();
            plaza.world.Step(bench::FRAME);
        });
        const bool firingAfter = plaza.gun->firing();
        if (firingBefore && firingAfter) {
            firingAllocations += made;
            ++firingFrames;
        } else {
            otherAllocations += made;
        }
        phases += !firingBefore && firingAfter ? 1 : 0;
    }
    state.counters["allocs_per_firing_frame"] = firingFrames ? static_cast<double>(firingAllocations) / firingFrames : 0;
    state.counters["allocs_per_gun_phase"] = phases ? static_cast<double>(otherAllocations) / phases : 0;
    double particles = 0, notes = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plaza.Keep();
        state.ResumeTiming();
        plaza.Sweep();
        plaza.world.Step(bench::FRAME);
        particles += plaza.rain->particle()->particleCount();
        notes += static_cast<double>(plaza.NotesOut());
        ++frames;
    }
    state.counters["particles"] = frames ? particles / frames : 0;
    state.counters["notes_out"] = frames ? notes / frames : 0;
    state.counters["objects"] = static_cast<double>(plaza.world.ObjectCount());
}
BENCHMARK(BM_LetItRainGunFiringCrowdOfFifty)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The peak the gun phase is sized for, all at once: a hundred gun notes in the air and their
// thousand particles falling on the fifty, then the thousand notes they leave lying.
void BM_LetItRainHundredNotesInFlight(benchmark::State& state) {
    Plaza plaza;
    plaza.Prewarm();
    auto cycle = [&](int i) {
        if (i % CYCLE_FRAMES != 0) return;
        for (int n = 0; n < HUNDRED; ++n) plaza.gun->ThrowMoney();
    };
    auto keepClock = [&] {
        if (plaza.controller->timerValue() < 2) core::EventManager::Instance().TaskStarted.Raise();
        plaza.rain->particle()->ClearRecords();
        plaza.world.System<ParticleRecorder>().Clear();
    };
    int i = 0;
    for (; i < 2 * CYCLE_FRAMES; ++i) {
        keepClock();
        cycle(i);
        plaza.world.Step(bench::FRAME);
    }
    state.counters["allocs_per_frame"] = AllocationsPerFrame(
        plaza, 2 * CYCLE_FRAMES,
        [&] {
            keepClock();
            cycle(i++);
        },
        [] {});
    double particles = 0, notes = 0, peakNotes = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keepClock();
        cycle(i++);
        state.ResumeTiming();
        plaza.world.Step(bench::FRAME);
        particles += plaza.rain->particle()->particleCount();
        const double out = static_cast<double>(plaza.NotesOut());
        notes += out;
        peakNotes = std::max(peakNotes, out);
        ++frames;
    }
    state.counters["particles"] = frames ? particles / frames : 0;
    state.counters["notes_out"] = frames ? notes / frames : 0;
    state.counters["notes_out_peak"] = peakNotes;
}
BENCHMARK(BM_LetItRainHundredNotesInFlight)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first gun phase of a freshly loaded scene, as a player gets there: the crowd growing
// from its first twenty towards fifty, the note pool and every list at the size the scene
// made them on loading, nothing topped up and no record emptied. Counted per frame from the
// first tap through the quick taps that fill the meter to the end of the gun phase; the
// start and the intro before it are counted whole.
void BM_LetItRainFirstGunPhaseCrowdGrowing(benchmark::State& state) {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    bench::AddInput(world, fingers, true);
    bench::AtHardest();
    bench::Load(world, puzzle::BuildLetItRainScene);
    auto* controller = world.FindObjectOfType<puzzle::LetItRainController>();
    auto* gun = world.FindObjectOfType<puzzle::MoneyGunController>();
    auto* audience = world.FindObjectOfType<puzzle::AudienceController>();
    const Vec2 at{540, 900};
    int frames = 0, crowdAtStart = 0;
    // The start and the intro: people running in, the title and the hint (made once a game).
    const std::uint64_t intro = bench::AllocationsOf([&] {
        bench::Start();
        for (int i = 0; i < 600 && !controller->gameStarted(); ++i) world.Step(bench::FRAME);
    });
    crowdAtStart = audience->audienceCount();
    const std::uint64_t made = bench::AllocationsOf([&] {
        // Taps as quick as a finger until the gun is handed out, then held and swept.
        for (int taps = 0; taps < 60 && !gun->firing(); ++taps) {
            fingers.Down(0, at);
            world.Step(bench::FRAME);
            fingers.Up(0, at);
            bench::Frames(world, 3);
            frames += 4;
        }
        fingers.Down(0, at);
        float x = at.x, step = 14;
        for (int i = 0; i < 600 && (gun->firing() || i < 60); ++i, ++frames) {
            x += step;
            if (x < 300 || x > 780) step = -step;
            fingers.Move(0, {x, at.y});
            world.Step(bench::FRAME);
        }
    });
    state.counters["allocs_intro"] = static_cast<double>(intro);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(made) / frames : 0;
    state.counters["frames"] = frames;
    state.counters["crowd_at_first_tap"] = crowdAtStart;
    state.counters["crowd_after_gun"] = audience->audienceCount();
    for (auto _ : state) world.Step(bench::FRAME);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_LetItRainFirstGunPhaseCrowdGrowing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
