#pragma once
// The Sign documents scene in a world of its own, as the flow loads it: the input controller
// the pad listens to, a finger, a stand-in main UI that records hints, and a log of the
// global hub.
#include <optional>
#include <vector>

#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "minigames/desk/signdocs/sign_docs_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_event_manager.hpp"
#include "minigames/desk/signdocs/sign_docs_scene.hpp"
#include "minigames/desk/signdocs/sign_docs_ui_controller.hpp"
#include "minigames/scene_fixture.hpp"

namespace signdocstest {

using scenetest::FRAME;

class SignDocsTest : public scenetest::SceneTest<> {
protected:
    SignDocsTest() : SceneTest(31, {.freshEdges = true, .quiet = true}) {}

    // Loaded through the scene registry, as the flow loads it.
    void AddSystems() override { world.scenes().Register(desk::SIGN_DOCS_SCENE_NAME, &desk::BuildSignDocsScene); }
    void AddServices(platform::GameObject& persistent) override { world.DontDestroyOnLoad(persistent); }

    // The scene as loaded at a step of the difficulty curve; the start button not yet pressed.
    void Load(int difficultyIndex = 0) {
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        ASSERT_TRUE(world.scenes().LoadScene(desk::SIGN_DOCS_SCENE_NAME));
        Frame();
        Frame();
    }
    void Start() {
        SceneTest::Start();
        Frame();
    }

    desk::SignDocsController& controller() { return *world.FindObjectOfType<desk::SignDocsController>(); }
    desk::SignDocsUIController& ui() { return *world.FindObjectOfType<desk::SignDocsUIController>(); }
    desk::SignDocsEventManager& hub() { return *desk::SignDocsEventManager::Instance(); }

    std::optional<desk::SignaturePadView::OnScreen> Pad() { return desk::SignaturePadView::Find(world); }
    bool AwaitPad() { return RunUntil([&] { return Pad().has_value(); }, 3); }
    // A signature drawn across the pad by one finger, a point a frame, then lifted.
    void SignOnPad() {
        const auto pad = Pad();
        ASSERT_TRUE(pad);
        Trace(desk::SignaturePadView::Stroke(*pad, 20));
    }
    // The documents on the desk, oldest first.
    std::vector<desk::Document*> Documents() {
        std::vector<desk::Document*> out;
        for (platform::GameObject* g : world.FindAll("Document"))
            if (auto* d = g->GetComponent<desk::Document>()) out.push_back(d);
        return out;
    }
};

}  // namespace signdocstest
