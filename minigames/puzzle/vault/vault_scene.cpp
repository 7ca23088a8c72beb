// Scene data of the Vault unlock task: objects, layout, animations and tuning. No game logic here.
#include "minigames/puzzle/vault/vault_scene.hpp"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/puzzle/vault/lock_controller.hpp"
#include "minigames/puzzle/vault/vault_animator_controllers.hpp"
#include "minigames/puzzle/vault/vault_door_lock_bars.hpp"
#include "minigames/puzzle/vault/vault_unlock_camera_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_door_opening_vibration_handler.hpp"
#include "minigames/puzzle/vault/vault_unlock_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

namespace puzzle {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

using Anim = VaultAnimatorControllers;

// The vault wall's face is the plane z = 0; the door hangs just in front of it.
constexpr float WALL_HEIGHT = 8;
constexpr float WALL_HALF_WIDTH = 9;
// The wall boxes are centred half this depth behind z = 0, which puts their front on that plane.
constexpr float WALL_DEPTH = 1;
// The square doorway the round door covers.
constexpr float DOORWAY_HALF = 1.6f;
constexpr float DOOR_CENTER_Y = 2.3f;
// Must stay larger than the distance from the doorway's centre to its corners, 1.6 * 1.414 = 2.26,
// or the corners would show beside the round door.
constexpr float DOOR_RADIUS = 2.3f;
constexpr float DOOR_THICKNESS = 0.5f;
// The hinge is on the door's left edge, a little off the wall.
constexpr Vec3 HINGE_POSITION{-DOOR_RADIUS, DOOR_CENTER_Y, -0.35f};
// The landing before the door is at the height of the doorway's sill.
constexpr float SILL_HEIGHT = DOOR_CENTER_Y - DOORWAY_HALF;
constexpr float VAULT_DEPTH = 6;

// The lock on the door, in the door's frame.
constexpr Vec3 LOCK_POSITION{0, 0.1f, -0.5f};
// The width limits the number of rings: the dark face behind them is 0.42 * 5 + 0.2 = 2.3 wide for
// five and would be 2.72 for six.
constexpr Vec3 HOUSING_SIZE{2.4f, 1.9f, 0.3f};
// Measured from the axis to the middle of a facet; the outer face lies half a facet thickness
// further out, at 0.325.
constexpr float RING_RADIUS = 0.3f;
constexpr float RING_WIDTH = 0.34f;
// Distance between ring centres along the axis. It exceeds RING_WIDTH by 0.08, and that gap keeps
// both the rings and their colliders apart.
constexpr float RING_PITCH = 0.42f;
constexpr float RING_ROW_Y = 0.1f;
// Counted from the housing's front face, not from the lock's centre: the axis ends up at -0.05 -
// 0.15 = -0.2 in the lock's frame.
constexpr float RING_AXIS_Z = -0.05f;
constexpr float FACET_THICKNESS = 0.05f;
constexpr Vec3 CODE_PLATE_POSITION{0, 0.68f, -0.16f};
constexpr Vec3 DOOR_BUTTON_POSITION{0, -0.56f, -0.18f};
constexpr Vec3 DOOR_BUTTON_SIZE{0.9f, 0.36f, 0.2f};

constexpr Vec3 OFFICER_SPAWN{0.5f, SILL_HEIGHT, -2.6f};
// Both locks' buttons use this one material, so a colour set on it holds for either of them.
constexpr const char* MAT_DOOR_BUTTON = "VaultDoorButton";

constexpr Color STEEL{0.62f, 0.64f, 0.68f, 1};
constexpr Color DARK_STEEL{0.32f, 0.34f, 0.38f, 1};
constexpr Color BRASS{0.86f, 0.72f, 0.36f, 1};
constexpr Color BRASS_DARK{0.72f, 0.58f, 0.26f, 1};
constexpr Color INK{0.10f, 0.09f, 0.08f, 1};
constexpr Color PLATE_INK{0.95f, 0.92f, 0.80f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

// The position is relative to the parent; with a null parent it is the position in the world.
GameObject& Object(World& world, const std::string& name, Transform* parent, Vec3 localPosition) {
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

Visual& Shape(GameObject& g, VisualShape shape, Vec3 size, Color color) { return g.AddComponent<Visual>(shape, size, color); }

Visual& Shape(World& world, const std::string& name, Transform* parent, Vec3 localPosition, VisualShape shape, Vec3 size,
              Color color) {
    return Shape(Object(world, name, parent, localPosition), shape, size, color);
}

// The text needs a position slightly in front of the surface it is written on; the callers add
// that offset themselves.
Visual& Label(World& world, const std::string& name, Transform& parent, Vec3 localPosition, Vec3 size, std::string text,
              Color color) {
    Visual& v = Shape(Object(world, name, &parent, localPosition), VisualShape::Text3D, size, color);
    v.SetLabel(std::move(text));
    v.SetLabelColor(color);
    v.SetDrawOrder(2);
    return v;
}

// The wall is made of four boxes that leave the square doorway open: one on each side over the
// full height, one above the opening and one below it as the sill.
void BuildHall(World& world) {
    GameObject& hall = Object(world, "Hall", nullptr, {0, 0, 0});
    Transform* h = &hall.transform();
    Shape(world, "Floor", h, {0, -0.05f, -8}, VisualShape::Box, {30, 0.1f, 18}, {0.52f, 0.50f, 0.47f, 1});
    const Color wall{0.46f, 0.48f, 0.52f, 1};
    // Each side piece fills the wall from the doorway's edge at 1.6 to the wall's end at 9, so it
    // is 7.4 wide with its centre at 5.3.
    const float sideWidth = WALL_HALF_WIDTH - DOORWAY_HALF;
    const float wallZ = WALL_DEPTH * 0.5f;
    Shape(world, "WallLeft", h, {-(DOORWAY_HALF + sideWidth * 0.5f), WALL_HEIGHT * 0.5f, wallZ}, VisualShape::Box,
          {sideWidth, WALL_HEIGHT, WALL_DEPTH}, wall);
    Shape(world, "WallRight", h, {DOORWAY_HALF + sideWidth * 0.5f, WALL_HEIGHT * 0.5f, wallZ}, VisualShape::Box,
          {sideWidth, WALL_HEIGHT, WALL_DEPTH}, wall);
    const float top = DOOR_CENTER_Y + DOORWAY_HALF;
    Shape(world, "WallTop", h, {0, (top + WALL_HEIGHT) * 0.5f, wallZ}, VisualShape::Box,
          {DOORWAY_HALF * 2, WALL_HEIGHT - top, WALL_DEPTH}, wall);
    Shape(world, "WallSill", h, {0, SILL_HEIGHT * 0.5f, wallZ}, VisualShape::Box, {DOORWAY_HALF * 2, SILL_HEIGHT, WALL_DEPTH},
          wall);
    // A heavy steel ring round the doorway, the door's seat.
    constexpr int FRAME_SEGMENTS = 20;
    const float frameRadius = DOOR_RADIUS + 0.2f;
    // The side of a 20-sided polygon round a circle of radius 2.5 is 2 * 2.5 * tan(9 degrees) =
    // 0.79. The extra 5 percent makes neighbouring pieces overlap at that radius instead of
    // leaving cracks.
    const float segment = 2 * frameRadius * std::tan(platform::kDeg2Rad * 180.0f / FRAME_SEGMENTS) * 1.05f;
    for (int i = 0; i < FRAME_SEGMENTS; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / FRAME_SEGMENTS;
        const Quat around = platform::AngleAxis(angle, {0, 0, 1});
        // The same rotation places the piece on the circle and turns it, so its long side follows
        // the ring.
        GameObject& piece = Object(world, "DoorFrame", h, Vec3(0, DOOR_CENTER_Y, -0.1f) + around * Vec3(frameRadius, 0, 0));
        piece.transform().SetLocalRotation(around);
        Shape(piece, VisualShape::Box, {0.45f, segment, 0.2f}, DARK_STEEL);
    }
    // The landing before the doorway and its step.
    Shape(world, "Landing", h, {0, SILL_HEIGHT * 0.5f, -2.5f}, VisualShape::Box, {7, SILL_HEIGHT, 5}, {0.60f, 0.58f, 0.54f, 1});
    // Half as high as the landing and set against its front edge at z = -5, which splits the climb
    // of 0.7 into two equal steps.
    Shape(world, "Step", h, {0, SILL_HEIGHT * 0.25f, -5.3f}, VisualShape::Box, {7, SILL_HEIGHT * 0.5f, 0.6f},
          {0.58f, 0.56f, 0.52f, 1});
    // Bank signs either side of the door.
    for (auto [name, x, text] : {std::tuple{"SignLeft", -5.2f, "VAULT"}, std::tuple{"SignRight", 5.2f, "No. 1"}}) {
        Visual& sign = Shape(world, name, h, {x, 5.2f, -0.02f}, VisualShape::Box, {2.6f, 0.8f, 0.05f}, {0.12f, 0.22f, 0.40f, 1});
        sign.SetLabel(text);
        sign.SetLabelColor(GOLD);
    }
}

// What waits behind the door: a dark room of gold bars and banded money.
void BuildTreasure(World& world) {
    GameObject& room = Object(world, "VaultRoom", nullptr, {0, 0, 0});
    Transform* r = &room.transform();
    const Color inside{0.20f, 0.21f, 0.24f, 1};
    // Lowered by half its thickness, so its top is level with the sill and the officer's path has
    // no edge in it.
    Shape(world, "VaultFloor", r, {0, SILL_HEIGHT - 0.05f, WALL_DEPTH + VAULT_DEPTH * 0.5f}, VisualShape::Box,
          {DOORWAY_HALF * 2 + 2, 0.1f, VAULT_DEPTH}, {0.30f, 0.30f, 0.33f, 1});
    Shape(world, "VaultBack", r, {0, DOOR_CENTER_Y, WALL_DEPTH + VAULT_DEPTH}, VisualShape::Box, {6, 6, 0.2f}, inside);
    Shape(world, "VaultSideLeft", r, {-DOORWAY_HALF - 1, DOOR_CENTER_Y, WALL_DEPTH + VAULT_DEPTH * 0.5f}, VisualShape::Box,
          {0.2f, 6, VAULT_DEPTH}, inside);
    Shape(world, "VaultSideRight", r, {DOORWAY_HALF + 1, DOOR_CENTER_Y, WALL_DEPTH + VAULT_DEPTH * 0.5f}, VisualShape::Box,
          {0.2f, 6, VAULT_DEPTH}, inside);
    // The piles are 0.8 deep or less, so with their centres 0.6 before the back wall's middle they
    // stop short of it.
    const float back = WALL_DEPTH + VAULT_DEPTH - 0.6f;
    // Rows of four, three and two bars. Each row starts 0.27 further right, about half the spacing
    // of 0.55, so a bar rests across the two below it.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i)
            Shape(world, "GoldBar", r,
                  {-1.6f + 0.55f * static_cast<float>(i) + 0.27f * static_cast<float>(row), SILL_HEIGHT + 0.12f + 0.24f * static_cast<float>(row), back},
                  VisualShape::Box, {0.5f, 0.22f, 0.8f}, GOLD);
    // The remainder picks the column and the integer division the layer: stacks 0 and 1 stand side
    // by side, and stack 2 lies on top of stack 0.
    for (int i = 0; i < 3; ++i)
        Shape(world, "MoneyStack", r, {0.9f + 0.5f * static_cast<float>(i % 2), SILL_HEIGHT + 0.2f + 0.4f * static_cast<float>(i / 2), back},
              VisualShape::Box, {0.45f, 0.38f, 0.7f}, {0.35f, 0.62f, 0.38f, 1})
            .SetLabel("$");
}

// One number ring: ten facets round its axis (local z), each with its digit, digit 0 facing
// the camera at the starting rotation and one digit per 36 degrees.
GameObject& BuildRing(World& world, Transform& rings, int index, float axialOffset) {
    // The offset runs along local z, the axis the ring turns about, so turning the ring leaves its
    // place in the row unchanged.
    GameObject& ring = Object(world, "Ring_" + std::to_string(index), &rings, {0, 0, axialOffset});
    ring.SetLayer(platform::Layers::Define(LockController::RING_LAYER));
    // Slightly larger than the ring across, so a touch near its rim still hits, but no wider than
    // the ring along the axis, so it can't catch a touch meant for the neighbour.
    ring.AddComponent<platform::BoxCollider>(Vec3(RING_RADIUS * 2 + 0.1f, RING_RADIUS * 2 + 0.1f, RING_WIDTH));
    // Fills the inside so that one can't look through the ring. Its corners reach 0.265 from the
    // axis and stay behind the facets' inner faces at 0.275.
    Shape(world, "Core", &ring.transform(), {0, 0, 0}, VisualShape::Box, {RING_RADIUS * 1.25f, RING_RADIUS * 1.25f, RING_WIDTH * 0.9f},
          {0.12f, 0.12f, 0.13f, 1});
    // Digits stand in the ring's frame turned so that their writing runs along the axis.
    const Quat upright = platform::AngleAxis(-90, {0, 1, 0});
    // Neighbouring facets meet exactly at their outer edges; anything wider pokes out.
    const float facetWidth = 2 * (RING_RADIUS + FACET_THICKNESS * 0.5f) * std::tan(platform::kDeg2Rad * 18.0f);
    // Digit 1 sits 36 degrees above digit 0 as seen from the camera, so turning the front
    // downwards brings up the next digit. VaultPlayer chooses its swipe direction by this order.
    for (int d = 0; d < LockController::DIGITS; ++d) {
        const float angle = LockController::ROTATE_DEGREE * static_cast<float>(d);
        const Quat around = platform::AngleAxis(angle, LockController::AXIS_Z);
        const Vec3 radial = around * Vec3(1, 0, 0);
        GameObject& facet = Object(world, "Facet", &ring.transform(), radial * RING_RADIUS);
        facet.transform().SetLocalRotation(around);
        Shape(facet, VisualShape::Box, {FACET_THICKNESS, facetWidth, RING_WIDTH}, d % 2 == 0 ? BRASS : BRASS_DARK);
        // The digit is a child of the ring, not of its facet, because VaultPlayer groups digits by
        // parent. It floats 0.006 above the facet's outer face, so that the two surfaces don't
        // coincide.
        Visual& digit = Label(world, "Digit", ring.transform(), radial * (RING_RADIUS + FACET_THICKNESS * 0.5f + 0.006f),
                              {RING_WIDTH * 0.7f, facetWidth * 0.85f, 0.01f}, std::to_string(d), INK);
        // The -90 degrees undo the +90 of the "Rings" object: for digit 0 the turns cancel out and
        // the text stands upright before the camera.
        digit.transform().SetLocalRotation(around * upright);
    }
    return ring;
}

// A lock of `ringCount` rings with its housing, written code and door button, switched off.
LockController& BuildLock(World& world, Transform& door, int ringCount) {
    // Both locks are built at the same place on the door with the same child names, so not more
    // than one of them may be active at a time.
    GameObject& lock = Object(world, "Lock" + std::to_string(ringCount), &door, LOCK_POSITION);
    Transform& l = lock.transform();
    Shape(world, "Housing", &l, {0, 0, 0}, VisualShape::Box, HOUSING_SIZE, DARK_STEEL);
    Shape(world, "HousingFace", &l, {0, RING_ROW_Y, -HOUSING_SIZE.z * 0.5f - 0.005f}, VisualShape::Box,
          {RING_PITCH * static_cast<float>(ringCount) + 0.2f, RING_RADIUS * 2 + 0.2f, 0.01f}, {0.08f, 0.08f, 0.09f, 1});

    Shape(world, "CodePlate", &l, CODE_PLATE_POSITION, VisualShape::Box, {1.9f, 0.36f, 0.04f}, {0.10f, 0.14f, 0.22f, 1});
    // The text starts out blank; the controller gets hold of it through data.codeText and the
    // player reads the code from its label.
    Visual& code = Label(world, "CodeText", l, CODE_PLATE_POSITION + Vec3(0, 0, -0.03f), {1.75f, 0.26f, 0.01f}, "", PLATE_INK);

    // The rings' axis runs left to right across the door.
    GameObject& rings = Object(world, "Rings", &l, {0, RING_ROW_Y, RING_AXIS_Z - HOUSING_SIZE.z * 0.5f});
    // Turns local z, the rings' axis, to the door's x, and local x, where digit 0 sits, towards
    // the camera.
    rings.transform().SetLocalRotation(platform::AngleAxis(90, {0, 1, 0}));
    LockController::SceneData data;
    // Centres the row on the lock: four rings start at -0.63 and end at 0.63, five run from -0.84
    // to 0.84. Ring 0 is the leftmost, so data.rings is in the order of the written code.
    const float first = -RING_PITCH * 0.5f * static_cast<float>(ringCount - 1);
    for (int i = 0; i < ringCount; ++i)
        data.rings.push_back(&BuildRing(world, rings.transform(), i, first + RING_PITCH * static_cast<float>(i)));
    // A brass window over the row that reads.
    const float frontZ = RING_AXIS_Z - HOUSING_SIZE.z * 0.5f - RING_RADIUS - 0.04f;
    const float windowWidth = RING_PITCH * static_cast<float>(ringCount);
    // One bar above and one below the digit that is read. A facet is about 0.21 high, so it ends
    // 0.106 from the middle, just inside the bars' inner edges at 0.1075.
    for (float side : {1.0f, -1.0f})
        Shape(world, "Window", &l, {0, RING_ROW_Y + side * 0.125f, frontZ}, VisualShape::Box, {windowWidth, 0.035f, 0.03f}, GOLD);

    GameObject& button = Object(world, "DoorButton", &l, DOOR_BUTTON_POSITION);
    // The layer and the collider belong to the button object, apart from the rings' layer, so that
    // a pick for one kind can't return the other.
    button.SetLayer(platform::Layers::Define(LockController::DOOR_BUTTON_LAYER));
    button.AddComponent<platform::BoxCollider>(DOOR_BUTTON_SIZE);
    Shape(button, VisualShape::Sphere, DOOR_BUTTON_SIZE, LockController::BUTTON_IDLE).SetMaterial(MAT_DOOR_BUTTON);
    Visual& buttonText = Label(world, "ButtonText", button.transform(), {0, 0, -DOOR_BUTTON_SIZE.z * 0.5f - 0.01f},
                               {0.62f, 0.18f, 0.01f}, "LOCKED", {1, 1, 1, 1});

    auto& controller = lock.AddComponent<LockController>();
    data.buttonMaterial = MAT_DOOR_BUTTON;
    data.codeText = &code;
    data.buttonText = &buttonText;
    // The scene data is handed over before the lock can be switched on, so the controller never
    // runs without its rings and texts.
    controller.SetSceneData(std::move(data));
    lock.SetActive(false);
    return controller;
}

// Plain pointers to components that live in the world; the struct just carries them from BuildDoor
// to the unlock controller and owns nothing.
struct Door {
    platform::Animator* animator = nullptr;
    LockController* lock4 = nullptr;
    LockController* lock5 = nullptr;
};

Door BuildDoor(World& world) {
    GameObject& hinge = Object(world, "DoorHinge", nullptr, HINGE_POSITION);
    // Shifted by one radius from the hinge, so turning the hinge swings the door round its left
    // edge while the closed door is centred on x = 0.
    GameObject& door = Object(world, "VaultDoor", &hinge.transform(), {DOOR_RADIUS, 0, 0});
    Transform& d = door.transform();
    Shape(door, VisualShape::Sphere, {DOOR_RADIUS * 2, DOOR_RADIUS * 2, DOOR_THICKNESS}, STEEL);
    Shape(world, "DoorRim", &d, {0, 0, 0.02f}, VisualShape::Sphere, {DOOR_RADIUS * 2 + 0.15f, DOOR_RADIUS * 2 + 0.15f, DOOR_THICKNESS * 0.8f},
          DARK_STEEL);
    // Bolts round the rim.
    for (int i = 0; i < 16; ++i) {
        // Sixteen bolts at 22.5 degrees make the full circle of 360, at a radius of 2.0. The
        // flattened sphere's surface lies about 0.12 in front of the door's middle there, so each
        // bolt is half sunk into it.
        const Vec3 at = platform::AngleAxis(22.5f * static_cast<float>(i), {0, 0, 1}) * Vec3(DOOR_RADIUS - 0.3f, 0, 0);
        Shape(world, "Bolt", &d, at + Vec3(0, 0, -0.12f), VisualShape::Sphere, Vec3(0.16f), DARK_STEEL);
    }
    // The handle to swing it by.
    Shape(world, "Handle", &d, {1.55f, -1.15f, -0.3f}, VisualShape::Capsule, {0.14f, 0.7f, 0.14f}, DARK_STEEL);
    Shape(world, "HingeBlock", &hinge.transform(), {0.05f, 0, 0}, VisualShape::Box, {0.35f, 2.6f, 0.5f}, DARK_STEEL);

    // Lock bars: three each side, shot into the frame until the animation draws them back.
    GameObject& barsLeft = Object(world, "BarsLeft", &d, {0, 0, 0});
    GameObject& barsRight = Object(world, "BarsRight", &d, {0, 0, 0});
    for (float y : {-0.9f, 0.0f, 0.9f}) {
        Shape(world, "LockBar", &barsLeft.transform(), {-(DOOR_RADIUS + 0.1f), y, 0}, VisualShape::Box, {1.0f, 0.22f, 0.22f},
              {0.75f, 0.77f, 0.80f, 1});
        Shape(world, "LockBar", &barsRight.transform(), {DOOR_RADIUS + 0.1f, y, 0}, VisualShape::Box, {1.0f, 0.22f, 0.22f},
              {0.75f, 0.77f, 0.80f, 1});
    }

    // The animator sits on the hinge because its yaw curve has to turn the hinge and not the door
    // about its own middle. It is made first, as the vibration handler and the lock bars both need
    // it.
    auto& animator = hinge.AddComponent<platform::Animator>(Anim::Door());
    auto& vibration = door.AddComponent<VaultUnlockDoorOpeningVibrationHandler>();
    vibration.SetAnimator(animator);
    door.AddComponent<VaultDoorLockBars>().SetSceneData(barsLeft, barsRight, animator);

    Door built;
    built.animator = &animator;
    built.lock4 = &BuildLock(world, d, 4);
    built.lock5 = &BuildLock(world, d, 5);
    return built;
}

VaultUnlockCameraController& BuildCamera(World& world) {
    GameObject& camera = Object(world, "MainCamera", nullptr, Anim::CAMERA_OVERVIEW);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    // Position and pitch equal the pose held by the animation's "Overview" state, so the view
    // doesn't jump when the animator takes over.
    camera.transform().SetLocalEulerAngles({Anim::CAMERA_OVERVIEW_PITCH, 0, 0});
    camera.AddComponent<platform::Camera>().SetBackgroundColor({0.30f, 0.32f, 0.36f, 1});
    auto& animator = camera.AddComponent<platform::Animator>(Anim::Camera());
    auto& controller = camera.AddComponent<VaultUnlockCameraController>();
    controller.SetAnimator(animator);
    return controller;
}

// A bank officer about 1.8 units tall, looking along +z, walking on the spot.
GameObject& BuildOfficer(World& world, Transform* parent) {
    GameObject& officer = world.CreateObject("Officer", parent);
    // The animated parts hang under their own object: the walk's curves set its height and lean,
    // while the officer above it stays free to be moved through the scene.
    GameObject& model = Object(world, "Model", &officer.transform(), {0, 0, 0});
    Transform* m = &model.transform();
    const Color suit{0.14f, 0.18f, 0.32f, 1}, skin{0.93f, 0.76f, 0.62f, 1};
    // The legs' centre is at half their height, so the feet are at y = 0 and the officer stands on
    // whatever height his own object is given.
    Shape(world, "Legs", m, {0, 0.42f, 0}, VisualShape::Capsule, {0.36f, 0.84f, 0.26f}, {0.10f, 0.10f, 0.14f, 1});
    Shape(world, "Body", m, {0, 1.12f, 0}, VisualShape::Capsule, {0.52f, 0.7f, 0.32f}, suit);
    Shape(world, "Tie", m, {0, 1.2f, -0.17f}, VisualShape::Box, {0.07f, 0.3f, 0.02f}, {0.75f, 0.12f, 0.12f, 1});
    Shape(world, "Head", m, {0, 1.62f, 0}, VisualShape::Sphere, Vec3(0.3f), skin);
    Shape(world, "Cap", m, {0, 1.78f, 0}, VisualShape::Box, {0.32f, 0.08f, 0.32f}, suit);
    model.AddComponent<platform::Animator>(Anim::Officer());
    return officer;
}

}  // namespace

// Shared things come first: the button material and the officer's template are registered by name,
// then the event manager is made. The objects follow, and the unlock controller, which needs
// pointers to them, comes at the end.
void BuildVaultUnlockScene(World& world) {
    platform::MaterialLibrary::Instance().Define(MAT_DOOR_BUTTON, LockController::BUTTON_IDLE);
    // Hands over the function that builds an officer; the scene starts without one and has just
    // the spawn point.
    platform::Resources::RegisterTemplate(VAULT_OFFICER_TEMPLATE, BuildOfficer);
    Object(world, "VaultUnlockEventManager", nullptr, {0, 0, 0}).AddComponent<VaultUnlockEventManager>();

    VaultUnlockCameraController& camera = BuildCamera(world);
    BuildHall(world);
    BuildTreasure(world);
    Door door = BuildDoor(world);
    // Its height is the sill's, so an officer placed here has his feet on the landing, 2.6 before
    // the wall.
    GameObject& spawn = Object(world, "OfficerSpawnPoint", nullptr, OFFICER_SPAWN);

    platform::ParticleSettings confetti;
    confetti.duration = 1.5f;
    confetti.looping = false;
    // With no looping and a rate of 0, the effect is one burst of 160 pieces, the longest-lived of
    // which last 2.5 s.
    confetti.burstCount = 160;
    confetti.rateOverTime = 0;
    confetti.startLifetimeMin = 1.5f;
    confetti.startLifetimeMax = 2.5f;
    confetti.startSpeedMin = 4;
    confetti.startSpeedMax = 7;
    confetti.startSize = 0.12f;
    confetti.startColor = {1.0f, 0.84f, 0.2f, 1};
    confetti.gravityModifier = 0.5f;
    confetti.spreadAngle = 45;
    // Upwards and a little towards the camera, away from the wall.
    confetti.direction = {0, 1, -0.4f};
    auto& effect = Object(world, "Confetti", nullptr, {0, DOOR_CENTER_Y + 1.0f, -1.2f}).AddComponent<platform::ParticleSystem>(confetti);

    // Last: it picks and switches on the lock as it is made.
    VaultUnlockController::SceneData data{door.animator, door.lock4, door.lock5, &camera, &effect,
                                          VAULT_OFFICER_TEMPLATE, &spawn};
    // The data is moved in, so it must not be used after this line; the pointers in it refer to
    // objects held by the world.
    Object(world, "VaultUnlockController", nullptr, {0, 0, 0}).AddComponent<VaultUnlockController>(std::move(data));
}

}  // namespace puzzle
