// Scene data of the Robbery task: objects, layout, animations and tuning. No game logic here.
#include "minigames/desk/robbery/robbery_scene.hpp"

#include <string>
#include <vector>

#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/desk/robbery/robber_controller.hpp"
#include "minigames/desk/robbery/robbery_animator_controllers.hpp"
#include "minigames/desk/robbery/robbery_button.hpp"
#include "minigames/desk/robbery/robbery_cashier_controller.hpp"
#include "minigames/desk/robbery/robbery_controller.hpp"
#include "minigames/desk/robbery/robbery_customer.hpp"
#include "minigames/desk/robbery/robbery_customer_controller.hpp"
#include "minigames/desk/robbery/robbery_desk_controller.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "minigames/desk/robbery/robbery_hand_animation_event_handler.hpp"
#include "minigames/desk/robbery/robbery_police_controller.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

namespace desk {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Parts = minigames::SceneParts;
using Anim = RobberyAnimatorControllers;

// The cashier looks over the desk into the hall.
constexpr Vec3 CAMERA_POSITION{0, 24, -12};
// Pitched down 27 degrees from a height of 24, the centre of the view meets the floor about 24 /
// tan(27) = 47 units ahead, near z = 35, just behind the robber's feet.
constexpr Vec3 CAMERA_EULER{27, 0, 0};

// Height of the desk's upper surface. The panel, the hand and the things on the desk are placed
// from it, so changing it moves them together.
constexpr float DESK_TOP = 9;
// The alarm buttons sit on a plate turned to face the cashier; their places along it steer
// the hand: one dead ahead, one to each side.
constexpr Vec3 PANEL_POSITION{0, DESK_TOP, 6};
// Sizes and positions under the panel are multiplied by this: a 0.15 cap comes out 1.2 units wide
// and a 0.2 button volume 1.6.
constexpr float PANEL_SCALE = 8;
// In panel units, before the panel's half turn. Scaled by 8 and mirrored, they land at world x =
// 2.31, 0 and -2.03.
constexpr float BUTTON_XS[] = {-0.289f, 0.0f, 0.254f};
constexpr Vec3 BUTTON_VOLUME{0.2f, 0.3f, 0.2f};
constexpr Vec3 CAP_SIZE{0.15f, 0.09f, 0.15f};
constexpr Vec3 HAND_PIVOT{0, DESK_TOP + 0.6f, -4};

constexpr Vec3 ROBBER_POSITION{0, 0, 34};
// Figures look along +z when unturned, so a half turn makes him face the desk.
constexpr float ROBBER_YAW = 180;
// Equals the height of the head's centre in BuildFigure; the gaze starts here, so the two have to
// change together.
constexpr float EYE_HEIGHT = 11.2f;
// With the gaze unturned, the spot covers x from -1 to 1, while the outer button volumes begin at
// 1.51 and -1.23. It therefore covers the middle button alone; a larger spot or closer buttons
// would use up that margin.
constexpr float GAZE_SPOT_SIZE = 2.0f;
constexpr Vec3 ROBBER_EXIT{24, 0, 54};

constexpr Vec3 POLICE_POSITION{25, 0, 30};
// Beside the robber rather than on him: 4.4 units along x and 0.7 nearer the desk, on the side the
// officer comes from.
constexpr Vec3 ARREST_SPOT{4.4f, 0, 33.3f};
// Both exits stand before the door, which spans z = 48 to 58; the officer's is 4 units from the
// robber's, so they do not end on the same spot.
constexpr Vec3 POLICE_EXIT{24, 0, 50};

constexpr Vec3 CROWD_CENTER{0, 0, 50};
// Thirty degrees short of the half turn that would face the desk squarely.
constexpr float CROWD_YAW = 150;
constexpr float CROWD_WIDTH = 34;
constexpr float CROWD_DEPTH = 20;
constexpr int CROWD_SIZE = 5;

constexpr const char* MAT_ENABLED = "SOSEnabled";
constexpr const char* MAT_DISABLED = "SOSDisabled";
constexpr const char* MAT_PRESSED = "SOSPressed";
constexpr const char* GAZE_LAYER = "RobberGaze";

constexpr Color DARK{0.12f, 0.12f, 0.14f, 1};
constexpr Color STEEL{0.55f, 0.57f, 0.60f, 1};

// Must run before BuildDesk, whose caps take their material by these names. RobberyPlayer also
// tells a lit button by its colour: the enabled one has to satisfy its LooksGreen test, and the
// other two have to fail it.
void DefineMaterials() {
    auto& lib = platform::MaterialLibrary::Instance();
    lib.Define(MAT_ENABLED, {0.15f, 0.85f, 0.25f, 1});
    lib.Define(MAT_DISABLED, {0.85f, 0.12f, 0.10f, 1});
    lib.Define(MAT_PRESSED, {0.45f, 0.45f, 0.48f, 1});
}

void BuildHall(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.80f, 0.86f, 0.92f, 1});
    GameObject& hall = Parts::Object(world, "Hall", nullptr, {0, 0, 0});
    Transform* h = &hall.transform();
    // Centred half its thickness below zero, so its upper face is at y = 0, where the figures
    // stand.
    Parts::Shape(world, "Floor", h, {0, -0.05f, 35}, VisualShape::Box, {90, 0.1f, 100}, {0.80f, 0.76f, 0.68f, 1});
    // Its underside rests on the floor and its top is at 0.04; a top level with the floor would
    // flicker against it.
    Parts::Shape(world, "Carpet", h, {0, 0.02f, 40}, VisualShape::Box, {22, 0.04f, 36}, {0.55f, 0.18f, 0.20f, 1});
    Parts::Shape(world, "BackWall", h, {0, 18, 75}, VisualShape::Box, {90, 36, 1}, {0.90f, 0.86f, 0.78f, 1});
    Parts::Shape(world, "WallLeft", h, {-30, 18, 40}, VisualShape::Box, {1, 36, 80}, {0.86f, 0.82f, 0.74f, 1});
    Parts::Shape(world, "WallRight", h, {30, 18, 40}, VisualShape::Box, {1, 36, 80}, {0.86f, 0.82f, 0.74f, 1});
    // The way out, through which the robber is led.
    Parts::Shape(world, "Door", h, {29.4f, 9, 53}, VisualShape::Box, {0.3f, 18, 10}, {0.40f, 0.28f, 0.18f, 1});
    // The sign and the door both stand slightly proud of the right wall, whose inner face is at x
    // = 29.5; the sign's front is at 29.1.
    Parts::Shape(world, "ExitSign", h, {29.2f, 20, 53}, VisualShape::Box, {0.2f, 2, 5}, {0.15f, 0.60f, 0.25f, 1}).SetLabel("EXIT");
    for (float x : {-20.0f, 20.0f})
        Parts::Shape(world, "Pillar", h, {x, 18, 64}, VisualShape::Box, {3, 36, 3}, {0.94f, 0.91f, 0.84f, 1});
    // Whole under the top edge and left of the money.
    Visual& sign = Parts::Shape(world, "BankSign", h, {-2, 25.6f, 74.3f}, VisualShape::Box, {18, 3.6f, 0.3f}, {0.12f, 0.22f, 0.40f, 1});
    sign.SetLabel("BANK");
    sign.SetLabelColor({1.0f, 0.82f, 0.25f, 1});
}

// Builds one button under the panel: a root carrying the layer, the touch volume and the logic,
// with the base and the cap as children. The cap is an object of its own, so it can be moved
// without shifting the volume or the base.
RobberyButton& BuildButton(World& world, Transform& panel, int index, float x) {
    GameObject& root = Parts::Object(world, ("SOSButton_" + std::to_string(index)).c_str(), &panel, {x, 0, 0});
    root.SetLayer(platform::Layers::Define(RobberyButton::LAYER));
    // The centre is raised by half the height, so the volume stands on the panel instead of being
    // half sunk in it.
    auto& volume = root.AddComponent<platform::BoxCollider>(BUTTON_VOLUME, Vec3(0, BUTTON_VOLUME.y * 0.5f, 0));
    volume.SetIsTrigger(true);
    Parts::Shape(world, "ButtonBase", &root.transform(), {0, 0.01f, 0}, VisualShape::Box, {0.2f, 0.02f, 0.2f}, DARK);
    GameObject& cap = Parts::Object(world, "ButtonCap", &root.transform(), {0, RobberyButton::BUTTON_DEACTIVE_POS_Y, 0});
    Visual& look = Parts::Shape(cap, VisualShape::Sphere, CAP_SIZE, {1, 1, 1, 1});
    // Replaces the white given above. Height and material both start in the disabled state, so the
    // button looks consistent before its component first changes it.
    look.SetMaterial(MAT_DISABLED);
    // Filled by position: the cap, its visual, then the enabled, disabled and pressed materials.
    // The last three are all plain strings, so a swap would still compile.
    RobberyButton::SceneData data{&cap, &look, MAT_ENABLED, MAT_DISABLED, MAT_PRESSED};
    return root.AddComponent<RobberyButton>(std::move(data));
}

// The two things from the desk that the cashier's controller needs, handed on by
// BuildRobberyScene.
struct Desk {
    RobberyDeskController* desk = nullptr;
    GameObject* hand = nullptr;
};

Desk BuildDesk(World& world) {
    GameObject& deskObject = Parts::Object(world, "Desk", nullptr, {0, 0, 0});
    Transform* d = &deskObject.transform();
    // Centred a quarter unit below DESK_TOP because the slab is half a unit thick; its upper face
    // is then exactly at DESK_TOP.
    Parts::Shape(world, "DeskTop", d, {0, DESK_TOP - 0.25f, 2}, VisualShape::Box, {26, 0.5f, 16}, {0.36f, 0.22f, 0.13f, 1});
    Parts::Shape(world, "DeskFront", d, {0, DESK_TOP * 0.5f, 10}, VisualShape::Box, {26, DESK_TOP, 0.6f}, {0.50f, 0.33f, 0.20f, 1});
    Parts::Shape(world, "Monitor", d, {-9, DESK_TOP + 3, 6}, VisualShape::Box, {6, 4, 0.4f}, DARK);
    Parts::Shape(world, "Papers", d, {8.5f, DESK_TOP + 0.05f, 2}, VisualShape::Box, {3.4f, 0.1f, 4.4f}, {0.96f, 0.96f, 0.92f, 1});

    GameObject& panel = Parts::Object(world, "SOSPanel", d, PANEL_POSITION);
    // The half turn mirrors x as well as z, which is why button 0, at a negative x on the panel,
    // ends up at a positive x in the world.
    panel.transform().SetLocalEulerAngles({0, 180, 0});
    panel.transform().SetLocalScale(Vec3(PANEL_SCALE));
    Parts::Shape(world, "PanelPlate", &panel.transform(), {0, 0.005f, 0}, VisualShape::Box, {0.9f, 0.01f, 0.3f}, STEEL);
    std::vector<platform::Ref<RobberyButton>> buttons;
    // The list keeps index order, so entry i is SOSButton_i at BUTTON_XS[i].
    for (int i = 0; i < 3; ++i) buttons.push_back(&BuildButton(world, panel.transform(), i, BUTTON_XS[i]));

    // The alarm lights high on the back wall, dark until the alarm goes off.
    GameObject& alarm = Parts::Object(world, "Alarm", nullptr, {0, 0, 0});
    for (float x : {-12.0f, 12.0f}) {
        GameObject& light = Parts::Object(world, "AlarmLight", &alarm.transform(), {x, 22, 74});
        Parts::Shape(light, VisualShape::Sphere, {3.2f, 2.2f, 3.2f}, {1.0f, 0.10f, 0.08f, 1});
        // Each light has its own animator, both made from the same controller.
        light.AddComponent<platform::Animator>(Anim::Alarm());
    }
    // Switching the parent off hides both lights at once; the desk controller receives this
    // parent, not the single lights.
    alarm.SetActive(false);
    auto& controller = deskObject.AddComponent<RobberyDeskController>();
    controller.SetSceneData(std::move(buttons), alarm);

    // The cashier's hand, turned at its pivot to aim, its model reaching out to press.
    GameObject& hand = Parts::Object(world, "Hand", nullptr, HAND_PIVOT);
    // Starts in the animation's own rest pose, so the model need not jump when the animator first
    // poses it. Aiming turns the parent and pressing moves this child, so neither overwrites the
    // other.
    GameObject& model = Parts::Object(world, "HandModel", &hand.transform(), Anim::HAND_REST);
    Transform* m = &model.transform();
    const Color skin{0.95f, 0.78f, 0.64f, 1}, sleeve{0.20f, 0.32f, 0.58f, 1};
    Parts::Shape(world, "Palm", m, {0, 0, 0}, VisualShape::Box, {1.5f, 0.6f, 1.8f}, skin);
    Parts::Shape(world, "Finger", m, {0.05f, -0.1f, 1.4f}, VisualShape::Capsule, {0.38f, 0.38f, 1.6f}, skin);
    Parts::Shape(world, "Thumb", m, {-0.8f, 0, 0.4f}, VisualShape::Capsule, {0.36f, 0.36f, 1.0f}, skin);
    Parts::Shape(world, "Sleeve", m, {0, 0.1f, -3.2f}, VisualShape::Capsule, {1.5f, 1.5f, 5}, sleeve);
    auto& handAnimator = model.AddComponent<platform::Animator>(Anim::Hand());
    // Placed on the same object as the animator whose press animation reports to it.
    model.AddComponent<RobberyHandAnimationEventHandler>().SetAnimator(handAnimator);
    return {&controller, &hand};
}

// A figure about 14 units tall looking along +z, its animated model under a still root.
GameObject& BuildFigure(World& world, const char* name, Vec3 position, float yaw, Color clothes, Color legs,
                        std::shared_ptr<const platform::AnimatorController> animator, GameObject*& model) {
    GameObject& root = Parts::Object(world, name, nullptr, position);
    root.transform().SetEulerAngles({0, yaw, 0});
    // Animation moves this child while the root keeps the figure's place and heading, so tweens on
    // the root and the animator do not compete for one transform.
    GameObject& m = Parts::Object(world, "Model", &root.transform(), {0, 0, 0});
    Transform* t = &m.transform();
    Parts::Shape(world, "Legs", t, {0, 2.6f, 0}, VisualShape::Capsule, {2.6f, 5.4f, 2.0f}, legs);
    // The parts overlap on purpose: the body starts at 4.2, below the top of the legs at 5.3, and
    // ends at 9.8, above the head's underside at 9.6, so no gap shows.
    Parts::Shape(world, "Body", t, {0, 7.0f, 0}, VisualShape::Capsule, {4.0f, 5.6f, 3.0f}, clothes);
    Parts::Shape(world, "Head", t, {0, 11.2f, 0}, VisualShape::Sphere, Vec3(3.2f), {0.93f, 0.76f, 0.62f, 1});
    for (float side : {-1.0f, 1.0f})
        Parts::Shape(world, "Arm", t, {side * 2.5f, 7.2f, 0.4f}, VisualShape::Capsule, {1.1f, 4.8f, 1.1f}, clothes);
    m.AddComponent<platform::Animator>(std::move(animator));
    // Handed back so that callers can hang clothes and gear on the moving model; attached to the
    // root, they would stay behind when it is animated.
    model = &m;
    return root;
}

// Assembles the robber with his masks, gaze, bubble and particles, fills the controller's data and
// leaves him switched off. Whatever hangs under his root appears and disappears with him.
RobberController& BuildRobber(World& world) {
    GameObject* model = nullptr;
    GameObject& robber = BuildFigure(world, "Robber", ROBBER_POSITION, ROBBER_YAW, {0.16f, 0.16f, 0.18f, 1},
                                     {0.08f, 0.08f, 0.10f, 1}, Anim::Robber(), model);
    Transform* m = &model->transform();
    // Prison stripes, a bag of loot and a gun.
    for (float y : {5.8f, 7.2f, 8.6f})
        Parts::Shape(world, "Stripe", m, {0, y, 0}, VisualShape::Capsule, {4.1f, 0.5f, 3.1f}, {0.92f, 0.92f, 0.90f, 1});
    Parts::Shape(world, "LootBag", m, {-3.2f, 4.6f, 0.6f}, VisualShape::Sphere, {2.6f, 3.0f, 2.4f}, {0.72f, 0.62f, 0.42f, 1})
        .SetLabel("$");
    Parts::Shape(world, "Gun", m, {2.6f, 5.0f, 1.6f}, VisualShape::Box, {0.6f, 0.9f, 2.2f}, DARK);
    // One of three masks, all off until he puts one on.
    std::vector<platform::Ref<GameObject>> masks;
    GameObject& balaclava = Parts::Object(world, "Balaclava", m, {0, 11.3f, 0});
    Parts::Shape(balaclava, VisualShape::Sphere, Vec3(3.35f), {0.06f, 0.06f, 0.07f, 1});
    Parts::Shape(world, "EyeSlit", &balaclava.transform(), {0, 0.2f, 1.62f}, VisualShape::Box, {2.0f, 0.55f, 0.1f},
          {0.93f, 0.76f, 0.62f, 1});
    GameObject& bandana = Parts::Object(world, "Bandana", m, {0, 10.5f, 0.4f});
    Parts::Shape(bandana, VisualShape::Sphere, {3.3f, 1.6f, 2.9f}, {0.75f, 0.10f, 0.12f, 1});
    GameObject& eyeMask = Parts::Object(world, "EyeMask", m, {0, 11.6f, 1.3f});
    Parts::Shape(eyeMask, VisualShape::Box, {3.3f, 0.8f, 0.8f}, {0.04f, 0.04f, 0.05f, 1});
    // The bandana and the eye mask come with a beanie.
    for (GameObject* under : {&bandana, &eyeMask}) {
        // The two parents sit at different heights, 10.5 and 11.6, so the beanie is placed in
        // world space to land at 12.3 on the head under both. This relies on the robber still
        // standing at ROBBER_POSITION.
        GameObject& beanie = Parts::ObjectAt(world, "Beanie", &under->transform(), Vec3(0, 12.3f, 0) + ROBBER_POSITION);
        Parts::Shape(beanie, VisualShape::Sphere, {3.4f, 2.0f, 3.4f}, {0.10f, 0.10f, 0.12f, 1});
    }
    for (GameObject* mask : {&balaclava, &bandana, &eyeMask}) {
        // Switched off only once their parts are attached; the eye slit and the beanies follow
        // their parent mask.
        mask->SetActive(false);
        masks.push_back(mask);
    }

    // His gaze: a line from his eyes to a spot on the desk, sweeping from side to side. The
    // spot is the volume that keeps the buttons from being pressed.
    GameObject& gaze = Parts::Object(world, "LineOfSight", &robber.transform(), {0, EYE_HEIGHT, 0.8f});
    // The animator sits on the parent of the beam and the spot, so line, mark and volume sweep as
    // one. A turn of about 4.9 degrees carries the spot from the middle to the button at x = 2.31.
    gaze.AddComponent<platform::Animator>(Anim::Gaze());
    // In the gaze's own frame, where +z points at the desk. The height is 9 + 0.35 - 11.2 = -1.85
    // and the distance 34 - 0.8 - 6 = 27.2, which puts the spot over the panel's centre, 0.35
    // above the desk.
    const Vec3 spot{0, PANEL_POSITION.y + 0.35f - EYE_HEIGHT, ROBBER_POSITION.z - 0.8f - PANEL_POSITION.z};
    // A box grows both ways from its centre, so it is placed halfway and given the full length of
    // about 27.3; its ends then meet the eyes and the spot.
    GameObject& beam = Parts::Object(world, "GazeBeam", &gaze.transform(), spot * 0.5f);
    beam.transform().SetLocalRotation(platform::LookRotation(glm::normalize(spot)));
    Parts::Shape(beam, VisualShape::Box, {0.35f, 0.35f, glm::length(spot)}, {1.0f, 0.15f, 0.10f, 0.35f});
    GameObject& gazeSpot = Parts::Object(world, "GazeSpot", &gaze.transform(), spot);
    gazeSpot.SetLayer(platform::Layers::Define(GAZE_LAYER));
    // Four units tall, it reaches from y = 7.35 to 11.35 and so overlaps the button volumes
    // standing on the desk, although the visible mark is a thin disc.
    auto& volume = gazeSpot.AddComponent<platform::BoxCollider>(Vec3(GAZE_SPOT_SIZE, 4, GAZE_SPOT_SIZE));
    volume.SetIsTrigger(true);
    Parts::Shape(gazeSpot, VisualShape::Sphere, {GAZE_SPOT_SIZE, 0.08f, GAZE_SPOT_SIZE}, {1.0f, 0.10f, 0.05f, 0.45f});

    GameObject& bubble = Parts::Object(world, "SpeechBubble", &robber.transform(), {5.5f, 13.5f, 0});
    Visual& bubbleLook = Parts::Shape(bubble, VisualShape::Quad, {5.5f, 3.0f, 0.01f}, {1, 1, 1, 1});
    bubbleLook.SetLabel("#@!%");
    bubbleLook.SetLabelColor({0.75f, 0.05f, 0.05f, 1});
    bubble.SetActive(false);

    // Both emotions share one burst and differ in name and colour. The slightly negative gravity
    // lets the particles drift upwards from above his head.
    auto emoji = [&](const char* name, Color color) -> platform::ParticleSystem& {
        platform::ParticleSettings s = Parts::OneShotBurst(1.2f, 18);
        s.startLifetimeMin = 0.8f;
        s.startLifetimeMax = 1.2f;
        s.startSpeedMin = 3;
        s.startSpeedMax = 6;
        s.startSize = 0.9f;
        s.startColor = color;
        s.gravityModifier = -0.1f;
        s.spreadAngle = 35;
        return Parts::Object(world, name, &robber.transform(), {0, 14, 0}).AddComponent<platform::ParticleSystem>(s);
    };
    platform::ParticleSystem& angry = emoji("AngryEmoji", {1.0f, 0.15f, 0.1f, 1});
    platform::ParticleSystem& evil = emoji("EvilEmoji", {0.55f, 0.20f, 0.80f, 1});

    // Has no parent, so it stays put while he walks; under the robber it would move along with him
    // and never be reached.
    GameObject& exit = Parts::Object(world, "RobberExit", nullptr, ROBBER_EXIT);
    auto& controller = robber.AddComponent<RobberController>();
    RobberController::SceneData data;
    data.animator = model->GetComponent<platform::Animator>();
    data.lineOfSight = &gaze;
    data.targetExit = &exit;
    data.particleAngry = &angry;
    data.particleEvil = &evil;
    data.speechBubble = &bubble;
    data.masks = std::move(masks);
    controller.SetSceneData(std::move(data));
    // Comes last, when all his parts and data are in place.
    robber.SetActive(false);
    return controller;
}

RobberyPoliceController& BuildPolice(World& world) {
    GameObject* model = nullptr;
    // Turned 270 degrees, he looks along -x, from his post towards the robber.
    GameObject& cop = BuildFigure(world, "PoliceOfficer", POLICE_POSITION, 270, {0.12f, 0.20f, 0.45f, 1},
                                  {0.08f, 0.10f, 0.22f, 1}, Anim::Police(), model);
    Transform* m = &model->transform();
    Parts::Shape(world, "Cap", m, {0, 12.9f, 0.2f}, VisualShape::Box, {3.4f, 0.9f, 3.8f}, {0.08f, 0.12f, 0.30f, 1});
    Parts::Shape(world, "Badge", m, {1.0f, 8.2f, 1.55f}, VisualShape::Box, {0.8f, 0.8f, 0.1f}, {1.0f, 0.82f, 0.2f, 1});
    Parts::Shape(world, "Pistol", m, {2.5f, 7.6f, 2.6f}, VisualShape::Box, {0.5f, 0.8f, 1.8f}, DARK);
    GameObject& spot = Parts::Object(world, "ArrestSpot", nullptr, ARREST_SPOT);
    GameObject& exit = Parts::Object(world, "PoliceExit", nullptr, POLICE_EXIT);
    auto& controller = cop.AddComponent<RobberyPoliceController>();
    // The first entry is the arrest spot and not the robber himself, so the officer's run ends
    // about 4.5 units away from him.
    controller.SetSceneData({&spot, &exit, model->GetComponent<platform::Animator>()});
    return controller;
}

// The crowd's customer: a root with where its skin goes.
GameObject& BuildCustomerTemplate(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Customer", parent);
    GameObject& skin = Parts::Object(world, "Skin", &root.transform(), {0, 0, 0});
    // Passes the empty skin holder and the animator controller to the component; the template
    // itself has no visible body.
    root.AddComponent<RobberyCustomer>().SetSceneData(skin, Anim::Customer());
    return root;
}

RobberyCustomerController& BuildCrowd(World& world) {
    // Registered under the path CustomerFactory names for this customer, before the crowd's
    // controller is created.
    platform::Resources::RegisterTemplate(std::string(counter::CustomerFactory::ROBBERY_CUSTOMER_PREFAB_PATH),
                                          BuildCustomerTemplate);
    GameObject& crowd = Parts::Object(world, "Customers", nullptr, CROWD_CENTER);
    crowd.transform().SetEulerAngles({0, CROWD_YAW, 0});
    auto& controller = crowd.AddComponent<RobberyCustomerController>();
    RobberyCustomerController::SceneData data;
    for (auto path : counter::CounterTemplates::CUSTOMER_SKIN_PATHS) data.characterSkinPool.emplace_back(path);
    data.spawnAreaWidth = CROWD_WIDTH;
    // The area lies on the floor, so its height is the depth of the crowd.
    data.spawnAreaHeight = CROWD_DEPTH;
    data.customerAmount = CROWD_SIZE;
    controller.SetSceneData(std::move(data));
    return controller;
}

}  // namespace

// The order matters. The event manager comes first because others look it up through Instance(),
// as the police officer does in Init; materials precede the desk that uses them, and the desk
// precedes the cashier that is given its controller and hand.
void BuildRobberyScene(World& world) {
    counter::CounterTemplates::Register();
    Parts::Object(world, "RobberyEventManager", nullptr, {0, 0, 0}).AddComponent<RobberyEventManager>();
    DefineMaterials();
    BuildHall(world);
    Desk desk = BuildDesk(world);
    auto& cashier = Parts::Object(world, "Cashier", nullptr, {0, 0, 0}).AddComponent<RobberyCashierController>();
    cashier.SetSceneData(*desk.desk, *desk.hand);
    RobberController& robber = BuildRobber(world);
    RobberyPoliceController& cop = BuildPolice(world);
    RobberyCustomerController& crowd = BuildCrowd(world);
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "Confetti", {0, 10, 24}, {7, 11, 0.6f, {1.0f, 0.84f, 0.2f, 1}});

    // Last: it wires the others as it is made.
    RobberyController::SceneData data{&cashier, &crowd, &robber, &cop, &confetti};
    Parts::Object(world, "RobberyController", nullptr, {0, 0, 0}).AddComponent<RobberyController>(std::move(data));
}

}  // namespace desk
