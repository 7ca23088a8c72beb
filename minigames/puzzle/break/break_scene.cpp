// Scene data of the Break task: the break screen, the jumper game's templates, layout, looks
// and tuning. No game logic here.
#include "minigames/puzzle/break/break_scene.hpp"

#include <string>

#include "core/ui/scene_hint.hpp"
#include "minigames/puzzle/break/break_controller.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "minigames/puzzle/break/break_game_controller.hpp"
#include "minigames/puzzle/break/jumper_animator_controllers.hpp"
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"
#include "minigames/puzzle/break/jumper_game_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;
using platform::World;

constexpr const char* GAME_TEMPLATE = "Break/Prefabs/Games/Game_1";
constexpr const char* ENEMY_TEMPLATE = "Break/Prefabs/Jumper/Enemy";
constexpr const char* FLAG_TEMPLATE = "Break/Prefabs/Jumper/Flag";

// The break screen on the 1080 x 1920 canvas: full width, so the track runs in from the
// right edge and out at the left.
constexpr Vec2 SCREEN_POSITION{0, 130};
constexpr Vec2 SCREEN_SIZE{1080, 1100};
// In the screen's frame.
constexpr float GROUND_Y = -330;
constexpr float AVATAR_X = -300;
// Tiles overlap their neighbours a little so no seam shows where they meet; the ground more
// than the sky, so the sky's soft edge never lies over the ground.
constexpr float SKY_OVERLAP = 4;
constexpr float GROUND_OVERLAP = 12;
constexpr float GRASS_HEIGHT = 28;
constexpr Vec2 AVATAR_SIZE{90, 150};
// The avatar's and the enemies' trigger boxes are a little inside their looks, so a near miss
// that looks clear is clear.
constexpr Vec2 AVATAR_HIT_SIZE{70, 134};
constexpr Vec2 ENEMY_SIZE{96, 84};
constexpr Vec2 ENEMY_HIT_SIZE{72, 66};
// Above an enemy, out of reach of a runner on the ground: crossing it means jumping over.
constexpr float ENEMY_OVER_BOTTOM = 170;
constexpr Vec2 ENEMY_OVER_SIZE{72, 900};
// The flag's box reaches far up: a finish line that no jump can clear.
constexpr Vec2 FLAG_SIZE{90, 128};
constexpr Vec2 FLAG_HIT_SIZE{40, 1400};

constexpr int BASE_ENEMY_COUNT = 3;

constexpr Color ROOM{0.27f, 0.30f, 0.37f, 1};
constexpr Color BEZEL{0.11f, 0.12f, 0.15f, 1};
constexpr Color SCREEN_OFF{0.05f, 0.07f, 0.10f, 1};
constexpr Color SKY{0.55f, 0.80f, 0.96f, 1};
constexpr Color CLOUD{1, 1, 1, 0.92f};
constexpr Color HILL_FAR{0.52f, 0.74f, 0.55f, 1};
constexpr Color HILL_NEAR{0.38f, 0.64f, 0.40f, 1};
constexpr Color GRASS{0.30f, 0.62f, 0.26f, 1};
constexpr Color SOIL{0.55f, 0.38f, 0.24f, 1};
constexpr Color SOIL_DARK{0.45f, 0.30f, 0.19f, 1};
constexpr Color ENEMY{0.80f, 0.16f, 0.30f, 1};
constexpr Color INK{0.10f, 0.10f, 0.12f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SHIRT{0.18f, 0.42f, 0.85f, 1};
constexpr Color TROUSERS{0.20f, 0.22f, 0.30f, 1};
constexpr Color SKIN{0.96f, 0.80f, 0.66f, 1};
constexpr Color HAIR{0.30f, 0.18f, 0.10f, 1};
constexpr Color TEXT_LIGHT{1, 1, 1, 1};
constexpr Color TEXT_GOLD{1.0f, 0.84f, 0.20f, 1};

// A picture that lets touches through to the action button.
Image& Decor(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color, const char* sprite = "") {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, position, size);
    auto& image = rt.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string text, float fontSize,
            Color color, bool bold = true) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, position, size);
    auto& label = rt.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(bold);
    return label;
}

// An element whose pivot is its bottom centre, placed by that point.
RectTransform& Standing(const char* name, GameObject& parent, Vec2 foot, Vec2 size) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, {0, 0}, size);
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition(foot);
    return rt;
}

// One background tile: sky, clouds, hills and the ground with its stones, so the scroll shows.
RectTransform& BackgroundTile(GameObject& parent, const char* name, float x, bool second) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, {x, 0}, SCREEN_SIZE);
    GameObject& tile = rt.gameObject();
    Decor(tile, "Sky", {0, 0}, {SCREEN_SIZE.x + SKY_OVERLAP, SCREEN_SIZE.y}, SKY);
    const float flip = second ? -1.0f : 1.0f;
    Decor(tile, "Cloud", {flip * -260, 380}, {220, 70}, CLOUD, "pill");
    Decor(tile, "Cloud", {flip * -200, 420}, {120, 60}, CLOUD, "round");
    Decor(tile, "Cloud", {flip * 260, 300}, {180, 56}, CLOUD, "pill");
    // Each well inside its own tile, so the next tile's edge never cuts one off.
    Decor(tile, "Hill", {flip * -290, GROUND_Y + 10}, {460, 300}, HILL_FAR, "round");
    Decor(tile, "Hill", {flip * 215, GROUND_Y + 10}, {600, 420}, HILL_FAR, "round");
    Decor(tile, "Hill", {flip * -20, GROUND_Y}, {400, 200}, HILL_NEAR, "round");
    // The grass band, and the soil under it (not behind it, so that the soft ends of the two
    // never lie over each other).
    const float soilHeight = SCREEN_SIZE.y / 2 + GROUND_Y - GRASS_HEIGHT;
    Decor(tile, "Grass", {0, GROUND_Y - GRASS_HEIGHT / 2}, {SCREEN_SIZE.x + GROUND_OVERLAP, GRASS_HEIGHT}, GRASS);
    Decor(tile, "Soil", {0, GROUND_Y - GRASS_HEIGHT - soilHeight / 2}, {SCREEN_SIZE.x + GROUND_OVERLAP, soilHeight},
          SOIL);
    for (int i = 0; i < 6; ++i)
        Decor(tile, "Stone", {-470.0f + 190.0f * static_cast<float>(i) + flip * 30, GROUND_Y - 70.0f - 40.0f * static_cast<float>(i % 2)},
              {46, 24}, SOIL_DARK, "round");
    return rt;
}

GameObject& BuildEnemy(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Enemy", parent);
    RectTransform& rt = RectTransform::Of(root);
    rt.SetSizeDelta(ENEMY_SIZE);
    rt.SetPivot({0.5f, 0});
    root.SetTag(JumperGameAvatarController::TAG_ENEMY);
    auto& look = root.AddComponent<Image>();
    look.SetColor(ENEMY);
    look.SetRaycastTarget(false);
    root.AddComponent<platform::BoxCollider2D>(ENEMY_HIT_SIZE, Vec2(0, ENEMY_HIT_SIZE.y / 2));
    // Its face looks left, at the runner coming its way.
    Decor(root, "Eye", {-24, 10}, {26, 26}, WHITE, "round");
    Decor(root, "Eye", {6, 10}, {26, 26}, WHITE, "round");
    Decor(root, "Pupil", {-29, 8}, {12, 12}, INK, "round");
    Decor(root, "Pupil", {1, 8}, {12, 12}, INK, "round");
    Decor(root, "Brow", {-12, 30}, {64, 8}, INK).transform().SetLocalEulerAngles({0, 0, -12});
    for (int i = 0; i < 3; ++i)
        Decor(root, "Spike", {-28.0f + 28.0f * static_cast<float>(i), 44}, {20, 20}, ENEMY).transform().SetLocalEulerAngles(
            {0, 0, 45});
    GameObject& over = world.CreateObject("EnemyOver", root);
    over.SetTag(JumperGameAvatarController::TAG_ENEMY_OVER);
    over.AddComponent<platform::BoxCollider2D>(ENEMY_OVER_SIZE, Vec2(0, ENEMY_OVER_BOTTOM + ENEMY_OVER_SIZE.y / 2));
    return root;
}

GameObject& BuildFlag(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Flag", parent);
    RectTransform& rt = RectTransform::Of(root);
    rt.SetSizeDelta(FLAG_SIZE);
    root.SetTag(JumperGameAvatarController::TAG_FINISH);
    const float bottom = -FLAG_SIZE.y / 2;
    root.AddComponent<platform::BoxCollider2D>(FLAG_HIT_SIZE, Vec2(0, bottom + FLAG_HIT_SIZE.y / 2));
    Decor(root, "Pole", {-30, 0}, {12, FLAG_SIZE.y}, {0.85f, 0.85f, 0.88f, 1});
    Decor(root, "Cloth", {8, 38}, {64, 44}, {0.15f, 0.75f, 0.30f, 1});
    Decor(root, "Check", {-8, 49}, {16, 11}, WHITE);
    Decor(root, "Check", {24, 49}, {16, 11}, WHITE);
    Decor(root, "Check", {8, 38}, {16, 11}, WHITE);
    Decor(root, "Check", {-8, 27}, {16, 11}, WHITE);
    Decor(root, "Check", {24, 27}, {16, 11}, WHITE);
    Decor(root, "Base", {-30, bottom + 6}, {44, 12}, INK, "pill");
    return root;
}

// The runner: a figure inside the moving box, so that its poses never touch the box's height.
JumperGameAvatarController& BuildAvatar(GameObject& game) {
    RectTransform& rt = Standing("Avatar", game, {AVATAR_X, GROUND_Y}, AVATAR_SIZE);
    GameObject& avatar = rt.gameObject();
    avatar.AddComponent<platform::BoxCollider2D>(AVATAR_HIT_SIZE, Vec2(0, AVATAR_HIT_SIZE.y / 2));
    RectTransform& figureRect = Standing("Figure", avatar, {0, -AVATAR_SIZE.y / 2}, AVATAR_SIZE);
    GameObject& figure = figureRect.gameObject();
    figure.AddComponent<platform::Animator>(JumperAnimatorControllers::Avatar());
    // Parts in the figure's box, whose centre is 75 above the feet.
    Decor(figure, "LegBack", {-14, -48}, {20, 54}, TROUSERS, "pill");
    Decor(figure, "LegFront", {14, -48}, {20, 54}, TROUSERS, "pill");
    Decor(figure, "Shoe", {-10, -72}, {30, 12}, INK, "pill");
    Decor(figure, "Shoe", {20, -72}, {30, 12}, INK, "pill");
    Decor(figure, "Body", {0, -2}, {62, 66}, SHIRT);
    Decor(figure, "Arm", {18, -4}, {18, 46}, SHIRT, "pill").transform().SetLocalEulerAngles({0, 0, 35});
    Decor(figure, "Head", {4, 52}, {54, 54}, SKIN, "round");
    Decor(figure, "Hair", {-2, 70}, {50, 20}, HAIR, "pill");
    Decor(figure, "AvatarEye", {18, 54}, {10, 10}, INK, "round");
    return avatar.AddComponent<JumperGameAvatarController>();
}

GameObject& Page(GameObject& game, const char* name, bool shown) {
    GameObject& page = UiBuilder::CreateStretched(name, game).gameObject();
    page.SetActive(shown);
    return page;
}

GameObject& BuildGame(World& world, Transform* parent) {
    GameObject& game = world.CreateObject("JumperGame", parent);
    UiBuilder::Stretch(RectTransform::Of(game));
    JumperGameController::SceneData data;
    data.bg1 = &BackgroundTile(game, "bg1", 0, false);
    data.bg2 = &BackgroundTile(game, "bg2", SCREEN_SIZE.x, true);
    data.path = &UiBuilder::CreateElement("Path", game, {0, GROUND_Y}, {10, 10});
    data.avatar = &BuildAvatar(game);
    data.enemyTemplate = ENEMY_TEMPLATE;
    data.flagTemplate = FLAG_TEMPLATE;
    data.movementSpeed = JumperGameController::DEFAULT_MOVEMENT_SPEED;
    data.enemyCount = BASE_ENEMY_COUNT;

    GameObject& start = Page(game, "pageStart", true);
    // Below the hint, which the main UI shows near the top of the screen.
    Decor(start, "StartPlate", {0, 110}, {760, 300}, {0, 0, 0, 0.45f}, "panel");
    Label(start, "startTitle", {0, 180}, {740, 110}, "BREAK TIME", 92, TEXT_GOLD);
    Label(start, "startPrompt", {0, 80}, {740, 80}, "TAP TO START", 64, TEXT_LIGHT);
    Label(start, "startHelp", {0, 5}, {740, 50}, "then tap to jump over the monsters", 36, TEXT_LIGHT, false);

    GameObject& inGame = Page(game, "pageInGame", false);
    Decor(inGame, "ScorePlate", {-340, 455}, {300, 120}, {0, 0, 0, 0.35f}, "panel");
    Label(inGame, "scoreLabel", {-340, 485}, {280, 50}, "SCORE", 40, TEXT_LIGHT);
    Text& score = Label(inGame, "textScore", {-340, 430}, {280, 70}, "0", 64, TEXT_GOLD);

    GameObject& over = Page(game, "pageGameOver", false);
    // Between the failure page's title and its retry button.
    Decor(over, "OverPlate", {0, 0}, {700, 150}, {0, 0, 0, 0.55f}, "panel");
    Label(over, "gameOverTitle", {0, 0}, {680, 120}, "GAME OVER", 96, {1.0f, 0.35f, 0.35f, 1});

    GameObject& levelUp = Page(game, "pageLevelUp", false);
    Decor(levelUp, "LevelUpPlate", {0, 210}, {760, 280}, {0, 0, 0, 0.5f}, "panel");
    Label(levelUp, "levelUpTitle", {0, 270}, {740, 110}, "LEVEL UP!", 96, TEXT_GOLD);
    Text& highScore = Label(levelUp, "textNewHighScore", {0, 160}, {740, 80}, "", 64, TEXT_LIGHT);

    // Over everything in the game: the whole screen is the button.
    RectTransform& buttonRect = UiBuilder::CreateElement("actionButton", game, {-SCREEN_POSITION.x, -SCREEN_POSITION.y},
                                                         {1080, 1920});
    auto& buttonLook = buttonRect.gameObject().AddComponent<Image>();
    buttonLook.SetColor({1, 1, 1, 0});
    auto& button = buttonRect.gameObject().AddComponent<platform::Button>();

    data.pageStart = &start;
    data.pageInGame = &inGame;
    data.pageGameOver = &over;
    data.pageLevelUp = &levelUp;
    data.textScore = &score;
    data.textNewHighScore = &highScore;
    data.actionButton = &button;
    game.AddComponent<JumperGameController>(std::move(data));
    return game;
}

void RegisterTemplates() {
    platform::Resources::RegisterTemplate(GAME_TEMPLATE, &BuildGame);
    platform::Resources::RegisterTemplate(ENEMY_TEMPLATE, &BuildEnemy);
    platform::Resources::RegisterTemplate(FLAG_TEMPLATE, &BuildFlag);
}

// The clerk's room around the break screen; the bezel lies over the game's edges, so the
// avatar falling out of the screen disappears behind it.
BreakGameController& BuildInterface(World& world) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "BreakCanvas", 0);
    GameObject& root = canvas.gameObject();
    Image& room = Decor(root, "Room", {0, 0}, {1080, 1920}, ROOM);
    UiBuilder::Stretch(room.rectTransform());

    Image& screen = Decor(root, "BreakScreen", SCREEN_POSITION, SCREEN_SIZE, SCREEN_OFF);
    const float screenTop = SCREEN_POSITION.y + SCREEN_SIZE.y / 2;
    const float screenBottom = SCREEN_POSITION.y - SCREEN_SIZE.y / 2;
    const float topHeight = 960 - screenTop;
    const float bottomHeight = screenBottom + 960;
    Decor(root, "BezelTop", {0, screenTop + topHeight / 2}, {1080, topHeight}, BEZEL);
    Decor(root, "BezelBottom", {0, screenBottom - bottomHeight / 2}, {1080, bottomHeight}, BEZEL);
    Decor(root, "BezelEdge", {0, screenBottom - 6}, {1080, 12}, {0.22f, 0.24f, 0.29f, 1});
    Decor(root, "JumpPad", {0, screenBottom - 250}, {260, 260}, {0.85f, 0.20f, 0.25f, 1}, "round");
    Decor(root, "JumpPadRing", {0, screenBottom - 250}, {200, 200}, {0.95f, 0.32f, 0.36f, 1}, "round");
    Label(root, "jumpPadLabel", {0, screenBottom - 250}, {200, 70}, "JUMP", 56, TEXT_LIGHT);
    Label(root, "jumpHelp", {0, screenBottom - 440}, {900, 60}, "Tap anywhere to jump", 40, {0.75f, 0.78f, 0.85f, 1},
          false)
        .gameObject()
        .AddComponent<core::SceneHint>();

    Image& tilt = Decor(root, "buttonTilt", {0, 0}, {1080, 1920}, {1, 1, 1, 0});
    UiBuilder::Stretch(tilt.rectTransform());
    return screen.gameObject().AddComponent<BreakGameController>(&tilt);
}

}  // namespace

void BuildBreakScene(World& world) {
    RegisterTemplates();
    world.CreateObject("BreakEventManager").AddComponent<BreakEventManager>();
    GameObject& camera = world.CreateObject("MainCamera");
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.AddComponent<platform::Camera>().SetBackgroundColor(ROOM);
    BreakGameController& game = BuildInterface(world);
    // Last: it subscribes to the hub as it is made.
    world.CreateObject("BreakController").AddComponent<BreakController>(&game);
}

}  // namespace puzzle
