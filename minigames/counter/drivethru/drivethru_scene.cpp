// Scene data of the Drive-thru task: objects, layout, templates, animations and tuning. No game
// logic here. The scene is laid out in metres: a real bill is the kit's bill at the grabbed scale.
#include "minigames/counter/drivethru/drivethru_scene.hpp"

#include <memory>
#include <string>

#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_desk_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drive_thru_sign_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_ui_controller.hpp"
#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Parts = CounterSceneParts;

// The teller's seat: looking down over the drawer, out through the window at the car.
constexpr Vec3 CAMERA_POSITION{0, 2.2f, 24.95f};
constexpr Vec3 CAMERA_EULER{36, 180, 0};
constexpr float CAMERA_FOV = 60;

// The bank's outer wall with the window, between the lane and the teller.
constexpr float WALL_Z = 22.6f;
constexpr float WALL_THICKNESS = 0.2f;
constexpr float SILL_HEIGHT = 0.98f;
constexpr float WINDOW_HALF_WIDTH = 0.85f;

// The teller's desk and the cash drawer set into it, pulled out toward the teller.
constexpr float DESK_TOP = 1.0f;
constexpr Vec3 DRAWER_CENTER{0, DESK_TOP + 0.03f, 24.12f};
constexpr Vec3 DRAWER_SIZE{0.56f, 0.05f, 0.28f};
constexpr float SLOT_PITCH = 0.092f;
constexpr Vec3 SLOT_SIZE{0.086f, 0.05f, 0.27f};
constexpr int SLOT_BILLS = 3;
constexpr float BILL_SCALE = DriveThruCashierController::GRABBED_MONEY_SCALE;
constexpr Vec3 SCREEN_POSITION{-0.36f, DESK_TOP + 0.16f, 23.72f};

// The tube's carrier runs straight through the window: at the teller's end it lies on the
// desk beyond the drawer, at the customer's end beside the car's window.
constexpr float CARRIER_Y = DESK_TOP + 0.06f;
constexpr float CARRIER_CASHIER_Z = 23.6f;
constexpr float CARRIER_CUSTOMER_Z = 22.25f;
constexpr Vec3 CARRIER_SIZE{0.3f, 0.1f, 0.26f};
constexpr double TUBE_TRAVEL = 1.0;
// Before leaving for the car the carrier waits for the last bill to land in it.
constexpr double TUBE_DEPARTURE_DELAY = DriveThruCashierController::MONEY_FLY_DURATION + 0.05;

// The check lies on the carrier until it is shown.
constexpr Vec3 CHECK_SIZE{0.26f, 0.115f, 0.002f};
// The signature on the check: the canvas's picture about 15 cm wide, over the signing line.
constexpr float SIGNATURE_PIXELS_PER_METRE = desk::SignaturePadParts::CANVAS_WIDTH / 0.15f;
// The pad comes up below the check, over the drawer, which is not in use while signing.
constexpr desk::SignaturePadParts::Placement PAD_PLACEMENT{{540, 425}, 860};

// Cars, in the car's own frame: x across (the driver's side toward the bank is -x), z along.
constexpr Vec3 CAR_BODY_SIZE{1.8f, 0.62f, 4.3f};
constexpr Vec3 CAR_CABIN_SIZE{1.62f, 0.55f, 2.3f};
constexpr float DRIVER_SCALE = 0.056f;

constexpr Color WALL{0.86f, 0.82f, 0.74f, 1};
constexpr Color TRIM{0.55f, 0.36f, 0.22f, 1};
constexpr Color DESK{0.42f, 0.27f, 0.16f, 1};
constexpr Color ASPHALT{0.32f, 0.32f, 0.34f, 1};
constexpr Color KERB{0.70f, 0.70f, 0.68f, 1};
constexpr Color STEEL{0.58f, 0.60f, 0.64f, 1};
constexpr Color STEEL_DARK{0.26f, 0.27f, 0.30f, 1};
constexpr Color PAPER{0.97f, 0.95f, 0.86f, 1};
constexpr Color INK{0.10f, 0.12f, 0.22f, 1};
constexpr Color TAG_INK{1.0f, 0.93f, 0.55f, 1};
constexpr Color GLASS{0.75f, 0.88f, 0.96f, 0.18f};
constexpr Color TYRE{0.08f, 0.08f, 0.09f, 1};
constexpr Color CAR_GLASS{0.55f, 0.70f, 0.80f, 0.35f};
constexpr Color GOLD{1.0f, 0.82f, 0.2f, 1};
constexpr const char* MAT_SCREEN_BACKLIGHT = "DriveThruScreenBacklight";

GameObject& Box(World& world, const char* name, Transform* parent, Vec3 localPosition, Vec3 size, Color color) {
    GameObject& g = Parts::Object(world, name, parent, localPosition);
    Parts::Shape(g, VisualShape::Box, size, color);
    return g;
}

// A label in the teller's view, square to the camera.
Visual& Label(World& world, const char* name, Transform& parent, Vec3 position, Vec3 size, std::string text, Color color) {
    Visual& v = Parts::Text3D(Parts::ObjectAt(world, name, &parent, position), size, std::move(text), color);
    v.transform().SetEulerAngles(CAMERA_EULER);
    return v;
}

// The driver at the wheel sways a little while the car moves and sits still at the window.
std::shared_ptr<const platform::AnimatorController> DriverAnimation() {
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("DriveThruDriver");
        c->AddState(DriveThruCustomer::TRIGGER_DRIVING, 0.6, true).AddCurve("localPosition.y", {{0, 0}, {0.3, 0.35f}, {0.6, 0}});
        c->AddState(DriveThruCustomer::TRIGGER_IDLE, 1.0, true).AddCurve("localPosition.y", {{0, 0}});
        c->AddAnyStateTransition(DriveThruCustomer::TRIGGER_IDLE).OnTrigger(DriveThruCustomer::TRIGGER_IDLE);
        c->AddAnyStateTransition(DriveThruCustomer::TRIGGER_DRIVING).OnTrigger(DriveThruCustomer::TRIGGER_DRIVING);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

// The carrier's trips: it rests at the car's end until a check is sent for.
std::shared_ptr<const platform::AnimatorController> TubeAnimation() {
    static const auto controller = [] {
        using Cashier = DriveThruCashierController;
        const float home = CARRIER_CASHIER_Z, away = CARRIER_CUSTOMER_Z;
        auto c = std::make_shared<platform::AnimatorController>("DriveThruTube");
        c->AddState("AtCustomer", 1.0, true).AddCurve("localPosition.z", {{0, away}});
        c->AddState("AtCashier", 1.0, true).AddCurve("localPosition.z", {{0, home}});
        c->AddState(Cashier::TRIGGER_TO_CASHIER, TUBE_TRAVEL)
            .AddCurve("localPosition.z", {{0, away}, {TUBE_TRAVEL * 0.8, home - 0.02f}, {TUBE_TRAVEL, home}})
            .AddEvent(TUBE_TRAVEL, Cashier::EVENT_TUBE_REACHED_TO_CASHIER)
            .SetNext("AtCashier");
        const double end = TUBE_DEPARTURE_DELAY + TUBE_TRAVEL;
        c->AddState(Cashier::TRIGGER_TO_CUSTOMER, end)
            .AddCurve("localPosition.z", {{0, home}, {TUBE_DEPARTURE_DELAY, home}, {end - TUBE_TRAVEL * 0.2, away + 0.02f}, {end, away}})
            .AddEvent(end, Cashier::EVENT_TUBE_REACHED_TO_CUSTOMER)
            .SetNext("AtCustomer");
        c->AddAnyStateTransition(Cashier::TRIGGER_TO_CASHIER).OnTrigger(Cashier::TRIGGER_TO_CASHIER);
        c->AddAnyStateTransition(Cashier::TRIGGER_TO_CUSTOMER).OnTrigger(Cashier::TRIGGER_TO_CUSTOMER);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

// A car: its body in the shared material, a glass cabin, wheels, and the driver's seat.
GameObject& BuildCar(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Car", parent);
    GameObject& body = Parts::Object(world, "CarBody", &root.transform(), {0, 0, 0});
    Transform& b = body.transform();
    Box(world, "Chassis", &b, {0, 0.42f, 0}, CAR_BODY_SIZE, Color::White()).GetComponent<Visual>()->SetMaterial(DRIVE_THRU_CAR_BODY_MATERIAL);
    Box(world, "Cabin", &b, {0, 1.0f, -0.15f}, CAR_CABIN_SIZE, CAR_GLASS);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.35f, 1.35f}) {
            GameObject& wheel = Parts::Object(world, "Wheel", &b, {x, 0.12f, z});
            Parts::Shape(wheel, VisualShape::Capsule, {0.3f, 0.62f, 0.62f}, TYRE);
        }
    Box(world, "HeadlightL", &b, {-0.6f, 0.5f, 2.16f}, {0.3f, 0.12f, 0.02f}, {1, 0.97f, 0.8f, 1});
    Box(world, "HeadlightR", &b, {0.6f, 0.5f, 2.16f}, {0.3f, 0.12f, 0.02f}, {1, 0.97f, 0.8f, 1});
    // The driver sits on the side toward the bank, a little forward of the middle.
    GameObject& seat = Parts::Object(world, "Driver", &root.transform(), {-0.38f, 0.45f, 0.15f});
    seat.transform().SetLocalScale(Vec3(DRIVER_SCALE));
    seat.transform().SetLocalEulerAngles({0, -90, 0});

    auto& car = root.AddComponent<DriveThruCustomer>();
    car.SetCarParent(body.transform());
    car.SetSkinParent(seat.transform());
    car.SetAnimatorController(DriverAnimation());
    return root;
}

void BuildLaneAndBank(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.62f, 0.80f, 0.95f, 1}).SetFieldOfView(CAMERA_FOV);
    GameObject& outside = Parts::Object(world, "Lane", nullptr, {0, 0, 0});
    Transform& o = outside.transform();
    Box(world, "Road", &o, {0, -0.05f, 19}, {40, 0.1f, 10}, ASPHALT);
    Box(world, "Kerb", &o, {0, 0.06f, 22.4f}, {40, 0.12f, 0.3f}, KERB);
    Box(world, "LaneLine", &o, {0, 0.005f, 19.9f}, {40, 0.01f, 0.08f}, {0.95f, 0.85f, 0.25f, 1});
    Box(world, "Hedge", &o, {0, 0.6f, 15}, {40, 1.2f, 1.0f}, {0.25f, 0.50f, 0.25f, 1});

    GameObject& bank = Parts::Object(world, "Bank", nullptr, {0, 0, 0});
    Transform& w = bank.transform();
    const float side = 4.0f;
    Box(world, "WallBelow", &w, {0, SILL_HEIGHT * 0.5f, WALL_Z}, {2 * side, SILL_HEIGHT, WALL_THICKNESS}, WALL);
    Box(world, "WallLeft", &w, {-WINDOW_HALF_WIDTH - side * 0.5f, 2, WALL_Z}, {side, 4, WALL_THICKNESS}, WALL);
    Box(world, "WallRight", &w, {WINDOW_HALF_WIDTH + side * 0.5f, 2, WALL_Z}, {side, 4, WALL_THICKNESS}, WALL);
    Box(world, "WallAbove", &w, {0, 3.2f, WALL_Z}, {2 * WINDOW_HALF_WIDTH, 1.6f, WALL_THICKNESS}, WALL);
    Box(world, "Sill", &w, {0, SILL_HEIGHT + 0.01f, WALL_Z}, {2 * WINDOW_HALF_WIDTH + 0.1f, 0.04f, WALL_THICKNESS + 0.1f}, TRIM);
    Box(world, "Glass", &w, {0, 1.7f, WALL_Z}, {2 * WINDOW_HALF_WIDTH, 1.4f, 0.01f}, GLASS);
    // The teller's desk from the wall to the seat.
    Box(world, "Desk", &w, {0, DESK_TOP - 0.03f, 23.75f}, {2.4f, 0.06f, 2.3f}, DESK);
}

struct Drawer {
    DriveThruDeskController* desk = nullptr;
};

void BuildSlot(World& world, Transform& drawer, MoneyType type, float x) {
    const int face = DriveThruCashierController::FaceValue(type);
    GameObject& slot = world.CreateObject("Slot_" + std::to_string(face), &drawer);
    // Its origin is on its top, where a bill taken from it first lies and a refused one returns.
    slot.transform().SetLocalPosition({x, DRAWER_SIZE.y * 0.5f, 0});
    slot.SetLayer(platform::Layers::Define(DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER));
    slot.AddComponent<DrawerMoneySlotEventHandler>(type);
    const float floor = -DRAWER_SIZE.y + 0.012f;
    slot.AddComponent<platform::BoxCollider>(SLOT_SIZE, Vec3(0, floor * 0.5f, 0));
    Box(world, "Tray", &slot.transform(), {0, floor - 0.001f, 0}, {SLOT_SIZE.x, 0.002f, SLOT_SIZE.z}, STEEL_DARK);
    // Lengthwise, as bills lie in a cash drawer.
    for (int i = 0; i < SLOT_BILLS; ++i)
        if (GameObject* bill = platform::Resources::Instantiate(MoneyFactory::MoneyPath(type), &slot.transform())) {
            bill->SetName("SlotBill");
            bill->transform().SetLocalScale(Vec3(BILL_SCALE));
            bill->transform().SetLocalPosition({0, floor + 0.001f + 0.0006f * static_cast<float>(i), -0.02f});
            bill->transform().SetLocalEulerAngles({0, 90, 0});
        }
    // On the drawer's front edge, toward the teller.
    Label(world, "SlotLabel", slot.transform(), slot.transform().position() + Vec3(0, 0.016f, SLOT_SIZE.z * 0.5f + 0.03f),
          {0.085f, 0.03f, 0.001f}, "$" + std::to_string(face), TAG_INK);
}

Drawer BuildDrawer(World& world) {
    GameObject& drawer = Parts::Object(world, "Drawer", nullptr, DRAWER_CENTER);
    Transform& d = drawer.transform();
    const Vec3 s = DRAWER_SIZE;
    Box(world, "DrawerBottom", &d, {0, -s.y * 0.5f + 0.005f, 0}, {s.x, 0.01f, s.z}, STEEL);
    Box(world, "DrawerFront", &d, {0, 0, s.z * 0.5f + 0.005f}, {s.x, s.y, 0.02f}, STEEL);
    Box(world, "DrawerBack", &d, {0, 0, -s.z * 0.5f - 0.005f}, {s.x, s.y, 0.01f}, STEEL);
    Box(world, "DrawerLeft", &d, {-s.x * 0.5f, 0, 0}, {0.01f, s.y, s.z}, STEEL);
    Box(world, "DrawerRight", &d, {s.x * 0.5f, 0, 0}, {0.01f, s.y, s.z}, STEEL);
    for (std::size_t i = 0; i < ALL_MONEY_TYPES.size(); ++i) {
        const float x = (0.5f * static_cast<float>(ALL_MONEY_TYPES.size() - 1) - static_cast<float>(i)) * SLOT_PITCH;
        BuildSlot(world, d, ALL_MONEY_TYPES[i], x);
        if (i > 0) Box(world, "DrawerDivider", &d, {x + SLOT_PITCH * 0.5f, -0.005f, 0}, {0.006f, s.y - 0.01f, s.z}, STEEL);
    }
    // What a dragged bill slides over: the desk at the drawer's height.
    GameObject& surface = Parts::Object(world, "DeskSurface", nullptr, {0, DRAWER_CENTER.y + DRAWER_SIZE.y * 0.5f, 23.75f});
    surface.SetLayer(platform::Layers::Define(DriveThruCashierController::DESK_LAYER));
    surface.AddComponent<platform::BoxCollider>(Vec3(2.4f, 0.01f, 2.3f), Vec3(0, -0.005f, 0));

    // The drawer's screen, lit from behind while a customer is paid.
    platform::Material& backlight = platform::MaterialLibrary::Instance().Define(MAT_SCREEN_BACKLIGHT, DriveThruDeskController::BACKLIGHT_OFF);
    GameObject& screen = Parts::ObjectAt(world, "DrawerScreen", nullptr, SCREEN_POSITION);
    screen.transform().SetEulerAngles(CAMERA_EULER);
    Parts::Shape(screen, VisualShape::Box, {0.2f, 0.09f, 0.01f}, STEEL_DARK);
    Parts::Shape(Parts::Object(world, "ScreenGlass", &screen.transform(), {0, 0, -0.006f}), VisualShape::Quad, {0.18f, 0.075f, 0.001f},
                 Color::White())
        .SetMaterial(MAT_SCREEN_BACKLIGHT);
    Box(world, "ScreenStand", &screen.transform(), {0, -0.08f, 0.02f}, {0.03f, 0.09f, 0.02f}, STEEL_DARK);
    Visual& text = Parts::Text3D(world, "drawerScreen", screen.transform(), {0, 0, -0.008f}, {0.17f, 0.065f, 0.001f},
                                 DriveThruDeskController::ScreenText(0), INK);

    auto& desk = drawer.AddComponent<DriveThruDeskController>();
    desk.SetDrawerScreen(text);
    desk.SetDrawerScreenBacklight(backlight);
    return {&desk};
}

struct Tube {
    platform::Animator* animator = nullptr;
    GameObject* carrier = nullptr;
    GameObject* billsPositionRef = nullptr;
    GameObject* check = nullptr;
    Visual* textName = nullptr;
    Visual* textAmount = nullptr;
};

Tube BuildTube(World& world) {
    Tube t;
    // The pipe the carrier runs in, from the desk out over the sill to the lane.
    const float length = CARRIER_CASHIER_Z - CARRIER_CUSTOMER_Z + CARRIER_SIZE.z;
    GameObject& pipe = Parts::Object(world, "TubePipe", nullptr, {0, CARRIER_Y + 0.01f, (CARRIER_CASHIER_Z + CARRIER_CUSTOMER_Z) * 0.5f});
    Parts::Shape(pipe, VisualShape::Box, {CARRIER_SIZE.x + 0.06f, 0.02f, length}, STEEL_DARK);
    Box(world, "PipeRailL", &pipe.transform(), {-CARRIER_SIZE.x * 0.5f - 0.04f, 0.05f, 0}, {0.03f, 0.1f, length}, STEEL);
    Box(world, "PipeRailR", &pipe.transform(), {CARRIER_SIZE.x * 0.5f + 0.04f, 0.05f, 0}, {0.03f, 0.1f, length}, STEEL);
    // The customer's terminal outside the window.
    Box(world, "CustomerTerminal", nullptr, {0, CARRIER_Y - 0.5f, CARRIER_CUSTOMER_Z - 0.02f}, {0.4f, 1.0f, 0.3f}, STEEL);

    GameObject& carrier = Parts::Object(world, "TubeCarrier", nullptr, {0, CARRIER_Y + 0.03f, CARRIER_CUSTOMER_Z});
    Transform& c = carrier.transform();
    Box(world, "CarrierFloor", &c, {0, 0, 0}, {CARRIER_SIZE.x, 0.01f, CARRIER_SIZE.z}, {0.20f, 0.45f, 0.85f, 1});
    Box(world, "CarrierFront", &c, {0, CARRIER_SIZE.y * 0.5f, CARRIER_SIZE.z * 0.5f}, {CARRIER_SIZE.x, CARRIER_SIZE.y, 0.01f}, {0.20f, 0.45f, 0.85f, 0.5f});
    Box(world, "CarrierBack", &c, {0, CARRIER_SIZE.y * 0.5f, -CARRIER_SIZE.z * 0.5f}, {CARRIER_SIZE.x, CARRIER_SIZE.y, 0.01f}, {0.20f, 0.45f, 0.85f, 1});
    Box(world, "CarrierLeft", &c, {-CARRIER_SIZE.x * 0.5f, CARRIER_SIZE.y * 0.5f, 0}, {0.01f, CARRIER_SIZE.y, CARRIER_SIZE.z}, {0.20f, 0.45f, 0.85f, 1});
    Box(world, "CarrierRight", &c, {CARRIER_SIZE.x * 0.5f, CARRIER_SIZE.y * 0.5f, 0}, {0.01f, CARRIER_SIZE.y, CARRIER_SIZE.z}, {0.20f, 0.45f, 0.85f, 1});
    // Bills stand in a row from the far end of the carrier toward the teller.
    GameObject& billsRef = Parts::Object(world, "BillsPosition", &c, {0, 0.04f, -CARRIER_SIZE.z * 0.5f + 0.02f});
    auto& animator = carrier.AddComponent<platform::Animator>(TubeAnimation());

    // The check lies on the carrier, face up, hidden until a car arrives.
    GameObject& check = Parts::Object(world, "SignCheck", &c, {0, CARRIER_SIZE.y + 0.01f, 0});
    check.transform().SetLocalEulerAngles({90, 180, 0});
    Parts::Shape(check, VisualShape::Box, CHECK_SIZE, PAPER);
    Box(world, "CheckBand", &check.transform(), {0, 0.045f, -0.0012f}, {CHECK_SIZE.x, 0.016f, 0.0005f}, {0.35f, 0.62f, 0.45f, 1});
    Parts::Text3D(world, "CheckTitle", check.transform(), {-0.07f, 0.045f, -0.0016f}, {0.1f, 0.012f, 0.0005f}, "BANK CHECK", Color::White());
    Visual& name = Parts::Text3D(world, "textName", check.transform(), {-0.045f, 0.014f, -0.0014f}, {0.15f, 0.022f, 0.0005f}, "", INK);
    Visual& amount = Parts::Text3D(world, "textAmount", check.transform(), {0.085f, 0.014f, -0.0014f}, {0.07f, 0.026f, 0.0005f}, "", INK);
    Box(world, "SignLine", &check.transform(), {0.03f, -0.04f, -0.0012f}, {0.16f, 0.002f, 0.0005f}, INK);
    GameObject& signature = Parts::Object(world, "CheckSignature", &check.transform(), {0.03f, -0.022f, -0.0016f});
    auto& signatureLook = signature.AddComponent<platform::SpriteRenderer>();
    signatureLook.SetDrawOrder(3);
    check.AddComponent<desk::Document>().SetSignSprite(signatureLook, SIGNATURE_PIXELS_PER_METRE);
    check.SetActive(false);

    t.animator = &animator;
    t.carrier = &carrier;
    t.billsPositionRef = &billsRef;
    t.check = &check;
    t.textName = &name;
    t.textAmount = &amount;
    return t;
}

DriveThruUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "DriveThruCanvas", 0);
    GameObject& root = canvas.gameObject();
    auto& ui = root.AddComponent<DriveThruUIController>();
    DriveThruUIController::SceneData data;
    Parts::CustomerBar(root, data);
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

void BuildDriveThruScene(World& world) {
    CounterTemplates::Register();
    platform::Resources::RegisterTemplate(DRIVE_THRU_CAR_PATH, BuildCar);
    platform::MaterialLibrary::Instance().Define(DRIVE_THRU_CAR_BODY_MATERIAL, DriveThruCustomerController::CAR_COLORS.front());
    Parts::Object(world, "DriveThruEventManager", nullptr, {0, 0, 0}).AddComponent<DriveThruEventManager>();

    BuildLaneAndBank(world);
    DriveThruUIController& ui = BuildInterface(world);
    Drawer drawer = BuildDrawer(world);
    Tube tube = BuildTube(world);

    desk::SignaturePadParts::Pad pad = desk::SignaturePadParts::Build(world, PAD_PLACEMENT);
    auto& sign = Parts::Object(world, "SignController", nullptr, {0, 0, 0}).AddComponent<DriveThruSignController>();
    sign.SetSceneData(std::move(pad.data));

    auto& cashier = Parts::Object(world, "Cashier", nullptr, {0, 0, 0}).AddComponent<DriveThruCashierController>();
    DriveThruCashierController::SceneData cashierData;
    cashierData.desk = drawer.desk;
    cashierData.sign = &sign;
    cashierData.bankAnimator = tube.animator;
    cashierData.billsPositionRef = tube.billsPositionRef;
    cashierData.billsParent = tube.carrier;
    cashierData.signCheck = tube.check;
    cashierData.textName = tube.textName;
    cashierData.textAmount = tube.textAmount;
    cashier.SetSceneData(std::move(cashierData));

    auto& customers = Parts::Object(world, "Customers", nullptr, {0, 0, 0}).AddComponent<DriveThruCustomerController>();
    customers.SetSceneData({DRIVE_THRU_CAR_PATH,
                            {CounterTemplates::CUSTOMER_SKIN_PATHS.begin(), CounterTemplates::CUSTOMER_SKIN_PATHS.end()},
                            DRIVE_THRU_CAR_BODY_MATERIAL});

    platform::ParticleSystem& confetti = Parts::Confetti(world, "Confetti", {0, 1.5f, 23.2f}, {1.5f, 3, 0.03f, GOLD});

    // Last: it subscribes to the hubs as it is made.
    DriveThruController::SceneData data{&cashier, &customers, &ui, &confetti};
    Parts::Object(world, "DriveThruController", nullptr, {0, 0, 0}).AddComponent<DriveThruController>(std::move(data));
}

}  // namespace counter
