// Scene data of the Sorting task: objects, layout, animations and tuning. No game logic here.
#include "minigames/desk/sorting/sorting_scene.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/currency_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/sorting/currency_slot.hpp"
#include "minigames/desk/sorting/money_case_controller.hpp"
#include "minigames/desk/sorting/money_case_slot.hpp"
#include "minigames/desk/sorting/sorting_cashier_controller.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "minigames/desk/sorting/sorting_game_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

using counter::CurrencyTemplates;
using counter::CurrencyType;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::VisualShape;
using platform::World;
using Parts = counter::CounterSceneParts;

// The cashier looks down on the desk: the case in the middle, the drawer at the near edge.
constexpr Vec3 CAMERA_POSITION{0, 13.4f, -3.3f};
// Pitched down 56 degrees from 8.4 above the desk top, the view's centre meets the desk near z =
// 2.4, between the case and the opened drawer.
constexpr Vec3 CAMERA_EULER{56, 0, 0};

// The case, drawer, drag surface and confetti take their heights from this value, but the camera
// does not and has to be moved by hand.
constexpr float DESK_TOP = 5.0f;
constexpr float DESK_FRONT = 0.6f;
constexpr Vec3 DESK_SIZE{14, 0.5f, 14};

// The case: two columns of four slots, filled from the far row on.
constexpr Vec3 CASE_CENTER{0, DESK_TOP, 3.4f};
constexpr Vec3 CASE_SIZE{4.2f, 0.3f, 4.4f};
// Two by four makes 8 slots, which is what the game controller asks for at difficulty 1. Fewer
// slots would leave no room for all those stacks.
constexpr int CASE_COLUMNS = 2;
constexpr int CASE_ROWS = 4;
// Slots are laid out with 0.1 between them. The outer rows reach 1.5 + 0.45 = 1.95 from the
// centre, inside the walls, whose inner faces are at 2.1.
constexpr Vec3 CASE_SLOT_SIZE{1.8f, 0.4f, 0.9f};
constexpr float CASE_FLOOR = DESK_TOP + 0.12f;
constexpr float CASE_WALL = 0.3f;
// The lid turns up about its back edge; the opening ends in the case controller's event.
constexpr float LID_OPEN_ANGLE = 80;
// Times both the lid's last key and the event, so the event comes when the lid has reached its
// full angle.
constexpr double LID_OPEN_DURATION = 1.0;

// The drawer slides out from under the desk toward the cashier.
constexpr Vec3 DRAWER_SIZE{5.6f, 0.5f, 2.8f};
// At 4.2 the drawer's top is at 4.45, just under the desk's underside at 4.5, so it slides without
// cutting into the wood.
constexpr float DRAWER_Y = DESK_TOP - 0.8f;
// Shut, the drawer covers z 0.6 to 3.4, with its front flush with the desk's front edge. Open, it
// covers -1.9 to 0.9, so its back 0.3 stays under the desk.
constexpr float DRAWER_CLOSED_Z = 2.0f;
constexpr float DRAWER_OPEN_Z = -0.5f;
constexpr double DRAWER_OPEN_DURATION = 0.8;
// Leaves 0.15 between compartments for a divider 0.08 wide. The outer compartments end at 1.85 +
// 0.85 = 2.7, exactly at the inner faces of the side walls, so a wider pitch needs a wider drawer.
constexpr float COMPARTMENT_PITCH = 1.85f;
constexpr Vec3 COMPARTMENT_SIZE{1.7f, 0.3f, 2.2f};
// Left to right as the cashier sees them. The layout is centred for exactly three, so another
// colour also means changing the position formula and the drawer's width.
constexpr std::array<CurrencyType, 3> DRAWER_COLOURS = {CurrencyType::Orange, CurrencyType::Blue, CurrencyType::Green};

constexpr Color WOOD{0.45f, 0.28f, 0.16f, 1};
constexpr Color FLOOR{0.30f, 0.27f, 0.25f, 1};
constexpr Color CASE_SHELL{0.16f, 0.16f, 0.18f, 1};
constexpr Color CASE_LINING{0.42f, 0.08f, 0.10f, 1};
constexpr Color CASE_TRIM{0.75f, 0.72f, 0.66f, 1};
constexpr Color DRAWER_STEEL{0.44f, 0.46f, 0.50f, 1};
constexpr Color DRAWER_DARK{0.24f, 0.25f, 0.28f, 1};
constexpr Color GOLD{1.0f, 0.82f, 0.2f, 1};

// A lighter shade of a colour, for the floor a pile of bills lies on.
Color Pale(const Color& c) { return {0.55f + 0.45f * c.r, 0.55f + 0.45f * c.g, 0.55f + 0.45f * c.b, 1}; }

std::shared_ptr<const platform::AnimatorController> CaseOpening() {
    // Built on the first call and shared by later builds of the scene.
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("MoneyCaseOpening");
        // The curve turns the object that carries the animator, which is why the animator sits on
        // the hinge and not on the lid's shell.
        c->AddState("Open", LID_OPEN_DURATION)
            .AddCurve("localEulerAngles.x", {{0, 0}, {LID_OPEN_DURATION, LID_OPEN_ANGLE}})
            .AddEvent(LID_OPEN_DURATION, MoneyCaseController::EVENT_CASE_OPENED);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const platform::AnimatorController> DrawerSlide() {
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("DrawerSlide");
        // The drawer runs from 2.0 to -0.6 in 0.56 seconds, 0.1 too far, then settles back to -0.5
        // by 0.8 seconds.
        c->AddState("SlideOut", DRAWER_OPEN_DURATION)
            .AddCurve("localPosition.z", {{0, DRAWER_CLOSED_Z}, {DRAWER_OPEN_DURATION * 0.7, DRAWER_OPEN_Z - 0.1f},
                                          {DRAWER_OPEN_DURATION, DRAWER_OPEN_Z}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

void Box(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size, Color color) {
    Parts::Shape(Parts::Object(world, name, &parent, localPosition), VisualShape::Box, size, color);
}

void BuildRoom(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.20f, 0.18f, 0.17f, 1});
    GameObject& room = Parts::Object(world, "Room", nullptr, {0, 0, 0});
    Box(world, "Floor", room.transform(), {0, -0.05f, 4}, {40, 0.1f, 40}, FLOOR);

    // Boxes are placed by their centre. The desk's centre is at y 4.75 and z 7.6, which puts its
    // top at 5 and its front edge at 0.6.
    GameObject& desk = Parts::Object(world, "Desk", &room.transform(), {0, DESK_TOP - DESK_SIZE.y * 0.5f, DESK_FRONT + DESK_SIZE.z * 0.5f});
    Parts::Shape(desk, VisualShape::Box, DESK_SIZE, WOOD);
    // What a dragged stack glides over: the desk top carried out over the drawer.
    GameObject& surface = Parts::Object(world, "DeskSurface", nullptr, {0, DESK_TOP - 0.05f, 4});
    // This object has a collider but nothing drawn. Its layer name comes from the cashier, and the
    // two must agree for a ray limited to that layer to find it. Its top is level with the desk's
    // at 5.
    surface.SetLayer(platform::Layers::Define(SortingCashierController::DESK_LAYER));
    surface.AddComponent<platform::BoxCollider>(Vec3(30, 0.1f, 30));
}

struct Case {
    MoneyCaseController* controller = nullptr;
    platform::Animator* animator = nullptr;
};

// Parts are placed relative to the root, which stands at desk height; that is why DESK_TOP is
// taken off the world heights below.
Case BuildCase(World& world) {
    GameObject& root = Parts::Object(world, "MoneyCase", nullptr, CASE_CENTER);
    Transform& r = root.transform();
    // A shallow tray with walls round it; the lining is the floor the stacks lie on.
    const float floor = CASE_FLOOR - DESK_TOP;
    const float h = CASE_SIZE.y;
    // With floor at 0.12 the bottom fills 0 to 0.10 and the lining 0.10 to 0.11, so the stacks
    // rest 0.01 above the lining and the surfaces do not coincide.
    Box(world, "CaseBottom", r, {0, floor * 0.5f - 0.01f, 0}, {CASE_SIZE.x, floor - 0.02f, CASE_SIZE.z}, CASE_SHELL);
    Box(world, "CaseLining", r, {0, floor - 0.015f, 0}, {CASE_SIZE.x - 0.2f, 0.01f, CASE_SIZE.z - 0.2f}, CASE_LINING);
    // The height is 0.3 + 0.3 - 0.12 = 0.48 and the centre 0.34, so the walls run from 0.10 to
    // 0.58. That leaves 0.01 below the shut lid's lining, which starts at 0.59.
    const float wallY = floor + (h + CASE_WALL - floor) * 0.5f - 0.02f;
    const float wallHeight = h + CASE_WALL - floor;
    Box(world, "CaseWallFront", r, {0, wallY, -CASE_SIZE.z * 0.5f + 0.05f}, {CASE_SIZE.x, wallHeight, 0.1f}, CASE_SHELL);
    Box(world, "CaseWallBack", r, {0, wallY, CASE_SIZE.z * 0.5f - 0.05f}, {CASE_SIZE.x, wallHeight, 0.1f}, CASE_SHELL);
    Box(world, "CaseWallLeft", r, {-CASE_SIZE.x * 0.5f + 0.05f, wallY, 0}, {0.1f, wallHeight, CASE_SIZE.z}, CASE_SHELL);
    Box(world, "CaseWallRight", r, {CASE_SIZE.x * 0.5f - 0.05f, wallY, 0}, {0.1f, wallHeight, CASE_SIZE.z}, CASE_SHELL);
    // Its half width of 0.03 fits between the columns, whose inner edges are 0.05 from the middle.
    Box(world, "CaseDivider", r, {0, floor + 0.06f, 0}, {0.06f, 0.12f, CASE_SIZE.z - 0.2f}, CASE_TRIM);
    Box(world, "CaseHandle", r, {0, h * 0.5f, -CASE_SIZE.z * 0.5f - 0.12f}, {1.2f, 0.12f, 0.16f}, CASE_TRIM);

    const int slotLayer = platform::Layers::Define(MoneyCaseSlot::LAYER);
    const float stackHeight = counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(CurrencyTemplates::STACK_BILLS);
    // The order of this list is the order in which the slots are numbered and handed to the
    // controller, so changing the loops below changes both.
    std::vector<platform::Ref<MoneyCaseSlot>> slots;
    for (int row = 0; row < CASE_ROWS; ++row)
        for (int column = 0; column < CASE_COLUMNS; ++column) {
            // Column 0 gives -0.5 x 1.9 = -0.95 and column 1 gives 0.95, so the pair is centred on
            // the case.
            const float x = (static_cast<float>(column) - 0.5f * (CASE_COLUMNS - 1)) * (CASE_SLOT_SIZE.x + 0.1f);
            // The far row first.
            const float z = (0.5f * (CASE_ROWS - 1) - static_cast<float>(row)) * (CASE_SLOT_SIZE.z + 0.1f);
            const std::string name = "CaseSlot_" + std::to_string(static_cast<int>(slots.size()));
            GameObject& slot = world.CreateObject(name, &r);
            // Its origin is where a stack's top lies.
            slot.transform().SetLocalPosition({x, CASE_FLOOR - DESK_TOP + stackHeight, z});
            slot.SetLayer(slotLayer);
            // The box is shifted down because the slot's origin is at the stack's top: it reaches
            // from 0.3 below that point to 0.1 above it.
            slot.AddComponent<platform::BoxCollider>(CASE_SLOT_SIZE, Vec3(0, -CASE_SLOT_SIZE.y * 0.5f + 0.1f, 0));
            slots.emplace_back(&slot.AddComponent<MoneyCaseSlot>());
        }

    // The lid: hinged at the back edge, lying shut over the slots until the task begins.
    GameObject& hinge = Parts::Object(world, "CaseLid", &r, {0, h + CASE_WALL, CASE_SIZE.z * 0.5f});
    // Set forward by half its depth, so that the hinge's origin lies on the lid's back edge.
    // Centred on the hinge, the lid would turn about its middle and swing down into the case.
    Box(world, "LidShell", hinge.transform(), {0, 0.08f, -CASE_SIZE.z * 0.5f}, {CASE_SIZE.x, 0.16f, CASE_SIZE.z}, CASE_SHELL);
    Box(world, "LidLining", hinge.transform(), {0, -0.005f, -CASE_SIZE.z * 0.5f}, {CASE_SIZE.x - 0.3f, 0.01f, CASE_SIZE.z - 0.3f},
        CASE_LINING);
    Box(world, "LidTrim", hinge.transform(), {0, 0.17f, -CASE_SIZE.z * 0.5f}, {CASE_SIZE.x - 0.5f, 0.02f, 0.12f}, CASE_TRIM);
    auto& animator = hinge.AddComponent<platform::Animator>(CaseOpening());
    // Stays off until the start button, which switches it on in the same call that fills the case.
    // Left on, the lid could open over empty slots.
    animator.SetEnabled(false);

    auto& controller = root.AddComponent<MoneyCaseController>();
    // The list is moved into the controller, so it must not be used after this.
    controller.SetSlots(std::move(slots));
    controller.SetOpeningAnimator(animator);
    return {&controller, &animator};
}

platform::Animator& BuildDrawer(World& world) {
    // Starts at the closed position, the same value as the first key of the slide. All
    // compartments hang below this object, so the one animated position carries them along,
    // colliders included.
    GameObject& drawer = Parts::Object(world, "Drawer", nullptr, {0, DRAWER_Y, DRAWER_CLOSED_Z});
    Transform& d = drawer.transform();
    const float top = DRAWER_SIZE.y * 0.5f;
    Box(world, "DrawerBottom", d, {0, -top + 0.05f, 0}, {DRAWER_SIZE.x, 0.1f, DRAWER_SIZE.z}, DRAWER_DARK);
    Box(world, "DrawerFront", d, {0, 0, -DRAWER_SIZE.z * 0.5f + 0.05f}, {DRAWER_SIZE.x, DRAWER_SIZE.y, 0.1f}, DRAWER_STEEL);
    Box(world, "DrawerBack", d, {0, 0, DRAWER_SIZE.z * 0.5f - 0.05f}, {DRAWER_SIZE.x, DRAWER_SIZE.y, 0.1f}, DRAWER_STEEL);
    Box(world, "DrawerLeft", d, {-DRAWER_SIZE.x * 0.5f + 0.05f, 0, 0}, {0.1f, DRAWER_SIZE.y, DRAWER_SIZE.z}, DRAWER_STEEL);
    Box(world, "DrawerRight", d, {DRAWER_SIZE.x * 0.5f - 0.05f, 0, 0}, {0.1f, DRAWER_SIZE.y, DRAWER_SIZE.z}, DRAWER_STEEL);

    // The compartments lie lower than the invisible drag surface, which a ray from above meets
    // first. Their own layer lets a masked ray reach them.
    const int slotLayer = platform::Layers::Define(CurrencySlot::LAYER);
    // On the drawer's bottom, with the coloured floor's thickness.
    const float floorY = -top + 0.11f;
    for (std::size_t i = 0; i < DRAWER_COLOURS.size(); ++i) {
        const CurrencyType type = DRAWER_COLOURS[i];
        const Color colour = CurrencyTemplates::ColourOf(type);
        // Gives -1.85, 0 and 1.85 for the three colours.
        const float x = (static_cast<float>(i) - 1.0f) * COMPARTMENT_PITCH;
        // Each compartment but the first puts a divider on its left, at -0.925 and 0.925; the
        // drawer's own walls close the outer sides.
        if (i > 0) Box(world, "DrawerDivider", d, {x - COMPARTMENT_PITCH * 0.5f, 0, 0}, {0.08f, DRAWER_SIZE.y, DRAWER_SIZE.z - 0.2f}, DRAWER_STEEL);
        // The origin is the compartment's floor, where its pile of bills grows.
        GameObject& slot = world.CreateObject("DrawerSlot_" + std::string(counter::CurrencyTypeName(type)), &d);
        slot.transform().SetLocalPosition({x, floorY, 0});
        slot.SetLayer(slotLayer);
        // Raised by half its height so that it stands on the compartment's floor, from 0 to 0.3,
        // instead of sinking half into it.
        slot.AddComponent<platform::BoxCollider>(COMPARTMENT_SIZE, Vec3(0, COMPARTMENT_SIZE.y * 0.5f, 0));
        slot.AddComponent<CurrencySlot>(type);
        // Fills the last 0.01 between the drawer's bottom at -0.15 and the slot's origin at -0.14.
        // The autoplayer drops stacks at this object's centre, so its name and place matter beyond
        // looks.
        Box(world, "SlotFloor", slot.transform(), {0, -0.005f, 0}, {COMPARTMENT_SIZE.x - 0.04f, 0.01f, COMPARTMENT_SIZE.z}, Pale(colour));
        // A strip of the compartment's colour along its front, and one along its back.
        Box(world, "SlotTag", slot.transform(), {0, 0.01f, -COMPARTMENT_SIZE.z * 0.5f + 0.2f}, {COMPARTMENT_SIZE.x - 0.1f, 0.02f, 0.3f}, colour);
        // Named apart from the front strip, which the autoplayer looks up by name to read the
        // colour.
        Box(world, "SlotTagBack", slot.transform(), {0, 0.01f, COMPARTMENT_SIZE.z * 0.5f - 0.2f}, {COMPARTMENT_SIZE.x - 0.1f, 0.02f, 0.3f}, colour);
    }
    auto& animator = drawer.AddComponent<platform::Animator>(DrawerSlide());
    // Also waits for the start button, so that the drawer and the lid begin to open together.
    animator.SetEnabled(false);
    return animator;
}

}  // namespace

void BuildSortingScene(World& world) {
    CurrencyTemplates::Register();
    // Has to be awake before the game controller is made, since that looks the hub up once, on
    // waking, and does not try again.
    Parts::Object(world, "SortingEventManager", nullptr, {0, 0, 0}).AddComponent<SortingEventManager>();
    BuildRoom(world);
    Case moneyCase = BuildCase(world);
    platform::Animator& drawer = BuildDrawer(world);
    // Takes no touches yet: its handlers are subscribed by Init, which the game controller calls
    // at the start.
    auto& cashier = Parts::Object(world, "Cashier", nullptr, {0, 0, 0}).AddComponent<SortingCashierController>();
    // Placed over the drawer's open position, where the last stack has just gone in.
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "Confetti", {0, DESK_TOP + 1, DRAWER_OPEN_Z}, {5, 8, 0.12f, GOLD});

    // Last: it subscribes to the hubs as it is made.
    SortingGameController::SceneData data{moneyCase.controller, &cashier, &confetti, moneyCase.animator, &drawer};
    Parts::Object(world, "SortingGameController", nullptr, {0, 0, 0}).AddComponent<SortingGameController>(std::move(data));
}

}  // namespace desk
