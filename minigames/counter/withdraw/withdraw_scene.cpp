// Scene data of the Withdraw task: objects, layout and tuning. No game logic here.
#include "minigames/counter/withdraw/withdraw_scene.hpp"

#include <array>
#include <string>

#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/desk_customer.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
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

// The cashier's view: over the drawer and the table, at the customer across the counter.
constexpr Vec3 CAMERA_POSITION{-0.5f, 17.5f, 50};
constexpr Vec3 CAMERA_EULER{25, 270, 0};
// Customers wait out of sight to the left and walk in to the counter.
constexpr Vec3 LINE_START{DeskCustomer::DESK_COUNTER_POSITION.x, 0, 34};

// The counter top the bills are paid out on.
constexpr float TABLE_TOP = 9.0f;
constexpr Vec3 TABLE_CENTER{-16.25f, TABLE_TOP - 0.15f, 50};
constexpr Vec3 TABLE_SIZE{9.5f, 0.3f, 30};
constexpr Vec3 BILLS_POSITION{-15.5f, TABLE_TOP, 50.6f};

// The drawer is pulled out toward the cashier, a little below the table.
constexpr Vec3 DRAWER_CENTER{-10, 7.7f, 50};
constexpr Vec3 DRAWER_SIZE{4.2f, 1.0f, 7.2f};
constexpr float SLOT_PITCH = 1.12f;
constexpr Vec3 SLOT_SIZE{3.4f, 0.5f, 1.0f};
// How far a slot's top stands over the drawer.
constexpr float SLOT_RIM = 0.05f;
constexpr int SLOT_BILLS = 3;
// The drawer's screen stands on the table beside the stack of paid-out bills.
constexpr Vec3 SCREEN_POSITION{-13.5f, TABLE_TOP + 1.2f, 47.6f};

constexpr Color INK{0.10f, 0.10f, 0.12f, 1};
// Slot tags stand over dark trays: light ink reads from the cashier's seat.
constexpr Color TAG_INK{1.0f, 0.93f, 0.55f, 1};
constexpr Color SCREEN_GLOW{0.35f, 1.0f, 0.45f, 1};

using Parts = CounterSceneParts;

// Labels in the cashier's view stand square to the camera.
Visual& Text3D(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size, std::string text,
               Color color) {
    Visual& v = Parts::Text3D(world, name, parent, localPosition, size, std::move(text), color);
    v.transform().SetEulerAngles(CAMERA_EULER);
    return v;
}

void BuildHall(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.93f, 0.90f, 0.84f, 1});

    GameObject& hall = Parts::Object(world, "Hall", nullptr, {0, 0, 0});
    Transform& h = hall.transform();
    Parts::Shape(Parts::Object(world, "Floor", &h, {-20, -0.05f, 50}), VisualShape::Box, {60, 0.1f, 80}, {0.78f, 0.74f, 0.68f, 1});
    Parts::Shape(Parts::Object(world, "BackWall", &h, {-40, 15, 50}), VisualShape::Box, {1, 30, 80}, {0.88f, 0.84f, 0.76f, 1});
    Parts::Shape(Parts::Object(world, "Window", &h, {-39.4f, 17, 50}), VisualShape::Quad, {0.01f, 9, 16}, {0.70f, 0.85f, 0.95f, 1});
    // The customer's side of the counter, and the top the cashier works on.
    Parts::Shape(Parts::Object(world, "CounterFront", &h, {-22.5f, 4.5f, 50}), VisualShape::Box, {1, 9, 30}, {0.55f, 0.36f, 0.22f, 1});
    GameObject& table = Parts::Object(world, "Table", &h, TABLE_CENTER);
    table.SetLayer(platform::Layers::Define(WithdrawCashierController::DESK_LAYER));
    Parts::Shape(table, VisualShape::Box, TABLE_SIZE, {0.36f, 0.22f, 0.13f, 1});
    table.AddComponent<platform::BoxCollider>(TABLE_SIZE);
    // Customers who have been paid leave behind it and stay out of the cashier's sight.
    Parts::Shape(Parts::Object(world, "Pillar", &h, {-20, 12, 57.6f}), VisualShape::Box, {2, 24, 3.6f}, {0.80f, 0.76f, 0.70f, 1});
    Parts::Shape(Parts::Object(world, "Glass", &h, {-22.5f, 13.5f, 50}), VisualShape::Box, {0.1f, 9, 30}, {0.85f, 0.95f, 1.0f, 0.15f});
}

// One compartment of the drawer: its bill type, a few bills lying in it and a tag with its
// value. Its origin is on its top, where a bill taken from it first lies and a refused one returns.
void BuildSlot(World& world, Transform& drawer, MoneyType type, float z) {
    const int face = MoneyTypeFaceValue(type);
    GameObject& slot = world.CreateObject("Slot_" + std::to_string(face), &drawer);
    slot.transform().SetLocalPosition({0, DRAWER_SIZE.y * 0.5f + SLOT_RIM, z});
    slot.SetLayer(platform::Layers::Define(DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER));
    slot.AddComponent<DrawerMoneySlotEventHandler>(type);
    const Vec3 below{0, -SLOT_SIZE.y * 0.5f, 0};
    slot.AddComponent<platform::BoxCollider>(SLOT_SIZE, below);
    Parts::Shape(Parts::Object(world, "Tray", &slot.transform(), below), VisualShape::Box, SLOT_SIZE, {0.22f, 0.22f, 0.25f, 1});
    // Lengthwise, as bills lie in a cash drawer.
    for (int i = 0; i < SLOT_BILLS; ++i)
        if (GameObject* bill = platform::Resources::Instantiate(MoneyFactory::MoneyPath(type), &slot.transform())) {
            bill->SetName("SlotBill");
            bill->transform().SetLocalPosition({0.3f, 0.002f + MoneyFactory::MONEY_THICKNESS * static_cast<float>(i), 0});
            bill->transform().SetLocalEulerAngles({0, 0, 0});
        }
    // Standing at the front of the compartment, clear of the drawer's edge.
    Text3D(world, "SlotLabel", slot.transform(), {SLOT_SIZE.x * 0.5f - 0.3f, 0.25f, 0}, {0.9f, 0.4f, 0.01f},
           "$" + std::to_string(face), TAG_INK);
}

struct Drawer {
    WithdrawDeskController* desk = nullptr;
};

Drawer BuildDrawer(World& world) {
    GameObject& drawer = Parts::Object(world, "Drawer", nullptr, DRAWER_CENTER);
    Parts::Shape(drawer, VisualShape::Box, DRAWER_SIZE, {0.42f, 0.44f, 0.48f, 1});
    for (std::size_t i = 0; i < ALL_MONEY_TYPES.size(); ++i) {
        const float z = (static_cast<float>(i) - 0.5f * static_cast<float>(ALL_MONEY_TYPES.size() - 1)) * SLOT_PITCH;
        BuildSlot(world, drawer.transform(), ALL_MONEY_TYPES[i], z);
    }

    GameObject& screen = Parts::Object(world, "DrawerScreen", nullptr, SCREEN_POSITION);
    screen.transform().SetEulerAngles(CAMERA_EULER);
    Parts::Shape(screen, VisualShape::Box, {2.8f, 1.3f, 0.2f}, {0.08f, 0.10f, 0.09f, 1});
    Parts::Shape(Parts::Object(world, "ScreenStand", &screen.transform(), {0, -0.95f, 0.2f}), VisualShape::Box, {0.4f, 0.8f, 0.3f},
          {0.30f, 0.30f, 0.32f, 1});
    Visual& text = Text3D(world, "drawerScreen", screen.transform(), {0, 0, -0.12f}, {2.5f, 1.0f, 0.01f},
                          WithdrawDeskController::ScreenText(0), SCREEN_GLOW);

    auto& desk = drawer.AddComponent<WithdrawDeskController>();
    desk.SetDrawerScreen(text);
    return {&desk};
}

WithdrawUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "WithdrawCanvas", 0);
    GameObject& root = canvas.gameObject();

    auto& ui = root.AddComponent<WithdrawUIController>();
    WithdrawUIController::SceneData data;
    Parts::CustomerBar(root, data);
    ui.SetSceneData(std::move(data));
    return ui;
}

WithdrawCashierController& BuildCashier(World& world, WithdrawDeskController& desk) {
    GameObject& billsPosition = Parts::Object(world, "BillsPosition", nullptr, BILLS_POSITION);
    auto& cashier = Parts::Object(world, "Cashier", nullptr, {0, 0, 0}).AddComponent<WithdrawCashierController>();
    cashier.SetDesk(desk);
    cashier.SetBillsPositionRef(billsPosition.transform());
    return cashier;
}

}  // namespace

void BuildWithdrawScene(World& world) {
    Parts::BeginScene(world);
    BuildHall(world);
    WithdrawUIController& ui = BuildInterface(world);
    Drawer drawer = BuildDrawer(world);
    WithdrawCashierController& cashier = BuildCashier(world, *drawer.desk);
    auto& customers = Parts::CustomerLine<WithdrawCustomerController>(world, LINE_START);
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "WithdrawConfetti", {-16, 10, 50}, {6, 10, 0.3f, {0.35f, 0.85f, 0.35f, 1}});

    // Last: it wires the others as it is made.
    WithdrawController::SceneData data{&cashier, &confetti, &customers, &ui};
    Parts::Object(world, "WithdrawController", nullptr, {0, 0, 0}).AddComponent<WithdrawController>(std::move(data));
}

}  // namespace counter
