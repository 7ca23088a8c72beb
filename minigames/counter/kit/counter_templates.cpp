/*
 * Builds the bills, customers, customer skins and customer icon out of simple shapes and registers
 * each builder under a resource path. A customer and its look are separate templates: a customer
 * is built with an empty Skin child, and Customer::SetSkin later instantiates one of the skins
 * beneath it. Object names and hierarchy are therefore part of the contract, since Customer
 * searches the skin for an animator and a named finger bone. Register has to run before anything
 * is instantiated by these paths.
 */
#include "minigames/counter/kit/counter_templates.hpp"

#include <string>

#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/customer_animator_controllers.hpp"
#include "minigames/counter/kit/customer_face.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace counter {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

// A bill is a root with its model as first child, so a thrown bill can hop on its way.
GameObject& BuildBill(World& world, Transform* parent, MoneyType type) {
    // Indexed by the MoneyType value itself, so the enumerators must run from 0 without gaps and
    // the tints must stay in their order.
    static constexpr std::array<Color, MONEY_TYPE_COUNT> TINTS = {
        Color{0.55f, 0.75f, 0.55f, 1}, Color{0.60f, 0.70f, 0.85f, 1}, Color{0.85f, 0.70f, 0.50f, 1},
        Color{0.50f, 0.80f, 0.70f, 1}, Color{0.85f, 0.60f, 0.60f, 1}, Color{0.40f, 0.65f, 0.45f, 1}};
    GameObject& bill = world.CreateObject(std::string(MoneyTypePrefabName(type)), parent);
    GameObject& model = CounterSceneParts::Object(world, "Model", &bill.transform(), {0, 0, 0});
    auto& visual = model.AddComponent<Visual>(VisualShape::Box, Vec3(1.25f, MoneyFactory::MONEY_THICKNESS, 0.53f),
                                              TINTS[static_cast<std::size_t>(type)]);
    visual.SetLabel("$" + std::to_string(MoneyTypeFaceValue(type)));
    return bill;
}

// One figure's colours: the shirt covers body and sleeves, the skin tone covers head, hands and
// mouth cover, and the hair colour also paints the brows.
struct SkinLook {
    Color shirt;
    Color skin;
    Color hair;
};

// Sized by the path list, so entry i is the look behind CUSTOMER_SKIN_PATHS[i]. A surplus row here
// fails to compile, but a path added without a row gets zeroed colours, so extend both together.
constexpr std::array<SkinLook, CounterTemplates::CUSTOMER_SKIN_PATHS.size()> SKIN_LOOKS = {{
    {{0.20f, 0.40f, 0.80f, 1}, {0.96f, 0.80f, 0.69f, 1}, {0.25f, 0.15f, 0.08f, 1}},
    {{0.80f, 0.25f, 0.25f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.08f, 0.06f, 0.05f, 1}},
    {{0.25f, 0.65f, 0.35f, 1}, {0.87f, 0.67f, 0.52f, 1}, {0.80f, 0.65f, 0.30f, 1}},
    {{0.60f, 0.35f, 0.70f, 1}, {0.36f, 0.25f, 0.18f, 1}, {0.10f, 0.08f, 0.06f, 1}},
    {{0.95f, 0.65f, 0.15f, 1}, {0.98f, 0.86f, 0.76f, 1}, {0.55f, 0.27f, 0.10f, 1}},
    {{0.35f, 0.35f, 0.40f, 1}, {0.76f, 0.57f, 0.42f, 1}, {0.60f, 0.60f, 0.62f, 1}},
}};

constexpr Color EYES{0.08f, 0.07f, 0.07f, 1};
constexpr Color EYE_WHITES{0.97f, 0.97f, 0.95f, 1};
constexpr Color MOUTH{0.45f, 0.10f, 0.12f, 1};

// One arm from its shoulder: the sleeve hangs from the pivot and the hand sits on its end, so
// whatever turns the arm or the figure, the hand stays on it.
GameObject& BuildArm(World& world, Transform& skin, const char* name, const char* handName, float side, const SkinLook& look) {
    // Side is 1 for the left arm and -1 for the right. It mirrors both the shoulder's x, 2.45 or
    // -2.45, and the outward tilt below, 7 or -7 degrees.
    GameObject& shoulder = CounterSceneParts::Object(world, name, &skin, {side * 2.45f, 8.6f, 0});
    // A little away from the body and forward, as arms hang.
    shoulder.transform().SetLocalEulerAngles({-8, 0, side * 7});
    // Half the sleeve's length below the pivot: 4.6 long and centred at -2.3, it reaches from 0
    // down to -4.6. The hand at -4.75 overlaps that end, so no gap shows. Change the three numbers
    // together.
    CounterSceneParts::Object(world, "Sleeve", &shoulder.transform(), {0, -2.3f, 0})
        .AddComponent<Visual>(VisualShape::Capsule, Vec3(1.1f, 4.6f, 1.1f), look.shirt);
    GameObject& hand = CounterSceneParts::Object(world, handName, &shoulder.transform(), {0, -4.75f, 0});
    hand.AddComponent<Visual>(VisualShape::Sphere, Vec3(1.15f), look.skin);
    return hand;
}

// A figure about 14 units tall with its animator at the root, two arms, a face that follows
// its emotion, and a left hand that holds things.
GameObject& BuildSkin(World& world, Transform* parent, std::size_t index) {
    // No range check: the index must be below the number of skin paths, which the loop in Register
    // guarantees.
    const SkinLook& look = SKIN_LOOKS[index];
    GameObject& skin = world.CreateObject("Skin_" + std::to_string(index), parent);
    // Customer::SetSkin looks for this animator and gives it the controller of the customer kind,
    // so none is set here.
    skin.AddComponent<platform::Animator>();
    Transform& s = skin.transform();
    CounterSceneParts::Object(world, "Body", &s, {0, 4.5f, 0}).AddComponent<Visual>(VisualShape::Capsule, Vec3(4, 9, 3), look.shirt);
    GameObject& head = CounterSceneParts::Object(world, "Head", &s, {0, 11, 0});
    head.AddComponent<Visual>(VisualShape::Sphere, Vec3(3.2f), look.skin);
    Transform& h = head.transform();
    CounterSceneParts::Object(world, "Hair", &h, {0, 1.0f, -0.3f}).AddComponent<Visual>(VisualShape::Sphere, Vec3(3.0f, 1.6f, 3.0f), look.hair);
    // Flat shapes on the front of the head; the face component places them per expression.
    auto part = [&](const char* name, Color color) -> Visual& {
        // Each part starts at the head's centre at the same small size, inside the 3.2 wide head,
        // and shows only once an expression has placed it.
        return CounterSceneParts::Object(world, name, &h, {0, 0, 0}).AddComponent<Visual>(VisualShape::Sphere, Vec3(0.5f), color);
    };
    CustomerFace::Parts face;
    face.eyeWhiteLeft = &part("EyeWhite.L", EYE_WHITES);
    face.eyeWhiteRight = &part("EyeWhite.R", EYE_WHITES);
    face.eyeLeft = &part("Eye.L", EYES);
    face.eyeRight = &part("Eye.R", EYES);
    face.browLeft = &part("Brow.L", look.hair);
    face.browRight = &part("Brow.R", look.hair);
    face.mouth = &part("Mouth", MOUTH);
    face.mouthCover = &part("MouthCover", look.skin);
    // The helper makes spheres only, so the brows are switched to boxes afterwards.
    face.browLeft->SetShape(VisualShape::Box);
    face.browRight->SetShape(VisualShape::Box);
    CustomerFace& expression = skin.AddComponent<CustomerFace>();
    // The parts go in before the first expression, which needs them in order to arrange a face.
    expression.SetParts(face);
    expression.SetExpression(CustomerFace::Expression::Neutral);

    // Only the left hand is kept, because the finger chain below hangs from it; the right arm
    // needs nothing more.
    GameObject& hand = BuildArm(world, s, "Arm.L", "Hand.L", 1, look);
    BuildArm(world, s, "Arm.R", "Hand.R", -1, look);
    // Three nested joints without visuals. Their offsets add up to 0.4 + 0.2 + 0.2 = 0.8 in front
    // of the hand's centre, outside the hand's sphere of radius 0.575. The last name must equal
    // Customer::GRAB_BONE_NAME, or whatever is grabbed hangs at the customer's root instead.
    GameObject& index1 = CounterSceneParts::Object(world, "Index.1.L", &hand.transform(), {0, 0, 0.4f});
    GameObject& index2 = CounterSceneParts::Object(world, "Index.2.L", &index1.transform(), {0, 0, 0.2f});
    CounterSceneParts::Object(world, "Index.3.L", &index2.transform(), {0, 0, 0.2f});
    return skin;
}

// The parts every customer kind shares: the customer root and where its skin goes.
template <class Kind>
GameObject& BuildCustomer(World& world, Transform* parent, std::shared_ptr<const platform::AnimatorController> animator) {
    GameObject& root = world.CreateObject("Customer", parent);
    // Stays empty until SetSkin fills it. Keeping the skin below its own child lets the figure be
    // turned or replaced without touching the root, which does the walking.
    GameObject& skinParent = CounterSceneParts::Object(world, "Skin", &root.transform(), {0, 0, 0});
    auto& customer = root.AddComponent<Kind>();
    customer.SetSkinParent(skinParent.transform());
    // Stored before any skin exists; SetSkin passes it on to the skin's animator, so it must be
    // set by then.
    customer.SetAnimatorController(std::move(animator));
    return root;
}

GameObject& BuildHallCustomer(World& world, Transform* parent) {
    GameObject& root = BuildCustomer<Customer>(world, parent, CustomerAnimatorControllers::Customer());
    // Looks at the face from a little in front of it; only ever renders into the photo.
    GameObject& photo = CounterSceneParts::Object(world, "PhotoCam", &root.transform(), {0, 11, 7});
    // The camera stands 7 units in front at the head's height of 11, so half a turn about the
    // vertical axis points it back at the face.
    photo.transform().SetLocalEulerAngles({0, 180, 0});
    auto& camera = photo.AddComponent<platform::Camera>();
    camera.SetFieldOfView(35);
    // Disabled so that it doesn't draw to the screen as a second view.
    camera.SetEnabled(false);
    // The component is there for certain, as BuildCustomer has just added it to this root.
    root.GetComponent<Customer>()->SetPhotoCam(camera, CounterTemplates::PHOTO_WIDTH, CounterTemplates::PHOTO_HEIGHT);
    return root;
}

GameObject& BuildCustomerIcon(World& world, Transform* parent) {
    GameObject& icon = world.CreateObject("CustomerIcon", parent);
    auto& image = icon.AddComponent<platform::Image>();
    image.SetSprite("customer_icon");
    // Lets clicks pass through the icon to whatever lies behind it.
    image.SetRaycastTarget(false);
    image.rectTransform().SetSizeDelta({CounterTemplates::CUSTOMER_ICON_SIZE, CounterTemplates::CUSTOMER_ICON_SIZE});
    return icon;
}

}  // namespace

void CounterTemplates::Register() {
    platform::Resources::RegisterTemplate(std::string(CUSTOMER_ICON_PATH), BuildCustomerIcon);
    // The lambdas outlive this loop, so they capture the type by value; a reference would dangle
    // by the time a bill is instantiated.
    for (MoneyType type : ALL_MONEY_TYPES)
        platform::Resources::RegisterTemplate(MoneyFactory::MoneyPath(type), [type](World& world, Transform* parent) -> GameObject& {
            return BuildBill(world, parent, type);
        });
    // The index is captured by value for the same reason, and ties path i to look i.
    for (std::size_t i = 0; i < CUSTOMER_SKIN_PATHS.size(); ++i)
        platform::Resources::RegisterTemplate(std::string(CUSTOMER_SKIN_PATHS[i]), [i](World& world, Transform* parent) -> GameObject& {
            return BuildSkin(world, parent, i);
        });
    // Only the hall customer gets a photo camera. The withdraw and deposit kinds below use the
    // shared parts alone, with their own component and controller.
    platform::Resources::RegisterTemplate(std::string(CustomerFactory::CUSTOMER_PREFAB_PATH), BuildHallCustomer);
    platform::Resources::RegisterTemplate(std::string(CustomerFactory::WITHDRAW_CUSTOMER_PREFAB_PATH),
                                          [](World& world, Transform* parent) -> GameObject& {
                                              return BuildCustomer<WithdrawCustomer>(
                                                  world, parent, CustomerAnimatorControllers::WithdrawCustomer());
                                          });
    platform::Resources::RegisterTemplate(std::string(CustomerFactory::DEPOSIT_CUSTOMER_PREFAB_PATH),
                                          [](World& world, Transform* parent) -> GameObject& {
                                              return BuildCustomer<DepositCustomer>(
                                                  world, parent, CustomerAnimatorControllers::DepositCustomer());
                                          });
}

}  // namespace counter
