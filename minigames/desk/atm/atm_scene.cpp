// Scene data of the ATM task: objects, layout, looks and tuning. No game logic here.
#include "minigames/desk/atm/atm_scene.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/ui/scene_hint.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/desk/atm/atm_controller.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_controller.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/atm/atm_keyboard_controller.hpp"
#include "minigames/desk/atm/atm_machine_controller.hpp"
#include "minigames/desk/atm/atm_sign_controller.hpp"
#include "minigames/desk/atm/atm_ui_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "minigames/kit/ui_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/animator/animator_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/touch.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/random/random.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace desk {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Parts = minigames::SceneParts;
using UI = minigames::UiParts;
using Customer = ATMCustomerController;

// Over the customer's shoulder, looking down a little at the machine's front, near enough
// for the keypad's 10-unit reach.
constexpr Vec3 CAMERA_POSITION{-15.23f, 12.4f, 36.1f};
// The view drops 2.8 units over 8.8, about 18 degrees down, and looks towards -z, so the player's
// right is the world's -x. The centre of the Clear key is about 9.83 units from the camera against
// a keypad reach of 10, which leaves little room to move the camera back.
constexpr Vec3 CAMERA_LOOK_AT{-15.23f, 9.6f, 27.3f};
// The canvas screen, the invalid-entry sign and the swipe hint are projected through this camera
// and follow a change of view. The signature pad is placed in fixed pixels and has to be checked
// by hand.
constexpr float CAMERA_FOV = 66;
constexpr Color LOBBY_AIR{0.80f, 0.84f, 0.88f, 1};

// The machine stands against the lobby wall; its front is the plane z = MACHINE_FRONT.
constexpr float MACHINE_X = -15.23f;
// The parts on the front are offset from this plane, and larger z is nearer the player. The body's
// centre lies half its depth behind it, at z = 26.0.
constexpr float MACHINE_FRONT = 27.3f;
constexpr Vec3 MACHINE_SIZE{5.2f, 15.0f, 2.6f};
constexpr float MACHINE_BOTTOM = 0;
// The slot takes the card, the check and the bills at the height the customer's moves assume.
constexpr float SLOT_Y = Customer::CHECK_PRESENTED_POSITION.y;
// The glass is built another 0.03 further out, at z = 27.35, just clear of the bezel's face at
// 27.34.
constexpr Vec3 SCREEN_CENTER{MACHINE_X, 11.75f, MACHINE_FRONT + 0.02f};
constexpr Vec2 SCREEN_SIZE{4.4f, 2.5f};
// The keypad's top-left key (the player's left is the world's +x) and the spacing of its
// keys, in world units.
constexpr Vec3 KEYPAD_ORIGIN{MACHINE_X + 0.88f, 9.88f, MACHINE_FRONT + 0.08f};
// The pitch exceeds the key size by 0.1 both across (0.88 against 0.78) and up (0.64 against
// 0.54), which leaves the same gap between keys in both directions.
constexpr float KEY_PITCH_X = 0.88f;
constexpr float KEY_PITCH_Y = 0.64f;
// Centred at z = 27.38, a key's face rests at 27.46 and the plate's face is at 27.35. Pressed in
// by 0.04, the key still stands 0.07 proud.
constexpr Vec3 KEY_SIZE{0.78f, 0.16f, 0.54f};  // across, out of the front, up
// Key travel is given in the keypad's own units; this many of them make one world unit, so
// a pressed key sinks 0.04 units, still clear of the plate.
constexpr float KEYPAD_UNITS = 8;
// The shelf under the slot where the deposit's bills lie.
constexpr Vec3 SHELF_CENTER{MACHINE_X, SLOT_Y - 1.0f, MACHINE_FRONT + 1.0f};
// The shelf's top is 0.92 below the slot and the bills' position 0.91 below, so the stack starts
// 0.01 above the surface instead of sharing its plane.
constexpr Vec3 SHELF_SIZE{2.2f, 0.16f, 2.0f};
constexpr Vec3 MONEY_STACK_POSITION{-15.235f, SLOT_Y - 0.91f, MACHINE_FRONT + 1.0f};

// The card is held level in front of the slot; the check waits below the view.
constexpr Vec3 CARD_START{MACHINE_X, SLOT_Y, 31.4f};
// The long side runs along z, the way the card travels. At 1.05 wide and 0.04 thick it fits the
// 2.2 by 0.12 mouth.
constexpr Vec3 CARD_SIZE{1.05f, 0.04f, 1.6f};
constexpr Vec3 CHECK_START{MACHINE_X, 2.0f, 31.0f};
constexpr Vec3 CHECK_SIZE{3.6f, 1.6f, 0.02f};
// The customer stands beside the machine and first looks at the player.
constexpr Vec3 CUSTOMER_POSITION{-17.9f, 0, 32.2f};
constexpr float CUSTOMER_SCALE = 0.8f;
// The figure faces its root's -z. Turned by 215 degrees, that direction is about 0.57 along x and
// 0.82 along z; the camera is 2.67 and 3.9 away on those axes, which is nearly the same heading.
constexpr Vec3 CUSTOMER_START_EULER{0, 215, 0};

constexpr Color MACHINE_BODY{0.28f, 0.33f, 0.42f, 1};
constexpr Color MACHINE_TRIM{0.16f, 0.18f, 0.22f, 1};
constexpr Color SCREEN_GLASS{0.05f, 0.10f, 0.22f, 1};
constexpr Color KEY_BODY{0.80f, 0.82f, 0.86f, 1};
constexpr Color KEY_INK{0.08f, 0.09f, 0.12f, 1};
constexpr Color CLEAR_BODY{0.95f, 0.72f, 0.18f, 1};
constexpr Color ENTER_INK{0.02f, 0.28f, 0.07f, 1};
constexpr Color SLOT_DARK{0.02f, 0.02f, 0.03f, 1};
constexpr Color CARD_BLUE{0.12f, 0.32f, 0.78f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.25f, 1};
constexpr Color CHECK_PAPER{0.86f, 0.95f, 0.86f, 1};
constexpr Color CHECK_INK{0.10f, 0.18f, 0.12f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SCREEN_TEXT{0.85f, 0.95f, 1.0f, 1};
constexpr Color SCREEN_ACCENT{1.0f, 0.86f, 0.30f, 1};
constexpr Color DIM{0, 0, 0, 0.6f};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};

// One material reached by name: BuildMachine defines it, BuildKey puts it on the Enter key, and
// the keyboard controller holds a reference to it, so a colour set there shows on the key.
constexpr const char* ENTER_MATERIAL = "ATM_Enter";
// Where the signature pad shows, in reference-screen pixels.
constexpr Vec2 PAD_SCREEN_CENTRE{540, 172};
// Centred on x = 540, the pad covers 220 to 860.
constexpr float PAD_SCREEN_WIDTH = 640;
// Sets the width of the marked line and the scale of the signature sprite, so the two stay the
// same width when this changes.
constexpr float SIGNATURE_WIDTH = 1.5f;  // on the check, in world units

Quat CameraRotation() { return platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION); }

// A 3D text square to the camera, in world space.
Visual& Label(World& world, const char* name, Transform* parent, Vec3 position, Vec3 size, std::string text, Color color) {
    GameObject& g = Parts::ObjectAt(world, name, parent, position);
    // This is the camera's own rotation, not a turn towards its position, so labels lie parallel
    // to the picture wherever they stand. It is set in world terms and does not pick up the
    // parent's turn.
    g.transform().SetRotation(CameraRotation());
    return Parts::Text3D(g, size, std::move(text), color);
}

// Returns the camera because the canvas is laid out later by projecting points of the machine
// through it.
platform::Camera& BuildLobby(World& world) {
    platform::Camera& camera = Parts::MainCamera(world, CAMERA_POSITION, CameraRotation(), LOBBY_AIR);
    camera.SetFieldOfView(CAMERA_FOV);
    GameObject& lobby = Parts::ObjectAt(world, "Lobby", nullptr, {0, 0, 0});
    Transform& l = lobby.transform();
    // Centred 0.05 below zero and 0.1 thick, the floor has its top at y = 0, where the machine and
    // the customer stand.
    Parts::Shape(Parts::ObjectAt(world, "Floor", &l, {MACHINE_X, -0.05f, 32}), VisualShape::Box, {30, 0.1f, 30},
                 {0.70f, 0.68f, 0.64f, 1});
    // The wall's face is at z = 24.6 and the machine's back at 24.7, so the two do not share a
    // plane.
    Parts::Shape(Parts::ObjectAt(world, "Wall", &l, {MACHINE_X, 12, MACHINE_FRONT - 2.9f}), VisualShape::Box, {30, 24, 0.4f},
                 {0.86f, 0.83f, 0.76f, 1});
    Parts::Shape(Parts::ObjectAt(world, "Pilaster", &l, {MACHINE_X + 4.2f, 12, MACHINE_FRONT - 2.4f}), VisualShape::Box,
                 {1.6f, 24, 1.0f}, {0.78f, 0.74f, 0.68f, 1});
    // The right-hand pilaster has the smaller x, because the camera looks along -z. Its inner edge
    // is 3.4 from the machine's centre, clear of the body's 2.6 and the canopy's 2.8.
    Parts::Shape(Parts::ObjectAt(world, "PilasterRight", &l, {MACHINE_X - 4.2f, 12, MACHINE_FRONT - 2.4f}), VisualShape::Box,
                 {1.6f, 24, 1.0f}, {0.78f, 0.74f, 0.68f, 1});
    return camera;
}

// One key of the keypad: a box that moves in along the keypad's y axis when pressed, with its
// legend standing on its face.
GameObject& BuildKey(World& world, Transform& keypad, const char* name, Vec2 localCell, float widthCells, std::string legend,
                     Color body, Color ink, const char* material = nullptr) {
    GameObject& key = world.CreateObject(name, &keypad);
    // The cell's second coordinate becomes local z, which points up the front; local y is left for
    // the key's travel and starts at the raised position.
    key.transform().SetLocalPosition({localCell.x, ATMKeyboardController::BUTTON_PRESSED_UP_POS_Y, localCell.y});
    // The layer name comes from the keyboard controller, so the keys and the code that looks for
    // them cannot drift apart.
    key.SetLayer(platform::Layers::Define(ATMKeyboardController::NUM_PAD_LAYER));
    // A wide key also covers the gaps it spans. One cell gives 0.78 world units and two give 0.78
    // + 0.88 = 1.66; the division undoes the keypad's scale of 8.
    const float across = (KEY_SIZE.x + KEY_PITCH_X * (widthCells - 1)) / KEYPAD_UNITS;
    const Vec3 size{across, KEY_SIZE.y / KEYPAD_UNITS, KEY_SIZE.z / KEYPAD_UNITS};
    Visual& look = Parts::Shape(key, VisualShape::Box, size, body);
    if (material) look.SetMaterial(material);
    // The collider has the same size as the drawn box, so what can be touched is what is seen.
    key.AddComponent<platform::BoxCollider>(size);
    // The legend rides with the key, just in front of its face, sized in world units.
    GameObject& text = world.CreateObject("KeyLabel", &key.transform());
    // Half the key's depth brings the legend to the face and 0.02 world units more lift it clear,
    // so it is not lost in the surface.
    text.transform().SetLocalPosition({0, size.y * 0.5f + 0.02f / KEYPAD_UNITS, 0});
    // Cancels the keypad's scale of 8, so the text sizes below are in world units.
    text.transform().SetLocalScale(Vec3(1.0f / KEYPAD_UNITS));
    // Flat on the key's face, which looks out of the machine.
    text.transform().SetRotation(platform::EulerToQuat({0, 180, 0}));
    // A single digit takes 0.42 of the width, about 0.33 units, while a word takes 0.9: about 0.70
    // for CLEAR and 1.49 for ENTER. The length has to be read before the legend is moved from.
    const float letters = legend.size() > 1 ? 0.9f : 0.42f;
    // ATMPlayer finds a key by this legend, so the digits, CLEAR and ENTER must read the same here
    // as in its LegendOf.
    Parts::Text3D(text, {across * KEYPAD_UNITS * letters, 0.34f, 0.01f}, std::move(legend), ink);
    return key;
}

// Carries out of BuildMachine what can be wired only after the screen exists.
struct Machine {
    ATMMachineController* machine = nullptr;
    ATMKeyboardController* keyboard = nullptr;
    platform::ParticleSystem* cash = nullptr;
};

// Builds the body, keypad, slot and shelf in front of it. The parts on the front are parented to
// the machine but placed with world positions, so the offsets are taken from MACHINE_FRONT and
// SLOT_Y and not from the body's centre.
Machine BuildMachine(World& world) {
    Machine m;
    const Vec3 centre{MACHINE_X, MACHINE_BOTTOM + MACHINE_SIZE.y * 0.5f, MACHINE_FRONT - MACHINE_SIZE.z * 0.5f};
    GameObject& root = Parts::ObjectAt(world, "ATMMachine", nullptr, centre);
    Transform& r = root.transform();
    Parts::Shape(root, VisualShape::Box, MACHINE_SIZE, MACHINE_BODY);
    // The canopy spans y 13.8 to 15.0 and reaches z = 28.7, 1.4 beyond the machine's front. Its
    // sign is placed 0.05 in front of that face.
    Parts::Shape(Parts::ObjectAt(world, "Canopy", &r, {MACHINE_X, MACHINE_SIZE.y - 0.6f, MACHINE_FRONT - 0.2f}), VisualShape::Box,
                 {MACHINE_SIZE.x + 0.4f, 1.2f, 3.2f}, MACHINE_TRIM);
    // Low on the canopy's front: the top of the picture would cut a taller sign.
    Label(world, "CanopySign", &r, {MACHINE_X, MACHINE_SIZE.y - 0.85f, MACHINE_FRONT + 1.45f}, {2.0f, 0.6f, 0.01f}, "ATM", GOLD);
    Parts::Shape(Parts::ObjectAt(world, "ScreenBezel", &r, {SCREEN_CENTER.x, SCREEN_CENTER.y, MACHINE_FRONT + 0.01f}),
                 VisualShape::Box, {SCREEN_SIZE.x + 0.3f, SCREEN_SIZE.y + 0.3f, 0.06f}, MACHINE_TRIM);
    Parts::Shape(Parts::ObjectAt(world, "ScreenGlass", &r, SCREEN_CENTER + Vec3(0, 0, 0.03f)), VisualShape::Quad,
                 {SCREEN_SIZE.x, SCREEN_SIZE.y, 0.01f}, SCREEN_GLASS)
        .SetDrawOrder(1);

    // The keypad's y axis points out of the front, its x to the player's right and its z up.
    GameObject& keypad = Parts::ObjectAt(world, "Keypad", &r, KEYPAD_ORIGIN);
    keypad.transform().SetEulerAngles({-90, 180, 0});
    // The keypad's scale applies to the keys beneath it, which is why BuildKey divides its sizes
    // and offsets by the same number.
    keypad.transform().SetLocalScale(Vec3(KEYPAD_UNITS));
    // Parented to the machine, not the keypad, so its size is not multiplied by 8. One and a half
    // pitches below the top row is the middle of the four rows, at y = 8.92.
    Parts::Shape(Parts::ObjectAt(world, "KeypadPlate", &r, Vec3(MACHINE_X, KEYPAD_ORIGIN.y - 1.5f * KEY_PITCH_Y, MACHINE_FRONT + 0.02f)),
                 VisualShape::Box, {KEY_PITCH_X * 3 + 0.3f, KEY_PITCH_Y * 4 + 0.3f, 0.06f}, MACHINE_TRIM);
    // Rows count downwards while the keypad's z points up, hence the minus. Column 1 of row 3
    // gives (0.11, -0.24), which the keypad's scale turns into 0.88 to the right and 1.92 down.
    auto cell = [](int col, int row) { return Vec2(col * KEY_PITCH_X, -row * KEY_PITCH_Y) / KEYPAD_UNITS; };
    ATMKeyboardController::SceneData keys;
    for (int digit = 1; digit <= 9; ++digit) {
        // Fills the rows from the top left: 6 gives column 2 of row 1, the right end of the second
        // row.
        const int col = (digit - 1) % 3, row = (digit - 1) / 3;
        GameObject& key = BuildKey(world, keypad.transform(), ("Key" + std::to_string(digit)).c_str(), cell(col, row), 1,
                                   std::to_string(digit), KEY_BODY, KEY_INK);
        // The cast needs the digit keys of KeyPadType to have the values of their digits, as
        // ATMPlayer's typing does too.
        keys.keys.push_back({&key, static_cast<KeyPadType>(digit)});
    }
    // The bottom row is Clear and a double-width Enter, with no 0 key. A PIN or withdrawal amount
    // must therefore contain no 0 to be typed here.
    GameObject& clear = BuildKey(world, keypad.transform(), "KeyClear", cell(0, 3), 1, "CLEAR", CLEAR_BODY, KEY_INK);
    keys.keys.push_back({&clear, KeyPadType::Clear});
    // Defined before the Enter key is built, since BuildKey refers to the material by name. It
    // starts in the disabled colour.
    platform::Material& enter = platform::MaterialLibrary::Instance().Define(ENTER_MATERIAL, ATMKeyboardController::ENTER_DISABLED);
    GameObject& enterKey = BuildKey(world, keypad.transform(), "KeyEnter",
                                    (cell(1, 3) + cell(2, 3)) * 0.5f, 2, "ENTER", WHITE, ENTER_INK, ENTER_MATERIAL);
    keys.keys.push_back({&enterKey, KeyPadType::Enter});
    keys.matEnter = &enter;
    // The collider BuildKey has just added, handed over so that the controller can reach Enter's
    // collider apart from the other keys'.
    keys.colliderEnter = enterKey.GetComponent<platform::BoxCollider>();
    m.keyboard = &keypad.AddComponent<ATMKeyboardController>();
    m.keyboard->SetSceneData(std::move(keys));

    // The slot: one mouth for the card, the check and the bills.
    Parts::Shape(Parts::ObjectAt(world, "SlotBezel", &r, {MACHINE_X, SLOT_Y, MACHINE_FRONT + 0.06f}), VisualShape::Box,
                 {2.6f, 0.55f, 0.14f}, MACHINE_TRIM);
    // The mouth's face is at z = 27.45, 0.02 in front of the bezel's, so the dark opening is not
    // hidden by the trim around it.
    Parts::Shape(Parts::ObjectAt(world, "SlotMouth", &r, {MACHINE_X, SLOT_Y, MACHINE_FRONT + 0.08f}), VisualShape::Box,
                 {2.2f, 0.12f, 0.14f}, SLOT_DARK)
        .SetDrawOrder(1);
    Label(world, "SlotSign", &r, {MACHINE_X + 1.75f, SLOT_Y + 0.05f, MACHINE_FRONT + 0.1f}, {0.8f, 0.3f, 0.01f}, "CARD", GOLD);
    Parts::Shape(Parts::ObjectAt(world, "Shelf", &r, SHELF_CENTER), VisualShape::Box, SHELF_SIZE, MACHINE_TRIM);

    platform::ParticleSettings cash;
    cash.duration = 1;
    // Needed because a pay-out lasts 2 seconds and one cycle only 1: the bills keep flying until
    // PayOut stops the effect. At 40 a second and lives of at most 0.7 seconds, about 28 are in
    // the air at the most.
    cash.looping = true;
    cash.rateOverTime = 40;
    cash.startLifetimeMin = 0.4f;
    cash.startLifetimeMax = 0.7f;
    cash.startSpeedMin = 1.5f;
    cash.startSpeedMax = 3;
    cash.startSize = 0.12f;
    cash.startColor = {0.35f, 0.85f, 0.40f, 1};
    cash.gravityModifier = 0.4f;
    cash.spreadAngle = 30;
    cash.direction = {0, 0.4f, 1};
    m.cash = &Parts::ObjectAt(world, "CashSlotParticles", &r, {MACHINE_X, SLOT_Y, MACHINE_FRONT + 0.2f})
                  .AddComponent<platform::ParticleSystem>(cash);
    // Left without scene data for now, because the display it needs is built later; BuildATMScene
    // supplies both together.
    m.machine = &root.AddComponent<ATMMachineController>();
    return m;
}

// The parts of the check that the customer controller needs, gathered so that BuildCustomer can
// hand them on.
struct Check {
    GameObject* check = nullptr;
    Document* document = nullptr;
    GameObject* signArea = nullptr;
    Visual* name = nullptr;
    Visual* amount = nullptr;
};

// Its face is its local -z side; at yaw 180 that faces the player, its x running to their right.
Check BuildCheck(World& world) {
    Check c;
    GameObject& check = Parts::ObjectAt(world, "Check", nullptr, CHECK_START);
    // Turned for the place where the check is presented, not where it starts, so it squarely faces
    // the camera when it gets there. Its +z points away from the camera and the printed -z side
    // towards it.
    check.transform().SetRotation(platform::LookRotation(Customer::CHECK_PRESENTED_POSITION - CAMERA_POSITION));
    Transform& t = check.transform();
    Parts::Shape(check, VisualShape::Box, CHECK_SIZE, CHECK_PAPER);
    // Smaller z is nearer the player. The paper's face is at -0.01 and the text at -0.02; the
    // amount box, sign area and line are stacked between them, and the signature at -0.022 lies
    // over everything. The draw orders follow the same stacking.
    const float front = -CHECK_SIZE.z * 0.5f - 0.01f;
    auto text = [&](const char* name, Vec3 at, Vec3 size, std::string s, Color ink) -> Visual& {
        return Parts::Text3D(world, name, t, {at.x, at.y, front}, size, std::move(s), ink);
    };
    text("CheckBank", {-1.05f, 0.58f, 0}, {1.2f, 0.2f, 0.01f}, "CITY BANK", CHECK_INK);
    text("CheckPayTo", {-1.05f, 0.22f, 0}, {1.3f, 0.14f, 0.01f}, "PAY TO THE ORDER OF", CHECK_INK);
    // The name and the amount are left blank here and passed on to the customer controller.
    c.name = &text("textName", {-0.55f, -0.04f, 0}, {2.3f, 0.26f, 0.01f}, "", CHECK_INK);
    Parts::Shape(Parts::Object(world, "AmountBox", &t, {1.15f, 0.45f, front + 0.005f}), VisualShape::Quad, {1.0f, 0.42f, 0.001f},
                 WHITE)
        .SetDrawOrder(1);
    // ATMPlayer looks this object up by name and reads the number after its dollar sign.
    c.amount = &text("textAmount", {1.15f, 0.45f, 0}, {0.9f, 0.34f, 0.01f}, "", CHECK_INK);
    // Where the signature goes: a marked line at the bottom right.
    GameObject& area = Parts::Object(world, "checkSignArea", &t, {0.75f, -0.5f, front + 0.004f});
    Parts::Shape(area, VisualShape::Quad, {SIGNATURE_WIDTH + 0.1f, 0.5f, 0.001f}, {1.0f, 0.95f, 0.55f, 1}).SetDrawOrder(1);
    // Hidden at the start; the customer controller receives a reference to it through
    // BuildCustomer.
    area.SetActive(false);
    Parts::Shape(Parts::Object(world, "SignLine", &t, {0.75f, -0.7f, front + 0.002f}), VisualShape::Quad, {SIGNATURE_WIDTH, 0.025f, 0.001f},
                 CHECK_INK)
        .SetDrawOrder(2);
    GameObject& sign = Parts::Object(world, "signSprite", &t, {0.75f, -0.5f, front - 0.002f});
    auto& signSprite = sign.AddComponent<platform::SpriteRenderer>();
    signSprite.SetDrawOrder(3);
    c.document = &check.AddComponent<Document>();
    // The second argument is pixels per world unit: the signature canvas's width divided by 1.5,
    // so a drawing as wide as the whole canvas covers exactly the signature line.
    c.document->SetSignSprite(signSprite, static_cast<float>(SignaturePadParts::CANVAS_WIDTH) / SIGNATURE_WIDTH);
    c.check = &check;
    c.signArea = &area;
    return c;
}

GameObject& BuildCard(World& world) {
    GameObject& card = Parts::ObjectAt(world, "ATMCard", nullptr, CARD_START);
    Parts::Shape(card, VisualShape::Box, CARD_SIZE, CARD_BLUE);
    // The chip and the stripe rest on the card's top face, half its thickness up, because the card
    // is held level and seen from above.
    Parts::Shape(Parts::Object(world, "CardChip", &card.transform(), {0.25f, CARD_SIZE.y * 0.5f + 0.01f, 0.25f}), VisualShape::Box,
                 {0.26f, 0.02f, 0.22f}, GOLD);
    Parts::Shape(Parts::Object(world, "CardStripe", &card.transform(), {0, CARD_SIZE.y * 0.5f + 0.005f, -0.35f}), VisualShape::Box,
                 {CARD_SIZE.x, 0.01f, 0.18f}, {0.85f, 0.88f, 0.95f, 1});
    return card;
}

// The controller sits on the unscaled root, while the figure's size and half turn are kept on the
// child model. Moves and turns of the customer can then be given in plain world terms.
ATMCustomerController& BuildCustomer(World& world, ATMSignController& sign, const Check& check, GameObject& card) {
    GameObject& root = Parts::ObjectAt(world, "Customer", nullptr, CUSTOMER_POSITION);
    root.transform().SetEulerAngles(CUSTOMER_START_EULER);
    // The figure faces the root's -z, so that at rotation (0, 0, 0) it faces the machine.
    GameObject& model = Parts::Object(world, "Model", &root.transform(), {0, 0, 0});
    model.transform().SetLocalEulerAngles({0, 180, 0});
    model.transform().SetLocalScale(Vec3(CUSTOMER_SCALE));
    const auto& skins = counter::CounterTemplates::CUSTOMER_SKIN_PATHS;
    // The result is used directly as an index, so it has to stay below skins.size() and the list
    // must not be empty.
    const int skin = platform::Random::Range(0, static_cast<int>(skins.size()));
    platform::Resources::Instantiate(std::string(skins[static_cast<std::size_t>(skin)]), &model.transform());

    // An empty object whose only use is its position, just above the shelf's top, where the
    // deposit's stack belongs.
    GameObject& stack = Parts::ObjectAt(world, "moneyStackPosition", nullptr, MONEY_STACK_POSITION);
    auto& customer = root.AddComponent<ATMCustomerController>();
    ATMCustomerController::SceneData data;
    data.moneyStackPositionReference = &stack;
    data.atmCard = &card;
    data.check = check.check;
    data.checkDocument = check.document;
    data.checkSignArea = check.signArea;
    data.sign = &sign;
    data.textName = check.name;
    data.textAmount = check.amount;
    customer.SetSceneData(std::move(data));
    return customer;
}

// The hand goes up over and over, as the card and the check go into the slot.
std::shared_ptr<const platform::AnimatorController> SwipeTutorialAnimation() {
    // Built on the first call and shared afterwards, so building the scene again reuses the same
    // controller.
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("ATMSwipeTutorial");
        // The hand climbs 220 units in 0.8 seconds and rests at the top until 1.3. The jump back
        // down falls at the loop's seam, so no downward stroke is shown.
        c->AddState("SwipeUp", 1.3, true).AddCurve("localPosition.y", {{0, -110}, {0.8, 110}, {1.3, 110}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const platform::AnimatorController> HoldHintAnimation() {
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>("ATMHoldHint");
        // Shrinks to 0.82 within a quarter of a second, holds until 0.95 and is back at 1 by 1.2.
        // The curve ends where it starts, so the loop has no visible jump.
        c->AddState("Press", 1.2, true).AddCurve("localScale", {{0, 1}, {0.25, 0.82f}, {0.95, 0.82f}, {1.2, 1}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

// Where a point of the world shows on the canvas, from the canvas's centre.
Vec2 OnCanvas(const platform::Camera& camera, Vec3 world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    // Screen points count from a corner of the screen but elements are placed from the canvas's
    // centre, so half the screen is taken off. A point in the middle of the view gives (0, 0).
    return Vec2(p.x, p.y) - Vec2(platform::Screen::width(), platform::Screen::height()) * 0.5f;
}

// Makes a centred row of N cells for one entry. The cells are named by prefix and index, and
// ATMPlayer reads them by those names, four on the login page and three on the withdraw page, so a
// change of length or prefix has to be made there too.
template <std::size_t N>
std::array<platform::Ref<platform::Text>, N> DigitCells(GameObject& page, const char* prefix, float y) {
    std::array<platform::Ref<platform::Text>, N> cells;
    constexpr float PITCH = 110;
    for (std::size_t i = 0; i < N; ++i) {
        // Centres the row on x = 0: four cells stand at -165, -55, 55 and 165, three at -110, 0
        // and 110. Cells 100 wide at a pitch of 110 leave 10 between them.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(N - 1)) * PITCH;
        RectTransform& cell = platform::UiBuilder::CreateElement(prefix + std::to_string(i), page, {x, y}, {100, 120});
        cells[i] = &UI::AddText(cell, ATMDisplayController::EMPTY_CELL, 100, SCREEN_ACCENT);
    }
    return cells;
}

// Lays the machine's pages over its glass as flat canvas elements. Their size comes from
// projecting the glass through the camera, so the camera must already have its final position and
// field of view.
ATMDisplayController& BuildScreen(GameObject& canvasRoot, const platform::Camera& camera) {
    using platform::UiBuilder;
    // Over the machine's glass, as big as it shows.
    const Vec2 centre = OnCanvas(camera, SCREEN_CENTER);
    const Vec2 corner = OnCanvas(camera, SCREEN_CENTER + Vec3(SCREEN_SIZE.x * 0.5f, SCREEN_SIZE.y * 0.5f, 0));
    // The corner at larger world x shows to the left of the centre, which makes the difference
    // negative; taking absolute values first keeps the size positive.
    const Vec2 size = glm::abs(corner - centre) * 2.0f;
    RectTransform& screen = UiBuilder::CreateElement("atmScreen", canvasRoot, centre, size);
    GameObject& s = screen.gameObject();
    UI::AddText(UiBuilder::CreateElement("screenHeader", s, {0, size.y * 0.5f - 40}, {size.x, 60}), "CITY BANK ATM", 40,
            {0.55f, 0.70f, 0.95f, 1});

    ATMDisplayController::SceneData data;
    auto page = [&](const char* name) -> GameObject& {
        RectTransform& p = UiBuilder::CreateStretched(name, s);
        // Pages are built hidden, and the display controller brings up the one it needs, beginning
        // with the login page from the machine's Init.
        p.gameObject().SetActive(false);
        return p.gameObject();
    };
    GameObject& login = page("pageLogin");
    // ATMPlayer expects the PIN straight after exactly this prefix, spaces included; the withdraw
    // page's "I NEED = $" is bound in the same way.
    data.textPin = &UI::AddText(UiBuilder::CreateElement("textPin", login, {0, 95}, {size.x, 100}), "PIN = ", 80, SCREEN_TEXT);
    data.pinDigits = DigitCells<ATMCustomerController::PIN_LENGTH>(login, "pinDigit", -40);
    UI::AddText(UiBuilder::CreateElement("textPinInfo", login, {0, -145}, {size.x, 60}), "TYPE THE PIN, THEN ENTER", 38, SCREEN_TEXT,
            false);

    GameObject& withdraw = page("pageWithdraw");
    data.textWithdrawAmount =
        &UI::AddText(UiBuilder::CreateElement("textWithdrawAmount", withdraw, {0, 95}, {size.x, 100}), "I NEED = $", 80, SCREEN_TEXT);
    data.withdrawDigits = DigitCells<ATMCustomerController::WITHDRAW_LENGTH>(withdraw, "withdrawDigit", -40);
    UI::AddText(UiBuilder::CreateElement("textWithdrawInfo", withdraw, {0, -145}, {size.x, 60}), "TYPE THE AMOUNT, THEN ENTER", 38,
            SCREEN_TEXT, false);

    GameObject& check = page("pageCheck");
    RectTransform& signLabel = UiBuilder::CreateElement("labelSignCheck", check, {0, 0}, {size.x, 120});
    UI::AddText(signLabel, "SIGN THE CHECK", 84, SCREEN_ACCENT);
    RectTransform& insertLabel = UiBuilder::CreateElement("labelInsertCheck", check, {0, 0}, {size.x, 200});
    UI::AddText(insertLabel, "INSERT THE CHECK\nSWIPE IT UP", 74, SCREEN_ACCENT);
    // Both labels fill the same place on the page, so one has to be hidden while the other shows.
    // ATMPlayer takes this one being visible as the sign to swipe the check in.
    insertLabel.gameObject().SetActive(false);

    GameObject& deposit = page("pageDeposit");
    platform::Text& balance =
        UI::AddText(UiBuilder::CreateElement("textDepositAmount", deposit, {0, 110}, {size.x, 100}), "BALANCE: ", 72, SCREEN_TEXT);
    // The bar runs 0 to 1 over $0 to $1000; what rides on it is placed from its left end.
    RectTransform& barRect = UiBuilder::CreateElement("sliderProgressBar", deposit, {0, -70},
                                                      {ATMDisplayController::SIZE_OF_PROGRESSBAR, 36});
    UI::AddImage(UiBuilder::CreateStretched("barBackground", barRect.gameObject()), {0.10f, 0.14f, 0.26f, 1}, "bar");
    RectTransform& fillArea = UiBuilder::CreateStretched("barFillArea", barRect.gameObject());
    RectTransform& fill = UiBuilder::CreateStretched("barFill", fillArea.gameObject());
    UI::AddImage(fill, GREEN, "bar");
    // Drawn to fit the glass; what rides on it keeps the bar's own 800 units.
    const float fit = std::min(1.0f, (size.x - 60) / ATMDisplayController::SIZE_OF_PROGRESSBAR);
    // The margin is 60 units, and the bar is shrunk but not enlarged. With a screen 740 wide the
    // scale is 680 / 800 = 0.85; scaling the whole bar shrinks the target and the face with it.
    barRect.transform().SetLocalScale({fit, fit, 1});
    auto& slider = barRect.gameObject().AddComponent<platform::Slider>();
    slider.SetFillRect(&fill);
    // The bar only shows the balance, so a finger held down to feed in bills must not drag it.
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0);
    RectTransform& target = UiBuilder::CreateElement("targetArea", barRect.gameObject(), {0, 0},
                                                     {ATMDisplayController::SIZE_OF_TARGET_AREA, 44});
    // Anchored to the middle of the bar's left end, so its x is a distance along the bar: $450 of
    // $1000 on 800 units is 360. The face below is anchored the same way.
    target.SetAnchors({0, 0.5f}, {0, 0.5f});
    UI::AddImage(target, {0.35f, 0.95f, 0.45f, 0.55f}, "target_bar");
    UI::AddText(UiBuilder::CreateStretched("targetLabel", target.gameObject()), "TARGET", 30, WHITE);
    RectTransform& emoji = UiBuilder::CreateElement("emoji", barRect.gameObject(), {0, 0}, {96, 96});
    emoji.SetAnchors({0, 0.5f}, {0, 0.5f});
    platform::Image& face = UI::AddImage(emoji, {1.0f, 0.85f, 0.20f, 1}, "face_sad");
    // Shifted right by 40 and narrowed by 80, so the text's box begins 80 in from the page's left
    // edge and leaves that strip mostly to the hand.
    RectTransform& hint = UiBuilder::CreateElement("hintDeposit", deposit, {40, -165}, {size.x - 80, 70});
    UI::AddText(hint, "HOLD A FINGER DOWN TO FEED IN BILLS", 34, SCREEN_TEXT, false);
    RectTransform& hand = UiBuilder::CreateElement("hintHand", hint.gameObject(), {-size.x * 0.5f + 20, 0}, {64, 64});
    UI::AddImage(hand, WHITE, "hand_press");
    hand.gameObject().AddComponent<platform::Animator>(HoldHintAnimation());
    hint.gameObject().AddComponent<core::SceneHint>();
    // ATMPlayer reads this hint being visible as a deposit not yet begun and starts its hold only
    // then.
    hint.gameObject().SetActive(false);

    data.pageLogin = &login;
    data.pageWithdraw = &withdraw;
    data.pageCheck = &check;
    data.pageDeposit = &deposit;
    data.labelSignCheck = &signLabel.gameObject();
    data.labelInsertCheck = &insertLabel.gameObject();
    data.textDepositAmount = &balance;
    data.sliderProgressBar = &slider;
    data.targetArea = &target;
    data.emoji = &face;
    // The sad face is also the image the element was created with, so the name here and the one
    // above should change together.
    data.emojiSad = "face_sad";
    data.emojiHappy = "face_happy";
    data.emojiSuprised = "face_wow";
    data.hintDeposit = &hint.gameObject();
    auto& display = s.AddComponent<ATMDisplayController>();
    display.SetSceneData(std::move(data));
    return display;
}

// Builds what lies over the whole picture and not on the machine's glass: the invalid-entry sign,
// the swipe hint and the failure page. They hang directly on the canvas root, where ATMPlayer
// looks for pageFail.
ATMUIController& BuildInterface(GameObject& root, const platform::Camera& camera) {
    using platform::UiBuilder;
    ATMUIController::SceneData data;

    RectTransform& sign = UiBuilder::CreateElement("invalidEntrySign", root, OnCanvas(camera, SCREEN_CENTER), {300, 300});
    data.invalidEntrySign = &UI::AddImage(sign, {0.90f, 0.15f, 0.15f, 1}, "invalid");
    sign.transform().SetLocalScale({0, 0, 0});
    sign.gameObject().SetActive(false);

    // Placed over the card as it shows at its starting position, 40 units higher.
    RectTransform& tutorial = UiBuilder::CreateElement("tutorial", root, OnCanvas(camera, CARD_START) + Vec2(0, 40), {500, 420});
    RectTransform& hand = UiBuilder::CreateElement("tutorialHand", tutorial.gameObject(), {0, 0}, {160, 160});
    UI::AddImage(hand, WHITE, "hand_swipe");
    hand.gameObject().AddComponent<platform::Animator>(SwipeTutorialAnimation());
    // Beside the hand, clear of the card and of the check lying flat above it.
    RectTransform& caption = UiBuilder::CreateElement("tutorialCaption", tutorial.gameObject(), {280, -20}, {400, 90});
    UI::AddImage(caption, {0, 0, 0, 0.55f}, "pill");
    UI::AddText(UiBuilder::CreateStretched("textTutorial", caption.gameObject()), "SWIPE UP", 58, WHITE);
    tutorial.gameObject().AddComponent<core::SceneHint>();
    tutorial.gameObject().SetActive(false);
    data.tutorial = &tutorial.gameObject();

    RectTransform& page = UiBuilder::CreateStretched("pageFail", root);
    UI::AddImage(UiBuilder::CreateStretched("failBackground", page.gameObject()), DIM, "", true);
    UI::AddText(UiBuilder::CreateElement("textFailTitle", page.gameObject(), {0, 300}, {1000, 160}), "NOT ENOUGH", 110, WHITE);
    UI::AddText(UiBuilder::CreateElement("textFailInfo", page.gameObject(), {0, 150}, {1000, 100}), "Feed in at least the amount",
            52, WHITE, false);
    RectTransform& retryRect = UiBuilder::CreateElement("buttonRetry", page.gameObject(), {0, -200}, {520, 180});
    platform::Image& retryLook = UI::AddImage(retryRect, GREEN, "button", true);
    auto& retry = retryRect.gameObject().AddComponent<platform::Button>();
    retry.SetTargetGraphic(&retryLook);
    UI::AddText(UiBuilder::CreateStretched("labelRetry", retryRect.gameObject()), "RETRY", 90, WHITE);
    // Starts at nothing, and ATMPlayer waits for an x scale of 0.79 before it presses, so the size
    // the button ends at must not be below that.
    retryRect.transform().SetLocalScale({0, 0, 0});
    page.gameObject().SetActive(false);
    data.pageFail = &page.gameObject();
    data.buttonRetry = &retry;

    auto& ui = root.AddComponent<ATMUIController>();
    ui.SetSceneData(std::move(data));
    return ui;
}

}  // namespace

// Builds the scene in order of need: the event manager first, then the camera and the machine,
// next the canvas projected through that camera, and finally the customer and the task controller,
// which refer to the rest.
void BuildATMScene(World& world) {
    // Comes before BuildCustomer, which instantiates one of these templates' skins by path.
    counter::CounterTemplates::Register();
    // Made before the components that reach it through Instance(), so that the hub is there when
    // they first ask for it.
    Parts::Object(world, "ATMEventManager", nullptr, {0, 0, 0}).AddComponent<ATMEventManager>();
    platform::Camera& camera = BuildLobby(world);
    Machine machine = BuildMachine(world);
    Check check = BuildCheck(world);
    GameObject& card = BuildCard(world);

    // The name is the root of the paths ATMPlayer searches, such as ATMCanvas/atmScreen/pageLogin,
    // so renaming it or the screen would leave the player seeing no pages.
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "ATMCanvas", 0);
    ATMDisplayController& display = BuildScreen(canvas.gameObject(), camera);
    // Completes the machine now that the display exists. Its Init gives up with an error if either
    // the screen or the keypad is absent.
    machine.machine->SetSceneData({&display, machine.keyboard, machine.cash});
    ATMUIController& ui = BuildInterface(canvas.gameObject(), camera);

    // The pad comes up over the lower half of the check, where it is signed, leaving its name
    // and amount in view and the keypad and the screen's pages clear.
    SignaturePadParts::Placement placement;
    placement.screenCentre = PAD_SCREEN_CENTRE;
    placement.screenWidth = PAD_SCREEN_WIDTH;
    SignaturePadParts::Pad pad = SignaturePadParts::Build(world, placement);
    auto& sign = Parts::Object(world, "ATMSignController", nullptr, {0, 0, 0}).AddComponent<ATMSignController>();
    sign.SetSceneData(pad.data);

    // Comes after the sign controller, the check and the card, because the customer keeps
    // references to all of them.
    ATMCustomerController& customer = BuildCustomer(world, sign, check, card);
    platform::ParticleSystem& confetti =
        Parts::Confetti(world, "ATMConfetti", {MACHINE_X, SLOT_Y + 1.5f, MACHINE_FRONT + 2.5f}, {6, 10, 0.18f, GOLD});

    // Last: it subscribes to the hubs as it is made.
    ATMController::SceneData data{&customer, machine.machine, &ui, &confetti};
    Parts::Object(world, "ATMController", nullptr, {0, 0, 0}).AddComponent<ATMController>(std::move(data));
}

}  // namespace desk
