// A frame of the Break scene at its busiest: the longest track (eight monsters and the flag)
// and both background tiles scrolling, the runner in the air over a monster with its jump
// tweening and its pose animating, at 1/60 s. Game time runs a hundred thousand times slower
// once the runner is up, so that every measured frame is a frame of that jump.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/break/break_player.hpp"
#include "minigames/puzzle/break/break_scene.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "minigames/puzzle/break/jumper_game_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float SLOW_TIME = 1e-5f;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct BreakScreen {
    World world;
    ScriptedTouchSource fingers;
    puzzle::JumperGameController* jumper = nullptr;
    puzzle::JumperGameAvatarController* avatar = nullptr;

    BreakScreen() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(puzzle::JumperGameController::KEY_COMPLETED_GAME_COUNT, 5);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>().EnableInput();
        puzzle::BuildBreakScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        jumper = world.FindObjectOfType<puzzle::JumperGameController>();
        avatar = world.FindObjectOfType<puzzle::JumperGameAvatarController>();
        // The built-in player starts the run and jumps the first monster; it is stopped near
        // the top of that jump, right over the monster.
        auto player = puzzle::MakeBreakPlayer();
        const float ground = avatar->playerStartHeight();
        auto height = [&] { return world.Find("Avatar")->transform().localPosition().y - ground; };
        for (int i = 0; i < 3600 && !(jumper->score() == 1 && height() > 250); ++i) {
            player->Step(world, fingers);
            world.Step(FRAME);
        }
        if (fingers.IsDown(0)) fingers.Up(0, {540, 290});
        world.Step(FRAME);
        Time::SetTimeScale(SLOW_TIME);
    }
    ~BreakScreen() {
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

void BM_BreakFrameRunnerInTheAirOverTheLongestTrack(benchmark::State& state) {
    BreakScreen screen;
    // Warm: lists at their working size.
    for (int i = 0; i < 120; ++i) screen.world.Step(FRAME);
    state.counters["running"] = screen.jumper->isGameRunning() ? 1 : 0;
    state.counters["in_the_air"] = screen.avatar->canJump() ? 0 : 1;
    state.counters["enemies"] = screen.jumper->enemyCount();
    state.counters["tweens"] = static_cast<double>(screen.world.System<TweenSystem>().ActiveCount());
    state.counters["objects"] = static_cast<double>(screen.world.ObjectCount());
    state.counters["allocs_per_frame"] = AllocationsPerFrame(screen.world);
    for (auto _ : state) screen.world.Step(FRAME);
    state.counters["still_in_the_air"] = screen.avatar->canJump() ? 0 : 1;
    state.counters["still_running"] = screen.jumper->isGameRunning() ? 1 : 0;
}
BENCHMARK(BM_BreakFrameRunnerInTheAirOverTheLongestTrack)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
