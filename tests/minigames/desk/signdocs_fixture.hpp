/*
 * Runs the document scene frame by frame under a test's control. Load builds the scene at a chosen
 * difficulty and Start raises the start event, in that order; after that a test waits for the pad
 * with AwaitPad and signs with SignOnPad, once for each paper. Game time passes only through
 * Frame, which the other helpers call. Global events and hints are recorded along the way for the
 * checks.
 */
#pragma once
// The Sign documents scene in a world of its own, as the flow loads it: the input controller
// the pad listens to, a finger, a stand-in main UI that records hints, and a log of the
// global hub.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "minigames/desk/signdocs/sign_docs_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_event_manager.hpp"
#include "minigames/desk/signdocs/sign_docs_scene.hpp"
#include "minigames/desk/signdocs/sign_docs_ui_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"

namespace signdocstest {

inline constexpr double FRAME = 1.0 / 60.0;

// A component, so that it can sit on the persistent object, and a MainUi at the same time. Only
// the hint texts are kept; the other calls do nothing.
class HintRecorder final : public platform::Component, public core::MainUi {
public:
    std::vector<std::string> hints;
    void Init() override {}
    void SetSkipButton(bool) override {}
    void HideCurrentPage() override {}
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    void ShowTaskFailedScreen() override {}
};

class SignDocsTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    // Listens to the one shared EventManager rather than to something in the world, so it is in
    // place before any scene is loaded.
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    HintRecorder* mainUi = nullptr;

    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(31);
        world.System<platform::InputSystem>().SetSource(&fingers);
        world.scenes().Register(desk::SIGN_DOCS_SCENE_NAME, &desk::BuildSignDocsScene);
        platform::GameObject& persistent = world.CreateObject("Persistent");
        // Loading a scene must not take this object with it, because input and mainUi point at its
        // components for the whole test.
        world.DontDestroyOnLoad(persistent);
        input = &persistent.AddComponent<core::InputController>();
        mainUi = &persistent.AddComponent<HintRecorder>();
        Frame();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // The scene as loaded at a step of the difficulty curve; the start button not yet pressed.
    void Load(int difficultyIndex = 0) {
        // The index lives in a shared instance, so it is set on every load, even to 0, and always
        // before the scene is built.
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        ASSERT_TRUE(world.scenes().LoadScene(desk::SIGN_DOCS_SCENE_NAME));
        Frame();
        Frame();
    }
    void Start() {
        core::EventManager::Instance().StartButtonPressed.Raise();
        Frame();
    }

    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        // Rounds to the nearest frame, so that a product just below a whole number does not lose
        // one: 0.55 s is 33 frames and 0.75 s is 45.
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame. It may also do work of its own, as the autoplay test's does. The
    // default limit is about 600 frames.
    bool RunUntil(const std::function<bool()>& done, double limit = 10) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // This and the next two accessors dereference what they find, so they are for use only after
    // Load.
    desk::SignDocsController& controller() { return *world.FindObjectOfType<desk::SignDocsController>(); }
    desk::SignDocsUIController& ui() { return *world.FindObjectOfType<desk::SignDocsUIController>(); }
    desk::SignDocsEventManager& hub() { return *desk::SignDocsEventManager::Instance(); }
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }

    std::optional<desk::SignaturePadView::OnScreen> Pad() { return desk::SignaturePadView::Find(world); }
    bool AwaitPad() { return RunUntil([&] { return Pad().has_value(); }, 3); }
    // A signature drawn across the pad by one finger, a point a frame, then lifted.
    void SignOnPad() {
        const auto pad = Pad();
        ASSERT_TRUE(pad);
        const auto stroke = desk::SignaturePadView::Stroke(*pad, 20);
        fingers.Down(0, stroke.front());
        Frame();
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            fingers.Move(0, stroke[i]);
            Frame();
        }
        // Lifts at the point the finger already reached, so the lift itself adds no new stretch to
        // the line.
        fingers.Up(0, stroke.back());
        Frame();
    }
    // The documents on the desk, oldest first.
    std::vector<desk::Document*> Documents() {
        std::vector<desk::Document*> out;
        // Found by name and then filtered by component, so an object that merely shares the name
        // is left out. The last entry is the newest paper.
        for (platform::GameObject* g : world.FindAll("Document"))
            if (auto* d = g->GetComponent<desk::Document>()) out.push_back(d);
        return out;
    }
};

}  // namespace signdocstest
