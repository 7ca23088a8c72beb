// Scene data of the Let it rain task: objects, layout, looks and tuning. No game logic here.
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"

#include <string>
#include <vector>

#include "core/currency/moving_bubble_element.hpp"
#include "core/ui/scene_hint.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "minigames/kit/ui_parts.hpp"
#include "minigames/puzzle/letitrain/audience_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_animator_controllers.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_templates.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_ui_controller.hpp"
#include "minigames/puzzle/letitrain/money_bulk_controller.hpp"
#include "minigames/puzzle/letitrain/money_gun_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {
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
using UI = minigames::UiParts;

// From above and behind the player, over its shoulder at the crowd.
constexpr Vec3 CAMERA_POSITION{0, 21, -19};
constexpr Vec3 CAMERA_LOOK_AT{0, 1.5f, 17};
constexpr float CAMERA_FOV = 44;
constexpr Color SKY{0.56f, 0.76f, 0.95f, 1};

constexpr Vec3 PLAYER_POSITION{0, 0, 0};
// Both throwers sit in the right hand and aim a little upward, over the heads.
constexpr Vec3 HAND_POSITION{1.3f, 5.0f, 1.6f};
constexpr float BULK_PITCH = -18;
constexpr float GUN_PITCH = -12;

// The crowd stands between 8 and 18 ahead of the player, 16 across.
constexpr Vec3 AUDIENCE_CENTER{0, 0, 13};
constexpr float AUDIENCE_AREA_WIDTH = 16;
constexpr float AUDIENCE_AREA_HEIGHT = 10;

// The notes rain from just above the picture over the whole crowd.
constexpr Vec3 RAIN_POSITION{0, 19, 13};
constexpr float RAIN_RADIUS = 8.5f;

// The bonus title's ribbon starts this far under its top edge (canvas units).
constexpr float TITLE_CLEARANCE = 50;

constexpr Color NOTE_GREEN = LetItRainTemplates::NOTE_GREEN;
constexpr Color NOTE_DARK{0.18f, 0.50f, 0.24f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color DARK{0.12f, 0.12f, 0.16f, 1};
constexpr Color SUIT{0.42f, 0.20f, 0.58f, 1};
constexpr Color SKIN{0.93f, 0.76f, 0.62f, 1};
constexpr Color BLACK{0.08f, 0.08f, 0.10f, 1};

Visual& Shape(World& world, const char* name, Transform& parent, Vec3 localPosition, VisualShape shape, Vec3 size,
              Color color) {
    return Parts::Shape(Parts::Object(world, name, &parent, localPosition), shape, size, color);
}

void BuildPlaza(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION), SKY)
        .SetFieldOfView(CAMERA_FOV);
    GameObject& plaza = Parts::Object(world, "Plaza", nullptr, {0, 0, 0});
    Transform& p = plaza.transform();
    Shape(world, "Ground", p, {0, -0.05f, 15}, VisualShape::Box, {90, 0.1f, 70}, {0.80f, 0.76f, 0.68f, 1});
    // A red carpet from the player's feet toward the crowd.
    Shape(world, "Carpet", p, {0, 0.01f, 2}, VisualShape::Box, {5, 0.02f, 8}, {0.70f, 0.15f, 0.18f, 1});
    // The bank behind the crowd.
    GameObject& bank = Parts::Object(world, "Bank", &p, {0, 0, 34});
    Transform& b = bank.transform();
    Shape(world, "Facade", b, {0, 6, 0}, VisualShape::Box, {44, 12, 1}, {0.88f, 0.84f, 0.76f, 1});
    Shape(world, "Roof", b, {0, 12.6f, -0.2f}, VisualShape::Box, {46, 1.2f, 1.6f}, {0.70f, 0.66f, 0.58f, 1});
    Shape(world, "Door", b, {0, 2.5f, -0.6f}, VisualShape::Box, {6, 5, 0.2f}, {0.36f, 0.22f, 0.13f, 1});
    for (int i = 0; i < 6; ++i) {
        const float x = -17.5f + 7.0f * static_cast<float>(i);
        if (i == 2 || i == 3) continue;  // the door stands between the middle columns
        Shape(world, ("Column" + std::to_string(i)).c_str(), b, {x, 5.5f, -0.8f}, VisualShape::Capsule, {1.6f, 11, 1.6f},
              {0.95f, 0.93f, 0.88f, 1});
    }
    // Turned to the camera: out far enough that its lower edge stays in front of the facade.
    Parts::Text3D(world, "BankSign", b, {0, 6.7f, -1.3f}, {14, 2.4f, 0.1f}, "BANK", {0.55f, 0.42f, 0.12f, 1})
        .transform()
        .SetRotation(platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION));
}

// The player, seen from behind: a top-hatted figure in a purple suit, its right arm out with a
// stack of notes, and the money gun hidden in the same hand until it is grabbed.
LetItRainPlayerController& BuildPlayer(World& world) {
    GameObject& root = Parts::Object(world, "Player", nullptr, PLAYER_POSITION);
    GameObject& body = Parts::Object(world, "Body", &root.transform(), {0, 0, 0});
    Transform& t = body.transform();
    body.AddComponent<platform::Animator>(LetItRainAnimatorControllers::Player());
    Shape(world, "Legs", t, {0, 1.6f, 0}, VisualShape::Capsule, {1.6f, 3.2f, 1.2f}, DARK);
    Shape(world, "Torso", t, {0, 4.0f, 0}, VisualShape::Capsule, {2.2f, 3.2f, 1.5f}, SUIT);
    Shape(world, "Head", t, {0, 6.2f, 0}, VisualShape::Sphere, Vec3(1.6f), SKIN);
    Shape(world, "HatBrim", t, {0, 6.95f, 0}, VisualShape::Box, {1.9f, 0.1f, 1.9f}, BLACK);
    Shape(world, "Hat", t, {0, 7.5f, 0}, VisualShape::Box, {1.2f, 1.1f, 1.2f}, BLACK);
    Shape(world, "HatBand", t, {0, 7.1f, 0}, VisualShape::Box, {1.24f, 0.22f, 1.24f}, GOLD);
    Shape(world, "Arm.L", t, {-1.35f, 4.2f, 0.1f}, VisualShape::Capsule, {0.6f, 2.6f, 0.6f}, SUIT);
    Visual& arm = Shape(world, "Arm.R", t, {1.3f, 4.7f, 0.8f}, VisualShape::Capsule, {0.6f, 2.4f, 0.6f}, SUIT);
    arm.transform().SetLocalEulerAngles({60, 0, 0});
    Shape(world, "Hand.R", t, HAND_POSITION + Vec3(0, -0.3f, -0.2f), VisualShape::Sphere, Vec3(0.6f), SKIN);

    GameObject& bulk = Parts::Object(world, "MoneyBulk", &t, HAND_POSITION);
    bulk.transform().SetLocalEulerAngles({BULK_PITCH, 0, 0});
    GameObject& bulkModel = Parts::Object(world, "MoneyBulkModel", &bulk.transform(), {0, 0, 0});
    Shape(world, "Stack", bulkModel.transform(), {0, 0, 0.2f}, VisualShape::Box, {1.3f, 0.35f, 0.6f}, NOTE_GREEN);
    Shape(world, "Band", bulkModel.transform(), {0, 0, 0.2f}, VisualShape::Box, {0.25f, 0.38f, 0.62f}, WHITE);
    GameObject& bulkStart = Parts::Object(world, "MoneyBulkStart", &bulk.transform(), {0, 0.3f, 0.6f});
    auto& bulkController = bulk.AddComponent<MoneyBulkController>(&bulkStart);

    GameObject& gun = Parts::Object(world, "MoneyGun", &t, HAND_POSITION);
    gun.transform().SetLocalEulerAngles({GUN_PITCH, 0, 0});
    GameObject& gunModel = Parts::Object(world, "MoneyGunModel", &gun.transform(), {0, 0, 0});
    Shape(world, "Grip", gunModel.transform(), {0, -0.4f, 0}, VisualShape::Box, {0.4f, 0.9f, 0.5f}, BLACK);
    Shape(world, "Barrel", gunModel.transform(), {0, 0.15f, 0.5f}, VisualShape::Box, {0.7f, 0.6f, 1.8f}, GOLD);
    Shape(world, "Magazine", gunModel.transform(), {0, 0.55f, 0.3f}, VisualShape::Box, {1.3f, 0.3f, 0.6f}, NOTE_GREEN);
    Shape(world, "Muzzle", gunModel.transform(), {0, 0.15f, 1.45f}, VisualShape::Box, {0.9f, 0.75f, 0.15f}, NOTE_DARK);
    gunModel.transform().SetLocalScale(Vec3(0));
    GameObject& muzzle = Parts::Object(world, "MoneyGunMuzzle", &gun.transform(), {0, 0.15f, 1.6f});
    auto& gunController = gun.AddComponent<MoneyGunController>(&muzzle);

    LetItRainPlayerController::SceneData data{&bulkController, &gunController, &bulkModel, &gunModel};
    return root.AddComponent<LetItRainPlayerController>(std::move(data));
}

AudienceController& BuildAudience(World& world) {
    AudienceController::SceneData data;
    data.audiencePool = {counter::CounterTemplates::CUSTOMER_SKIN_PATHS.begin(),
                         counter::CounterTemplates::CUSTOMER_SKIN_PATHS.end()};
    data.spawnAreaWidth = AUDIENCE_AREA_WIDTH;
    data.spawnAreaHeight = AUDIENCE_AREA_HEIGHT;
    return Parts::Object(world, "Audience", nullptr, AUDIENCE_CENTER).AddComponent<AudienceController>(std::move(data));
}

LetItRainMoneyParticleController& BuildRain(World& world) {
    platform::ParticleSettings rain;
    rain.looping = true;
    rain.rateOverTime = 0;  // every note lets its own fall
    rain.startLifetimeMin = rain.startLifetimeMax = 6;
    rain.startSpeedMin = 5;
    rain.startSpeedMax = 8;
    rain.startSize = 0.3f;
    rain.startColor = NOTE_GREEN;
    rain.gravityModifier = 0.5f;
    rain.direction = {0, -1, 0};
    rain.spreadAngle = 12;
    rain.shapeRadius = RAIN_RADIUS;
    rain.collidesWithGround = true;
    rain.collisionLayers = platform::LayerMask::FromLayer(LetItRainTemplates::AudienceLayer());
    rain.maxParticles = 2000;
    GameObject& g = Parts::Object(world, "MoneyRain", nullptr, RAIN_POSITION);
    auto& particle = g.AddComponent<platform::ParticleSystem>(rain);
    return g.AddComponent<LetItRainMoneyParticleController>(&particle);
}

// Anchored to the top edge of its parent, by its own top edge.
RectTransform& TopAnchored(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, {0, 0}, size);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition(position);
    return rt;
}

void BuildTitle(GameObject& root, LetItRainUIController::SceneData& data) {
    // Out of sight above the screen until it slides in.
    RectTransform& title = TopAnchored("titleBonusRound", root, {0, 260}, {1000, 230});
    auto& group = title.gameObject().AddComponent<platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // Drawn a little below the title's top edge, clear of the hint above it.
    RectTransform& ribbon = UiBuilder::CreateStretched("titleRibbon", title.gameObject());
    ribbon.SetOffsetMax({0, -TITLE_CLEARANCE});
    UI::AddImage(ribbon, {0.55f, 0.16f, 0.62f, 0.92f}, "ribbon");
    UI::AddText(UiBuilder::CreateStretched("textBonusRound", ribbon.gameObject()), "BONUS ROUND", 104, GOLD);
    data.titleBonusRound = &group;
}

void BuildTimer(GameObject& root, LetItRainUIController::SceneData& data) {
    // In the top band between the settings button and the money, where the game-end ribbon
    // leaves it whole.
    RectTransform& panel = TopAnchored("timerPanel", root, {-105, -26}, {500, 150});
    UI::AddImage(UiBuilder::CreateStretched("timerBackground", panel.gameObject()), {0, 0, 0, 0.45f}, "panel");
    RectTransform& text = UiBuilder::CreateElement("timerText", panel.gameObject(), {0, 28}, {400, 86});
    data.timerText = &UI::AddText(text, "0.0", 76, WHITE);
    RectTransform& bar = UiBuilder::CreateElement("timer", panel.gameObject(), {0, -42}, {430, 34});
    UI::AddImage(UiBuilder::CreateStretched("timerTrack", bar.gameObject()), DARK, "bar");
    RectTransform& fillArea = UiBuilder::CreateStretched("timerFillArea", bar.gameObject());
    RectTransform& fill = UiBuilder::CreateStretched("timerFill", fillArea.gameObject());
    UI::AddImage(fill, {0.40f, 0.80f, 1.0f, 1}, "bar");
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);  // it shows the time, a finger cannot drag it
    data.timer = &slider;
}

void BuildMeter(GameObject& root, LetItRainUIController::SceneData& data) {
    RectTransform& group = UiBuilder::CreateElement("moneyGunMeterGroup", root, {390, -120}, {120, 820});
    group.gameObject().AddComponent<core::SceneHint>();  // as the clock: not half hidden by the game-end page
    // The glow behind the badge while the gun fires.
    RectTransform& sunburst = UiBuilder::CreateElement("moneyGunSunburst", group.gameObject(), {0, 330}, {250, 250});
    UI::AddImage(sunburst, GOLD.WithAlpha(0.85f), "sunburst_round");
    sunburst.gameObject().AddComponent<platform::Animator>(LetItRainAnimatorControllers::Sunburst());
    sunburst.gameObject().SetActive(false);
    data.moneyGunSunburst = &sunburst.gameObject();

    RectTransform& badge = UiBuilder::CreateElement("moneyGunBadge", group.gameObject(), {0, 330}, {170, 170});
    UI::AddImage(badge, DARK, "circle");
    UI::AddText(UiBuilder::CreateStretched("labelMoneyGun", badge.gameObject()), "MONEY\nGUN", 40, GOLD);

    // The meter's frame is the slider, kept full; what shows the level is its fill image.
    RectTransform& meter = UiBuilder::CreateElement("moneyGunMeter", group.gameObject(), {0, -90}, {84, 600});
    UI::AddImage(UiBuilder::CreateStretched("moneyGunMeterTrack", meter.gameObject()), {0, 0, 0, 0.55f}, "bar");
    RectTransform& fillArea = UiBuilder::CreateStretched("moneyGunMeterFillArea", meter.gameObject());
    UiBuilder::Stretch(fillArea, 8);
    RectTransform& fill = UiBuilder::CreateStretched("moneyGunMeterFill", fillArea.gameObject());
    platform::Image& fillImage = UI::AddImage(fill, {1, 0, 0, 1}, "bar");
    fillImage.SetFillMethod(platform::Image::FillMethod::Vertical);
    fillImage.SetFillOrigin(platform::Image::ORIGIN_BOTTOM);
    fillImage.SetFillAmount(0);
    auto& slider = meter.gameObject().AddComponent<platform::Slider>();
    slider.SetDirection(platform::Slider::Direction::BottomToTop);
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(1);
    data.moneyGunMeter = &slider;
    data.moneyGunMeterFillImage = &fillImage;
    data.imageMoneyGunMeter = &fillImage;
}

// The money-gun bubble: a floating button that hands out the gun. Nothing in the game shows
// it; it waits here, switched off, for an offer that would.
void BuildMoneyGunBubble(platform::Canvas& canvas, LetItRainUIController::SceneData& data) {
    RectTransform& rt = UiBuilder::CreateElement("buttonMoneyGun", canvas.gameObject(), {0, 0}, {260, 260});
    platform::Image& look = UI::AddImage(rt, {1.0f, 0.60f, 0.10f, 1}, "circle", true);
    auto& button = rt.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&look);
    UI::AddText(UiBuilder::CreateStretched("labelButtonMoneyGun", rt.gameObject()), "MONEY\nGUN", 52, WHITE);
    auto& bubble = rt.gameObject().AddComponent<core::MovingBubbleElement>();
    bubble.parentCanvas = &canvas;
    bubble.movementSpeed = 4;
    rt.gameObject().SetActive(false);
    data.buttonMoneyGun = &button;
    data.movingBubble = &bubble;
}

LetItRainUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "LetItRainCanvas", 0);
    GameObject& root = canvas.gameObject();
    LetItRainUIController::SceneData data;
    BuildTimer(root, data);
    BuildMeter(root, data);
    BuildMoneyGunBubble(canvas, data);
    BuildTitle(root, data);
    return root.AddComponent<LetItRainUIController>(std::move(data));
}

}  // namespace

void BuildLetItRainScene(World& world) {
    LetItRainTemplates::Register();
    Parts::Object(world, "LetItRainEventManager", nullptr, {0, 0, 0}).AddComponent<LetItRainEventManager>();
    BuildPlaza(world);
    LetItRainPlayerController& player = BuildPlayer(world);
    AudienceController& audience = BuildAudience(world);
    LetItRainMoneyParticleController& rain = BuildRain(world);
    LetItRainUIController& ui = BuildInterface(world);
    // Last: it subscribes to the hubs as it is made.
    LetItRainController::SceneData data{&player, &ui, &rain, &audience};
    Parts::Object(world, "LetItRainController", nullptr, {0, 0, 0}).AddComponent<LetItRainController>(std::move(data));
}

}  // namespace puzzle
