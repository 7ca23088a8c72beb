// Frames of the Let it rain scene at its busiest: the crowd at its fifty, the money gun
// firing while a finger sweeps it left and right, the notes in flight, the rain they let
// fall striking heads and the ground, and the notes left lying there, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/audience_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "minigames/puzzle/letitrain/money_gun_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/pool.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int HUNDRED = 100;
// From a hundred notes thrown to the last note they leave going back: flight, fall and 3 s.
constexpr int CYCLE_FRAMES = 330;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct Plaza {
    World world;
    ScriptedTouchSource fingers;
    puzzle::LetItRainController* controller = nullptr;
    puzzle::LetItRainPlayerController* player = nullptr;
    puzzle::MoneyGunController* gun = nullptr;
    puzzle::LetItRainMoneyParticleController* rain = nullptr;
    float sweepX = 540, sweepStep = 14;
    int frame = 0;

    Plaza() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        puzzle::BuildLetItRainScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        controller = world.FindObjectOfType<puzzle::LetItRainController>();
        player = world.FindObjectOfType<puzzle::LetItRainPlayerController>();
        gun = world.FindObjectOfType<puzzle::MoneyGunController>();
        rain = world.FindObjectOfType<puzzle::LetItRainMoneyParticleController>();
        for (int i = 0; i < 240; ++i) world.Step(FRAME);
        // The crowd at its largest, everybody arrived and cheering.
        world.FindObjectOfType<puzzle::AudienceController>()->SpawnAudience(puzzle::AudienceController::MAX_PEOPLE);
        for (int i = 0; i < 120; ++i) world.Step(FRAME);
        fingers.Down(0, {sweepX, 900});
    }
    ~Plaza() {
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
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
        const std::uint64_t before = AllocationCount();
        during();
        plaza.world.Step(FRAME);
        counted += AllocationCount() - before;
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
        plaza.world.Step(FRAME);
    }
    // Frames while the gun fires apart from those where a phase begins or ends: taking the
    // gun subscribes to swipes and starts the firing routine, putting it away subscribes the
    // notes in hand to touches again.
    std::uint64_t firingAllocations = 0, otherAllocations = 0;
    int firingFrames = 0, phases = 0;
    for (int i = 0; i < 1200; ++i) {
        plaza.Keep();
        const bool firingBefore = plaza.gun->firing();
        const std::uint64_t before = AllocationCount();
        plaza.Sweep();
        plaza.world.Step(FRAME);
        const std::uint64_t made = AllocationCount() - before;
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
        plaza.world.Step(FRAME);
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
        plaza.world.Step(FRAME);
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
        plaza.world.Step(FRAME);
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

}  // namespace
