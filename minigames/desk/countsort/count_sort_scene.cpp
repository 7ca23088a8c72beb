// Scene data of the CountSort task: objects, layout, looks, the stack template and the drawer's
// animation. No game logic here.
#include "minigames/desk/countsort/count_sort_scene.hpp"

#include <memory>
#include <string>

#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/countsort/count_sort_cashier.hpp"
#include "minigames/desk/countsort/count_sort_controller.hpp"
#include "minigames/desk/countsort/count_sort_counting_machine.hpp"
#include "minigames/desk/countsort/count_sort_desk_controller.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_band.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "minigames/desk/countsort/stack_slot.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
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
using Parts = counter::CounterSceneParts;

// The player looks down across the drawer at the desk and the machine behind it.
constexpr Vec3 CAMERA_POSITION{0, 10.4f, -6.6f};
// This point lies 4.8 below the camera and 4.5 ahead of it, so the view tilts down by about 47
// degrees. FacingCamera() derives its rotation from the same two points, so moving either one also
// turns the machine's screen.
constexpr Vec3 CAMERA_LOOK_AT{0, 5.6f, -2.1f};
constexpr float CAMERA_FOV = 60;

// Spots, machine root, drawer mount and desk all hang from this height. The machine's parts carry
// literal heights that fit 5.6, such as 5.78 for the base's centre, so they have to be moved by
// hand if this changes.
constexpr float DESK_TOP = 5.6f;
// The drawer's z values are measured from here: a local z of 0.95 puts its centre at -1.65 in the
// scene.
constexpr float DESK_FRONT_Z = -2.6f;
// The machine faces the player; its button's frame is the machine's own (turned half round).
constexpr Vec3 MACHINE_POSITION{0, DESK_TOP, 0.1f};
// Negative because the machine is turned half round: local -0.6 comes out at +0.6 in the scene, on
// the player's right and over the button console.
constexpr float MACHINE_BUTTON_LOCAL_X = -0.6f;
// The height is the top face of the hopper's floor (5.63 plus half of 0.04), and z is the middle
// of that floor.
constexpr Vec3 LOAD_REF_POSITION{0, 5.65f, 1.05f};
// The three spots counted stacks wait on.
constexpr Vec3 STACK_SPOTS[] = {{-1.32f, DESK_TOP, -1.5f}, {0, DESK_TOP, -1.62f}, {1.32f, DESK_TOP, -1.5f}};
// The drawer slides out of the desk's front by its depth; its top is the desk's.
constexpr float DRAWER_DEPTH = 1.8f;
constexpr float DRAWER_WIDTH = 3.0f;
// Open, the centre is at -2.6 - 0.95 = -3.55 and the back edge at -2.65, which leaves the whole
// tray clear of the desk's front.
constexpr float DRAWER_OPEN_Z = -0.95f;
// Closed, the centre is at -1.65 and the front panel fills -2.6 to -2.5, so its face ends exactly
// on DESK_FRONT_Z.
constexpr float DRAWER_CLOSED_Z = 0.95f;
constexpr double DRAWER_MOVE_SECONDS = 0.6;
// Deep enough for the tallest stack to go in under the desk when the drawer closes.
constexpr float SLOT_FLOOR_Y = -0.35f;
// Two slots and the divider must fit inside the drawer: a slot centred at 0.74 runs from 0.03 to
// 1.45, between the divider's edge at 0.02 and the side wall's inner face at 1.47.
constexpr float SLOT_WIDTH = 1.42f;
constexpr float SLOT_DEPTH = 0.84f;
// The second number is z within the drawer, not height. The order is back left, back right, front
// left, front right, and BuildDrawer hands the slots on in this order.
constexpr platform::Vec2 SLOT_CENTRES[] = {{-0.74f, 0.44f}, {0.74f, 0.44f}, {-0.74f, -0.44f}, {0.74f, -0.44f}};

constexpr Color WALL{0.72f, 0.78f, 0.84f, 1};
constexpr Color FLOOR{0.50f, 0.47f, 0.44f, 1};
constexpr Color DESK_WOOD{0.55f, 0.37f, 0.22f, 1};
constexpr Color DESK_EDGE{0.45f, 0.29f, 0.17f, 1};
constexpr Color SPOT_MAT{0.47f, 0.31f, 0.18f, 1};
constexpr Color MACHINE_GREY{0.62f, 0.65f, 0.70f, 1};
constexpr Color MACHINE_DARK{0.22f, 0.24f, 0.28f, 1};
constexpr Color SCREEN_GLASS{0.05f, 0.12f, 0.08f, 1};
constexpr Color SCREEN_DIGITS{0.35f, 1.0f, 0.45f, 1};
constexpr Color BUTTON_RED{0.90f, 0.22f, 0.18f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color DRAWER_GREY{0.30f, 0.32f, 0.36f, 1};
constexpr Color TRAY{0.20f, 0.21f, 0.24f, 1};
constexpr Color SLOT_INK{1.0f, 0.86f, 0.35f, 1};
constexpr Color BAND_PAPER{0.96f, 0.92f, 0.78f, 1};
constexpr Color BAND_INK{0.55f, 0.12f, 0.10f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

// The same name is passed in more than once, for example LAYER_DESK in BuildCountSortScene and
// again in BuildRoom, so this relies on Define giving a repeated name the same number.
int Layer(const char* name) { return platform::Layers::Define(name); }

// The camera's own rotation. An object given it lies parallel to the picture, with its local +z
// pointing away from the player.
platform::Quat FacingCamera() { return platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION); }

// A label lying on a surface, its top towards the machine, read from the player's seat.
Visual& FlatLabel(World& world, const char* name, Transform& parent, Vec3 localPosition, platform::Vec2 size, std::string text,
                  Color color) {
    GameObject& g = Parts::Object(world, name, &parent, localPosition);
    // A quarter turn about x lays the text flat: its local y now runs along z, so size.y is the
    // label's depth on the surface and the 0.01 is its thickness upwards.
    g.transform().SetLocalEulerAngles({90, 0, 0});
    return Parts::Text3D(g, {size.x, size.y, 0.01f}, std::move(text), color);
}

// --- The stack template ---------------------------------------------------------------------

GameObject& BuildMoneyStack(World& world, Transform* parent) {
    // This runs as the builder registered under COUNT_SORT_STACK_PATH, so everything a stack needs
    // has to be made and wired here; nothing outside adds to it.
    GameObject& root = world.CreateObject("MoneyStack", parent);
    root.SetLayer(Layer(CountSortCashier::LAYER_MONEY_STACK));
    // The collider sits on the root, which carries the money stack layer, so a touch finds the
    // stack itself and not a piece of its band. CountSortMoneyStack receives it further down.
    auto& hit = root.AddComponent<platform::BoxCollider>(Vec3(0.58f, 0.1f, 1.27f));

    GameObject& bandObject = Parts::Object(world, "Band", &root.transform(), {0, 0, 0});
    Transform& b = bandObject.transform();
    Parts::Shape(Parts::Object(world, "BandTop", &b, {0, 0.002f, 0}), VisualShape::Box, {0.57f, 0.004f, 0.24f}, BAND_PAPER);
    // The band's paper ends at 0.004 above the band's origin; the label is centred at 0.006 so
    // that the paper does not cover it.
    Visual& text = FlatLabel(world, "textAmount", b, {0, 0.006f, 0}, {0.5f, 0.2f}, "", BAND_INK);
    CountSortMoneyBand::SceneData band;
    band.textAmount = &text;
    const char* parents[] = {"bandLeftParent", "bandRightParent"};
    const char* pieces[] = {"bandLeft", "bandRight"};
    for (int side = 0; side < 2; ++side) {
        GameObject& p = Parts::Object(world, parents[side], &b, {0, 0, 0});
        // The side piece is one unit high, so the parent's y scale is the height seen: 0.25 here.
        // Changing that scale alters the height and leaves the paper's thickness and depth alone.
        p.transform().SetLocalScale({1, 0.25f, 1});
        // At 0.284 out, the 0.006 thick piece reaches 0.287, just past the band top's edge at
        // 0.285, so the fold looks closed at the corner.
        GameObject& piece = Parts::Object(world, pieces[side], &p.transform(), {side == 0 ? -0.284f : 0.284f, 0, 0});
        Parts::Shape(piece, VisualShape::Box, {0.006f, 1, 0.24f}, BAND_PAPER);
        (side == 0 ? band.bandLeftParent : band.bandRightParent) = &p;
        (side == 0 ? band.bandLeft : band.bandRight) = &piece;
    }
    auto& bandComponent = bandObject.AddComponent<CountSortMoneyBand>();
    bandComponent.SetSceneData(std::move(band));

    auto& stack = root.AddComponent<CountSortMoneyStack>();
    // The stack gets its band and collider by address, so both components must exist before this
    // call.
    stack.SetSceneData({&bandComponent, &hit});
    return root;
}

// --- The room, the desk and the machine ------------------------------------------------------

void BuildRoom(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, FacingCamera(), {0.80f, 0.84f, 0.88f, 1}).SetFieldOfView(CAMERA_FOV);
    GameObject& room = Parts::ObjectAt(world, "Room", nullptr, {0, 0, 0});
    Transform& r = room.transform();
    Parts::Shape(Parts::ObjectAt(world, "Wall", &r, {0, 8, 2.6f}), VisualShape::Box, {14, 8, 0.2f}, WALL);
    Parts::Shape(Parts::ObjectAt(world, "Floor", &r, {0, -0.05f, -4}), VisualShape::Box, {14, 0.1f, 14}, FLOOR);
    // The desk's front stands back a little from the closed drawer's face.
    GameObject& desk = Parts::ObjectAt(world, "Desk", &r, {0, DESK_TOP - 0.25f, -0.575f});
    // The box spans 5.1 to 5.6 in height and starts at z -2.55. The closed drawer is pushed into
    // this solid block, which hides its walls and floor.
    Parts::Shape(desk, VisualShape::Box, {8, 0.5f, 3.95f}, DESK_WOOD);
    // Below the drawer's face.
    constexpr float frontTop = DESK_TOP + SLOT_FLOOR_Y - 0.17f;
    // This panel starts at 5.08, a little under the drawer front's lower edge at 5.15, so the
    // sliding drawer never cuts through it.
    Parts::Shape(Parts::ObjectAt(world, "DeskFront", &r, {0, frontTop / 2, DESK_FRONT_Z + 0.05f}), VisualShape::Box,
                 {8, frontTop, 0.1f}, DESK_EDGE);
    // What a dragged stack slides over: the desk and the open drawer, at the desk's height.
    GameObject& plane = Parts::ObjectAt(world, "DeskSurface", &r, {0, DESK_TOP, -2.2f});
    plane.SetLayer(Layer(CountSortCashier::LAYER_DESK));
    // It reaches from z -6.2 to 1.8, well past the open drawer's front at -4.5, so a drag keeps a
    // surface under it all the way. Its top is 0.01 above the slots' colliders, so a ray from
    // above meets it first; the separate layers tell the two apart.
    plane.AddComponent<platform::BoxCollider>(Vec3(8, 0.02f, 8));
}

std::vector<platform::Ref<GameObject>> BuildSpots(World& world) {
    std::vector<platform::Ref<GameObject>> spots;
    for (std::size_t i = 0; i < std::size(STACK_SPOTS); ++i) {
        GameObject& spot = Parts::ObjectAt(world, ("StackSpot" + std::to_string(i)).c_str(), nullptr, STACK_SPOTS[i]);
        GameObject& mat = Parts::Object(world, "SpotMat", &spot.transform(), {0, 0.002f, 0});
        // Only the mat is turned; the spot object keeps its plain rotation. The angle is the desk
        // controller's constant, so mats follow if it changes.
        mat.transform().SetLocalEulerAngles(CountSortDeskController::SPOT_ANGLES);
        // The mat leaves a rim of about 0.09 round a stack of 0.58 by 1.27.
        Parts::Shape(mat, VisualShape::Box, {0.75f, 0.004f, 1.45f}, SPOT_MAT);
        spots.emplace_back(&spot);
    }
    return spots;
}

CountSortCountingMachine& BuildMachine(World& world) {
    GameObject& root = Parts::ObjectAt(world, "CountingMachine", nullptr, MACHINE_POSITION);
    // The turn comes before any child is placed. The parts below are given by their place in the
    // scene, and turning the root afterwards would swing them round to the far side.
    root.transform().SetEulerAngles({0, 180, 0});
    Transform& m = root.transform();
    // The base with the tray the new stack forms on, and the hopper behind it holding the pile.
    Parts::Shape(Parts::ObjectAt(world, "MachineBase", &m, {0, 5.78f, -0.28f}), VisualShape::Box, {1.9f, 0.36f, 1.26f}, MACHINE_GREY);
    // Its top is at 5.961, a hair above the base's 5.96, so the two faces do not flicker against
    // each other.
    Parts::Shape(Parts::ObjectAt(world, "OutputTray", &m, {0, 5.957f, -0.243f}), VisualShape::Box, {0.7f, 0.008f, 1.3f}, MACHINE_DARK);
    Parts::Shape(Parts::ObjectAt(world, "HopperFloor", &m, {0, 5.63f, 1.05f}), VisualShape::Box, {0.8f, 0.04f, 1.4f}, MACHINE_DARK);
    Parts::Shape(Parts::ObjectAt(world, "HopperFront", &m, {0, 5.85f, 0.33f}), VisualShape::Box, {0.9f, 0.5f, 0.06f}, MACHINE_GREY);
    Parts::Shape(Parts::ObjectAt(world, "HopperBack", &m, {0, 6.2f, 1.78f}), VisualShape::Box, {0.9f, 1.2f, 0.06f}, MACHINE_GREY);
    Parts::Shape(Parts::ObjectAt(world, "HopperLeft", &m, {-0.45f, 6.0f, 1.05f}), VisualShape::Box, {0.06f, 0.8f, 1.5f}, MACHINE_GREY);
    Parts::Shape(Parts::ObjectAt(world, "HopperRight", &m, {0.45f, 6.0f, 1.05f}), VisualShape::Box, {0.06f, 0.8f, 1.5f}, MACHINE_GREY);
    GameObject& loadRef = Parts::ObjectAt(world, "MoneyLoadRef", &m, LOAD_REF_POSITION);

    // The screen on the left of the tray, the button on its right.
    GameObject& screenGlass = Parts::ObjectAt(world, "MachineScreenGlass", &m, {-0.68f, 6.12f, -0.55f});
    screenGlass.transform().SetRotation(FacingCamera());
    Parts::Shape(screenGlass, VisualShape::Box, {0.52f, 0.26f, 0.03f}, SCREEN_GLASS);
    GameObject& screenText = Parts::ObjectAt(world, "machineScreen", &screenGlass.transform(), {-0.68f, 6.12f, -0.55f});
    screenText.transform().SetRotation(FacingCamera());
    // The glass is 0.03 thick, so its near face is at local z -0.015. Moving the text to -0.02
    // puts it on the player's side of the glass, and this replaces the position it was created
    // with.
    screenText.transform().SetLocalPosition({0, 0, -0.02f});
    Visual& screen = Parts::Text3D(screenText, {0.46f, 0.2f, 0.01f}, CountSortCountingMachine::ScreenText(0), SCREEN_DIGITS);

    Parts::Shape(Parts::ObjectAt(world, "ButtonConsole", &m, {0.62f, 6.04f, -0.26f}), VisualShape::Box, {0.5f, 0.16f, 0.46f},
                 MACHINE_DARK);
    // BUTTON_RELEASED_YZ is a pair in the machine's frame: its x is the height and its y is the
    // depth. Taking it from the machine class starts the button in the released position.
    GameObject& button = Parts::Object(world, "runButton", &m,
                                       {MACHINE_BUTTON_LOCAL_X, CountSortCountingMachine::BUTTON_RELEASED_YZ.x,
                                        CountSortCountingMachine::BUTTON_RELEASED_YZ.y});
    // This sets the rotation in the scene, so the machine's half turn does not enter into it. At
    // -48 degrees the button's top leans towards the camera, nearly square to the view.
    button.transform().SetEulerAngles({-48, 0, 0});
    button.SetLayer(Layer(CountSortCashier::LAYER_MACHINE_BUTTON));
    Visual& buttonLook = Parts::Shape(button, VisualShape::Box, {0.4f, 0.08f, 0.36f}, BUTTON_RED);
    buttonLook.SetLabel("COUNT");
    buttonLook.SetLabelColor(WHITE);
    // The collider is larger than the button's look by 0.02 on each side, which forgives a touch
    // at the very edge.
    button.AddComponent<platform::BoxCollider>(Vec3(0.44f, 0.14f, 0.4f));

    auto& machine = root.AddComponent<CountSortCountingMachine>();
    machine.SetSceneData({&loadRef, &screen, &button, COUNT_SORT_STACK_PATH});
    return machine;
}

// --- The drawer -------------------------------------------------------------------------------

std::shared_ptr<const platform::AnimatorController> DrawerAnimation() {
    // Built on the first call and shared from then on, so a scene built again reuses the same
    // controller.
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("CountSortDrawer");
        c->AddState("Closed", 1.0, true).AddCurve("localPosition.z", {{0, DRAWER_CLOSED_Z}});
        // Both moves start from a fixed end, not from where the drawer is, so they join up only if
        // the previous move has run its full time.
        c->AddState("Open", DRAWER_MOVE_SECONDS).AddCurve("localPosition.z", {{0, DRAWER_CLOSED_Z}, {DRAWER_MOVE_SECONDS, DRAWER_OPEN_Z}});
        c->AddState("Close", DRAWER_MOVE_SECONDS).AddCurve("localPosition.z", {{0, DRAWER_OPEN_Z}, {DRAWER_MOVE_SECONDS, DRAWER_CLOSED_Z}});
        // These triggers work from any state, so the order of opening and closing rests with
        // whoever fires them.
        c->AddAnyStateTransition("Open").OnTrigger(CountSortDeskController::TRIGGER_OPEN);
        c->AddAnyStateTransition("Close").OnTrigger(CountSortDeskController::TRIGGER_CLOSE);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

// Carries the built parts over to the desk controller. The animator pointer owns nothing; the
// component belongs to the drawer object.
struct Drawer {
    std::vector<platform::Ref<StackSlot>> slots;
    platform::Animator* animator = nullptr;
};

Drawer BuildDrawer(World& world) {
    Drawer d;
    // The animation writes the drawer's local z, so this fixed parent gives those values their
    // origin at the desk's front edge.
    GameObject& mount = Parts::ObjectAt(world, "DrawerMount", nullptr, {0, DESK_TOP, DESK_FRONT_Z});
    // Starts at the z of the Closed state, so the drawer does not jump when the animator takes
    // over.
    GameObject& drawer = Parts::Object(world, "Drawer", &mount.transform(), {0, 0, DRAWER_CLOSED_Z});
    Transform& t = drawer.transform();
    const float wall = 0.06f, depth = DRAWER_DEPTH, width = DRAWER_WIDTH;
    Parts::Shape(Parts::Object(world, "DrawerFloor", &t, {0, SLOT_FLOOR_Y - 0.02f, 0}), VisualShape::Box, {width, 0.04f, depth}, TRAY);
    // The walls stop just under the desk's top, which covers them when the drawer is in.
    const float wallHeight = -SLOT_FLOOR_Y - 0.02f, wallY = SLOT_FLOOR_Y / 2 - 0.01f;
    // The front is taller than the other walls: it runs from -0.45 up to 0, level with the desk's
    // top, while the others stop at -0.02.
    Parts::Shape(Parts::Object(world, "DrawerFront", &t, {0, wallY - 0.04f, -depth / 2}), VisualShape::Box,
                 {width + 0.1f, wallHeight + 0.12f, 0.1f}, DRAWER_GREY);
    Parts::Shape(Parts::Object(world, "DrawerBack", &t, {0, wallY, depth / 2}), VisualShape::Box, {width, wallHeight, wall}, DRAWER_GREY);
    Parts::Shape(Parts::Object(world, "DrawerLeft", &t, {-width / 2, wallY, 0}), VisualShape::Box, {wall, wallHeight, depth}, DRAWER_GREY);
    Parts::Shape(Parts::Object(world, "DrawerRight", &t, {width / 2, wallY, 0}), VisualShape::Box, {wall, wallHeight, depth}, DRAWER_GREY);
    // The dividers rise from the floor to -0.08, which is 0.06 lower than the outer walls.
    Parts::Shape(Parts::Object(world, "DividerLength", &t, {0, wallY - 0.03f, 0}), VisualShape::Box, {0.04f, wallHeight - 0.06f, depth},
                 DRAWER_GREY);
    Parts::Shape(Parts::Object(world, "DividerAcross", &t, {0, wallY - 0.03f, 0}), VisualShape::Box, {width, wallHeight - 0.06f, 0.04f},
                 DRAWER_GREY);
    Parts::Shape(Parts::Object(world, "DrawerHandle", &t, {0, wallY, -depth / 2 - 0.08f}), VisualShape::Box, {0.8f, 0.06f, 0.06f},
                 MACHINE_GREY);

    const int slotLayer = Layer(CountSortCashier::LAYER_CURRENCY_SLOT);
    for (std::size_t i = 0; i < std::size(SLOT_CENTRES); ++i) {
        const std::string n = std::to_string(i);
        GameObject& slot = Parts::Object(world, ("StackSlot" + n).c_str(), &t, {SLOT_CENTRES[i].x, SLOT_FLOOR_Y, SLOT_CENTRES[i].y});
        slot.SetLayer(slotLayer);
        // The slot's origin is on the drawer's floor, so the box is raised by half its height,
        // 0.175, to fill the space from the floor to the desk's top.
        slot.AddComponent<platform::BoxCollider>(Vec3(SLOT_WIDTH, -SLOT_FLOOR_Y, SLOT_DEPTH), Vec3(0, -SLOT_FLOOR_Y / 2, 0));
        // The amount covers x -0.3 to 0.5 and the sign -0.52 to -0.32, so the two never touch.
        Visual& amount = FlatLabel(world, "textSlotAmount", slot.transform(), {0.1f, 0.004f, 0}, {0.8f, 0.34f}, "", SLOT_INK);
        GameObject& sign = FlatLabel(world, "labelSlotDollar", slot.transform(), {-0.42f, 0.004f, 0}, {0.2f, 0.34f}, "$", SLOT_INK)
                               .gameObject();
        // Hidden until StackSlot::Init labels the slot; a slot that gets no stack shows no lone
        // "$".
        sign.SetActive(false);
        auto& stackSlot = slot.AddComponent<StackSlot>();
        stackSlot.SetSceneData({&amount, &sign});
        d.slots.emplace_back(&stackSlot);
    }
    d.animator = &drawer.AddComponent<platform::Animator>(DrawerAnimation());
    return d;
}

}  // namespace

// The order matters. Layers and the stack template are registered first, the event manager exists
// before its subscribers, and the desk waits for the spots and the drawer whose references it
// takes over.
void BuildCountSortScene(World& world) {
    counter::CounterTemplates::Register();
    // Every layer a touch picks with, named before anything looks them up.
    for (const char* layer : {CountSortCashier::LAYER_MONEY_STACK, CountSortCashier::LAYER_MACHINE_BUTTON,
                              CountSortCashier::LAYER_DESK, CountSortCashier::LAYER_CURRENCY_SLOT})
        Layer(layer);
    platform::Resources::RegisterTemplate(COUNT_SORT_STACK_PATH, BuildMoneyStack);
    Parts::ObjectAt(world, "CountSortEventManager", nullptr, {0, 0, 0}).AddComponent<CountSortEventManager>();
    BuildRoom(world);
    std::vector<platform::Ref<GameObject>> spots = BuildSpots(world);
    CountSortCountingMachine& machine = BuildMachine(world);
    Drawer drawer = BuildDrawer(world);
    auto& desk = Parts::ObjectAt(world, "CountSortDesk", nullptr, {0, 0, 0}).AddComponent<CountSortDeskController>();
    // Spots and slots keep the order of STACK_SPOTS and SLOT_CENTRES. Moving the slots out leaves
    // drawer.animator, a plain pointer, still valid.
    desk.SetSceneData({std::move(spots), std::move(drawer.slots), drawer.animator});
    auto& cashier = Parts::ObjectAt(world, "CountSortCashier", nullptr, {0, 0, 0}).AddComponent<CountSortCashier>();
    platform::ParticleSystem& confetti = Parts::Confetti(world, "Confetti", {0, 9.0f, -2.8f}, {5, 8, 0.12f, GOLD});

    // Last: it subscribes to the scene hub as it is made.
    CountSortController::SceneData data{&cashier, &desk, &machine, &confetti};
    Parts::ObjectAt(world, "CountSortController", nullptr, {0, 0, 0}).AddComponent<CountSortController>(std::move(data));
}

}  // namespace desk
