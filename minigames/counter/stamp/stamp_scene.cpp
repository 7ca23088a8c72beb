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
// Turned half round, the camera at z 64 looks towards falling z: past the cards at 53 and the
// counter at 40 to the back wall at -45. The cards and the cashier get the same angles, which
// keeps them square to the view.
constexpr Vec3 CAMERA_EULER{15, 180, 0};
// On the far side of the counter as the camera sees it, at floor height.
constexpr Vec3 LINE_START{-5, 0, 20};
// Card and check face the camera, below the customer at the counter.
constexpr Vec3 CARDS_POSITION{-5, 10.5f, 53};

using Parts = CounterSceneParts;

// BuildStampScene defines these materials and BuildCards uses them by the same names, so both must
// take them from here.
constexpr Parts::CheckMaterials MATERIALS{"CheckWithdraw", "CheckDeposit", "StampApproved", "StampRejected", "IdPhoto"};
// Low on the right, beside the amount: the name stays readable under the stamp.
constexpr Parts::StampMark STAMP_MARK{{1.5f, -0.58f, -0.07f}, {1.6f, 0.9f, 0.01f}};

// The Hall object sits at the origin, so the positions given to its children can be read as world
// positions.
void BuildHall(World& world) {
    Parts::MainCamera(world, CAMERA_POSITION, CAMERA_EULER, {0.93f, 0.90f, 0.84f, 1});

    GameObject& hall = Parts::Object(world, "Hall", nullptr, {0, 0, 0});
    // Boxes are placed by their centre: 0.1 thick and centred at -0.05, the floor has its top at y
    // 0, on which the other heights are based.
    Parts::Shape(Parts::Object(world, "Floor", &hall.transform(), {-5, -0.05f, 10}), VisualShape::Box, {140, 0.1f, 150},
          {0.78f, 0.74f, 0.68f, 1});
    Parts::Shape(Parts::Object(world, "BackWall", &hall.transform(), {-5, 15, -45}), VisualShape::Box, {140, 30, 1},
          {0.88f, 0.84f, 0.76f, 1});
    // A height of 9 centred at 4.5 stands the counter on the floor and ends at y 9.
    Parts::Shape(Parts::Object(world, "Counter", &hall.transform(), {-5, 4.5f, 40}), VisualShape::Box, {44, 9, 4},
          {0.55f, 0.36f, 0.22f, 1});
    // The top spans y 8.95 to 9.25, so it sinks slightly into the counter and leaves no gap.
    Parts::Shape(Parts::Object(world, "CounterTop", &hall.transform(), {-5, 9.1f, 40}), VisualShape::Box, {45, 0.3f, 4.6f},
          {0.36f, 0.22f, 0.13f, 1});
    // Where approved and rejected customers leave the hall: mats lying on the floor.
    GameObject& approved = Parts::Object(world, "ExitApproved", &hall.transform(), {-33, 0.02f, 35});
    // The quarter turn lays the upright quad flat, and the height of 0.02 keeps it clear of the
    // floor's surface so the two do not flicker.
    approved.transform().SetEulerAngles({90, 0, 0});
    Parts::Shape(approved, VisualShape::Quad, {6, 6, 0.01f}, {0.55f, 0.80f, 0.55f, 1});
    GameObject& rejected = Parts::Object(world, "ExitRejected", &hall.transform(), {23, 0.02f, 35});
    rejected.transform().SetEulerAngles({90, 0, 0});
    Parts::Shape(rejected, VisualShape::Quad, {6, 6, 0.01f}, {0.85f, 0.55f, 0.55f, 1});
}

// Holds the cards' object together with scene data that is not complete yet: BuildStampScene still
// has to add the customers before handing it to the controller.
struct Cards {
    GameObject* controller = nullptr;
    StampCardsController::SceneData data;
};

Cards BuildCards(World& world) {
    Cards cards;
    cards.controller = &Parts::Cards(world, CARDS_POSITION, CAMERA_EULER, MATERIALS, STAMP_MARK, cards.data);
    return cards;
}

// The cashier's stamp, in the same frame as the cards so that it lands on the check.
StampCashierController& BuildCashier(World& world) {
    GameObject& cashier = Parts::Object(world, "Cashier", nullptr, CARDS_POSITION);
    cashier.transform().SetEulerAngles(CAMERA_EULER);
    // The rest position comes from the class that also supplies the animation, so the two are kept
    // in one place.
    GameObject& stamp = Parts::Object(world, "Stamp", &cashier.transform(), StampAnimatorControllers::STAMP_REST);
    auto& animator = stamp.AddComponent<platform::Animator>(StampAnimatorControllers::Cashier());
    // The pad has the same 1.6 by 0.9 face as STAMP_MARK, so the print is as large as the stamp;
    // change both together.
    Parts::Shape(Parts::Object(world, "StampPad", &stamp.transform(), {0, 0, 0}), VisualShape::Box, {1.6f, 0.9f, 0.3f},
          {0.45f, 0.10f, 0.10f, 1});
    // After the half turn local z falls towards the camera, so -0.7 puts the handle on the
    // viewer's side of the pad.
    Parts::Shape(Parts::Object(world, "StampHandle", &stamp.transform(), {0, 0, -0.7f}), VisualShape::Capsule, {0.5f, 0.5f, 1.2f},
          {0.30f, 0.18f, 0.10f, 1});
    auto& controller = cashier.AddComponent<StampCashierController>();
    // The animator sits on the child that moves and the controller on its parent, so the link has
    // to be made by hand.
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
    // Scale zero and inactive is also how ShowOopsSign leaves the sign, so the first showing grows
    // in like the later ones.
    oops.transform().SetLocalScale({0, 0, 0});
    oops.gameObject().SetActive(false);

    platform::RectTransform& tutorial = platform::UiBuilder::CreateElement("tutorial", root, {0, -420}, {600, 260});
    platform::RectTransform& hand = platform::UiBuilder::CreateElement("tutorialHand", tutorial.gameObject(), {0, 0}, {140, 140});
    auto& handLook = hand.gameObject().AddComponent<platform::Image>();
    handLook.SetSprite("hand_swipe");
    // The hand lies where the player may swipe, so it must not catch the touch.
    handLook.SetRaycastTarget(false);
    auto& tutorialAnimator = hand.gameObject().AddComponent<platform::Animator>(StampAnimatorControllers::Tutorial());
    tutorial.gameObject().AddComponent<core::SceneHint>();
    // Hidden until ShowTutorial turns it on for a customer of the tutorial round.
    tutorial.gameObject().SetActive(false);

    auto& ui = root.AddComponent<StampUIController>();
    StampUIController::SceneData data;
    Parts::CustomerBar(root, data);
    data.oopsSign = &oopsText;
    data.tutorial = &tutorial.gameObject();
    data.tutorialAnimator = &tutorialAnimator;
    // The data must be complete by now: it is moved away, and the icon bar is set up from it
    // within this call.
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

// Builds in order of need: materials before the cards that name them, the customers before the
// cards' data points to them, and each controller before the one that starts them all.
void BuildStampScene(World& world) {
    Parts::BeginScene(world);
    Parts::DefineCheckMaterials(MATERIALS);
    BuildHall(world);
    StampUIController& ui = BuildInterface(world);
    StampCashierController& cashier = BuildCashier(world);
    auto& customers = Parts::CustomerLine<StampCustomerController>(world, LINE_START);
    Cards cards = BuildCards(world);
    // Added before the data is moved into the controller; a change to cards.data after that would
    // not reach it.
    cards.data.customers = &customers;
    auto& cardsController = cards.controller->AddComponent<StampCardsController>();
    cardsController.SetSceneData(std::move(cards.data));
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "Confetti", {-5, 12, 42}, {8, 14, 0.4f, {1.0f, 0.84f, 0.2f, 1}});

    // Last: it starts the others as it is made.
    StampController::SceneData data{&customers, &ui, &cashier, &cardsController, &confetti};
    // The four controllers get their Init during this call, so their scene data has to be set
    // before it.
    Parts::Object(world, "StampController", nullptr, {0, 0, 0}).AddComponent<StampController>(std::move(data));
}

}  // namespace counter
