// Scene data of the Coin sort task: objects, layout, templates and tuning. No game logic here.
#include "minigames/puzzle/coinsort/coinsort_scene.hpp"

#include <algorithm>
#include <cmath>

#include "core/ui/scene_hint.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "minigames/kit/ui_parts.hpp"
#include "minigames/puzzle/coinsort/bowl_controller.hpp"
#include "minigames/puzzle/coinsort/bowl_slot.hpp"
#include "minigames/puzzle/coinsort/coin_factory.hpp"
#include "minigames/puzzle/coinsort/coin_sort_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/coin_sort_ui_controller.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "minigames/puzzle/coinsort/tube_controller.hpp"
#include "minigames/puzzle/coinsort/vacuum.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/rigid_body_world.hpp"
#include "platform/physics/trigger_volume.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {
namespace {

using platform::BodyShape;
using platform::BodyShapePart;
using platform::BodyType;
using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using L = CoinSortLayout;

constexpr float PI = 3.14159265f;

// ---- Tuning -------------------------------------------------------------------------

// Looking down into the bowl from the player's side of the table.
constexpr Vec3 CAMERA_POSITION{0, 3.45f, -2.55f};
// The percentage plates take this same rotation, so a change of pitch here turns them along with
// the camera and their text stays square to the view.
constexpr Vec3 CAMERA_EULER{53, 0, 0};
constexpr Color BACKGROUND{0.20f, 0.24f, 0.30f, 1};

// Layers: what the tube's mouth may catch, what it may not, and the tube's own volumes.
constexpr const char* LAYER_VACUUM = "Vacuum";
// Carried by the tube's solid body. DefineLayers switches off its contact with unlocked coins and
// leaves it on for locked ones, so one body can pass through some coins and push others.
constexpr const char* LAYER_TUBE = "Tube";
constexpr const char* LAYER_TUBE_INSIDE = "TubeInside";
constexpr const char* LAYER_BOWL_SLOT = "BowlSlot";

// The body also takes its shape from COIN_BLOCK_HALF and its friction from COIN_MATERIAL; these
// three settle how a heap behaves, so tune them together.
constexpr float COIN_MASS = 0.01f;
// A coin meets others as a flat square block a little smaller than its round: blocks stack
// steadily and cost little to simulate, which matters with 204 of them in a heap.
constexpr Vec3 COIN_BLOCK_HALF{0.055f, 0.055f, 0.015f};
// Coins rest once they barely move; a coin spinning in place does not keep the heap awake.
constexpr platform::BodyMaterial COIN_MATERIAL{0.45f, 0.0f, 0.1f, 0.2f, 0.4f, 0.3f, 6.0f};
// Shared by the bowl, the table and the tube's solid, so a change made for one of them is felt in
// all three.
constexpr platform::BodyMaterial BOWL_MATERIAL{0.45f, 0.0f, 0.1f, 0, 0, 0.8f, 1.0f};
// Solver passes per substep: enough for a steady pile of thin coins.
constexpr int SOLVER_ITERATIONS = 4;

// One board covers 360 / 24 = 15 degrees. Bowls of two, three and four slots then get 12, 8 and 6
// whole boards a slot, which lets the coloured rim change exactly at a slot's border.
constexpr int RIM_BOARDS = 24;
constexpr float RIM_BOARD_THICKNESS = 0.08f;
// Floor parts are sunk by half of this, which puts their top at y = 0 in the bowl's frame; the
// ridges, slot floors and rim all count their heights from there.
constexpr float FLOOR_THICKNESS = 0.12f;
// Half the side of a square bar centred on the floor's surface. Turned by 45 degrees, its upper
// edge stands 0.018 * 1.414, about 0.025, above the floor, and the lower half lies sunk in it.
constexpr float DIVIDER_HALF = 0.018f;  // a low ridge, turned on its edge
constexpr float SLOT_VOLUME_MARGIN = 0.002f;
// Added to a slot's unit forward direction before normalising. A slot facing right, (1, 0, 0),
// gets its plate along (0.89, 0, 0.45), while slots facing straight back or straight to the front
// keep their direction.
constexpr Vec3 PLATE_LEAN{0, 0, 0.5f};
constexpr float PLATE_MAX_X = 0.88f;  // inside the screen's edges

// The tube: glass, the band in the selected kind's colour, its solid volume, its mouth, the
// volume inside it and where caught coins gather (the top of the stack).
constexpr Vec3 TUBE_START{0, L::TUBE_BOTTOM_Y, -0.35f};
// The tube's origin is at its lower end, so parts centred on themselves are raised by half their
// height. This height serves the glass, the solid and the place of the band.
constexpr float TUBE_GLASS_HEIGHT = 0.95f;
constexpr float TUBE_SOLID_RADIUS = 0.19f;
// Slightly wider than the solid's 0.19, so the catching volume reaches a little past the tube's
// wall.
constexpr float MOUTH_RADIUS = 0.2f;
constexpr float MOUTH_HEIGHT = 0.14f;
// With a height of 0.14 the mouth runs from 0.03 below the tube's lower end to 0.11 above it, so
// it reaches down to coins lying under the tube.
constexpr float MOUTH_CENTRE_Y = 0.04f;
constexpr float INSIDE_RADIUS = 0.17f;
// The volume starts 0.05 above the tube's lower end and so ends at 0.80, just under STACK_TOP_Y.
constexpr float INSIDE_HEIGHT = 0.75f;
constexpr float STACK_TOP_Y = 0.85f;
// Tube movement per pixel of finger movement and second of the frame: at 60 frames a second
// it keeps up with the finger across the bowl.
constexpr float TUBE_MOVEMENT_SPEED = 0.155f;

constexpr Color TABLE_COLOR{0.47f, 0.31f, 0.20f, 1};
constexpr Color BOWL_COLOR{0.86f, 0.86f, 0.84f, 1};
constexpr Color DIVIDER_COLOR{0.93f, 0.93f, 0.90f, 1};
constexpr Color GLASS_COLOR{0.80f, 0.93f, 1.0f, 0.38f};
constexpr Color TUBE_BOTTOM_COLOR{0.15f, 0.18f, 0.22f, 0.55f};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK{0.12f, 0.12f, 0.14f, 1};

// Interface, in canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 HOLD_AREA_POSITION{0, 40};
// Centred at y = 40, the area ends at 40 - 620 = -580. The buttons' tops are at -735 + 135 = -600,
// or -587 with the highlight, so a touch on a button does not fall inside the hold area. Keep that
// gap when resizing either.
constexpr Vec2 HOLD_AREA_SIZE{1080, 1240};
constexpr Vec2 BUTTONS_POSITION{0, -735};
// A button with its highlight is 220 + 26 = 246 units wide, so centres 250 apart leave
// neighbouring highlights just clear of each other.
constexpr float BUTTON_SPACING = 250;
constexpr Vec2 BUTTON_SIZE{220, 270};

// ---- Small builders -------------------------------------------------------------------

GameObject& Object(World& world, const char* name, Transform* parent, Vec3 localPosition) {
    // Parts that stand on their own, such as the camera, table and tube, pass a null parent, and
    // their position then counts from the world's origin.
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

// The visual is returned so that callers can go on to set a sweep or a label, or keep its address
// for a controller.
Visual& Shape(GameObject& g, VisualShape shape, Vec3 size, Color color) { return g.AddComponent<Visual>(shape, size, color); }

// Yaw 0 points along +z, away from the player, and yaw 90 along +x. This agrees with the turn
// about y given to slot objects, so angles can be used either way.
Vec3 Direction(float yawDegrees) { return {std::sin(yawDegrees * platform::kDeg2Rad), 0, std::cos(yawDegrees * platform::kDeg2Rad)}; }

// The same names are asked for in DefineLayers and again while parts are built, so this relies on
// a repeated definition giving back the same layer.
int Layer(const char* name) { return platform::Layers::Define(name); }

}  // namespace

// The outer index is the bowl's number, used in its path and name. The inner order is the order of
// slots by rising yaw from the first one. List a kind once per bowl, because BowlController's data
// holds a single text for each kind.
const std::vector<std::vector<CollectibleType>>& CoinSortLayout::BowlKinds() {
    using T = CollectibleType;
    static const std::vector<std::vector<CollectibleType>> kinds{
        {T::Gold, T::Silver},
        {T::Gold, T::Silver, T::Yen},
        {T::Silver, T::Gold, T::Euro, T::Yen},
        {T::Euro, T::Yen, T::Gold},
    };
    return kinds;
}

// Registration and the controller's list of bowls both build their key here, so the two agree as
// long as neither spells out a path itself.
std::string CoinSortLayout::BowlPath(int index) { return std::string(BOWL_PREFAB_PATH) + std::to_string(index); }

// Also colours the coin on the kind's button and the tube's material for that kind, so the three
// match on screen.
Color CoinSortLayout::CoinColor(CollectibleType type) {
    switch (type) {
        case CollectibleType::Silver: return {0.80f, 0.82f, 0.87f, 1};
        case CollectibleType::Gold: return {1.00f, 0.78f, 0.12f, 1};
        case CollectibleType::Euro: return {0.22f, 0.45f, 0.95f, 1};
        case CollectibleType::Yen: return {0.88f, 0.30f, 0.20f, 1};
    }
    // Reached just for a value outside the four kinds. Leaving out a default case lets the
    // compiler warn when a new kind has no colour.
    return WHITE;
}

// A darker relative of the coin's colour, so coins still stand out when they lie on their own
// slot. The slot's floor, rim boards and plate share it.
Color CoinSortLayout::SlotColor(CollectibleType type) {
    switch (type) {
        case CollectibleType::Silver: return {0.42f, 0.47f, 0.56f, 1};
        case CollectibleType::Gold: return {0.72f, 0.50f, 0.06f, 1};
        case CollectibleType::Euro: return {0.13f, 0.22f, 0.52f, 1};
        case CollectibleType::Yen: return {0.52f, 0.13f, 0.12f, 1};
    }
    return BOWL_COLOR;
}

namespace {

// ---- Coins ------------------------------------------------------------------------------

GameObject& BuildCoin(World& world, Transform* parent, CollectibleType type) {
    GameObject& coin = world.CreateObject(CoinFactory::CoinName(type), parent);
    // A new coin starts unlocked, so the mouth's layer can meet it and the tube's solid passes
    // through it.
    coin.SetLayer(CollectibleObject::UnlockedLayer());
    // A coin's face looks along its z axis; its visual's round is about y.
    GameObject& face = Object(world, "CoinFace", &coin.transform(), {0, 0, 0});
    face.transform().SetLocalEulerAngles({90, 0, 0});
    // The drawn size follows the tube's own idea of a coin's radius, but the collision block does
    // not: after changing that radius, adjust COIN_BLOCK_HALF by hand.
    const float d = 2 * TubeController::COLLECTIBLE_RADIUS;
    Shape(face, VisualShape::Cylinder, {d, L::COIN_THICKNESS, d}, L::CoinColor(type));
    if (type == CollectibleType::Euro) {
        // A gold heart in a blue ring.
        GameObject& inlay = Object(world, "CoinInlay", &face.transform(), {0, 0, 0});
        // Ten per cent thicker than the coin, so the inlay stands out of both faces instead of
        // sharing a surface with them, which would flicker.
        Shape(inlay, VisualShape::Cylinder, {d * 0.55f, L::COIN_THICKNESS * 1.1f, d * 0.55f}, {1.0f, 0.84f, 0.25f, 1});
    } else if (type == CollectibleType::Yen) {
        GameObject& hole = Object(world, "CoinHole", &face.transform(), {0, 0, 0});
        Shape(hole, VisualShape::Cylinder, {d * 0.3f, L::COIN_THICKNESS * 1.1f, d * 0.3f}, {0.20f, 0.07f, 0.05f, 1});
    }
    coin.AddComponent<platform::RigidBody>(BodyShape::Box(COIN_BLOCK_HALF), BodyType::Dynamic, COIN_MASS, COIN_MATERIAL);
    coin.AddComponent<CollectibleObject>(type);
    return coin;
}

// ---- Bowls ------------------------------------------------------------------------------

// The solid bowl: an eight-sided floor of two crossed slabs (its corners hide under the rim), a
// sloping rim of boards and low ridges between the slots (the first slot's middle at `firstYaw`).
BodyShape BowlBody(int slotCount, float firstYaw) {
    std::vector<BodyShapePart> parts;
    const Vec3 slab{L::FLOOR_RADIUS + 0.02f, FLOOR_THICKNESS / 2, L::FLOOR_RADIUS + 0.02f};
    parts.push_back({BodyShape::Box(slab), {0, -FLOOR_THICKNESS / 2, 0}});
    // Each rim board leans from the floor's edge at y = 0 out to RIM_RADIUS at RIM_HEIGHT. Its
    // length is the hypotenuse of that run and rise, and its middle lies halfway along both.
    const float rise = L::RIM_RADIUS - L::FLOOR_RADIUS;
    const float slopeLength = std::hypot(rise, L::RIM_HEIGHT);
    const float midRadius = 0.5f * (L::RIM_RADIUS + L::FLOOR_RADIUS);
    for (int i = 0; i < RIM_BOARDS; ++i) {
        const Vec3 out = Direction(360.0f * static_cast<float>(i) / RIM_BOARDS);
        const Vec3 slope = glm::normalize(out * rise + Vec3(0, L::RIM_HEIGHT, 0));
        // Square to the slope, since the products rise * RIM_HEIGHT cancel out, and pointing up
        // and inwards, the side on which coins lie.
        const Vec3 normal = glm::normalize(Vec3(0, rise, 0) - out * L::RIM_HEIGHT);
        // Half of one board's share of the outer circumference, made 15 per cent wider so that
        // neighbours overlap and leave no gap for a coin to slip through.
        const float halfWidth = 1.15f * PI * L::RIM_RADIUS / RIM_BOARDS;
        // The box is moved back along its normal by half its thickness, so its inner face, not its
        // middle, lies on the slope. The extra 0.03 at each end closes the joint with the floor.
        parts.push_back({BodyShape::Box({halfWidth, RIM_BOARD_THICKNESS / 2, slopeLength / 2 + 0.03f}),
                         out * midRadius + Vec3(0, L::RIM_HEIGHT / 2, 0) - normal * (RIM_BOARD_THICKNESS / 2),
                         platform::LookRotation(slope, normal)});
    }
    const float slotAngle = 360.0f / static_cast<float>(slotCount);
    for (int i = 0; i < slotCount; ++i) {
        // The half step puts ridges on the borders between slots. With two slots and a first yaw
        // of 270, the slots face 270 and 450 (that is, 90) and the ridges lie at 360 and 540,
        // straight back and straight to the front.
        const float yaw = firstYaw + slotAngle * (static_cast<float>(i) + 0.5f);
        const Vec3 along = Direction(yaw);
        const float half = 0.5f * (L::FLOOR_RADIUS + 0.02f);
        // The right-hand rotation acts first, rolling the bar about its own length; then the bar
        // is aimed along the border. BuildBowl draws its ridges with the same angles and lengths,
        // so change both together.
        parts.push_back({BodyShape::Box({DIVIDER_HALF, DIVIDER_HALF, half}), along * half,
                         platform::LookRotation(along, {0, 1, 0}) * platform::AngleAxis(45, {0, 0, 1})});
    }
    return BodyShape::Compound(std::move(parts));
}

// The slot's volume over its sector, in the frame of an object at `centre` on the slot's
// forward axis.
BodyShape SlotVolume(float slotAngle, Vec3 centre) {
    // A hull can stand for the sector because a sector of up to 180 degrees is convex, and two or
    // more equal slots never exceed that. The points form the same fan at two heights: the centre
    // and then the arc.
    std::vector<Vec3> points;
    // One arc step for each 15 degrees: 180 gives 12, 120 gives 8 and 90 gives 6. The least of two
    // keeps a narrow sector's arc from becoming a single straight chord.
    const int steps = std::max(2, static_cast<int>(std::ceil(slotAngle / 15.0f)));
    for (float y : {L::SLOT_VOLUME_BOTTOM, L::SLOT_VOLUME_TOP}) {
        // Points are worked out from the bowl's centre and then moved by -centre, which cancels
        // the offset of the object that carries the volume. BuildSlot has to pass the same centre
        // to both.
        points.push_back(Vec3(0, y, 0) - centre);
        for (int s = 0; s <= steps; ++s) {
            const float a = -slotAngle / 2 + slotAngle * static_cast<float>(s) / static_cast<float>(steps);
            points.push_back(Direction(a) * (L::RIM_RADIUS + 0.02f) + Vec3(0, y, 0) - centre);
        }
    }
    BodyShape volume = BodyShape::ConvexHull(std::move(points));
    volume.margin = SLOT_VOLUME_MARGIN;  // the sector's own borders, not a skin past them
    return volume;
}

// A slot: at the bowl's centre, turned to its sector, with its volume, its coloured floor,
// its share of the rim and its percentage text standing outside the rim.
void BuildSlot(World& world, GameObject& bowl, CollectibleType type, float yaw, float slotAngle,
               BowlController::SceneData& data) {
    // Turning this object once lets its children work in the slot's own frame, where the sector
    // runs from -slotAngle / 2 to +slotAngle / 2 about the forward axis.
    GameObject& slot = Object(world, "Slot", &bowl.transform(), {0, 0, 0});
    slot.transform().SetLocalEulerAngles({0, yaw, 0});
    const Vec3 centre{0, 0.5f * (L::SLOT_VOLUME_BOTTOM + L::SLOT_VOLUME_TOP), 0.5f * L::FLOOR_RADIUS};
    GameObject& volume = Object(world, "SlotVolume", &slot.transform(), centre);
    volume.SetLayer(Layer(LAYER_BOWL_SLOT));
    // The volume sits on a child so that it can have its own layer and centre; BowlSlot on the
    // parent is given the trigger and so needs it made first.
    auto& trigger = volume.AddComponent<platform::TriggerVolume>(SlotVolume(slotAngle, centre));
    slot.AddComponent<BowlSlot>(type, trigger);

    const Color color = L::SlotColor(type);
    GameObject& floor = Object(world, "SlotFloor", &slot.transform(), {0, 0.003f, 0});
    Visual& look = Shape(floor, VisualShape::Cylinder, {2 * L::FLOOR_RADIUS + 0.04f, 0.006f, 2 * L::FLOOR_RADIUS + 0.04f}, color);
    // The disc is made for the whole floor and cut down to this slot's sector, so the discs of all
    // the slots together fill the floor without lying over each other.
    look.SetSweepDegrees(slotAngle);

    // The slot's share of the rim boards, in its colour.
    const float rise = L::RIM_RADIUS - L::FLOOR_RADIUS;
    const float slopeLength = std::hypot(rise, L::RIM_HEIGHT);
    const float midRadius = 0.5f * (L::RIM_RADIUS + L::FLOOR_RADIUS);
    // Rounded to whole boards: 24 * 120 / 360 = 8 for three slots. The least of one keeps the
    // division below valid for a very narrow slot.
    const int boards = std::max(1, static_cast<int>(std::lround(RIM_BOARDS * slotAngle / 360.0f)));
    const float boardAngle = slotAngle / static_cast<float>(boards);
    for (int b = 0; b < boards; ++b) {
        // Boards are centred within their steps. In a slot of 120 degrees they go from -52.5 to
        // +52.5 by 15, which keeps them inside the slot's borders.
        const float a = -slotAngle / 2 + boardAngle * (static_cast<float>(b) + 0.5f);
        const Vec3 out = Direction(a);
        const Vec3 slope = glm::normalize(out * rise + Vec3(0, L::RIM_HEIGHT, 0));
        const Vec3 normal = glm::normalize(Vec3(0, rise, 0) - out * L::RIM_HEIGHT);
        GameObject& board = Object(world, "RimBoard", &slot.transform(), out * midRadius + Vec3(0, L::RIM_HEIGHT / 2, 0));
        board.transform().SetLocalRotation(platform::LookRotation(slope, normal));
        // One board's share of the circumference at mid slope, widened by 5 per cent. The last
        // factor corrects for rounding: it is 1 for boards of 15 degrees, and would be 0.96 for
        // five slots, whose boards span 14.4 degrees.
        const float width = 2.1f * PI * midRadius / static_cast<float>(RIM_BOARDS) * (boardAngle * RIM_BOARDS / 360.0f);
        Shape(board, VisualShape::Box, {width + 0.05f, 0.02f, slopeLength}, color);
    }

    // The share in per cent on a plate over the rim, facing the player; plates lean toward the
    // back of the bowl so that side slots keep theirs on the screen.
    GameObject& plate = Object(world, "PercentPlate", &slot.transform(), {0, 0, 0});
    Vec3 at = glm::normalize(slot.transform().forward() + PLATE_LEAN) * (L::RIM_RADIUS + 0.02f);
    // Just x is limited, so a side plate slides in from the screen's edge and keeps its depth.
    at.x = std::clamp(at.x, -PLATE_MAX_X, PLATE_MAX_X);
    // This is a world position counted from the origin, unlike the local ones above, so the plate
    // lands over its slot when the bowl is built at the world's origin.
    plate.transform().SetPosition(at + Vec3(0, L::RIM_HEIGHT + 0.16f, 0));
    plate.transform().SetEulerAngles(CAMERA_EULER);
    Shape(plate, VisualShape::Box, {0.36f, 0.19f, 0.02f}, color);
    const char* textName = "";
    switch (type) {
        case CollectibleType::Silver: textName = "percSilver"; break;
        case CollectibleType::Gold: textName = "percGold"; break;
        case CollectibleType::Euro: textName = "percEuro"; break;
        case CollectibleType::Yen: textName = "percYen"; break;
    }
    // The plate is 0.02 deep and turned like the camera, so its near face is at z = -0.01. At
    // -0.015 the text lies just in front of it.
    GameObject& text = Object(world, textName, &plate.transform(), {0, 0, -0.015f});
    Visual& label = Shape(text, VisualShape::Text3D, {0.32f, 0.15f, 0.01f}, WHITE);
    label.SetLabel(BowlController::PercentText(0, 1));
    label.SetLabelColor(WHITE);
    label.SetDrawOrder(2);
    // The controller's data keeps the label's address so the text can be changed later. A kind
    // that has no slot in this bowl leaves its field untouched.
    switch (type) {
        case CollectibleType::Silver: data.percSilver = &label; break;
        case CollectibleType::Gold: data.percGold = &label; break;
        case CollectibleType::Euro: data.percEuro = &label; break;
        case CollectibleType::Yen: data.percYen = &label; break;
    }
}

GameObject& BuildBowl(World& world, Transform* parent, const std::vector<CollectibleType>& kinds, int index) {
    GameObject& bowl = world.CreateObject("Bowl_" + std::to_string(index), parent);
    const int n = static_cast<int>(kinds.size());
    const float slotAngle = 360.0f / static_cast<float>(n);
    // Two slots lie left and right; more start with one at the back.
    const float firstYaw = n == 2 ? 270.0f : 0.0f;
    // The same first yaw goes to the body, the slots and the drawn ridges; if they differed, coins
    // would be stopped by ridges away from the visible borders.
    bowl.AddComponent<platform::RigidBody>(BowlBody(n, firstYaw), BodyType::Static, 0.0f, BOWL_MATERIAL);

    GameObject& base = Object(world, "BowlBase", &bowl.transform(), {0, -FLOOR_THICKNESS / 2, 0});
    Shape(base, VisualShape::Cylinder, {2 * L::RIM_RADIUS + 0.06f, FLOOR_THICKNESS, 2 * L::RIM_RADIUS + 0.06f}, BOWL_COLOR);

    BowlController::SceneData data;
    data.collisionMeshWidth = 2 * L::RIM_RADIUS;
    // Each call adds its own label to data, so the slots have to be built before data is moved
    // into the controller at the end.
    for (int i = 0; i < n; ++i)
        BuildSlot(world, bowl, kinds[static_cast<std::size_t>(i)], firstYaw + slotAngle * static_cast<float>(i), slotAngle, data);
    // The ridges between the slots.
    for (int i = 0; i < n; ++i) {
        const float yaw = firstYaw + slotAngle * (static_cast<float>(i) + 0.5f);
        const float half = 0.5f * (L::FLOOR_RADIUS + 0.02f);
        GameObject& ridge = Object(world, "Divider", &bowl.transform(), Direction(yaw) * half);
        ridge.transform().SetLocalRotation(platform::LookRotation(Direction(yaw), {0, 1, 0}) * platform::AngleAxis(45, {0, 0, 1}));
        // A visual takes full sizes where a body's box takes half sizes, hence the doubling; the
        // result covers the solid ridge exactly.
        Shape(ridge, VisualShape::Box, {2 * DIVIDER_HALF, 2 * DIVIDER_HALF, 2 * half}, DIVIDER_COLOR);
    }
    bowl.AddComponent<BowlController>().SetSceneData(std::move(data));
    return bowl;
}

// ---- The table, the tube, the interface -----------------------------------------------

void BuildRoom(World& world) {
    GameObject& camera = Object(world, "MainCamera", nullptr, CAMERA_POSITION);
    // BuildInterface asks for the main camera by way of platform::Camera::main(), so this object
    // has to exist, tagged, before the interface is built.
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().SetEulerAngles(CAMERA_EULER);
    camera.AddComponent<platform::Camera>().SetBackgroundColor(BACKGROUND);

    // Coins that fall off the bowl land here and are put back.
    GameObject& table = Object(world, "Table", nullptr, {0, L::TABLE_TOP - 0.15f, 0.4f});
    table.SetTag(CollectibleObject::GAME_AREA_TAG);
    table.AddComponent<platform::RigidBody>(BodyShape::Box({3.5f, 0.15f, 4}), BodyType::Static, 0.0f, BOWL_MATERIAL);
    Shape(table, VisualShape::Box, {7, 0.3f, 8}, TABLE_COLOR);
}

void DefineLayers() {
    const int unlocked = CollectibleObject::UnlockedLayer();
    const int locked = CollectibleObject::LockedLayer();
    const int vacuum = Layer(LAYER_VACUUM), tube = Layer(LAYER_TUBE), inside = Layer(LAYER_TUBE_INSIDE);
    // Defined without any exclusion here, so both locked and unlocked coins can be noticed by the
    // slot volumes.
    Layer(LAYER_BOWL_SLOT);
    // Locked coins never reach the mouth; the tube's solid pushes aside only what it cannot catch.
    platform::Physics::IgnoreLayerCollision(locked, vacuum);
    // Without this the tube would shove loose coins away before its mouth could get over them.
    // Locked coins keep their contact with the solid and are pushed.
    platform::Physics::IgnoreLayerCollision(unlocked, tube);
    platform::Physics::IgnoreLayerCollision(unlocked, inside);
    platform::Physics::IgnoreLayerCollision(locked, inside);
}

TubeController& BuildTube(World& world) {
    platform::MaterialLibrary& materials = platform::MaterialLibrary::Instance();
    TubeController::SceneData data;
    // Indexed by the kind's numeric value below, so this order has to follow the enum's; a new
    // kind needs an entry here too, or the index runs past the end.
    std::string* names[] = {&data.matSilver, &data.matGold, &data.matEuro, &data.matYen};
    for (CollectibleType type : ALL_COLLECTIBLE_TYPES) {
        const std::string name = std::string("CoinSort_Tube_") + CollectibleTypeName(type);
        materials.Define(name, L::CoinColor(type));
        *names[static_cast<std::size_t>(type)] = name;
    }

    GameObject& tube = Object(world, "Tube", nullptr, TUBE_START);
    Transform& t = tube.transform();
    const float d = 2 * TubeController::TUB_RADIUS;
    Shape(Object(world, "TubeGlass", &t, {0, TUBE_GLASS_HEIGHT / 2, 0}), VisualShape::Cylinder, {d, TUBE_GLASS_HEIGHT, d},
          GLASS_COLOR);
    // White is just the starting look; the band's visual goes to the controller as data.renderer,
    // next to the names of the four materials.
    Visual& band = Shape(Object(world, "TubeBand", &t, {0, TUBE_GLASS_HEIGHT, 0}), VisualShape::Cylinder,
                         {d + 0.04f, 0.1f, d + 0.04f}, WHITE);
    GameObject& bottom = Object(world, "TubeBottom", &t, {0, 0.004f, 0});
    Shape(bottom, VisualShape::Cylinder, {d, 0.008f, d}, TUBE_BOTTOM_COLOR);

    GameObject& solid = Object(world, "TubeCollider", &t, {0, TUBE_GLASS_HEIGHT / 2, 0});
    solid.SetLayer(Layer(LAYER_TUBE));
    // Kinematic, so coins cannot push the tube back: it goes where it is moved and they give way.
    data.tubeCollider = &solid.AddComponent<platform::RigidBody>(BodyShape::Cylinder(TUBE_SOLID_RADIUS, TUBE_GLASS_HEIGHT),
                                                                 BodyType::Kinematic, 0.0f, BOWL_MATERIAL);
    GameObject& mouth = Object(world, "VacuumMouth", &t, {0, MOUTH_CENTRE_Y, 0});
    mouth.SetLayer(Layer(LAYER_VACUUM));
    auto& mouthVolume = mouth.AddComponent<platform::TriggerVolume>(BodyShape::Cylinder(MOUTH_RADIUS, MOUTH_HEIGHT));
    // Vacuum keeps the addresses of the tube's bottom and the mouth's volume, so both are made
    // before it.
    data.vacuum = &mouth.AddComponent<Vacuum>(Vacuum::SceneData{&bottom, &mouthVolume});
    GameObject& inside = Object(world, "InsideTrigger", &t, {0, INSIDE_HEIGHT / 2 + 0.05f, 0});
    inside.SetLayer(Layer(LAYER_TUBE_INSIDE));
    data.insideTrigger = &inside.AddComponent<platform::TriggerVolume>(BodyShape::Cylinder(INSIDE_RADIUS, INSIDE_HEIGHT));
    // Being a child of the tube, this gathering point moves with it, and so does whatever is
    // parented to it.
    data.vacuumedObjectsParent = &Object(world, "VacuumedObjects", &t, {0, STACK_TOP_Y, 0});
    data.movementSpeed = TUBE_MOVEMENT_SPEED;
    data.renderer = &band;
    return tube.AddComponent<TubeController>(std::move(data));
}

// The last argument decides whether the image takes touches. Decorative images pass false so that
// they do not catch a touch meant for the button beneath them.
platform::Image& AddImage(RectTransform& rt, Color color, const char* sprite, bool raycastTarget) {
    auto& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

const char* KindCaption(CollectibleType type) {
    switch (type) {
        case CollectibleType::Silver: return "SILVER";
        case CollectibleType::Gold: return "GOLD";
        case CollectibleType::Euro: return "EURO";
        case CollectibleType::Yen: return "YEN";
    }
    return "";
}

// Signs outside ASCII are written as UTF-8 bytes, so they do not depend on the encoding in which
// this source is read.
const char* KindSymbol(CollectibleType type) {
    switch (type) {
        case CollectibleType::Silver: return "\xC2\xA2";  // cent sign
        case CollectibleType::Gold: return "$";
        case CollectibleType::Euro: return "\xE2\x82\xAC";
        case CollectibleType::Yen: return "\xC2\xA5";
    }
    return "";
}

CoinSortUIController& BuildInterface(World& world) {
    using platform::UiBuilder;
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "CoinSortCanvas", 0);
    GameObject& root = canvas.gameObject();
    CoinSortUIController::SceneData data;

    // Holding anywhere over the bowl switches the suction on; the tube follows the finger.
    RectTransform& hold = UiBuilder::CreateElement("holdArea", root, HOLD_AREA_POSITION, HOLD_AREA_SIZE);
    // Nearly invisible at 4 per cent opacity, yet it takes touches: the image is what gives the
    // hold button an area to press.
    AddImage(hold, {1, 1, 1, 0.04f}, "panel", true);
    data.holdArea = &hold.gameObject().AddComponent<platform::Button>();
    minigames::UiParts::AddText(UiBuilder::CreateElement("textHoldArea", hold.gameObject(), {0, -HOLD_AREA_SIZE.y / 2 + 45}, {900, 80}),
            "HOLD & DRAG THE TUBE", 44, {1, 1, 1, 0.75f})
        .gameObject()
        .AddComponent<core::SceneHint>();

    RectTransform& buttons = UiBuilder::CreateElement("kindButtons", root, BUTTONS_POSITION, {1040, 300});
    // The buttons are all created at the same point, {0, 0}. Their parent and spacing are handed
    // over so that the interface's controller can set them out.
    data.buttonsParent = &buttons;
    data.buttonSpacing = BUTTON_SPACING;
    for (CollectibleType type : ALL_COLLECTIBLE_TYPES) {
        const std::string name = KindCaption(type);
        std::string lower = CollectibleTypeName(type);
        RectTransform& rt = UiBuilder::CreateElement("button" + lower, buttons.gameObject(), {0, 0}, BUTTON_SIZE);
        // Larger than the button by 13 units on each side, so it shows as a frame around the back
        // when switched on.
        RectTransform& highlight = UiBuilder::CreateElement("highlight" + lower, rt.gameObject(), {0, 0},
                                                            BUTTON_SIZE + Vec2(26, 26));
        AddImage(highlight, {1.0f, 0.95f, 0.45f, 1}, "button", false);
        RectTransform& back = UiBuilder::CreateStretched("buttonBack" + lower, rt.gameObject());
        platform::Image& face = AddImage(back, {0.16f, 0.18f, 0.22f, 0.92f}, "button", true);
        RectTransform& coin = UiBuilder::CreateElement("buttonCoin" + lower, rt.gameObject(), {0, 30}, {150, 150});
        AddImage(coin, L::CoinColor(type), "round", false);
        // Ink reads well on the light silver and gold coins, and white on the blue and red ones.
        minigames::UiParts::AddText(UiBuilder::CreateStretched("buttonSymbol" + lower, coin.gameObject()), KindSymbol(type), 84,
                type == CollectibleType::Euro || type == CollectibleType::Yen ? WHITE : INK);
        minigames::UiParts::AddText(UiBuilder::CreateElement("buttonCaption" + lower, rt.gameObject(), {0, -95}, {210, 60}), name, 40, WHITE);
        auto& button = rt.gameObject().AddComponent<platform::Button>();
        button.SetTargetGraphic(&face);
        // The comma joins two assignments in one statement, so each case fills in the button and
        // its highlight together.
        switch (type) {
            case CollectibleType::Silver: data.buttonSilver = &button, data.highlightSilver = &highlight.gameObject(); break;
            case CollectibleType::Gold: data.buttonGold = &button, data.highlightGold = &highlight.gameObject(); break;
            case CollectibleType::Euro: data.buttonEuro = &button, data.highlightEuro = &highlight.gameObject(); break;
            case CollectibleType::Yen: data.buttonYen = &button, data.highlightYen = &highlight.gameObject(); break;
        }
        // Starts hidden, so no kind looks selected before the controller marks one.
        highlight.gameObject().SetActive(false);
    }
    data.mainCamera = platform::Camera::main();

    auto& ui = root.AddComponent<CoinSortUIController>();
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

// Nothing is built here; the functions run later, when a template is asked for. They therefore
// capture the kind or index by value, as the loop variables are gone by then.
void RegisterCoinSortTemplates() {
    for (CollectibleType type : ALL_COLLECTIBLE_TYPES)
        platform::Resources::RegisterTemplate(CoinFactory::CoinPath(type), [type](World& world, Transform* parent) -> GameObject& {
            return BuildCoin(world, parent, type);
        });
    const auto& bowls = L::BowlKinds();
    for (std::size_t i = 0; i < bowls.size(); ++i)
        platform::Resources::RegisterTemplate(L::BowlPath(static_cast<int>(i)), [i](World& world, Transform* parent) -> GameObject& {
            // Looks the kinds up again by index; the table is a function's static and outlives the
            // template.
            return BuildBowl(world, parent, L::BowlKinds()[i], static_cast<int>(i));
        });
}

// The order matters: templates and layers come before the parts that use them, the room before the
// interface that needs its camera, and the tube and interface before the controller's data that
// holds their addresses.
void BuildCoinSortScene(World& world) {
    RegisterCoinSortTemplates();
    DefineLayers();
    world.System<platform::RigidBodyWorld>().SetSolverIterations(SOLVER_ITERATIONS);
    Object(world, "CoinSortEventManager", nullptr, {0, 0, 0}).AddComponent<CoinSortEventManager>();
    BuildRoom(world);
    TubeController& tube = BuildTube(world);
    CoinSortUIController& ui = BuildInterface(world);
    platform::ParticleSystem& confetti = minigames::SceneParts::Confetti(
        world, "CoinSortConfetti", {0, 0.6f, 0.3f}, {2.5f, 4.5f, 0.05f, {1.0f, 0.85f, 0.25f, 1}, 160, 0.5f, 45});

    CoinSortController::SceneData data{&tube, &ui, &confetti, {}};
    // One path for each entry of BowlKinds, in the same order as registered, so adding a bowl to
    // that table is enough to have it built and listed.
    for (std::size_t i = 0; i < L::BowlKinds().size(); ++i) data.bowlTemplates.push_back(L::BowlPath(static_cast<int>(i)));
    // Last: it sets out the bowl and wires the others as it is made.
    Object(world, "CoinSortController", nullptr, {0, 0, 0}).AddComponent<CoinSortController>(std::move(data));
}

}  // namespace puzzle
