/*
 * Covers the screen with a notice and a quit button while the current task's scene is not
 * registered with the world. Install creates one lasting host object, Awake builds the page hidden
 * beneath it, and Update compares the missing scene's name with the last one seen, touching the
 * page only when it changes.
 */
#include "app/missing_scene_page.hpp"

#include "core/data/data_controller.hpp"
#include "core/flow/game_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"

namespace app {

using platform::Color;
using platform::RectTransform;
using platform::UiBuilder;

namespace {

constexpr Color BACKDROP{0.10f, 0.11f, 0.14f, 0.96f};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color RED{0.86f, 0.20f, 0.24f, 1};

platform::Text& AddText(RectTransform& rt, std::string text, float size, bool bold) {
    auto& t = rt.gameObject().AddComponent<platform::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(WHITE);
    t.SetBold(bold);
    return t;
}

}  // namespace

MissingScenePage& MissingScenePage::Install(platform::World& world) {
    // Repeated calls return the page already there, so there is never a second canvas from here.
    if (auto* page = world.FindObjectOfType<MissingScenePage>(true)) return *page;
    platform::GameObject& host = world.CreateObject("MissingScenePage");
    // The host must outlive scene changes, because it is between tasks that a scene can turn out
    // to be missing.
    world.DontDestroyOnLoad(host);
    return host.AddComponent<MissingScenePage>();
}

void MissingScenePage::Awake() {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(gameObject().world(), "MissingSceneCanvas", SORT_ORDER, &transform());
    RectTransform& page = UiBuilder::CreateStretched("pageMissingScene", canvas.gameObject());
    auto& backdrop = page.gameObject().AddComponent<platform::Image>();
    backdrop.SetColor(BACKDROP);  // takes the touches meant for the frozen scene
    AddText(UiBuilder::CreateElement("textMissingTitle", page.gameObject(), {0, 300}, {960, 130}), TITLE, 80, true);
    _info = &AddText(UiBuilder::CreateElement("textMissingInfo", page.gameObject(), {0, 60}, {920, 300}), "", 52, false);
    RectTransform& quit = UiBuilder::CreateElement("buttonQuit", page.gameObject(), {0, -300}, {480, 180});
    auto& look = quit.gameObject().AddComponent<platform::Image>();
    look.SetColor(RED);
    look.SetSprite("button");
    auto& button = quit.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&look);
    button.onClick.AddKeyed({this, nullptr}, [] { platform::Edges::appLifecycle().Quit(); });
    AddText(UiBuilder::CreateStretched("labelQuit", quit.gameObject()), "QUIT", 80, true);
    _page = &page.gameObject();
    // Only the page is switched off. The host stays active, so Update keeps running and can bring
    // the page back.
    page.gameObject().SetActive(false);
}

// False as well when the page object no longer exists.
bool MissingScenePage::shown() const {
    const platform::GameObject* page = _page.Get();
    return page && page->activeSelf();
}

// An empty result means there is nothing to report: no game controller, a load under way, a game
// without a scene name, or a scene that is registered. Waiting out loads avoids judging a
// half-made switch.
std::string MissingScenePage::MissingSceneNow() {
    const core::GameController* game = core::GameController::Instance();
    if (!game || game->IsLoadingScene()) return {};
    platform::World& world = gameObject().world();
    if (world.scenes().loading()) return {};
    const std::string* scene = game->SceneNameOf(game->CurrentGame());
    if (!scene || world.scenes().Has(*scene)) return {};
    return *scene;
}

void MissingScenePage::Update() {
    const std::string missing = MissingSceneNow();
    if (missing == _missing) return;
    _missing = missing;
    // Comes before the return for an empty name, as this is also what hides the page once the
    // scene is no longer missing.
    if (platform::GameObject* page = _page.Get()) page->SetActive(!missing.empty());
    if (missing.empty()) return;
    const core::DataController* data = core::DataController::Instance();
    // Read only when the missing name changes. Before the data is loaded the text starts with "The
    // next task" instead of, say, "Day 3".
    const std::string day = data && data->IsLoaded() ? "Day " + std::to_string(data->Day()) : "The next task";
    if (platform::Text* info = _info.Get())
        info->SetText(day + " is played in the scene \"" + missing +
                      "\", which this build does not have yet.\n\nYour progress is saved.");
}

}  // namespace app
