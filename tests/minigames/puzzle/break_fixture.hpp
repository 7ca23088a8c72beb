#pragma once
// The Break scene in a world of its own: the input controller it listens to, a finger, a
// stand-in main UI that records hints and failure pages, and a log of the global hub.
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/flow/main_ui.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "minigames/puzzle/break/break_scene.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "minigames/puzzle/break/jumper_game_controller.hpp"
#include "minigames/scene_fixture.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace breaktest {

using scenetest::FRAME;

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

class BreakTest : public scenetest::SceneTest<RecordingMainUi> {
protected:
    BreakTest() : SceneTest(2024, {.freshEdges = true, .quiet = true}) {}

    // Loaded through the scene registry, as the flow loads it.
    void AddSystems() override {
        world.System<platform::UiEventSystem>();
        world.scenes().Register(puzzle::BREAK_SCENE_NAME, &puzzle::BuildBreakScene);
    }
    void AddServices(platform::GameObject& persistent) override { world.DontDestroyOnLoad(persistent); }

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
