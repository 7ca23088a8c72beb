// Scene data of the Sign documents task: the desk, the document and dot templates, the pad's
// place, the progress bar and the tuning. No game logic here.
#include "minigames/desk/signdocs/sign_docs_scene.hpp"

#include <string>

#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "minigames/desk/signdocs/document_factory.hpp"
#include "minigames/desk/signdocs/sign_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_event_manager.hpp"
#include "minigames/desk/signdocs/sign_docs_ui_controller.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace desk {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Parts = minigames::SceneParts;

// One path serves both ends: RegisterTemplates files BuildDot under it, and BuildInterface hands
// it to the UI controller, which instantiates the dots by it.
constexpr const char* DOT_TEMPLATE = "SignDocs/Prefabs/ProgressDot";

// The desk top is the plane y = 0; the camera looks down at it from the player's side.
constexpr Vec3 CAMERA_POSITION{0, 16, -9.5f};
// Pitched down 52 degrees from a height of 16, the view's centre meets the desk 16 / tan 52, about
// 12.5, further on, near z = 3.0. TABLE_POSITION lies beyond that, so the pile shows above the
// middle of the screen.
constexpr Vec3 CAMERA_EULER{52, 0, 0};
constexpr float CAMERA_FOV = 40;
constexpr Vec3 TABLE_POSITION{0, 0, 6.2f};
// Off the desk to the right, where the documents come from.
constexpr Vec3 SPAWN_POSITION{14, 0, 7.5f};
// The pad over the lower part of the screen, clear of the pile.
constexpr Vec2 PAD_CENTRE{540, 560};
constexpr float PAD_WIDTH = 960;

// A document lying on the desk: portrait, its top away from the player.
constexpr Vec3 PAPER_SIZE{5.2f, 0.04f, 6.8f};
constexpr float SIGNATURE_WIDTH = 3.2f;
// Turns canvas pixels into paper units: a sprite as wide as the pad's canvas comes out
// SIGNATURE_WIDTH wide on the paper, whatever the canvas size. A canvas of 640 pixels, say, would
// give 200 pixels to the unit.
constexpr float SIGNATURE_PIXELS_PER_UNIT = SignaturePadParts::CANVAS_WIDTH / SIGNATURE_WIDTH;

constexpr Color WALL{0.74f, 0.70f, 0.64f, 1};
constexpr Color DESK{0.50f, 0.33f, 0.20f, 1};
constexpr Color DESK_EDGE{0.36f, 0.22f, 0.13f, 1};
constexpr Color PAPER{0.97f, 0.96f, 0.92f, 1};
constexpr Color INK{0.14f, 0.15f, 0.20f, 1};
constexpr Color PRINT{0.62f, 0.63f, 0.68f, 1};
constexpr Color BAR_BACK{0.12f, 0.13f, 0.17f, 0.75f};
constexpr Color BAR_FILL{0.20f, 0.72f, 0.30f, 1};
constexpr Color DOT{0.85f, 0.86f, 0.90f, 1};
constexpr Color TRAY{0.25f, 0.27f, 0.32f, 1};
constexpr Color PEN{0.10f, 0.20f, 0.55f, 1};

// Flat on the paper, read from the player's side.
GameObject& OnPaper(World& world, const char* name, GameObject& paper, float x, float z) {
    // The paper's origin is at its middle, so its top face is at 0.04 / 2 = 0.02; the extra 0.005
    // lifts the mark to 0.025 and keeps it from flickering against the paper.
    GameObject& g = Parts::Object(world, name, &paper.transform(), {x, PAPER_SIZE.y / 2 + 0.005f, z});
    // A quarter turn about x lays the upright mark flat, with its upper edge pointing to +z, away
    // from the player.
    g.transform().SetLocalEulerAngles({90, 0, 0});
    return g;
}

void Print(World& world, const char* name, GameObject& paper, float x, float z, Vec2 size, std::string text,
           Color color) {
    Parts::Text3D(OnPaper(world, name, paper, x, z), Vec3(size.x, size.y, 0.001f), std::move(text), color);
}

void Rule(World& world, const char* name, GameObject& paper, float x, float z, float width, Color color) {
    // Rules and the signature share one height above the paper, so draw order settles which shows
    // on top: 1 here, 3 for the signature, which may therefore run across its line.
    OnPaper(world, name, paper, x, z).AddComponent<Visual>(VisualShape::Quad, Vec3(width, 0.09f, 0.001f), color).SetDrawOrder(1);
}

GameObject& BuildDocument(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Document", parent);
    auto& document = root.AddComponent<Document>();
    root.AddComponent<Visual>(VisualShape::Box, PAPER_SIZE, PAPER);
    // The far edge is at z = 3.4 and the near one at -3.4; marks are placed from one or the other,
    // so they follow a change of the paper's length.
    const float top = PAPER_SIZE.z / 2;
    Print(world, "DocumentTitle", root, 0, top - 0.8f, {3.6f, 0.55f}, "AGREEMENT", INK);
    // The lines start at z = 3.4 - 1.7 = 1.7 and step down by 0.55 to -1.05. The last is shorter
    // yet flush left with the rest: -0.6 - 3.0 / 2 and 0 - 4.2 / 2 are both -2.1.
    for (int i = 0; i < 6; ++i)
        Rule(world, "PrintLine", root, i == 5 ? -0.6f : 0, top - 1.7f - 0.55f * static_cast<float>(i),
             i == 5 ? 3.0f : 4.2f, PRINT);
    Rule(world, "SignatureLine", root, 0, -top + 1.1f, 3.8f, INK);
    Print(world, "SignatureCaption", root, -1.2f, -top + 0.7f, {1.4f, 0.28f}, "SIGNATURE", PRINT);
    // The signature is centred at z = -1.65, which is 0.65 above its line at -2.3. No picture is
    // set here; the document receives the renderer.
    GameObject& signature = OnPaper(world, "signSprite", root, 0, -top + 1.75f);
    auto& sprite = signature.AddComponent<platform::SpriteRenderer>();
    sprite.SetDrawOrder(3);
    document.SetSignSprite(sprite, SIGNATURE_PIXELS_PER_UNIT);
    return root;
}

// The UI controller relies on this layout: the Image on the root takes the signed colour, and the
// Text in the child takes the number.
GameObject& BuildDot(World& world, Transform* parent) {
    GameObject& dot = world.CreateObject("ProgressDot", parent);
    RectTransform& rt = RectTransform::Of(dot);
    rt.SetSizeDelta({84, 84});
    auto& look = dot.AddComponent<platform::Image>();
    look.SetSprite("dot");
    look.SetColor(DOT);
    look.SetRaycastTarget(false);
    GameObject& label = UiBuilder::CreateStretched("dotNumber", dot).gameObject();
    auto& number = label.AddComponent<platform::Text>();
    number.SetFontSize(46);
    number.SetBold(true);
    number.SetColor(INK);
    return dot;
}

void RegisterTemplates() {
    platform::Resources::RegisterTemplate(DocumentFactory::DOCUMENT_PREFAB_PATH, &BuildDocument);
    platform::Resources::RegisterTemplate(DOT_TEMPLATE, &BuildDot);
}

void BuildOffice(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, WALL).SetFieldOfView(CAMERA_FOV);
    // A height of 1 centred at y = -0.5 puts the top face at y = 0, the plane of the spawn and
    // table positions.
    Parts::Shape(world, "Desk", nullptr, {0, -0.5f, 6}, VisualShape::Box, {34, 1, 26}, DESK);
    Parts::Shape(world, "DeskEdge", nullptr, {0, -0.55f, -7.1f}, VisualShape::Box, {30, 1.1f, 0.4f}, DESK_EDGE);
    // A pen beside the pile and the corner of a letter tray behind it.
    Parts::Shape(world, "Pen", nullptr, {3.55f, 0.15f, 6.6f}, VisualShape::Capsule, {0.28f, 3.4f, 0.28f}, PEN)
        .transform()
        .SetEulerAngles({90, 8, 0});
    Parts::Shape(world, "Tray", nullptr, {-6.4f, 0.3f, 11.5f}, VisualShape::Box, {4, 0.6f, 5}, TRAY);
}

SignDocsUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "SignDocsCanvas", 0);
    GameObject& root = canvas.gameObject();
    RectTransform& barRect = UiBuilder::CreateElement("progressBar", root, {-170, 810}, {580, 30});
    auto& back = UiBuilder::CreateStretched("progressBackground", barRect.gameObject()).gameObject().AddComponent<platform::Image>();
    back.SetSprite("bar");
    back.SetColor(BAR_BACK);
    back.SetRaycastTarget(false);
    RectTransform& fillArea = UiBuilder::CreateStretched("progressFillArea", barRect.gameObject());
    RectTransform& fill = UiBuilder::CreateStretched("progressFill", fillArea.gameObject());
    auto& fillLook = fill.gameObject().AddComponent<platform::Image>();
    fillLook.SetSprite("bar");
    fillLook.SetColor(BAR_FILL);
    fillLook.SetRaycastTarget(false);
    auto& bar = barRect.gameObject().AddComponent<platform::Slider>();
    bar.SetFillRect(&fill);
    bar.SetInteractable(false);  // it shows progress; a finger cannot drag it
    bar.SetValueWithoutNotify(0);

    auto& ui = root.AddComponent<SignDocsUIController>();
    ui.SetSceneData({&bar, DOT_TEMPLATE});
    return ui;
}

platform::ParticleSystem& BuildConfetti(World& world) {
    return Parts::Confetti(world, "Confetti", {0, 1, 2}, {7, 12, 0.22f, {1.0f, 0.84f, 0.2f, 1}});
}

}  // namespace

void BuildSignDocsScene(World& world) {
    RegisterTemplates();
    // The hub comes before the pad and the controllers, so that its Instance exists by the time
    // they are made.
    Parts::Object(world, "SignDocsEventManager", nullptr, {0, 0, 0}).AddComponent<SignDocsEventManager>();
    BuildOffice(world);
    // Two empty markers, of which only the position matters. They share a type and enter SceneData
    // by order alone, so swapping them there would still compile.
    GameObject& spawn = Parts::Object(world, "DocSpawnPosition", nullptr, SPAWN_POSITION);
    GameObject& table = Parts::Object(world, "DocTablePosition", nullptr, TABLE_POSITION);
    SignaturePadParts::Pad pad = SignaturePadParts::Build(world, {PAD_CENTRE, PAD_WIDTH});
    auto& sign = Parts::Object(world, "SignController", nullptr, {0, 0, 0}).AddComponent<SignController>();
    sign.SetSceneData(std::move(pad.data));
    SignDocsUIController& ui = BuildInterface(world);
    platform::ParticleSystem& confetti = BuildConfetti(world);

    // Last: it subscribes to the hub as it is made.
    SignDocsController::SceneData data{&sign, &ui, &spawn, &table, &confetti};
    Parts::Object(world, "SignDocsController", nullptr, {0, 0, 0}).AddComponent<SignDocsController>(std::move(data));
}

}  // namespace desk
