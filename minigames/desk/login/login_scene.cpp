// Scene data of the LoginToAccount task: objects, layout, looks and tuning. No game logic here.
#include "minigames/desk/login/login_scene.hpp"

#include <array>
#include <string>

#include "minigames/desk/login/login_computer_controller.hpp"
#include "minigames/desk/login/login_display_controller.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "minigames/desk/login/login_keyboard_controller.hpp"
#include "minigames/desk/login/login_to_account_controller.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "minigames/kit/ui_parts.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace desk {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;
using platform::Vec3;
using platform::VisualShape;
using platform::World;
using Parts = minigames::SceneParts;
using UI = minigames::UiParts;

// Lengths in metres. The player sits at the desk, the computer in front and the keypad
// coming up from below the desk's edge, between the player and the screen.
constexpr Vec3 CAMERA_POSITION{0, 0.25f, -0.95f};
// The target is 0.05 m lower than the camera and 0.95 m ahead, so the view tips down by about 3
// degrees.
constexpr Vec3 CAMERA_LOOK_AT{0, 0.2f, 0};
constexpr float CAMERA_FOV = 60;
// Has to stay well below the distance to the keypad, whose mount is 0.55 m ahead of the camera
// along z, or the keys would be clipped.
constexpr float CAMERA_NEAR = 0.05f;

// Places both the monitor's glass and the pages: BuildScreen projects this point through the
// camera to find where the canvas goes, so moving it moves both.
constexpr Vec3 GLASS_CENTER{0, 0.30f, 0.145f};
// Page positions are measured from the middle of the glass, so what is on a page has to stay
// within 0.25 to either side and 0.14 up and down.
constexpr Vec2 GLASS_SIZE{0.50f, 0.28f};

// The keypad's node slides along its mount's height: from below the view up in front of the
// desk (the computer moves it); its face is turned up towards the player.
constexpr Vec3 KEYPAD_MOUNT{0, -0.178f, -0.40f};
// Taken from the computer's own constant, so the scene starts the keypad exactly where sliding
// away leaves it. Coming up to 0.11 is then a travel of 0.27 m.
constexpr float KEYPAD_REST_Y = LoginComputerController::KEYPAD_AWAY_Y;
constexpr float KEYPAD_FACE_TILT = -68;
// Leaves a gap of 0.007 between keys. Three columns span 0.143 and four rows 0.193, which fits the
// case of 0.18 by 0.222; a larger pitch needs a larger case.
constexpr float KEY_PITCH = 0.05f;
constexpr float KEY_SIZE = 0.043f;
constexpr float KEY_HEIGHT = 0.012f;

constexpr Color WALL{0.80f, 0.84f, 0.88f, 1};
constexpr Color DESK_TOP{0.55f, 0.38f, 0.24f, 1};
constexpr Color MONITOR_BLACK{0.10f, 0.11f, 0.13f, 1};
constexpr Color GLASS_OFF{0.04f, 0.05f, 0.07f, 1};
constexpr Color KEYPAD_BODY{0.22f, 0.24f, 0.28f, 1};
constexpr Color KEY_LIGHT{0.90f, 0.91f, 0.93f, 1};
constexpr Color KEY_INK{0.12f, 0.13f, 0.16f, 1};
constexpr Color KEY_CLEAR{0.88f, 0.36f, 0.28f, 1};
constexpr Color KEY_ENTER{0.22f, 0.70f, 0.36f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color NAVY{0.10f, 0.20f, 0.42f, 1};
constexpr Color PAGE{0.91f, 0.94f, 0.98f, 1};
constexpr Color FIELD_LABEL{0.35f, 0.40f, 0.50f, 1};
constexpr Color INK{0.10f, 0.12f, 0.18f, 1};
constexpr Color GREEN{0.18f, 0.66f, 0.32f, 1};
constexpr Color PLACEHOLDER{0.82f, 0.85f, 0.90f, 1};
constexpr Color CAPTCHA_BACK{0.86f, 0.84f, 0.74f, 1};
constexpr Color CAPTCHA_INK{0.30f, 0.22f, 0.45f, 1};
constexpr Color WRONG_CODE{1.0f, 0.35f, 0.35f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};

// --- 3D -------------------------------------------------------------------------------------

platform::Camera& BuildRoom(World& world) {
    platform::Camera& camera = Parts::MainCamera(world, CAMERA_POSITION, platform::LookRotation(CAMERA_LOOK_AT - CAMERA_POSITION),
                                                 {0.78f, 0.82f, 0.86f, 1});
    // The lens has to be set before BuildScreen runs, because that projects the glass through this
    // camera to size and place the pages.
    camera.SetFieldOfView(CAMERA_FOV);
    camera.SetNearClipPlane(CAMERA_NEAR);

    GameObject& room = Parts::ObjectAt(world, "Room", nullptr, {0, 0, 0});
    Transform& r = room.transform();
    Parts::Shape(Parts::ObjectAt(world, "Wall", &r, {0, 0.6f, 0.75f}), VisualShape::Box, {3, 2.4f, 0.05f}, WALL);
    // The box is 0.04 thick and centred at -0.02, so the desk's top lies at height 0, and things
    // standing on it are placed at half their own height.
    Parts::Shape(Parts::ObjectAt(world, "Desk", &r, {0, -0.02f, 0.15f}), VisualShape::Box, {1.6f, 0.04f, 0.9f}, DESK_TOP);
    // Spans heights -0.20 to -0.04, meeting the underside of the desk top, and its front face lies
    // at z -0.30, flush with the top's front edge.
    Parts::Shape(Parts::ObjectAt(world, "DeskFront", &r, {0, -0.12f, -0.29f}), VisualShape::Box, {1.6f, 0.16f, 0.02f},
                 {0.45f, 0.30f, 0.19f, 1});
    // A mug and a note pad beside the computer.
    Parts::Shape(Parts::ObjectAt(world, "Mug", &r, {0.23f, 0.05f, 0.06f}), VisualShape::Capsule, {0.08f, 0.10f, 0.08f},
                 {0.85f, 0.30f, 0.25f, 1});
    Parts::Shape(Parts::ObjectAt(world, "NotePad", &r, {-0.25f, 0.004f, -0.14f}), VisualShape::Box, {0.12f, 0.008f, 0.16f},
                 {0.98f, 0.92f, 0.55f, 1});
    return camera;
}

void BuildComputer(World& world) {
    GameObject& computer = Parts::ObjectAt(world, "Computer", nullptr, {0, 0, 0.15f});
    Transform& c = computer.transform();
    Parts::Shape(Parts::ObjectAt(world, "MonitorFoot", &c, {0, 0.008f, 0.17f}), VisualShape::Box, {0.22f, 0.016f, 0.16f},
                 MONITOR_BLACK);
    // Runs from height 0.01 to 0.17, so it starts inside the foot and ends behind the bezel, whose
    // lower edge is at 0.14; no gap shows at either end.
    Parts::Shape(Parts::ObjectAt(world, "MonitorNeck", &c, {0, 0.09f, 0.19f}), VisualShape::Box, {0.05f, 0.16f, 0.03f},
                 MONITOR_BLACK);
    // The bezel is 0.03 deep and centred 0.016 behind the glass, so its front face lies 0.001
    // behind the glass and does not cover it. The extra 0.04 in width and height leaves a rim of
    // 0.02 all round.
    Parts::Shape(Parts::ObjectAt(world, "MonitorBezel", &c, GLASS_CENTER + Vec3(0, 0, 0.016f)), VisualShape::Box,
                 {GLASS_SIZE.x + 0.04f, GLASS_SIZE.y + 0.04f, 0.03f}, MONITOR_BLACK);
    // What shows of the glass before the screen lights up; the pages cover it after.
    Parts::Shape(Parts::ObjectAt(world, "MonitorGlass", &c, GLASS_CENTER), VisualShape::Quad, {GLASS_SIZE.x, GLASS_SIZE.y, 0.001f},
                 GLASS_OFF)
        .SetDrawOrder(1);
}

// Builds one key as a single node carrying the look, the label and the collider. The keypad
// controller compares the node a ray hits with the nodes in its scene data, so the collider must
// not move to a child.
GameObject& Key(World& world, const char* name, Transform& keys, Vec3 position, float width, Color color, const char* label,
                Color ink, int layer) {
    GameObject& key = Parts::Object(world, name, &keys, position);
    // The controller's ray only tests this layer; a key left off it would not react to touches.
    key.SetLayer(layer);
    platform::Visual& look = Parts::Shape(key, VisualShape::Box, {width, KEY_HEIGHT, KEY_SIZE}, color);
    // More than decoration: LoginPlayer finds the keys by their labels, the digits as well as
    // "CLEAR" and "ENTER", so changing the text here means changing it there.
    look.SetLabel(label);
    look.SetLabelColor(ink);
    key.AddComponent<platform::BoxCollider>(Vec3(width, KEY_HEIGHT, KEY_SIZE));
    return key;
}

// Nests four frames: the mount fixes the place, the pad slides in it, the body tilts, and the keys
// sit on the tilted face. With the offsets added up, the body's middle is at height -0.243 while
// the pad is away and at 0.027 when it is up.
LoginKeyboardController& BuildKeyPad(World& world) {
    // Defined before the keys are made, since each of them is put on this layer.
    const int layer = platform::Layers::Define(LoginKeyboardController::NUM_PAD_LAYER);
    GameObject& mount = Parts::ObjectAt(world, "KeyPadMount", nullptr, KEYPAD_MOUNT);
    GameObject& pad = Parts::Object(world, "KeyPad", &mount.transform(), {0, KEYPAD_REST_Y, 0});
    GameObject& body = Parts::Object(world, "KeyPadBody", &pad.transform(), {0, 0.095f, 0});
    // The tilt sits above the keys in the tree, so a key's own height runs at right angles to the
    // face and a press sinks it into the case, not straight down.
    body.transform().SetLocalEulerAngles({KEYPAD_FACE_TILT, 0, 0});
    Parts::Shape(Parts::Object(world, "KeyPadCase", &body.transform(), {0, 0, 0}), VisualShape::Box, {0.18f, 0.02f, 0.222f},
                 KEYPAD_BODY);
    // The keys rest at height 0 in this frame, so a press sinks them and lifts them back.
    GameObject& keys = Parts::Object(world, "Keys", &body.transform(), {0, 0.012f, 0});
    Transform& k = keys.transform();

    LoginKeyboardController::SceneData data;
    for (int i = 0; i < 9; ++i) {
        // Fills the grid row by row from the far left. For i = 5, the digit 6, row 1 and column 2
        // give x 0.05 and z 0.025; the fourth row, at z -0.075, is left for Clear and Enter.
        const int row = i / 3, column = i % 3;
        const std::string digit = std::to_string(i + 1);
        const Vec3 at{(static_cast<float>(column) - 1) * KEY_PITCH, 0, (1.5f - static_cast<float>(row)) * KEY_PITCH};
        // Slot i must hold the digit i + 1, because the controller works out the key type from the
        // slot and not from the name or label.
        data.numPads[static_cast<std::size_t>(i)] =
            &Key(world, ("numPad" + digit).c_str(), k, at, KEY_SIZE, KEY_LIGHT, digit.c_str(), KEY_INK, layer);
    }
    // Comes to 0.075 - 0.007 = 0.068. Centred at 0.0375 to either side, the two wide keys keep the
    // usual gap of 0.007 between them, and their outer edges at 0.0715 line up with those of the
    // digit columns.
    const float wide = KEY_PITCH * 1.5f - (KEY_PITCH - KEY_SIZE);
    data.numPadClear = &Key(world, "numPadClear", k, {-KEY_PITCH * 0.75f, 0, -1.5f * KEY_PITCH}, wide, KEY_CLEAR, "CLEAR", WHITE, layer);
    data.numPadEnter = &Key(world, "numPadEnter", k, {KEY_PITCH * 0.75f, 0, -1.5f * KEY_PITCH}, wide, KEY_ENTER, "ENTER", WHITE, layer);

    // Goes on the node that slides, since the computer reaches the keypad's node through this
    // component.
    auto& keyboard = pad.AddComponent<LoginKeyboardController>();
    keyboard.SetSceneData(std::move(data));
    return keyboard;
}

// --- The screen's pages ---------------------------------------------------------------------

platform::Text& Label(GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string text, float fontSize,
                      Color color, platform::Alignment alignment = platform::Alignment::MiddleCenter) {
    platform::Text& t = UI::AddText(UiBuilder::CreateElement(name, parent, position, size), std::move(text), fontSize, color);
    t.SetAlignment(alignment);
    return t;
}

platform::Image& Box(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color, const char* sprite = "panel") {
    return UI::AddImage(UiBuilder::CreateElement(name, parent, position, size), color, sprite);
}

// Makes the shared frame of a page: a full background, a title bar and nothing else. The child
// names are built from the page's name, so they differ from page to page.
GameObject& Page(GameObject& screen, const char* name, const char* title) {
    RectTransform& page = UiBuilder::CreateStretched(name, screen);
    UI::AddImage(UiBuilder::CreateStretched((std::string(name) + "Background").c_str(), page.gameObject()), PAGE, "");
    const float top = GLASS_SIZE.y * 0.5f;
    // With the top at 0.14, the bar is centred at 0.124 and covers 0.108 to 0.14; the page's own
    // content belongs below that.
    RectTransform& header = UiBuilder::CreateElement((std::string(name) + "Header").c_str(), page.gameObject(),
                                                     {0, top - 0.016f}, {GLASS_SIZE.x, 0.032f});
    UI::AddImage(header, NAVY, "");
    UI::AddText(UiBuilder::CreateStretched((std::string(name) + "Title").c_str(), header.gameObject()), title, 0.02f, WHITE);
    // Pages start switched off, and the display controller's ShowPage turns on the one that is
    // wanted.
    page.gameObject().SetActive(false);
    return page.gameObject();
}

void BuildLoginPage(GameObject& screen, LoginDisplayController::SceneData& data) {
    // LoginPlayer looks for this page and its button by path, so the names and the button's place
    // directly under the page have to stay in step with it.
    GameObject& page = Page(screen, "pageLogin", "ONLINE BANKING");
    // The two fields rise to make room for the login button once the password is in.
    RectTransform& image = UiBuilder::CreateElement("imageLogin", page, {0, 0}, {0.40f, 0.09f});
    // The labels, boxes and texts are all children of this node, so moving it to
    // IMAGE_LOGIN_RAISED_Y raises them together by 0.045.
    GameObject& fields = image.gameObject();
    Label(fields, "labelUser", {-0.135f, 0.03f}, {0.12f, 0.03f}, "User", 0.022f, FIELD_LABEL, platform::Alignment::MiddleLeft);
    Box(fields, "fieldUser", {0.055f, 0.03f}, {0.26f, 0.036f}, WHITE);
    Label(fields, "textUser", {0.06f, 0.03f}, {0.24f, 0.036f}, "j.miller", 0.022f, INK, platform::Alignment::MiddleLeft);
    Label(fields, "labelPassword", {-0.135f, -0.018f}, {0.12f, 0.03f}, "Password", 0.022f, FIELD_LABEL,
          platform::Alignment::MiddleLeft);
    Box(fields, "fieldPassword", {0.055f, -0.018f}, {0.26f, 0.036f}, WHITE);
    // Left empty because the controller appends the password's dots to whatever the text holds.
    platform::Text& password =
        Label(fields, "textPassword", {0.06f, -0.018f}, {0.24f, 0.036f}, "", 0.03f, INK, platform::Alignment::MiddleLeft);

    // Drawn at its resting scale of BUTTON_LOGIN_SCALE, so its box is that much larger.
    constexpr float s = LoginDisplayController::BUTTON_LOGIN_SCALE;
    // 0.20 / 0.7842325 is about 0.255, which shows as 0.20 once the button has grown. The label's
    // font size is divided in the same way.
    RectTransform& buttonRect = UiBuilder::CreateElement("buttonLogin", page, {0, -0.075f}, {0.20f / s, 0.05f / s});
    platform::Image& look = UI::AddImage(buttonRect, GREEN, "button", true);
    auto& button = buttonRect.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&look);
    UI::AddText(UiBuilder::CreateStretched("labelLogin", buttonRect.gameObject()), "LOGIN", 0.03f / s, WHITE);
    // Hidden and disabled from the start, so the button can be neither seen nor tapped before the
    // typing routine brings it up.
    buttonRect.transform().SetLocalScale({0, 0, 0});
    button.SetInteractable(false);

    data.pageLogin = &page;
    data.textPassword = &password;
    data.imageLogin = &fields;
    data.buttonLogin = &button;
}

void BuildCaptchaPage(GameObject& screen, LoginDisplayController::SceneData& data) {
    GameObject& page = Page(screen, "pageCaptcha", "SECURITY CHECK");
    Label(page, "labelCaptcha", {0, 0.085f}, {0.46f, 0.03f}, "Type the code on the keypad", 0.021f, FIELD_LABEL);
    Box(page, "captchaBackground", {0, 0.035f}, {0.26f, 0.06f}, CAPTCHA_BACK);
    // Slanted strokes across the code, as on a captcha.
    for (int i = 0; i < 4; ++i) {
        // The four strokes stand 0.06 apart, at x -0.09, -0.03, 0.03 and 0.09, which spreads them
        // evenly about the middle of the code.
        RectTransform& stroke = UiBuilder::CreateElement(("captchaStroke" + std::to_string(i)).c_str(), page,
                                                         {-0.09f + 0.06f * static_cast<float>(i), 0.035f}, {0.006f, 0.07f});
        stroke.transform().SetLocalEulerAngles({0, 0, 35});
        UI::AddImage(stroke, {0.70f, 0.66f, 0.55f, 1}, "");
    }
    platform::Text& captcha = Label(page, "textCaptchaText", {0, 0.035f}, {0.26f, 0.06f}, "", 0.048f, CAPTCHA_INK);
    // This is the box that flashes on a wrong code. It starts white because the flash always fades
    // back to white.
    platform::Image& inputBox = Box(page, "imageCaptcha", {0, -0.05f}, {0.30f, 0.06f}, WHITE);
    Box(page, "inputUnderline", {0, -0.076f}, {0.26f, 0.003f}, FIELD_LABEL, "");
    // Holds what has been typed so far: the controller writes and reads it, and LoginPlayer
    // watches it by name to see whether a digit has arrived.
    platform::Text& input = Label(page, "textCaptchaInput", {0, -0.05f}, {0.28f, 0.06f}, "", 0.042f, INK);
    Label(page, "labelCaptchaInput", {0, -0.105f}, {0.46f, 0.03f}, "then press ENTER", 0.02f, FIELD_LABEL);

    data.pageCaptcha = &page;
    data.textCaptchaText = &captcha;
    data.textCaptchaInput = &input;
    data.imageCaptcha = &inputBox;
    data.colorWrongCode = WRONG_CODE;
}

void BuildAccountPage(GameObject& screen, LoginDisplayController::SceneData& data) {
    GameObject& page = Page(screen, "pageAccount", "MY ACCOUNT");
    Label(page, "labelBalance", {0, 0.095f}, {0.40f, 0.025f}, "Balance", 0.02f, FIELD_LABEL);
    // The dollar sign is a text of its own because the controller overwrites the balance with bare
    // digits. Its right edge and the balance's left edge meet at x -0.085.
    Label(page, "labelBalanceDollar", {-0.11f, 0.06f}, {0.05f, 0.05f}, "$", 0.045f, GREEN, platform::Alignment::MiddleRight);
    platform::Text& balance =
        Label(page, "textAccountBalance", {0.03f, 0.06f}, {0.23f, 0.05f}, "0", 0.045f, INK, platform::Alignment::MiddleLeft);
    Label(page, "labelActivity", {-0.01f, 0.024f}, {0.44f, 0.022f}, "Recent activity", 0.018f, FIELD_LABEL,
          platform::Alignment::MiddleLeft);

    // The incoming deposit's line: it grows in at the top of the list to its resting scale of
    // DEPOSIT_ITEM_SCALE, so it is drawn ten times larger than it shows.
    constexpr float k = 1.0f / LoginDisplayController::DEPOSIT_ITEM_SCALE;
    // With k at 10 the line is built 4.4 by 0.34 and shows as 0.44 by 0.034 at rest. Positions,
    // sizes and fonts of its children need the same factor.
    RectTransform& itemRect = UiBuilder::CreateElement("depositActivityItem", page, {0, -0.004f}, {0.44f * k, 0.034f * k});
    GameObject& item = itemRect.gameObject();
    UI::AddImage(itemRect, {0.88f, 0.97f, 0.90f, 1}, "panel");
    Label(item, "textDepositName", {-0.06f * k, 0}, {0.28f * k, 0.03f * k}, "Deposit", 0.02f * k, INK,
          platform::Alignment::MiddleLeft);
    // Uses the same constant that the count adds to the balance, so the line and the total agree.
    Label(item, "textDepositAmount", {0.14f * k, 0}, {0.14f * k, 0.03f * k},
          "+$" + std::to_string(LoginToAccountController::BONUS_DEPOSIT_AMOUNT), 0.022f * k, GREEN,
          platform::Alignment::MiddleRight);
    // Starts at nothing, so the deposit is invisible until DepositRoutine scales it up.
    itemRect.transform().SetLocalScale({0, 0, 0});

    // Older lines, greyed out, that the deposit pushes down.
    RectTransform& placeholders = UiBuilder::CreateElement("placeholders", page, {0, -0.015f}, {0.44f, 0.06f});
    for (int i = 0; i < 2; ++i) {
        // On the page the lines begin at heights 0 and -0.032, the first one where the deposit
        // will appear. Lowering the group from -0.015 to -0.06 moves them 0.045 down, which puts
        // the first line's top at -0.032, clear of the deposit's lower edge at -0.021.
        const float y = 0.015f - 0.032f * static_cast<float>(i);
        Box(placeholders.gameObject(), ("placeholderLine" + std::to_string(i)).c_str(), {0, y}, {0.44f, 0.026f}, PLACEHOLDER);
        Box(placeholders.gameObject(), ("placeholderText" + std::to_string(i)).c_str(), {-0.1f, y}, {0.18f, 0.008f},
            {0.70f, 0.73f, 0.80f, 1}, "bar");
    }

    data.pageAccount = &page;
    data.textAccountBalance = &balance;
    data.depositActivityItem = &item;
    data.placeholders = &placeholders.gameObject();
}

void BuildLoadingOverlay(GameObject& screen, LoginDisplayController::SceneData& data) {
    RectTransform& loading = UiBuilder::CreateStretched("pageLoading", screen);
    // At 0.85 opacity the page below still shows through faintly.
    UI::AddImage(loading, {0.95f, 0.97f, 1.0f, 0.85f}, "");
    UI::AddImage(UiBuilder::CreateElement("loadingSpinner", loading.gameObject(), {0, 0.01f}, {0.04f, 0.04f}), NAVY, "circle");
    Label(loading.gameObject(), "textLoading", {0, -0.035f}, {0.3f, 0.03f}, "Loading...", 0.02f, NAVY);
    // Off until ShowLoading switches it on for its time; LoginPlayer holds back its taps on the
    // login button while it is up.
    loading.gameObject().SetActive(false);
    data.pageLoading = &loading.gameObject();
}

// The pages sit over the glass, drawn in its own units: one unit is one metre of the glass.
LoginDisplayController& BuildScreen(World& world, const platform::Camera& camera) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "LoginCanvas", 0);
    const Vec3 centre = camera.WorldToScreenPoint(GLASS_CENTER);
    // The glass's left and right edges are projected to measure its width on screen. This happens
    // once, here, so the camera must already have its final position and lens.
    const Vec3 left = camera.WorldToScreenPoint(GLASS_CENTER + Vec3(-GLASS_SIZE.x * 0.5f, 0, 0));
    const Vec3 right = camera.WorldToScreenPoint(GLASS_CENTER + Vec3(GLASS_SIZE.x * 0.5f, 0, 0));
    // Screen pixels per metre, turned into canvas units. If the glass is 600 pixels wide and the
    // scale factor is 2, that is 600 / 0.5 / 2 = 600 units per metre, and a page 0.5 wide covers
    // 300 units, or 600 pixels.
    const float pixelsPerMetre = (right.x - left.x) / GLASS_SIZE.x / canvas.scaleFactor();
    // Converts to canvas units and then measures from the canvas's middle. With a 400 by 800
    // canvas and a factor of 2, a glass centre at pixel (400, 1000) becomes (200, 500) and then
    // (0, 100).
    const Vec2 canvasCentre = Vec2(centre.x, centre.y) / canvas.scaleFactor() - canvas.size() * 0.5f;

    RectTransform& screenRect = UiBuilder::CreateElement("ComputerScreen", canvas.gameObject(), canvasCentre, GLASS_SIZE);
    // The height takes the scale measured from the width, so page content keeps its proportions.
    screenRect.transform().SetLocalScale({pixelsPerMetre, pixelsPerMetre, 1});
    GameObject& screen = screenRect.gameObject();
    // The desktop behind the pages, shown before the login page comes up.
    UI::AddImage(UiBuilder::CreateStretched("screenWallpaper", screen), {0.16f, 0.34f, 0.62f, 1}, "");
    // Low on the glass, clear of the day-start page's day label.
    Label(screen, "textWallpaper", {0, -0.07f}, {0.4f, 0.06f}, "BANK", 0.05f, {1, 1, 1, 0.7f});

    LoginDisplayController::SceneData data;
    BuildLoginPage(screen, data);
    BuildCaptchaPage(screen, data);
    BuildAccountPage(screen, data);
    BuildLoadingOverlay(screen, data);

    // Sits on the screen and not on a page, because the pages are switched on and off while it
    // runs.
    auto& display = screen.AddComponent<LoginDisplayController>();
    display.SetSceneData(std::move(data));
    return display;
}

}  // namespace

// The order matters in two places: the camera is finished before BuildScreen projects through it,
// and the keyboard and display exist before the computer is given references to them.
void BuildLoginScene(World& world) {
    // The hub becomes the current Instance when it wakes, and the controllers look it up through
    // that, so it is made before them.
    Parts::Object(world, "LoginEventManager", nullptr, {0, 0, 0}).AddComponent<LoginEventManager>();
    platform::Camera& camera = BuildRoom(world);
    BuildComputer(world);
    LoginKeyboardController& keyboard = BuildKeyPad(world);
    LoginDisplayController& display = BuildScreen(world, camera);
    auto& computer = Parts::ObjectAt(world, "LoginComputer", nullptr, {0, 0, 0}).AddComponent<LoginComputerController>();
    computer.SetSceneData({&keyboard, &display});
    platform::ParticleSystem& confetti = Parts::Confetti(world, "Confetti", {0, 0.55f, 0.05f}, {1.2f, 2.2f, 0.012f, GOLD});

    // Last: it subscribes to the hubs as it is made.
    LoginToAccountController::SceneData data{&computer, &confetti};
    Parts::ObjectAt(world, "LoginToAccountController", nullptr, {0, 0, 0}).AddComponent<LoginToAccountController>(std::move(data));
}

}  // namespace desk
