#pragma once
// A counter scene in a world of its own, with the input controller it listens to, a scripted
// finger, a stand-in main UI that records hints and a log of the global hub. Each scene's
// fixture builds on it with its own seed, services and helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"

namespace countertest {

inline constexpr double FRAME = 1.0 / 60.0;

class HintRecorder final : public platform::Component, public core::MainUi {
public:
    std::vector<std::string> hints;
    void Init() override {}
    void SetSkipButton(bool) override {}
    void HideCurrentPage() override {}
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    void ShowTaskFailedScreen() override {}
};

class CounterSceneTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    HintRecorder* mainUi = nullptr;

    // Each scene replays from its own seed.
    explicit CounterSceneTest(std::uint64_t seed) : _seed(seed) {}

    void SetUp() override {
        platform::Log::Clear();
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(_seed);
        world.System<platform::InputSystem>().SetSource(&fingers);
        AddSystems();
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        AddServices(persistent);
        mainUi = &persistent.AddComponent<HintRecorder>();
        Frame();
    }

    // The world systems a scene needs beyond input, made before any object.
    virtual void AddSystems() {}
    // The scene's own services on the persistent object, between the input and the main UI.
    virtual void AddServices(platform::GameObject& /*persistent*/) {}

    // The scene as it is loaded, at a step of the difficulty curve.
    void BuildScene(void (*build)(platform::World&), int difficultyIndex) {
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        build(world);
        Frame();
    }
    void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }

    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    // Runs frames until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    counter::BankEventManager& hub() { return *counter::BankEventManager::Instance(); }
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
    // Warnings and errors logged since the test began.
    std::vector<std::string> Complaints() {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::Lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }

private:
    std::uint64_t _seed;
};

}  // namespace countertest
