// Scene data of the Stamp task: objects, layout, materials and tuning. No game logic here.
#include "minigames/counter/stamp/stamp_scene.hpp"

#include <string>

#include "core/ui/scene_hint.hpp"
#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/stamp/stamp_animator_controllers.hpp"
#include "minigames/counter/stamp/stamp_cards_controller.hpp"
#include "minigames/counter/stamp/stamp_cashier_controller.hpp"
#include "minigames/counter/stamp/stamp_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_ui_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

// The hall.
constexpr Vec3 CAMERA_POSITION{-5, 17, 64};
constexpr Vec3 CAMERA_EULER{15, 180, 0};
constexpr Vec3 LINE_START{-5, 0, 20};
// Card and check face the camera, below the customer at the counter.
constexpr Vec3 CARDS_POSITION{-5, 10.5f, 53};

constexpr const char* MAT_CHECK_WITHDRAW = "CheckWithdraw";
constexpr const char* MAT_CHECK_DEPOSIT = "CheckDeposit";
constexpr const char* MAT_APPROVED = "StampApproved";
constexpr const char* MAT_REJECTED = "StampRejected";
constexpr const char* MAT_ID_PHOTO = "IdPhoto";

constexpr Color INK{0.12f, 0.12f, 0.16f, 1};

using Parts = CounterSceneParts;

Visual& Text3D(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size, std::string text) {
    return Parts::Text3D(world, name, parent, localPosition, size, std::move(text), INK);
}

void DefineMaterials() {
    auto& lib = platform::MaterialLibrary::Instance();
    lib.Define(MAT_CHECK_WITHDRAW, {0.82f, 0.91f, 1.0f, 1});
    lib.Define(MAT_CHECK_DEPOSIT, {1.0f, 0.95f, 0.76f, 1});
    lib.Define(MAT_APPROVED, {0.12f, 0.68f, 0.22f, 1});
    lib.Define(MAT_REJECTED, {0.86f, 0.12f, 0.12f, 1});
    lib.Define(MAT_ID_PHOTO, {1, 1, 1, 1});
}

void BuildHall(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.93f, 0.90f, 0.84f, 1});

    GameObject& hall = Parts::Object(world, "Hall", nullptr, {0, 0, 0});
    Parts::Shape(Parts::Object(world, "Floor", &hall.transform(), {-5, -0.05f, 10}), VisualShape::Box, {140, 0.1f, 150},
          {0.78f, 0.74f, 0.68f, 1});
    Parts::Shape(Parts::Object(world, "BackWall", &hall.transform(), {-5, 15, -45}), VisualShape::Box, {140, 30, 1},
          {0.88f, 0.84f, 0.76f, 1});
    Parts::Shape(Parts::Object(world, "Counter", &hall.transform(), {-5, 4.5f, 40}), VisualShape::Box, {44, 9, 4},
          {0.55f, 0.36f, 0.22f, 1});
    Parts::Shape(Parts::Object(world, "CounterTop", &hall.transform(), {-5, 9.1f, 40}), VisualShape::Box, {45, 0.3f, 4.6f},
          {0.36f, 0.22f, 0.13f, 1});
    // Where approved and rejected customers leave the hall: mats lying on the floor.
    GameObject& approved = Parts::Object(world, "ExitApproved", &hall.transform(), {-33, 0.02f, 35});
    approved.transform().SetEulerAngles({90, 0, 0});
    Parts::Shape(approved, VisualShape::Quad, {6, 6, 0.01f}, {0.55f, 0.80f, 0.55f, 1});
    GameObject& rejected = Parts::Object(world, "ExitRejected", &hall.transform(), {23, 0.02f, 35});
    rejected.transform().SetEulerAngles({90, 0, 0});
    Parts::Shape(rejected, VisualShape::Quad, {6, 6, 0.01f}, {0.85f, 0.55f, 0.55f, 1});
}

struct Cards {
    GameObject* controller = nullptr;
    StampCardsController::SceneData data;
};

Cards BuildCards(World& world) {
    Cards cards;
    GameObject& parent = Parts::Object(world, "Cards", nullptr, CARDS_POSITION);
    parent.transform().SetEulerAngles(CAMERA_EULER);
    parent.transform().SetLocalScale({0, 0, 0});
    Transform& p = parent.transform();

    GameObject& id = Parts::Object(world, "IdCard", &p, {0, 1.4f, 0});
    Parts::Shape(id, VisualShape::Box, {4.4f, 2.6f, 0.05f}, {0.96f, 0.96f, 0.98f, 1});
    Text3D(world, "IdTitle", id.transform(), {0.7f, 0.85f, -0.06f}, {2.6f, 0.35f, 0.01f}, "IDENTITY CARD");
    Visual& photo = Parts::Shape(Parts::Object(world, "IdPhoto", &id.transform(), {-1.4f, -0.1f, -0.04f}), VisualShape::Quad,
                          {1.3f, 1.7f, 0.01f}, {1, 1, 1, 1});
    photo.SetMaterial(MAT_ID_PHOTO);
    photo.SetDrawOrder(1);
    Visual& idName = Text3D(world, "IdName", id.transform(), {0.7f, 0.0f, -0.06f}, {2.6f, 0.45f, 0.01f}, "");

    GameObject& check = Parts::Object(world, "Check", &p, {0, -1.35f, 0});
    Visual& checkLook = Parts::Shape(check, VisualShape::Box, {5.0f, 2.4f, 0.05f}, {1, 1, 1, 1});
    checkLook.SetMaterial(MAT_CHECK_WITHDRAW);
    Text3D(world, "CheckTitle", check.transform(), {-0.6f, 0.85f, -0.06f}, {2.4f, 0.3f, 0.01f}, "PAY TO THE ORDER OF");
    Visual& checkName = Text3D(world, "CheckName", check.transform(), {-0.6f, 0.3f, -0.06f}, {3.0f, 0.45f, 0.01f}, "");
    Visual& checkAmount =
        Text3D(world, "CheckAmount", check.transform(), {-1.2f, -0.55f, -0.06f}, {1.6f, 0.5f, 0.01f}, "");
    Visual& letterD = Text3D(world, "LetterD", check.transform(), {-2.1f, 0.85f, -0.06f}, {0.4f, 0.4f, 0.01f}, "D");
    Visual& letterW = Text3D(world, "LetterW", check.transform(), {-2.1f, 0.85f, -0.06f}, {0.4f, 0.4f, 0.01f}, "W");
    // Low on the right, beside the amount: the name stays readable under the stamp.
    GameObject& mark = Parts::Object(world, "StampMark", &check.transform(), {1.5f, -0.58f, -0.07f});
    Visual& markLook = Parts::Shape(mark, VisualShape::Quad, {1.6f, 0.9f, 0.01f}, {1, 1, 1, 1});
    markLook.SetMaterial(MAT_APPROVED);
    markLook.SetDrawOrder(3);
    markLook.SetLabelColor({1, 1, 1, 1});
    mark.SetActive(false);

    platform::ParticleSettings dust = Parts::OneShotBurst(0.4f, 24);
    dust.startLifetimeMin = 0.3f;
    dust.startLifetimeMax = 0.6f;
    dust.startSpeedMin = 1.5f;
    dust.startSpeedMax = 3.0f;
    dust.startSize = 0.15f;
    dust.startColor = {0.85f, 0.82f, 0.76f, 1};
    dust.spreadAngle = 80;
    dust.direction = {0, 0, -1};
    GameObject& dustObject = Parts::Object(world, "DustEffect", &check.transform(), {1.4f, -0.3f, -0.1f});
    auto& dustEffect = dustObject.AddComponent<platform::ParticleSystem>(dust);

    GameObject& controller = Parts::Object(world, "CardsController", nullptr, {0, 0, 0});
    cards.controller = &controller;
    cards.data.matCheckWithdraw = MAT_CHECK_WITHDRAW;
    cards.data.matCheckDeposit = MAT_CHECK_DEPOSIT;
    cards.data.matApproved = MAT_APPROVED;
    cards.data.matRejected = MAT_REJECTED;
    cards.data.approvedText = "APPROVED";
    cards.data.rejectedText = "REJECTED";
    cards.data.idPhoto = MAT_ID_PHOTO;
    cards.data.idName = &idName;
    cards.data.checkName = &checkName;
    cards.data.checkAmount = &checkAmount;
    cards.data.parent = &parent;
    cards.data.rendererCheck = &checkLook;
    cards.data.rendererStampResult = &markLook;
    cards.data.dustEffect = &dustEffect;
    cards.data.letterD = &letterD.gameObject();
    cards.data.letterW = &letterW.gameObject();
    return cards;
}

// The cashier's stamp, in the same frame as the cards so that it lands on the check.
StampCashierController& BuildCashier(World& world) {
    GameObject& cashier = Parts::Object(world, "Cashier", nullptr, CARDS_POSITION);
    cashier.transform().SetEulerAngles(CAMERA_EULER);
    GameObject& stamp = Parts::Object(world, "Stamp", &cashier.transform(), StampAnimatorControllers::STAMP_REST);
    auto& animator = stamp.AddComponent<platform::Animator>(StampAnimatorControllers::Cashier());
    Parts::Shape(Parts::Object(world, "StampPad", &stamp.transform(), {0, 0, 0}), VisualShape::Box, {1.6f, 0.9f, 0.3f},
          {0.45f, 0.10f, 0.10f, 1});
    Parts::Shape(Parts::Object(world, "StampHandle", &stamp.transform(), {0, 0, -0.7f}), VisualShape::Capsule, {0.5f, 0.5f, 1.2f},
          {0.30f, 0.18f, 0.10f, 1});
    auto& controller = cashier.AddComponent<StampCashierController>();
    controller.SetAnimator(animator);
    return controller;
}

StampUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "StampCanvas", 0);
    GameObject& root = canvas.gameObject();

    platform::RectTransform& oops = platform::UiBuilder::CreateElement("oopsSign", root, {0, 180}, {700, 200});
    auto& oopsText = oops.gameObject().AddComponent<platform::Text>();
    oopsText.SetText("Oops!");
    oopsText.SetFontSize(150);
    oopsText.SetBold(true);
    oopsText.SetColor({0.9f, 0.1f, 0.1f, 1});
    oops.transform().SetLocalScale({0, 0, 0});
    oops.gameObject().SetActive(false);

    platform::RectTransform& tutorial = platform::UiBuilder::CreateElement("tutorial", root, {0, -420}, {600, 260});
    platform::RectTransform& hand = platform::UiBuilder::CreateElement("tutorialHand", tutorial.gameObject(), {0, 0}, {140, 140});
    auto& handLook = hand.gameObject().AddComponent<platform::Image>();
    handLook.SetSprite("hand_swipe");
    handLook.SetRaycastTarget(false);
    auto& tutorialAnimator = hand.gameObject().AddComponent<platform::Animator>(StampAnimatorControllers::Tutorial());
    tutorial.gameObject().AddComponent<core::SceneHint>();
    tutorial.gameObject().SetActive(false);

    auto& ui = root.AddComponent<StampUIController>();
    StampUIController::SceneData data;
    Parts::CustomerBar(root, data);
    data.oopsSign = &oopsText;
    data.tutorial = &tutorial.gameObject();
    data.tutorialAnimator = &tutorialAnimator;
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

void BuildStampScene(World& world) {
    Parts::BeginScene(world);
    DefineMaterials();
    BuildHall(world);
    StampUIController& ui = BuildInterface(world);
    StampCashierController& cashier = BuildCashier(world);
    auto& customers = Parts::CustomerLine<StampCustomerController>(world, LINE_START);
    Cards cards = BuildCards(world);
    cards.data.customers = &customers;
    auto& cardsController = cards.controller->AddComponent<StampCardsController>();
    cardsController.SetSceneData(std::move(cards.data));
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "Confetti", {-5, 12, 42}, {8, 14, 0.4f, {1.0f, 0.84f, 0.2f, 1}});

    // Last: it starts the others as it is made.
    StampController::SceneData data{&customers, &ui, &cashier, &cardsController, &confetti};
    Parts::Object(world, "StampController", nullptr, {0, 0, 0}).AddComponent<StampController>(std::move(data));
}

}  // namespace counter
