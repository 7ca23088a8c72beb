/*
 * Builds the objects the counter scenes share and wires them into the structs their controllers
 * read. BeginScene registers the templates and creates the hub; the other builders make a small
 * tree of objects, set its starting look and store references to its parts in the CheckCards or
 * CountingBar passed in. Materials travel by name, so the names given to DefineCheckMaterials have
 * to be the ones given to Cards. Several parts start hidden, some by a scale of 0 and some by
 * being inactive, and whoever shows them must undo the same one.
 */
#include "minigames/counter/kit/counter_scene_parts.hpp"

#include "core/ui/scene_hint.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/kit/ui_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {

// Scene data reads best in the engine's own words.
using namespace platform;

namespace {

constexpr Color INK{0.12f, 0.12f, 0.16f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color DARK{0.12f, 0.12f, 0.16f, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

Visual& Ink(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size, std::string text) {
    return CounterSceneParts::Text3D(world, name, parent, localPosition, size, std::move(text), INK);
}

}  // namespace

// The hub becomes BankEventManager::Instance() when it wakes, so a scene calls this before
// anything that asks for the hub or the templates.
void CounterSceneParts::BeginScene(World& world) {
    CounterTemplates::Register();
    Object(world, "BankEventManager", nullptr, {0, 0, 0}).AddComponent<BankEventManager>();
}

GameObject& CounterSceneParts::CreateCustomerBar(GameObject& canvasRoot) {
    platform::RectTransform& bar = platform::UiBuilder::CreateElement("customerBar", canvasRoot, {0, 800}, {640, 110});
    auto& look = bar.gameObject().AddComponent<platform::Image>();
    look.SetColor({0, 0, 0, 0.25f});
    // The bar is only a backdrop, so touches are not caught by it.
    look.SetRaycastTarget(false);
    return bar.gameObject();
}

// Defines the five materials in the library under the caller's names. CheckCards later picks
// between them by those names, and looks up idPhoto to change its texture for each customer.
void CounterSceneParts::DefineCheckMaterials(const CheckMaterials& names) {
    auto& lib = platform::MaterialLibrary::Instance();
    lib.Define(names.checkWithdraw, {0.82f, 0.91f, 1.0f, 1});
    lib.Define(names.checkDeposit, {1.0f, 0.95f, 0.76f, 1});
    lib.Define(names.approved, {0.12f, 0.68f, 0.22f, 1});
    lib.Define(names.rejected, {0.86f, 0.12f, 0.12f, 1});
    lib.Define(names.idPhoto, {1, 1, 1, 1});
}

// The ID card and the check hang under one parent, so a single scale shows or hides both. The
// returned controller object stands outside that parent and keeps its own scale. Every field of
// `cards` is filled here, and the visuals it refers to belong to the world.
GameObject& CounterSceneParts::Cards(World& world, Vec3 position, Vec3 eulerAngles, const CheckMaterials& materials,
                                     const StampMark& stampMark, CheckCards& cards) {
    GameObject& parent = Object(world, "Cards", nullptr, position);
    parent.transform().SetEulerAngles(eulerAngles);
    // CheckCards::Show grows this to 1 and Hide shrinks it back to 0.
    parent.transform().SetLocalScale({0, 0, 0});
    Transform& p = parent.transform();

    GameObject& id = Object(world, "IdCard", &p, {0, 1.4f, 0});
    // The card is 0.05 thick, so its front face lies at z = -0.025. The photo at -0.04 and the
    // texts at -0.06 sit in front of it; moved to 0 they would be buried in the box. The check
    // below uses the same depths.
    Shape(id, VisualShape::Box, {4.4f, 2.6f, 0.05f}, {0.96f, 0.96f, 0.98f, 1});
    Ink(world, "IdTitle", id.transform(), {0.7f, 0.85f, -0.06f}, {2.6f, 0.35f, 0.01f}, "IDENTITY CARD");
    Visual& photo =
        Shape(Object(world, "IdPhoto", &id.transform(), {-1.4f, -0.1f, -0.04f}), VisualShape::Quad, {1.3f, 1.7f, 0.01f}, WHITE);
    photo.SetMaterial(materials.idPhoto);
    photo.SetDrawOrder(1);
    Visual& idName = Ink(world, "IdName", id.transform(), {0.7f, 0.0f, -0.06f}, {2.6f, 0.45f, 0.01f}, "");

    GameObject& check = Object(world, "Check", &p, {0, -1.35f, 0});
    Visual& checkLook = Shape(check, VisualShape::Box, {5.0f, 2.4f, 0.05f}, WHITE);
    // A starting value only: Show sets the material to match the customer's business.
    checkLook.SetMaterial(materials.checkWithdraw);
    Ink(world, "CheckTitle", check.transform(), {-0.6f, 0.85f, -0.06f}, {2.4f, 0.3f, 0.01f}, "PAY TO THE ORDER OF");
    Visual& checkName = Ink(world, "CheckName", check.transform(), {-0.6f, 0.3f, -0.06f}, {3.0f, 0.45f, 0.01f}, "");
    Visual& checkAmount = Ink(world, "CheckAmount", check.transform(), {-1.2f, -0.55f, -0.06f}, {1.6f, 0.5f, 0.01f}, "");
    // D and W share one spot on the check. Both are active until the first Show, which the
    // parent's zero scale conceals, and from then on exactly one of them is.
    Visual& letterD = Ink(world, "LetterD", check.transform(), {-2.1f, 0.85f, -0.06f}, {0.4f, 0.4f, 0.01f}, "D");
    Visual& letterW = Ink(world, "LetterW", check.transform(), {-2.1f, 0.85f, -0.06f}, {0.4f, 0.4f, 0.01f}, "W");
    GameObject& mark = Object(world, "StampMark", &check.transform(), stampMark.position);
    Visual& markLook = Shape(mark, VisualShape::Quad, stampMark.size, WHITE);
    // Mark replaces this material and writes the label before it activates the object, so the
    // approved look here is never a verdict.
    markLook.SetMaterial(materials.approved);
    markLook.SetDrawOrder(3);
    markLook.SetLabelColor(WHITE);
    mark.SetActive(false);

    platform::ParticleSettings dust = OneShotBurst(0.4f, 24);
    dust.startLifetimeMin = 0.3f;
    dust.startLifetimeMax = 0.6f;
    dust.startSpeedMin = 1.5f;
    dust.startSpeedMax = 3.0f;
    dust.startSize = 0.15f;
    dust.startColor = {0.85f, 0.82f, 0.76f, 1};
    dust.spreadAngle = 80;
    // Negative z is the side of the check that carries the writing, so the dust leaves from its
    // face.
    dust.direction = {0, 0, -1};
    auto& dustEffect =
        Object(world, "DustEffect", &check.transform(), {1.4f, -0.3f, -0.1f}).AddComponent<platform::ParticleSystem>(dust);

    GameObject& controller = Object(world, "CardsController", nullptr, {0, 0, 0});
    cards.matCheckWithdraw = materials.checkWithdraw;
    cards.matCheckDeposit = materials.checkDeposit;
    cards.matApproved = materials.approved;
    cards.matRejected = materials.rejected;
    cards.approvedText = "APPROVED";
    cards.rejectedText = "REJECTED";
    cards.idPhoto = materials.idPhoto;
    cards.idName = &idName;
    cards.checkName = &checkName;
    cards.checkAmount = &checkAmount;
    cards.parent = &parent;
    cards.rendererCheck = &checkLook;
    cards.rendererStampResult = &markLook;
    cards.dustEffect = &dustEffect;
    cards.letterD = &letterD.gameObject();
    cards.letterW = &letterW.gameObject();
    return controller;
}

// The group holds the bar and the two praise texts side by side, while the target marker hangs
// under the bar itself. The group is SIZE_OF_PROGRESSBAR wide and the bar stretches to fill it, so
// marker positions can be worked out from that constant.
RectTransform& CounterSceneParts::CountingProgress(GameObject& canvasRoot, Vec2 position, float praiseY, CountingBar& bar) {
    using platform::UiBuilder;
    RectTransform& group =
        UiBuilder::CreateElement("countingProgress", canvasRoot, position, {CountingBar::SIZE_OF_PROGRESSBAR, 60});
    RectTransform& barRect = UiBuilder::CreateStretched("countingMachineProgressBar", group.gameObject());
    UiImage(UiBuilder::CreateStretched("countingBackground", barRect.gameObject()), DARK, "bar");
    RectTransform& fillArea = UiBuilder::CreateStretched("countingFillArea", barRect.gameObject());
    RectTransform& fill = UiBuilder::CreateStretched("countingFill", fillArea.gameObject());
    UiImage(fill, GREEN, "bar");
    auto& slider = barRect.gameObject().AddComponent<platform::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);  // it follows the machine; a finger cannot drag it
    // Sets the empty bar without telling the slider's listeners.
    slider.SetValueWithoutNotify(0);

    // Measured from the bar's left end, so x runs from 0 to the bar's width.
    RectTransform& marker = UiBuilder::CreateElement("targetArea", barRect.gameObject(), {0, 0}, {16, 100});
    // Both anchors sit at the middle of the left edge, so an x of half SIZE_OF_PROGRESSBAR puts
    // the marker halfway along.
    marker.SetAnchors({0, 0.5f}, {0, 0.5f});
    marker.SetAnchoredPosition({0, CountingBar::TARGET_AREA_Y});
    UiImage(marker, GOLD, "marker");
    RectTransform& value = UiBuilder::CreateElement("textTargetValue", marker.gameObject(), {0, 80}, {160, 70});
    platform::Text& target = UiText(value, "0", 56, DARK);

    RectTransform& good = UiBuilder::CreateElement("textGood", group.gameObject(), {0, praiseY}, {600, 140});
    platform::Text& goodText = UiText(good, "GOOD!", 110, GREEN);
    // Both praise texts are active but invisible at scale 0; they appear by being scaled up, not
    // by SetActive.
    good.transform().SetLocalScale({0, 0, 0});
    RectTransform& amazing = UiBuilder::CreateElement("textAmazing", group.gameObject(), {0, praiseY}, {700, 140});
    platform::Text& amazingText = UiText(amazing, "AMAZING!", 120, GOLD);
    amazing.transform().SetLocalScale({0, 0, 0});

    // This is the whole group, so hiding it takes the marker and the praise along with the bar.
    bar.progressBar = &group.gameObject();
    bar.countingMachineProgressBar = &slider;
    bar.targetArea = &marker;
    bar.targetValue = &target;
    bar.good = &goodText;
    bar.amazing = &amazingText;
    return group;
}

// The animator sits on the hand alone, so the press scales the finger while the text below keeps
// its size. The hint is returned inactive and the caller decides when to show it.
GameObject& CounterSceneParts::TapAndHoldHint(GameObject& parent, Vec2 position, float width,
                                              std::shared_ptr<const platform::AnimatorController> animation) {
    using platform::UiBuilder;
    RectTransform& hint = UiBuilder::CreateElement("hintTapAndHold", parent, position, {width, 300});
    RectTransform& hand = UiBuilder::CreateElement("hintHand", hint.gameObject(), {0, 40}, {160, 160});
    UiImage(hand, WHITE, "hand_press");
    hand.gameObject().AddComponent<platform::Animator>(std::move(animation));
    UiText(UiBuilder::CreateElement("textTapAndHold", hint.gameObject(), {0, -100}, {width, 90}), "TAP & HOLD", 64, WHITE);
    hint.gameObject().AddComponent<core::SceneHint>();
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

std::shared_ptr<const platform::AnimatorController> CounterSceneParts::TapAndHoldAnimation(const char* name) {
    auto c = std::make_shared<platform::AnimatorController>(name);
    // The scale drops from 1 to 0.82 in 0.25 s, holds until 0.95 and is back at 1 by 1.2, so the
    // finger stays down for 0.7 s. The first and last values match, which lets the loop restart
    // without a jump.
    c->AddState("Press", 1.2, true).AddCurve("localScale", {{0, 1}, {0.25, 0.82f}, {0.95, 0.82f}, {1.2, 1}});
    c->ValidateOnce();
    return c;
}

platform::Text& CounterSceneParts::UiText(RectTransform& rt, std::string text, float size, Color color) {
    return minigames::UiParts::AddText(rt, std::move(text), size, color);
}

// Touches are off unless asked for, so decorative images do not block the controls beneath them.
platform::Image& CounterSceneParts::UiImage(RectTransform& rt, Color color, const char* sprite, bool raycastTarget) {
    auto& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

}  // namespace counter
