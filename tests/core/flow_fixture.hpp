#pragma once
// A small game for flow tests: the real "Main" scene with its persistent controllers and
// services, a stand-in main UI that does what the game-end page does for the flow, and one
// tiny task scene registered under every real scene name, won by a tap or a direct call.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/game_controller.hpp"
#include "core/flow/game_scenes.hpp"
#include "core/flow/main_scene.hpp"
#include "core/flow/main_ui.hpp"
#include "core/flow/task_scene_controller.hpp"
#include "core/input/input_controller.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "platform/time/time.hpp"
#include "services/services.hpp"

namespace flowtest {

// Begins on StartButtonPressed; wins on the first tap, or on Win().
class FixtureTask final : public core::TaskSceneController {
public:
    inline static const char* HINT = "Tap anywhere";
    bool started = false;
    void Win() { CompleteTask(); }
    void Fail() { FailTask(); }

protected:
    void OnStartButtonPressed() override {
        started = true;
        ShowHint(HINT);
        if (auto* input = core::InputController::Instance())
            _tap = input->TouchBegan.Add([this](platform::Vec2) { Win(); });
    }

private:
    platform::Subscription _tap;
};

// What the flow needs of the main UI: the automatic start on day 1 and in the upgrade scene,
// and SetCurrentDay while the game-end page is built. It records what it was asked to do.
class FakeMainUi final : public platform::Component, public core::MainUi {
public:
    int inits = 0;
    int pagesHidden = 0;
    int gameEndPages = 0;
    int failPages = 0;
    bool skipButton = false;
    std::vector<std::string> hints;
    // What the page saw when it was built: the flow's handler ran before it, the review
    // counter's after it.
    bool inputEnabledAtGameEnd = true;
    int reviewCounterAtGameEnd = -1;

    void Init() override {
        ++inits;
        core::EventManager& hub = core::EventManager::Instance();
        _subs += hub.DayStarted.Add([this](int day) {
            core::GameController* game = core::GameController::Instance();
            if (day == 1 || (game && game->CurrentGame() == core::GameType::Upgrade)) StartRoutine(PressStartSoon());
        });
        _subs += hub.TaskCompleted.Add([this] {
            core::GameController* game = core::GameController::Instance();
            if (game && game->IsDuplicateTaskCompleted()) return;
            ++gameEndPages;
            inputEnabledAtGameEnd = core::InputController::Instance()->IsInputEnabled();
            reviewCounterAtGameEnd = platform::PlayerPrefs::GetInt("ReviewNagCounter", 0);
            if (game) game->SetCurrentDay();
        });
    }
    void SetSkipButton(bool available) override { skipButton = available; }
    void HideCurrentPage() override { ++pagesHidden; }
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    void ShowTaskFailedScreen() override {
        ++failPages;
        core::EventManager::Instance().TaskFailedScreenShown.Raise();
    }

protected:
    void Awake() override { gameObject().world().DontDestroyOnLoad(gameObject()); }

private:
    platform::Routine PressStartSoon() {
        co_await platform::Wait::Seconds(0.1);
        core::EventManager::Instance().StartButtonPressed.Raise();
    }
    platform::Subscriptions _subs;
};

inline constexpr double FRAME = 1.0 / 60.0;

// One launch of the game on a store that outlives it, so that a test can relaunch.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        platform::PlayerPrefs::Use(&store);
        platform::Random::Seed(7);
        platform::WallClock::SetNow(*platform::LocalDateTime::FromFields(2024, 1, 5, 15, 4, 5));
    }
    void TearDown() override {
        world.reset();
        platform::PlayerPrefs::Use(nullptr);
        store.Close();
        if (!diskDir.empty()) std::filesystem::remove_all(diskDir);
        platform::Log::SetEcho(true);
    }

    // Keeps the store in a folder, so that a crash (closing without a flush) loses exactly
    // what a killed app would.
    void UseDiskStore() {
        diskDir = std::filesystem::temp_directory_path() /
                  ("flow_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(diskDir);
        ASSERT_TRUE(store.Open(diskDir));
    }
    // The app is killed: nothing more is flushed; then it starts again on what is on disk.
    void CrashAndBoot() {
        store.Close();
        world.reset();
        ASSERT_TRUE(store.Open(diskDir));
        Boot();
    }

    // A world with the game registered and "Main" loading; nothing has run yet.
    void Launch(bool withServices = true) {
        world.reset();
        world = std::make_unique<platform::World>();
        world->System<platform::InputSystem>().SetSource(&touches);
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
        std::vector<core::TaskSceneEntry> entries;
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName())
            if (type != core::GameType::Bank)
                entries.push_back({type, [](platform::World& w) { w.CreateObject("FixtureTask").AddComponent<FixtureTask>(); }});
        core::RegisterGameScenes(world->scenes(), entries);
        core::AddServicesFn services;
        if (withServices) services = [](platform::GameObject& host) { services::AddServices(host); };
        const bool fake = !realUi;
        world->scenes().Register(core::MAIN_SCENE, [services, fake](platform::World& w) {
            if (fake) w.CreateObject("FakeMainUi").AddComponent<FakeMainUi>();
            core::BuildMainScene(w, services, core::MainSceneOptions{.mainUi = !fake});
        });
        world->scenes().LoadScene(core::MAIN_SCENE);
    }

    // Launches and runs until the first task scene has loaded.
    void Boot(bool withServices = true) {
        Launch(withServices);
        ASSERT_TRUE(StepUntil([this] { return recorder->Count("DayStarted") > 0; }, 600)) << "the first scene never loaded";
    }

    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world->Step(FRAME);
    }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / FRAME + 0.5)); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Step(FRAME);
        }
        return done();
    }
    // Steps until the next DayStarted, i.e. until a scene load has finished.
    bool StepUntilNextDayStarted(int maxFrames = 120) {
        std::size_t before = recorder->Count("DayStarted");
        return StepUntil([&] { return recorder->Count("DayStarted") > before; }, maxFrames);
    }

    core::EventManager& hub() { return core::EventManager::Instance(); }
    core::GameController& game() { return *core::GameController::Instance(); }
    core::DataController& data() { return *core::DataController::Instance(); }
    FakeMainUi& ui() { return *world->FindObjectOfType<FakeMainUi>(true); }
    FixtureTask* task() { return world->FindObjectOfType<FixtureTask>(); }
    std::string scene() const { return world->scenes().activeSceneName(); }

    // Plays the loaded task to its end as a player would: start (unless it starts itself),
    // win, then a plain claim and the end of the claim animation.
    void PlayCurrentDay() {
        StepFrames(10);  // day 1 and the upgrade scene start by themselves after 0.1 s
        ASSERT_NE(task(), nullptr) << "no task scene in " << scene();
        if (!task()->started) hub().StartButtonPressed.Raise();
        ASSERT_TRUE(task()->started);
        task()->Win();
        hub().RewardClaimed.Raise(1);
        hub().UITaskCompleted.Raise();
        ASSERT_TRUE(StepUntilNextDayStarted()) << "the next scene never loaded";
    }

    // The real main UI instead of the stand-in (set before Launch).
    bool realUi = false;
    platform::PreferenceStore store;
    std::filesystem::path diskDir;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<platform::World> world;
    std::unique_ptr<core::EventRecorder> recorder;
};

}  // namespace flowtest
