// Scene data of the Bank counter game: objects, layout, looks and tuning. No game logic here.
#include "minigames/counter/bank/bank_scene.hpp"

#include <memory>
#include <string>

#include "core/sound/particle_sound.hpp"
#include "minigames/counter/bank/bank_animator_controllers.hpp"
#include "minigames/counter/bank/bank_cashier_controller.hpp"
#include "minigames/counter/bank/bank_cashier_rig.hpp"
#include "minigames/counter/bank/bank_controller.hpp"
#include "minigames/counter/bank/bank_ui_controller.hpp"
#include "minigames/counter/bank/cards_controller.hpp"
#include "minigames/counter/bank/cashier_desk_controller.hpp"
#include "minigames/counter/bank/customer_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Stations = BankAnimatorControllers;
using Parts = CounterSceneParts;

// The hall: the customers' line runs back from the counter.
constexpr Vec3 LINE_START{-5, 0, 20};
constexpr float COUNTER_TOP = 9.25f;

// Card and check face the desk's view, below the customer at the counter and above the
// buttons; the stamp comes in from the lower right in the same frame.
constexpr Vec3 DESK_VIEW_EULER{Stations::DESK.viewPitch, Stations::DESK.viewYaw, 0};
constexpr Vec3 CARDS_POSITION{-5, 17.41f, 58.63f};

// The cash drawer is pulled out of the counter toward the cashier; the bills are laid out on
// a mat on the counter top beyond it, and slide from there along the counter to the customer.
constexpr Vec3 DRAWER_VIEW_EULER{Stations::DRAWER.viewPitch, Stations::DRAWER.viewYaw, 0};
constexpr Vec3 DRAWER_CENTER{11, 7.9f, 44.6f};
constexpr Vec3 DRAWER_SIZE{8.2f, 1.0f, 3.4f};
constexpr float SLOT_PITCH = 1.3f;
constexpr Vec3 SLOT_SIZE{1.1f, 0.5f, 3.0f};
constexpr float SLOT_RIM = 0.05f;
constexpr int SLOT_BILLS = 3;
constexpr Vec3 TABLE_CENTER{11, COUNTER_TOP + 0.05f, 40.2f};
constexpr Vec3 TABLE_SIZE{7.0f, 0.1f, 3.8f};
constexpr Vec3 BILLS_POSITION{11, COUNTER_TOP + 0.11f, 40.4f};
constexpr Vec3 SCREEN_POSITION{11, COUNTER_TOP + 1.6f, 38.3f};

// The counting machine on its low table; its z sets where counted bills fly.
constexpr Vec3 MACHINE_VIEW_EULER{Stations::MACHINE.viewPitch, Stations::MACHINE.viewYaw, 0};
constexpr float MACHINE_TABLE_TOP = 5.4f;
constexpr Vec3 MACHINE_POSITION{-19.4f, MACHINE_TABLE_TOP, 48.5f};
// Top of the input tray: 100 bills stack up from here.
constexpr Vec3 INPUT_TRAY_POSITION{-20.05f, 6.62f, 48.5f};

constexpr CounterSceneParts::CheckMaterials MATERIALS{"BankCheckWithdraw", "BankCheckDeposit", "BankStampApproved",
                                                      "BankStampRejected", "BankIdPhoto"};

constexpr Color WOOD{0.55f, 0.36f, 0.22f, 1};
constexpr Color DARK_WOOD{0.36f, 0.22f, 0.13f, 1};
constexpr Color TAG_INK{1.0f, 0.93f, 0.55f, 1};
constexpr Color SCREEN_GLOW{0.35f, 1.0f, 0.45f, 1};
constexpr Color SCREEN_GLASS{0.05f, 0.12f, 0.08f, 1};
constexpr Color MACHINE_GREY{0.30f, 0.32f, 0.36f, 1};
constexpr Color MACHINE_DARK{0.16f, 0.17f, 0.20f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color RED{0.86f, 0.20f, 0.18f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

// A label standing square to a view, wherever its parent is turned.
Visual& FacingLabel(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size, std::string text,
                    Color color, const Vec3& viewEuler) {
    Visual& v = Parts::Text3D(world, name, parent, localPosition, size, std::move(text), color);
    v.transform().SetEulerAngles(viewEuler);
    return v;
}

GameObject& BuildHall(World& world) {
    const auto& desk = Stations::DESK;
    platform::Camera& camera = Parts::MainCamera(world, desk.view, DESK_VIEW_EULER, {0.93f, 0.90f, 0.84f, 1});

    GameObject& hall = Parts::Object(world, "Hall", nullptr, {0, 0, 0});
    Transform& h = hall.transform();
    Parts::Shape(Parts::Object(world, "Floor", &h, {-5, -0.05f, 10}), VisualShape::Box, {140, 0.1f, 150},
                 {0.78f, 0.74f, 0.68f, 1});
    Parts::Shape(Parts::Object(world, "BackWall", &h, {-5, 15, -45}), VisualShape::Box, {140, 30, 1},
                 {0.88f, 0.84f, 0.76f, 1});
    // The cashier's side of the counter has a wooden floor of its own.
    Parts::Shape(Parts::Object(world, "CashierFloor", &h, {-5, -0.02f, 58}), VisualShape::Box, {60, 0.1f, 32},
                 {0.62f, 0.48f, 0.36f, 1});
    Parts::Shape(Parts::Object(world, "Counter", &h, {-5, 4.5f, 40}), VisualShape::Box, {44, 9, 4}, WOOD);
    Parts::Shape(Parts::Object(world, "CounterTop", &h, {-5, COUNTER_TOP - 0.15f, 40}), VisualShape::Box,
                 {45, 0.3f, 4.6f}, DARK_WOOD);
    // Where served customers leave the hall: a mat on the floor.
    GameObject& exit = Parts::Object(world, "Exit", &h, {23, 0.02f, 35});
    exit.transform().SetEulerAngles({90, 0, 0});
    Parts::Shape(exit, VisualShape::Quad, {6, 6, 0.01f}, {0.55f, 0.80f, 0.55f, 1});
    return camera.gameObject();
}

struct Cards {
    GameObject* controller = nullptr;
    CardsController::SceneData data;
};

Cards BuildCards(World& world) {
    Cards cards;
    cards.controller =
        &Parts::Cards(world, CARDS_POSITION, DESK_VIEW_EULER, MATERIALS, {{1.4f, -0.3f, -0.07f}, {1.7f, 1.0f, 0.01f}}, cards.data);
    return cards;
}

// The stamp, in the cards' frame so that it lands on the check.
GameObject& BuildStamp(World& world) {
    GameObject& frame = Parts::Object(world, "StampFrame", nullptr, CARDS_POSITION);
    frame.transform().SetEulerAngles(DESK_VIEW_EULER);
    GameObject& stamp = Parts::Object(world, "Stamp", &frame.transform(), Stations::STAMP_REST);
    Parts::Shape(Parts::Object(world, "StampPad", &stamp.transform(), {0, 0, 0}), VisualShape::Box, {1.6f, 0.9f, 0.3f},
                 {0.45f, 0.10f, 0.10f, 1});
    Parts::Shape(Parts::Object(world, "StampHandle", &stamp.transform(), {0, 0, -0.7f}), VisualShape::Capsule,
                 {0.5f, 0.5f, 1.2f}, {0.30f, 0.18f, 0.10f, 1});
    return stamp;
}

struct Cashier {
    GameObject* root = nullptr;
    platform::Animator* animator = nullptr;
    GameObject* body = nullptr;
};

// The cashier: a figure in a white shirt and a dark waistcoat, its root facing the counter.
Cashier BuildCashierCharacter(World& world) {
    Cashier c;
    GameObject& root = Parts::Object(world, "Cashier", nullptr, Stations::DESK.feet);
    root.transform().SetEulerAngles({0, 180, 0});
    c.root = &root;
    c.animator = &root.AddComponent<platform::Animator>(BankAnimatorControllers::Cashier());
    GameObject& body = Parts::Object(world, "Body", &root.transform(), {0, 0, 0});
    c.body = &body;
    Transform& b = body.transform();
    const Color shirt{0.95f, 0.95f, 0.97f, 1}, waistcoat{0.16f, 0.20f, 0.32f, 1}, skin{0.90f, 0.72f, 0.58f, 1},
        hair{0.20f, 0.14f, 0.10f, 1};
    Parts::Shape(Parts::Object(world, "Legs", &b, {0, 2.4f, 0}), VisualShape::Capsule, {3.0f, 5.0f, 2.4f},
                 {0.20f, 0.20f, 0.24f, 1});
    Parts::Shape(Parts::Object(world, "Torso", &b, {0, 7.0f, 0}), VisualShape::Capsule, {4.0f, 5.6f, 3.0f}, waistcoat);
    // The figure faces its +z; the view mostly sees its back.
    Parts::Shape(Parts::Object(world, "Collar", &b, {0, 9.4f, 0.9f}), VisualShape::Box, {1.8f, 0.9f, 1.2f}, shirt);
    GameObject& head = Parts::Object(world, "Head", &b, {0, 11.2f, 0});
    head.AddComponent<Visual>(VisualShape::Sphere, Vec3(3.0f), skin);
    Parts::Shape(Parts::Object(world, "Hair", &head.transform(), {0, 0.5f, -0.35f}), VisualShape::Sphere,
                 {3.0f, 2.4f, 2.8f}, hair);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& arm = Parts::Object(world, side < 0 ? "ArmRight" : "ArmLeft", &b, {2.5f * side, 7.2f, 0});
        Parts::Shape(arm, VisualShape::Capsule, {1.1f, 5.0f, 1.1f}, shirt);
        Parts::Shape(Parts::Object(world, "Hand", &arm.transform(), {0, -2.8f, 0}), VisualShape::Sphere, Vec3(1.0f),
                     skin);
    }
    return c;
}

// One compartment of the drawer: its bill type, a few bills lying in it and a tag with its
// value. Its origin is on its top, where a bill taken from it first lies and a refused one returns.
void BuildSlot(World& world, Transform& drawer, MoneyType type, float x) {
    const int face = MoneyTypeFaceValue(type);
    GameObject& slot = world.CreateObject("Slot_" + std::to_string(face), &drawer);
    slot.transform().SetLocalPosition({x, DRAWER_SIZE.y * 0.5f + SLOT_RIM, 0});
    slot.SetLayer(platform::Layers::Define(DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER));
    slot.AddComponent<DrawerMoneySlotEventHandler>(type);
    const Vec3 below{0, -SLOT_SIZE.y * 0.5f, 0};
    slot.AddComponent<platform::BoxCollider>(SLOT_SIZE, below);
    Parts::Shape(Parts::Object(world, "Tray", &slot.transform(), below), VisualShape::Box, SLOT_SIZE,
                 {0.22f, 0.22f, 0.25f, 1});
    // Lengthwise along the compartment, as bills lie in a cash drawer.
    for (int i = 0; i < SLOT_BILLS; ++i)
        if (GameObject* bill = platform::Resources::Instantiate(MoneyFactory::MoneyPath(type), &slot.transform())) {
            bill->SetName("SlotBill");
            bill->transform().SetLocalPosition({0, 0.002f + MoneyFactory::MONEY_THICKNESS * static_cast<float>(i), -0.3f});
            bill->transform().SetLocalEulerAngles({0, 90, 0});
        }
    // At the cashier's end of the compartment.
    FacingLabel(world, "SlotLabel", slot.transform(), {0, 0.3f, 1.05f}, {1.0f, 0.45f, 0.01f}, "$" + std::to_string(face),
                TAG_INK, DRAWER_VIEW_EULER);
}

CashierDeskController& BuildDrawer(World& world, GameObject*& billsPosition) {
    GameObject& drawer = Parts::Object(world, "Drawer", nullptr, DRAWER_CENTER);
    Parts::Shape(drawer, VisualShape::Box, DRAWER_SIZE, {0.42f, 0.44f, 0.48f, 1});
    // $1 on the cashier's left, $100 on the right.
    for (std::size_t i = 0; i < ALL_MONEY_TYPES.size(); ++i) {
        const float x = (0.5f * static_cast<float>(ALL_MONEY_TYPES.size() - 1) - static_cast<float>(i)) * SLOT_PITCH;
        BuildSlot(world, drawer.transform(), ALL_MONEY_TYPES[i], x);
    }

    // The mat on the counter top the bills are laid on.
    GameObject& table = Parts::Object(world, "DrawerTable", nullptr, TABLE_CENTER);
    table.SetLayer(platform::Layers::Define(BankCashierController::DESK_LAYER));
    Parts::Shape(table, VisualShape::Box, TABLE_SIZE, {0.22f, 0.45f, 0.30f, 1});
    table.AddComponent<platform::BoxCollider>(TABLE_SIZE);
    billsPosition = &Parts::Object(world, "BillsPosition", nullptr, BILLS_POSITION);

    GameObject& screen = Parts::Object(world, "DrawerScreen", nullptr, SCREEN_POSITION);
    screen.transform().SetEulerAngles(DRAWER_VIEW_EULER);
    Parts::Shape(screen, VisualShape::Box, {3.0f, 1.4f, 0.2f}, {0.08f, 0.10f, 0.09f, 1});
    Parts::Shape(Parts::Object(world, "ScreenStand", &screen.transform(), {0, -0.95f, 0.2f}), VisualShape::Box,
                 {0.4f, 0.8f, 0.3f}, {0.30f, 0.30f, 0.32f, 1});
    Visual& text = FacingLabel(world, "drawerScreen", screen.transform(), {0, 0, -0.12f}, {2.7f, 1.1f, 0.01f},
                               WithdrawDeskController::ScreenText(0), SCREEN_GLOW, DRAWER_VIEW_EULER);

    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "WithdrawConfetti", BILLS_POSITION + Vec3(0, 1.0f, 0), {5, 9, 0.25f, {0.35f, 0.85f, 0.35f, 1}});
    auto& desk = drawer.AddComponent<CashierDeskController>();
    desk.SetSceneData(text, confetti);
    return desk;
}

// A readout on the machine's display, square to the machine's view.
Visual& MachineScreen(World& world, const char* name, Transform& display, Vec3 localPosition, const char* digits) {
    GameObject& glass = Parts::Object(world, (std::string(name) + "Glass").c_str(), &display, localPosition);
    Parts::Shape(glass, VisualShape::Quad, {0.8f, 0.5f, 0.01f}, SCREEN_GLASS).SetDrawOrder(1);
    return Parts::Text3D(world, name, glass.transform(), {0, 0, -0.01f}, {0.7f, 0.4f, 0.01f}, digits, SCREEN_GLOW);
}

MoneyCountingMachine& BuildMachine(World& world) {
    Parts::Shape(Parts::ObjectAt(world, "MachineTable", nullptr,
                                 {MACHINE_POSITION.x, MACHINE_TABLE_TOP * 0.5f, MACHINE_POSITION.z}),
                 VisualShape::Box, {5.0f, MACHINE_TABLE_TOP, 4.0f}, DARK_WOOD);
    GameObject& root = Parts::ObjectAt(world, "CountingMachine", nullptr, MACHINE_POSITION);
    Transform& r = root.transform();
    const Vec3 p = MACHINE_POSITION;
    // The base holds the pile of counted bills on its top; the housing beside it feeds them.
    Parts::Shape(Parts::ObjectAt(world, "MachineBase", &r, p + Vec3(0.2f, 0.25f, 0)), VisualShape::Box,
                 {2.0f, 0.5f, 1.0f}, MACHINE_GREY);
    Parts::Shape(Parts::ObjectAt(world, "MachineHousing", &r, p + Vec3(-0.65f, 0.85f, 0)), VisualShape::Box,
                 {0.9f, 0.7f, 1.0f}, MACHINE_DARK);
    Parts::Shape(Parts::ObjectAt(world, "OutputTray", &r, p + Vec3(0.28f, 0.51f, 0)), VisualShape::Box,
                 {1.4f, 0.02f, 0.7f}, MACHINE_DARK);
    GameObject& tray = Parts::ObjectAt(world, "InputTray", &r, INPUT_TRAY_POSITION);
    Parts::Shape(Parts::ObjectAt(world, "InputTrayPlate", &tray.transform(), INPUT_TRAY_POSITION - Vec3(0, 0.01f, 0)),
                 VisualShape::Box, {1.3f, 0.02f, 0.6f}, MACHINE_GREY);
    // The display stands behind the machine: counted on the left, left in the tray on the right.
    GameObject& display = Parts::ObjectAt(world, "MachineDisplay", &r, p + Vec3(-0.2f, 1.75f, -0.35f));
    display.transform().SetEulerAngles(MACHINE_VIEW_EULER);
    Parts::Shape(display, VisualShape::Box, {1.9f, 0.7f, 0.12f}, MACHINE_DARK);
    Parts::Shape(Parts::Object(world, "DisplayStand", &display.transform(), {0, -0.6f, 0.1f}), VisualShape::Box,
                 {0.2f, 0.6f, 0.1f}, MACHINE_GREY);
    Visual& left = MachineScreen(world, "machineScreenLeft", display.transform(), {-0.45f, 0, -0.07f}, "0");
    Visual& right = MachineScreen(world, "machineScreenRight", display.transform(), {0.45f, 0, -0.07f}, "100");

    platform::ParticleSettings sparkle = Parts::OneShotBurst(0.6f, 40);
    sparkle.startLifetimeMin = 0.6f;
    sparkle.startLifetimeMax = 1.0f;
    sparkle.startSpeedMin = 2;
    sparkle.startSpeedMax = 4;
    sparkle.startSize = 0.08f;
    sparkle.startColor = GOLD;
    sparkle.gravityModifier = 0.5f;
    sparkle.spreadAngle = 35;
    GameObject& sparkles = Parts::ObjectAt(world, "MachineConfetti", &r, p + Vec3(0.3f, 1.0f, 0));
    auto& machineConfetti = sparkles.AddComponent<platform::ParticleSystem>(sparkle);
    sparkles.AddComponent<core::ParticleSound>(platform::SoundCue::Confetti);

    auto& machine = root.AddComponent<MoneyCountingMachine>();
    MoneyCountingMachine::SceneData data;
    data.countingMachineTopRef = &tray;
    data.machineScreenLeft = &left;
    data.machineScreenRight = &right;
    data.machineConfetti = &machineConfetti;
    data.sceneGame = core::GameType::Bank;
    machine.SetSceneData(std::move(data));
    return machine;
}

// The finger on the hint presses and lets go, over and over.
std::shared_ptr<const platform::AnimatorController> TapAndHoldHintAnimation() {
    static const auto controller = Parts::TapAndHoldAnimation("BankTapAndHold");
    return controller;
}

// The bar that follows the machine's count, with the declared amount marked on it; the
// praise and the tap-and-hold hint belong to it and go with it.
void BuildProgressBar(GameObject& root, BankUIController::SceneData& data) {
    RectTransform& group = Parts::CountingProgress(root, {0, 300}, -170, data);
    data.hintTapAndHold = &Parts::TapAndHoldHint(group.gameObject(), {0, -1000}, 600, TapAndHoldHintAnimation());
    group.gameObject().SetActive(false);
}

platform::Button& DecisionButton(GameObject& root, const char* name, Vec2 position, const char* label, Color color) {
    using platform::UiBuilder;
    RectTransform& rect = UiBuilder::CreateElement(name, root, position, {440, 170});
    platform::Image& look = Parts::UiImage(rect, color, "button", true);
    auto& button = rect.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&look);
    Parts::UiText(UiBuilder::CreateStretched(std::string("label") + label, rect.gameObject()), label, 72, WHITE);
    rect.transform().SetLocalScale({0, 0, 0});
    return button;
}

struct Interface {
    BankUIController* ui = nullptr;
    platform::Button* approve = nullptr;
    platform::Button* reject = nullptr;
};

Interface BuildInterface(World& world) {
    using platform::UiBuilder;
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "BankCanvas", 0);
    GameObject& root = canvas.gameObject();
    BankUIController::SceneData data;
    Parts::CustomerBar(root, data);
    BuildProgressBar(root, data);

    RectTransform& oops = UiBuilder::CreateElement("oopsSign", root, {0, 180}, {640, 240});
    platform::Image& oopsLook = Parts::UiImage(oops, {0.90f, 0.12f, 0.12f, 1}, "panel");
    platform::Text& oopsText = Parts::UiText(UiBuilder::CreateStretched("textOops", oops.gameObject()), "Oops!", 150, WHITE);
    oops.transform().SetLocalScale({0, 0, 0});
    oops.gameObject().SetActive(false);
    data.oopsSign = &oopsLook;
    data.oopsText = &oopsText;

    Interface out;
    // Reject on the left and approve on the right, as a swipe would go.
    out.reject = &DecisionButton(root, "buttonReject", {-250, -820}, "REJECT", RED);
    out.approve = &DecisionButton(root, "buttonApprove", {250, -820}, "APPROVE", GREEN);

    out.ui = &root.AddComponent<BankUIController>();
    out.ui->SetSceneData(std::move(data));
    return out;
}

}  // namespace

void BuildBankScene(World& world) {
    Parts::BeginScene(world);
    Parts::DefineCheckMaterials(MATERIALS);
    GameObject& view = BuildHall(world);
    Interface ui = BuildInterface(world);

    Cashier character = BuildCashierCharacter(world);
    GameObject& stamp = BuildStamp(world);
    character.root->AddComponent<BankCashierRig>().SetSceneData(*character.animator, *character.body, stamp, view);
    GameObject* billsPosition = nullptr;
    CashierDeskController& desk = BuildDrawer(world, billsPosition);
    MoneyCountingMachine& machine = BuildMachine(world);
    auto& cashier = character.root->AddComponent<BankCashierController>();
    cashier.SetSceneData({character.animator, &desk, &machine, billsPosition});

    auto& customers = Parts::CustomerLine<CustomerController>(world, LINE_START);
    Cards cards = BuildCards(world);
    cards.data.buttonApprove = ui.approve;
    cards.data.buttonReject = ui.reject;
    auto& cardsController = cards.controller->AddComponent<CardsController>();
    cardsController.SetSceneData(std::move(cards.data));

    // Last: it starts the others as it is made.
    BankController::SceneData data{&customers, ui.ui, &cashier, &cardsController};
    Parts::Object(world, "BankController", nullptr, {0, 0, 0}).AddComponent<BankController>(std::move(data));
}

}  // namespace counter
