// A frame of the Vault unlock scene at its busiest: the five-ring lock solved, the door
// swinging open with its haptic pulses every third frame, the confetti in the air and the
// officer walking in, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/puzzle/vault/vault_player.hpp"
#include "minigames/puzzle/vault/vault_scene.hpp"
#include "platform/animator/animator.hpp"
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
// Slow enough that the door is still swinging, and the officer still walking, when the
// benchmark ends.
constexpr float CRAWL = 1e-5f;
constexpr float LONG_SECONDS = 100000.0f;

// A device that vibrates without keeping a record of it.
class SilentHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct VaultRoom {
    World world;
    ScriptedTouchSource fingers;
    Animator* door = nullptr;
    bool swinging = false;

    VaultRoom() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<SilentHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        puzzle::BuildVaultUnlockScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        // Dialled and pressed by touch, as a player would.
        std::unique_ptr<core::TaskPlayer> player = puzzle::MakeVaultPlayer();
        door = world.Find("DoorHinge")->GetComponent<Animator>();
        for (int i = 0; i < 60 * 60 && !door->IsInState("Swing"); ++i) {
            player->Step(world, fingers);
            world.Step(FRAME);
        }
        // The officer comes 1.5 s after the door; then every motion is stretched.
        for (int i = 0; i < 90 && !world.Find("Officer"); ++i) world.Step(FRAME);
        swinging = door->IsInState("Swing");
        door->SetSpeed(CRAWL);
        if (GameObject* officer = world.Find("Officer")) {
            Transform& t = officer->transform();
            Move(t, t.position() + t.forward() * 5.0f, LONG_SECONDS);
        }
        auto* confetti = world.Find("Confetti")->GetComponent<ParticleSystem>();
        ParticleSettings endless = confetti->settings();
        endless.looping = true;
        endless.rateOverTime = 80;
        confetti->SetSettings(endless);
        confetti->Play();
    }
    ~VaultRoom() {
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

void BM_VaultFrameDoorSwingingConfettiOfficerWalking(benchmark::State& state) {
    VaultRoom room;
    // Warm: the confetti at its working size.
    for (int i = 0; i < 240; ++i) room.world.Step(FRAME);
    state.counters["door_swinging"] = room.swinging && room.door->IsInState("Swing") ? 1 : 0;
    state.counters["officer"] = room.world.Find("Officer") ? 1 : 0;
    state.counters["allocs_per_frame"] = AllocationsPerFrame(room.world);
    for (auto _ : state) room.world.Step(FRAME);
    state.counters["confetti"] = room.world.Find("Confetti")->GetComponent<ParticleSystem>()->particleCount();
    state.counters["objects"] = static_cast<double>(room.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(room.world.System<TweenSystem>().ActiveCount());
}
BENCHMARK(BM_VaultFrameDoorSwingingConfettiOfficerWalking)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
