#pragma once
// The Vault unlock scene on the shared scene fixture, with a finger that touches and swipes
// the lock's rings and taps its door button.
#include <string>
#include <vector>

#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/puzzle/vault/lock_controller.hpp"
#include "minigames/puzzle/vault/vault_player.hpp"
#include "minigames/puzzle/vault/vault_scene.hpp"
#include "minigames/puzzle/vault/vault_unlock_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/render/visual.hpp"

namespace vaulttest {

using countertest::FRAME;

class VaultTest : public countertest::CounterSceneTest {
protected:
    VaultTest() : CounterSceneTest(51) {}

    void SetUp() override {
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }

    void Build(int difficultyIndex = 0) { BuildScene(puzzle::BuildVaultUnlockScene, difficultyIndex); }
    // Built, started and zoomed in: the lock takes touches.
    void BuildAndZoomIn(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        ASSERT_TRUE(RunUntil([this] { return lock().isLockReady(); }, 5));
    }

    puzzle::VaultUnlockController& controller() { return *world.FindObjectOfType<puzzle::VaultUnlockController>(); }
    puzzle::LockController& lock() { return *controller().activeLock(); }
    puzzle::VaultUnlockEventManager& vaultHub() { return *puzzle::VaultUnlockEventManager::Instance(); }

    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 RingPoint(int ring) {
        return ScreenPoint(lock().gameObject().transform().FindDeep("Ring_" + std::to_string(ring))->position());
    }
    platform::Vec2 DoorButtonPoint() { return ScreenPoint(lock().gameObject().transform().FindDeep("DoorButton")->position()); }
    std::string Label(const char* name) {
        return lock().gameObject().transform().FindDeep(name)->gameObject().GetComponent<platform::Visual>()->label();
    }
    platform::Color ButtonColor() {
        return lock().gameObject().transform().FindDeep("DoorButton")->gameObject().GetComponent<platform::Visual>()->ResolvedColor();
    }
    // What the ring shows in its window, as a player reads it.
    int Shown(int ring) { return puzzle::VaultPlayer::ReadRings(world).at(static_cast<std::size_t>(ring)).digit; }

    // A touch on the ring, a vertical swipe and the finger lifted; `settle` lets the turn end.
    void Swipe(int ring, bool up, bool settle = true) {
        const platform::Vec2 at = RingPoint(ring);
        const float dy = up ? 60.0f : -60.0f;
        fingers.Down(0, at);
        Frame();
        fingers.Move(0, at + platform::Vec2(0, dy));
        Frame();
        fingers.Up(0, at + platform::Vec2(0, dy));
        Frame();
        if (settle) Seconds(0.15);
    }
    // Turns every ring to the code the shortest way, by touch.
    void Dial(const std::vector<int>& code) {
        for (int ring = 0; ring < lock().ringCount(); ++ring)
            while (lock().currentCode()[static_cast<std::size_t>(ring)] != code[static_cast<std::size_t>(ring)]) {
                const int ahead = (code[static_cast<std::size_t>(ring)] - lock().currentCode()[static_cast<std::size_t>(ring)] + 10) % 10;
                Swipe(ring, ahead > 5);
            }
    }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    std::vector<platform::HapticPreset> Haptics() {
        std::vector<platform::HapticPreset> out;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) out.push_back(r.preset);
        return out;
    }
};

}  // namespace vaulttest
