// A frame of the Vault unlock scene at its busiest: the five-ring lock solved, the door
// swinging open with its haptic pulses every third frame, the confetti in the air and the
// officer walking in, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scene_bench.hpp"
#include "minigames/puzzle/vault/vault_player.hpp"
#include "minigames/puzzle/vault/vault_scene.hpp"
#include "platform/animator/animator.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/tween/transform_tweens.hpp"

using namespace platform;

namespace {

// Slow enough that the door is still swinging, and the officer still walking, when the
// benchmark ends.
constexpr float CRAWL = 1e-5f;
constexpr float LONG_SECONDS = 100000.0f;

struct VaultRoom {
    bench::QuietRun quiet;
    World world;
    ScriptedTouchSource fingers;
    Animator* door = nullptr;
    bool swinging = false;

    VaultRoom() {
        bench::AddInput(world, fingers);
        bench::AtHardest();
        bench::LoadAndStart(world, puzzle::BuildVaultUnlockScene);
        // Dialled and pressed by touch, as a player would.
        std::unique_ptr<core::TaskPlayer> player = puzzle::MakeVaultPlayer();
        door = world.Find("DoorHinge")->GetComponent<Animator>();
        bench::PlayUntil(world, fingers, *player, 60 * 60, [&] { return door->IsInState("Swing"); });
        // The officer comes 1.5 s after the door; then every motion is stretched.
        for (int i = 0; i < 90 && !world.Find("Officer"); ++i) world.Step(bench::FRAME);
        swinging = door->IsInState("Swing");
        door->SetSpeed(CRAWL);
        if (GameObject* officer = world.Find("Officer")) {
            Transform& t = officer->transform();
            Move(t, t.position() + t.forward() * 5.0f, LONG_SECONDS);
        }
        bench::KeepBursting(*world.Find("Confetti")->GetComponent<ParticleSystem>());
    }
};

void BM_VaultFrameDoorSwingingConfettiOfficerWalking(benchmark::State& state) {
    VaultRoom room;
    // Warm: the confetti at its working size.
    bench::Frames(room.world, 240);
    state.counters["door_swinging"] = room.swinging && room.door->IsInState("Swing") ? 1 : 0;
    state.counters["officer"] = room.world.Find("Officer") ? 1 : 0;
    state.counters["allocs_per_frame"] = bench::AllocationsPerFrame(room.world);
    for (auto _ : state) room.world.Step(bench::FRAME);
    state.counters["confetti"] = room.world.Find("Confetti")->GetComponent<ParticleSystem>()->particleCount();
    bench::CountObjectsAndTweens(state, room.world);
}
BENCHMARK(BM_VaultFrameDoorSwingingConfettiOfficerWalking)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
