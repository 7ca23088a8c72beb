// A frame of the Break scene at its busiest: the longest track (eight monsters and the flag)
// and both background tiles scrolling, the runner in the air over a monster with its jump
// tweening and its pose animating, at 1/60 s. Game time runs a hundred thousand times slower
// once the runner is up, so that every measured frame is a frame of that jump.
#include <benchmark/benchmark.h>

#include "bench/scene_bench.hpp"
#include "minigames/puzzle/break/break_player.hpp"
#include "minigames/puzzle/break/break_scene.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "minigames/puzzle/break/jumper_game_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr float SLOW_TIME = 1e-5f;

struct BreakScreen {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    puzzle::JumperGameController* jumper = nullptr;
    puzzle::JumperGameAvatarController* avatar = nullptr;

    BreakScreen() {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(puzzle::JumperGameController::KEY_COMPLETED_GAME_COUNT, 5);
        bench::AddInput(world, fingers, true).EnableInput();
        bench::LoadAndStart(world, puzzle::BuildBreakScene);
        jumper = world.FindObjectOfType<puzzle::JumperGameController>();
        avatar = world.FindObjectOfType<puzzle::JumperGameAvatarController>();
        // The built-in player starts the run and jumps the first monster; it is stopped near
        // the top of that jump, right over the monster.
        auto player = puzzle::MakeBreakPlayer();
        const float ground = avatar->playerStartHeight();
        auto height = [&] { return world.Find("Avatar")->transform().localPosition().y - ground; };
        bench::PlayUntil(world, fingers, *player, 3600, [&] { return jumper->score() == 1 && height() > 250; });
        if (fingers.IsDown(0)) fingers.Up(0, {540, 290});
        world.Step(bench::FRAME);
        Time::SetTimeScale(SLOW_TIME);
    }
};

void BM_BreakFrameRunnerInTheAirOverTheLongestTrack(benchmark::State& state) {
    BreakScreen screen;
    // Warm: lists at their working size.
    bench::Frames(screen.world, 120);
    state.counters["running"] = screen.jumper->isGameRunning() ? 1 : 0;
    state.counters["in_the_air"] = screen.avatar->canJump() ? 0 : 1;
    state.counters["enemies"] = screen.jumper->enemyCount();
    state.counters["tweens"] = static_cast<double>(screen.world.System<TweenSystem>().ActiveCount());
    state.counters["objects"] = static_cast<double>(screen.world.ObjectCount());
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(screen.world);
    for (auto _ : state) screen.world.Step(bench::FRAME);
    state.counters["still_in_the_air"] = screen.avatar->canJump() ? 0 : 1;
    state.counters["still_running"] = screen.jumper->isGameRunning() ? 1 : 0;
}
BENCHMARK(BM_BreakFrameRunnerInTheAirOverTheLongestTrack)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
