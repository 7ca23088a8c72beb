/*
 * Builds the Let it rain scene for the tests and gives them two ways to drive it: through the
 * finger, which takes the full path of touch, input and controllers, or by raising events on the
 * hub, which reaches the listeners directly and lets no time pass. A test calls Build and Start,
 * or Play to get past the intro as well, before it uses the accessors. Results are read back from
 * the live components, the recorded events and the recorded haptics.
 */
#pragma once
// The Let it rain scene on the shared scene fixture, with the interface's event system and a
// finger that taps and swipes.
#include <string>

#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/audience.hpp"
#include "minigames/puzzle/letitrain/audience_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_ui_controller.hpp"
#include "minigames/puzzle/letitrain/money_bulk_controller.hpp"
#include "minigames/puzzle/letitrain/money_gun_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/animator/animator.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/pool.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "tests/minigames/counter/counter_scene_fixture.hpp"

namespace letitraintest {

using countertest::FRAME;
using puzzle::ThrowSource;

class LetItRainTest : public countertest::CounterSceneTest {
protected:
    // Down and up both use this point, so a tap never moves the finger.
    static constexpr platform::Vec2 TAP_AT{540, 900};

    LetItRainTest() : CounterSceneTest(21) {}

    void SetUp() override {
        // Done before the base class sets up, so nothing that it prepares there is wiped out
        // again.
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    void AddSystems() override { world.System<platform::UiEventSystem>(); }

    // The scene as it is loaded at a step of the difficulty curve.
    void Build(int difficultyIndex = 0) { BuildScene(puzzle::BuildLetItRainScene, difficultyIndex); }
    // Built, started, and through the intro: the clock runs and the meter fills.
    void Play(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        // A failed assertion here leaves only Play, not the test that called it. The macro also
        // needs the function to return void.
        ASSERT_TRUE(RunUntil([this] { return controller().gameStarted(); }, 4));
        Frame();
    }
    // Takes two frames, one with the finger down and one after it is lifted. Tests that work out
    // meter drain or remaining time count on this: 22 taps last 44 frames, about 0.73 seconds.
    void Tap() {
        fingers.Down(0, TAP_AT);
        Frame();
        fingers.Up(0, TAP_AT);
        Frame();
    }
    // Taps as fast as a finger can until the gun is being grabbed.
    bool TapUntilTheGunComes() {
        // The state is checked before each tap, so no tap follows the one that filled the meter.
        // The check after the loop covers the hundredth tap.
        for (int i = 0; i < 100; ++i) {
            if (player().state() != State::ThrowingNotes) return true;
            Tap();
        }
        return player().state() != State::ThrowingNotes;
    }
    // Until the gun fires; false if it never does.
    bool AwaitFiring() {
        return RunUntil([this] { return gun().firing(); }, 3);
    }
    void Throw(ThrowSource source, int times = 1) {
        // No finger and no frame is involved: the listeners are told of a note directly. Any
        // number of notes lands in the same instant, so the meter cannot drain between them.
        for (int i = 0; i < times; ++i) hub().MoneyThrown.Raise(source);
    }
    float Bonus() const { return static_cast<float>(controller().earnedBonus()); }
    // The payload of the only BonusCurrencyEarned raised so far.
    int PaidBonus() {
        // The amount is returned only if there was exactly one payment. Two payments give -2,
        // which no expected bonus matches, so a double payment shows up in every comparison with a
        // positive amount.
        int paid = -1, raised = 0;
        for (const auto& e : events.entries())
            if (e.name == "BonusCurrencyEarned") {
                paid = std::get<int>(*e.payload);
                ++raised;
            }
        return raised == 1 ? paid : -raised;
    }

    using State = puzzle::LetItRainPlayerController::State;
    // The accessors from here on look their object up on each call and dereference it, so the
    // scene must have been built first.
    puzzle::LetItRainEventManager& hub() { return *puzzle::LetItRainEventManager::Instance(); }
    puzzle::LetItRainController& controller() const { return *world.FindObjectOfType<puzzle::LetItRainController>(); }
    puzzle::LetItRainUIController& ui() { return *world.FindObjectOfType<puzzle::LetItRainUIController>(); }
    puzzle::LetItRainPlayerController& player() { return *world.FindObjectOfType<puzzle::LetItRainPlayerController>(); }
    puzzle::MoneyGunController& gun() { return *world.FindObjectOfType<puzzle::MoneyGunController>(); }
    puzzle::MoneyBulkController& bulk() { return *world.FindObjectOfType<puzzle::MoneyBulkController>(); }
    puzzle::AudienceController& audience() { return *world.FindObjectOfType<puzzle::AudienceController>(); }
    puzzle::LetItRainMoneyParticleController& rain() {
        return *world.FindObjectOfType<puzzle::LetItRainMoneyParticleController>();
    }
    platform::ParticleSystem& particles() { return *rain().particle(); }
    // The pool is found by the path of the green note, so its counts cover thrown notes and ground
    // copies alike.
    platform::ObjectPool& Notes() {
        return platform::Pools::Get(counter::MoneyFactory::CurrencyPath(counter::CurrencyType::Green));
    }
    // Null means either that the path does not exist or that the element or one of its parents is
    // inactive. Paths start below the canvas.
    platform::GameObject* Shown(const char* path) {
        platform::GameObject* g = world.FindPath(std::string("LetItRainCanvas/") + path);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    // For elements that must exist, whereas Shown can also be asked about one that may be missing.
    platform::GameObject& Element(const char* path) { return *world.FindPath(std::string("LetItRainCanvas/") + path); }
    std::string TimeText() { return Element("timerPanel/timerText").GetComponent<platform::Text>()->text(); }
    bool SunburstShown() { return Shown("moneyGunMeterGroup/moneyGunSunburst") != nullptr; }
    // Counts everything recorded since the last clearing, so a test interested in one phase clears
    // the records first.
    int Haptics(platform::HapticPreset preset) {
        int n = 0;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) n += r.preset == preset ? 1 : 0;
        return n;
    }
};

}  // namespace letitraintest
