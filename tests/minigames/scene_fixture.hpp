#pragma once
// A mini-game's scene in a world of its own, with the input controller it listens to, a
// scripted finger, a stand-in main UI that records hints and a log of the global hub. Each
// scene's fixture builds on it with its own seed, systems, services and helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"

namespace scenetest {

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

struct SceneTestOptions {
    // The device edges put back to fresh recording ones, so a test reads only its own haptics.
    bool freshEdges = false;
    // The log kept but not echoed.
    bool quiet = false;
};

// `MainUiT` stands in for the main UI on the persistent object.
template <class MainUiT = HintRecorder>
class SceneTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    MainUiT* mainUi = nullptr;

    // Each scene replays from its own seed.
    explicit SceneTest(std::uint64_t seed, SceneTestOptions options = {}) : _seed(seed), _options(options) {}

    void SetUp() override {
        if (_options.quiet) platform::Log::SetEcho(false);
        if (_options.freshEdges) platform::Edges::Reset();
        platform::Log::Clear();
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(_seed);
        world.System<platform::InputSystem>().SetSource(&fingers);
        AddSystems();
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        AddServices(persistent);
        mainUi = &persistent.AddComponent<MainUiT>();
        Frame();
    }
    void TearDown() override {
        if (_options.quiet) platform::Log::SetEcho(true);
    }

    // The world systems a scene needs beyond input, made before any object.
    virtual void AddSystems() {}
    // The scene's own services on the persistent object, between the input and the main UI.
    virtual void AddServices(platform::GameObject& /*persistent*/) {}

    // The player's saved data on the persistent object, loaded and following the hub, as the
    // flow keeps it.
    core::DataController& AddSavedData(platform::GameObject& persistent) {
        auto& data = persistent.AddComponent<core::DataController>();
        data.SubscribeEvents();
        data.LoadData();
        return data;
    }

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

    // Where a point of the world shows through the main camera.
    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger down and up again, a frame each.
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    // A finger from `from` to `to` in `moves` even moves, a frame each, let go there; `lift`
    // false keeps it down.
    void Drag(platform::Vec2 from, platform::Vec2 to, int moves, bool lift = true) {
        fingers.Down(0, from);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            fingers.Move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            Frame();
        }
        if (lift) {
            fingers.Up(0, to);
            Frame();
        }
    }
    // A finger drawn through the points, a frame each, then lifted at the last.
    void Trace(const std::vector<platform::Vec2>& points) {
        fingers.Down(0, points.front());
        Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            fingers.Move(0, points[i]);
            Frame();
        }
        fingers.Up(0, points.back());
        Frame();
    }

    // The scene's player looking and touching before every frame, as the driver runs it, until
    // the task is completed; false after `limit` seconds. `beforeStep` looks on first.
    bool PlayToWin(core::TaskPlayer& player, double limit, const std::function<void()>& beforeStep = {}) {
        return RunUntil(
            [&] {
                if (beforeStep) beforeStep();
                player.Step(world, fingers);
                return Count("TaskCompleted") > 0;
            },
            limit);
    }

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
    SceneTestOptions _options;
};

}  // namespace scenetest
