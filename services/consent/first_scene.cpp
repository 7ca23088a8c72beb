/*
 * Registers a builder for the "Loading" scene that creates the consent manager and a full-screen
 * panel with a title and a progress text. The two are not wired together: the manager looks the
 * panel up by type when it has a problem to show.
 */
#include "services/consent/first_scene.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"
#include "services/consent/connect_problem_panel.hpp"
#include "services/consent/gdpr_consent_manager.hpp"
#include "services/ui/dialog_builder.hpp"

namespace services {

void BuildFirstScene(platform::World& world) {
    // Gets an object of its own because the manager keeps that object through scene loads, while
    // the canvas is left to go with the scene.
    world.CreateObject("GDPRConsentManager").AddComponent<GDPRConsentManager>();

    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "LoadingCanvas", 50);
    platform::RectTransform& panel = platform::UiBuilder::CreateStretched("ConnectProblemPanel", canvas.gameObject());
    panel.gameObject().AddComponent<platform::Image>().SetColor(DialogBuilder::NAVY);
    platform::Text& title = DialogBuilder::Text(panel.gameObject(), "textLoadingTitle", {0, 300}, {900, 300},
                                                "<size=70>RUN THE</size>\n<size=120>BANK</size>", 120,
                                                DialogBuilder::WHITE, true);
    // The title sets its two line sizes, 70 and 120, with tags, which need rich text.
    title.SetRichText(true);
    platform::Text& text = DialogBuilder::Text(panel.gameObject(), "textLoading", {0, -200}, {960, 220},
                                               ConnectProblemPanel::LOADING_TEXT, 64, DialogBuilder::WHITE, true);
    // Sits on the object that holds the background and both texts, so hiding it hides them all.
    ConnectProblemPanel& problem = panel.gameObject().AddComponent<ConnectProblemPanel>();
    problem.showTime = 2.0f;
    // SetText skips an unset reference, so without this line the text would stay at its first
    // "LOADING".
    problem.panelText = &text;
}

void RegisterFirstScene(platform::SceneManager& scenes) { scenes.Register(FIRST_SCENE, &BuildFirstScene); }

}  // namespace services
