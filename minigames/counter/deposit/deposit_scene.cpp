// Scene data of the Deposit task: objects, layout, looks and tuning. No game logic here.
#include "minigames/counter/deposit/deposit_scene.hpp"

#include <memory>
#include <string>

#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_controller.hpp"
#include "minigames/counter/deposit/deposit_customer_controller.hpp"
#include "minigames/counter/deposit/deposit_ui_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"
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

// The cashier's view across the counter: the machine in front, the whole depositor behind it,
// from the hair down to the counter.
constexpr Vec3 CAMERA_POSITION{-11.0f, 11.6f, 49.2f};
constexpr Vec3 CAMERA_LOOK_AT{-24.0f, 7.0f, 49.6f};
constexpr float CAMERA_FOV = 68;
// Depositors wait out of view and walk along the counter to it (the counter spot is the kit's).
constexpr Vec3 LINE_START{-26.17f, 0, 30};
// The machine stands on the counter; its z is where the counted bills fly.
constexpr Vec3 MACHINE_POSITION{-19.4f, 5.4f, 48.6f};
constexpr float COUNTER_TOP = 5.4f;
// Top of the input tray: 100 bills stack up from here.
constexpr Vec3 INPUT_TRAY_POSITION{-20.05f, 6.62f, 48.6f};

constexpr Color MACHINE_GREY{0.30f, 0.32f, 0.36f, 1};
constexpr Color MACHINE_DARK{0.16f, 0.17f, 0.20f, 1};
constexpr Color SCREEN_GLASS{0.05f, 0.12f, 0.08f, 1};
constexpr Color SCREEN_DIGITS{0.35f, 1.0f, 0.45f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

// Every part of this scene is placed in world space.
using Parts = CounterSceneParts;

platform::Quat CameraRotation() { return platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION); }

void BuildHall(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CameraRotation(), {0.90f, 0.88f, 0.82f, 1}).SetFieldOfView(CAMERA_FOV);

    GameObject& hall = Parts::ObjectAt(world, "Hall", nullptr, {0, 0, 0});
    Transform& h = hall.transform();
    Parts::Shape(Parts::ObjectAt(world, "Floor", &h, {-22, -0.05f, 45}), VisualShape::Box, {40, 0.1f, 60}, {0.76f, 0.72f, 0.66f, 1});
    Parts::Shape(Parts::ObjectAt(world, "BackWall", &h, {-36, 12, 45}), VisualShape::Box, {1, 24, 60}, {0.86f, 0.82f, 0.74f, 1});
    // The counter the depositor stands at, and the cashier's desk the machine is on.
    Parts::Shape(Parts::ObjectAt(world, "Counter", &h, {-23.4f, COUNTER_TOP / 2, 49}), VisualShape::Box, {1.6f, COUNTER_TOP, 16},
          {0.55f, 0.36f, 0.22f, 1});
    Parts::Shape(Parts::ObjectAt(world, "Desk", &h, {-20.0f, COUNTER_TOP - 0.15f, 49}), VisualShape::Box, {5.2f, 0.3f, 16},
          {0.36f, 0.22f, 0.13f, 1});
    // The window pane stands beside the depositor, never between the depositor and the camera.
    Parts::Shape(Parts::ObjectAt(world, "Glass", &h, {-23.4f, COUNTER_TOP + 3.2f, 56.5f}), VisualShape::Box, {0.1f, 6, 5},
          {0.80f, 0.90f, 0.95f, 0.25f});
    Parts::Shape(Parts::ObjectAt(world, "Exit", &h, {-26.17f, 0.02f, 60}), VisualShape::Quad, {6, 0.01f, 6}, {0.55f, 0.80f, 0.55f, 1});
}

struct Machine {
    MoneyCountingMachine* machine = nullptr;
    MoneyCountingMachine::SceneData data;
};

// A 3D text facing the camera, on the machine's front.
Visual& Screen(World& world, const char* name, Transform& parent, Vec3 position, const char* digits) {
    GameObject& glass = Parts::ObjectAt(world, (std::string(name) + "Glass").c_str(), &parent, position);
    glass.transform().SetRotation(CameraRotation());
    Parts::Shape(glass, VisualShape::Quad, {0.64f, 0.36f, 0.01f}, SCREEN_GLASS).SetDrawOrder(1);
    GameObject& text = Parts::ObjectAt(world, name, &glass.transform(), position + Vec3(0.01f, 0, 0));
    text.transform().SetRotation(CameraRotation());
    return Parts::Text3D(text, {0.56f, 0.3f, 0.01f}, digits, SCREEN_DIGITS);
}

Machine BuildMachine(World& world) {
    Machine m;
    GameObject& root = Parts::ObjectAt(world, "CountingMachine", nullptr, MACHINE_POSITION);
    Transform& r = root.transform();
    const Vec3 p = MACHINE_POSITION;
    // The base holds the pile of counted bills on its front; the housing behind it feeds them.
    Parts::Shape(Parts::ObjectAt(world, "MachineBase", &r, p + Vec3(0.2f, 0.25f, 0)), VisualShape::Box, {2.0f, 0.5f, 1.0f}, MACHINE_GREY);
    Parts::Shape(Parts::ObjectAt(world, "MachineHousing", &r, p + Vec3(-0.65f, 0.85f, 0)), VisualShape::Box, {0.9f, 0.7f, 1.0f},
          MACHINE_DARK);
    Parts::Shape(Parts::ObjectAt(world, "OutputTray", &r, p + Vec3(0.28f, 0.49f, 0)), VisualShape::Box, {1.4f, 0.02f, 0.7f}, MACHINE_DARK);
    GameObject& tray = Parts::ObjectAt(world, "InputTray", &r, INPUT_TRAY_POSITION);
    Parts::Shape(Parts::ObjectAt(world, "InputTrayPlate", &tray.transform(), INPUT_TRAY_POSITION - Vec3(0, 0.01f, 0)), VisualShape::Box,
          {1.3f, 0.02f, 0.6f}, MACHINE_GREY);
    // The counts stand on a display raised behind the tray, above the bills' flight, so no bill
    // ever passes in front of them.
    Parts::Shape(Parts::ObjectAt(world, "DisplayPost", &r, p + Vec3(-1.35f, 1.45f, 0)), VisualShape::Box, {0.12f, 1.3f, 0.12f},
                 MACHINE_DARK);
    GameObject& display = Parts::ObjectAt(world, "MachineDisplay", &r, p + Vec3(-1.4f, 2.25f, 0));
    display.transform().SetRotation(CameraRotation());
    Parts::Shape(display, VisualShape::Box, {1.6f, 0.5f, 0.08f}, MACHINE_DARK);
    Visual& left = Screen(world, "machineScreenLeft", r, p + Vec3(-1.34f, 2.25f, -0.37f), "0");
    Visual& right = Screen(world, "machineScreenRight", r, p + Vec3(-1.34f, 2.25f, 0.37f), "100");

    platform::ParticleSettings sparkle = Parts::OneShotBurst(0.6f, 40);
    sparkle.startLifetimeMin = 0.6f;
    sparkle.startLifetimeMax = 1.0f;
    sparkle.startSpeedMin = 2;
    sparkle.startSpeedMax = 4;
    sparkle.startSize = 0.08f;
    sparkle.startColor = GOLD;
    sparkle.gravityModifier = 0.5f;
    sparkle.spreadAngle = 35;
    auto& machineConfetti =
        Parts::ObjectAt(world, "MachineConfetti", &r, p + Vec3(0.3f, 1.0f, 0)).AddComponent<platform::ParticleSystem>(sparkle);

    m.machine = &root.AddComponent<MoneyCountingMachine>();
    m.data.countingMachineTopRef = &tray;
    m.data.machineScreenLeft = &left;
    m.data.machineScreenRight = &right;
    m.data.machineConfetti = &machineConfetti;
    m.data.sceneGame = core::GameType::Deposit;
    return m;
}

// The finger on the hint presses and lets go, over and over.
std::shared_ptr<const platform::AnimatorController> TapAndHoldHintAnimation() {
    static const auto controller = Parts::TapAndHoldAnimation("DepositTapAndHold");
    return controller;
}

void BuildFailPage(GameObject& root, DepositUIController::SceneData& data) {
    using platform::UiBuilder;
    RectTransform& page = UiBuilder::CreateStretched("pageFail", root);
    // The dim backdrop takes the touches meant for the scene while the page is up.
    Parts::UiImage(UiBuilder::CreateStretched("failBackground", page.gameObject()), {0, 0, 0, 0.6f}, "", true);
    Parts::UiText(UiBuilder::CreateElement("textFailTitle", page.gameObject(), {0, 300}, {900, 160}), "WRONG COUNT", 100, WHITE);
    Parts::UiText(UiBuilder::CreateElement("textFailInfo", page.gameObject(), {0, 150}, {900, 100}), "Count the same money again",
            52, WHITE);
    RectTransform& retryRect = UiBuilder::CreateElement("buttonRetry", page.gameObject(), {0, -200}, {520, 180});
    platform::Image& retryLook = Parts::UiImage(retryRect, GREEN, "button", true);
    auto& retry = retryRect.gameObject().AddComponent<platform::Button>();
    retry.SetTargetGraphic(&retryLook);
    Parts::UiText(UiBuilder::CreateStretched("labelRetry", retryRect.gameObject()), "RETRY", 90, WHITE);
    retryRect.transform().SetLocalScale({0, 0, 0});
    page.gameObject().SetActive(false);
    data.pageFail = &page.gameObject();
    data.buttonRetry = &retry;
}

DepositUIController& BuildInterface(World& world) {
    using platform::UiBuilder;
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "DepositCanvas", 0);
    GameObject& root = canvas.gameObject();
    DepositUIController::SceneData data;

    Parts::CustomerBar(root, data);

    Parts::CountingProgress(root, {0, -760}, 260, data).gameObject().SetActive(false);

    // Beside the machine, clear of the depositor above and the progress bar below.
    data.hintTapAndHold = &Parts::TapAndHoldHint(root, {250, -330}, 520, TapAndHoldHintAnimation());

    BuildFailPage(root, data);

    auto& ui = root.AddComponent<DepositUIController>();
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

void BuildDepositScene(World& world) {
    Parts::BeginScene(world);
    BuildHall(world);
    DepositUIController& ui = BuildInterface(world);
    Machine machine = BuildMachine(world);
    machine.machine->SetSceneData(std::move(machine.data));
    auto& cashier = Parts::ObjectAt(world, "Cashier", nullptr, {0, 0, 0}).AddComponent<DepositCashierController>();
    cashier.SetMachine(*machine.machine);
    auto& customers = Parts::CustomerLine<DepositCustomerController>(world, LINE_START);
    platform::ParticleSystem& confetti = Parts::Confetti(world, "Confetti", {-21, 10.5f, 49.4f}, {6, 10, 0.25f, GOLD});

    // Last: it subscribes to the hubs as it is made.
    DepositController::SceneData data{&ui, &cashier, &customers, &confetti};
    Parts::ObjectAt(world, "DepositController", nullptr, {0, 0, 0}).AddComponent<DepositController>(std::move(data));
}

}  // namespace counter
