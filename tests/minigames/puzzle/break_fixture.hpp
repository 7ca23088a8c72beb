#pragma once
// The Break scene in a world of its own: the input controller it listens to, a finger, a
// stand-in main UI that records hints and failure pages, and a log of the global hub.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "minigames/puzzle/break/break_scene.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "minigames/puzzle/break/jumper_game_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace breaktest {

inline constexpr double FRAME = 1.0 / 60.0;

class RecordingMainUi final : public platform::Component, public core::MainUi {
public:
    std::vector<std::string> hints;
    int failPages = 0;
    void Init() override {}
    void SetSkipButton(bool) override {}
    void HideCurrentPage() override {}
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    void ShowTaskFailedScreen() override {
        ++failPages;
        core::EventManager::Instance().TaskFailedScreenShown.Raise();
    }
};

class BreakTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    RecordingMainUi* mainUi = nullptr;

    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(2024);
        world.System<platform::InputSystem>().SetSource(&fingers);
        world.System<platform::UiEventSystem>();
        world.scenes().Register(puzzle::BREAK_SCENE_NAME, &puzzle::BuildBreakScene);
        platform::GameObject& persistent = world.CreateObject("Persistent");
        world.DontDestroyOnLoad(persistent);
        input = &persistent.AddComponent<core::InputController>();
        mainUi = &persistent.AddComponent<RecordingMainUi>();
        Frame();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // The scene as the flow loads it after `completedRuns` won runs, then started as the flow
    // does: input on and the start button pressed.
    void Load(int completedRuns = 0, int difficultyIndex = 0) {
        if (completedRuns != 0)
            platform::PlayerPrefs::SetInt(puzzle::JumperGameController::KEY_COMPLETED_GAME_COUNT, completedRuns);
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        Reload();
    }
    void Reload() {
        ASSERT_TRUE(world.scenes().LoadScene(puzzle::BREAK_SCENE_NAME));
        Frame();
        Frame();
        input->EnableInput();
        core::EventManager::Instance().StartButtonPressed.Raise();
        Frame();
    }
    // The first tap: the run begins.
    void BeginRun() {
        Tap();
        ASSERT_EQ(jumper().runState(), puzzle::JumperGameController::RunState::Running);
    }

    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // A finger down and up again on the jump pad, a frame each.
    void Tap() {
        const platform::Vec2 at = platform::RectTransform::Of(*world.Find("JumpPad")).ScreenCenter();
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }

    puzzle::JumperGameController& jumper() { return *world.FindObjectOfType<puzzle::JumperGameController>(); }
    puzzle::JumperGameAvatarController& avatar() {
        return *world.FindObjectOfType<puzzle::JumperGameAvatarController>();
    }
    puzzle::BreakEventManager& hub() { return *puzzle::BreakEventManager::Instance(); }
    platform::RectTransform& Rect(const char* name) { return platform::RectTransform::Of(*world.Find(name, true)); }
    float AvatarY() { return Rect("Avatar").anchoredPosition().y; }
    float PathX() { return Rect("Path").anchoredPosition().x; }
    bool Shown(const char* name) { return world.Find(name) != nullptr; }
    std::string TextOf(const char* name) { return world.Find(name, true)->GetComponent<platform::Text>()->text(); }
    const platform::Animator& AvatarAnimator() { return *world.Find("Figure", true)->GetComponent<platform::Animator>(); }
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
    std::vector<platform::HapticPreset> Haptics() {
        std::vector<platform::HapticPreset> out;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) out.push_back(r.preset);
        return out;
    }
    // The enemies on the track, in the order they come.
    std::vector<platform::RectTransform*> Enemies() {
        std::vector<platform::RectTransform*> out;
        for (platform::Transform* child : Rect("Path").transform().children())
            if (child->gameObject().CompareTag(puzzle::JumperGameAvatarController::TAG_ENEMY))
                out.push_back(&platform::RectTransform::Of(child->gameObject()));
        return out;
    }
    platform::RectTransform& Flag() { return Rect("Flag"); }
    // How far ahead of the avatar a thing on the track is, in track units.
    float AheadOfAvatar(const platform::RectTransform& onTrack) {
        return onTrack.anchoredPosition().x + PathX() - Rect("Avatar").anchoredPosition().x;
    }
    // Runs until the enemy is that far ahead of the avatar.
    bool RunUntilAhead(const platform::RectTransform& enemy, float distance) {
        return RunUntil([&] { return AheadOfAvatar(enemy) <= distance; });
    }
};

}  // namespace breaktest
