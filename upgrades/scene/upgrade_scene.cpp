// Scene data of the upgrade scene: objects, layout, item lists and tuning. No game logic here.
#include "upgrades/scene/upgrade_scene.hpp"

#include <string>
#include <vector>

#include "core/sound/particle_sound.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"
#include "upgrades/effects/upgrade_particle_controller.hpp"
#include "upgrades/model/upgradable_item.hpp"
#include "upgrades/model/upgradable_room.hpp"
#include "upgrades/model/upgradable_room_controller.hpp"
#include "upgrades/model/upgrade_controller.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"
#include "upgrades/ui/offer_controller.hpp"
#include "upgrades/ui/upgrade_ui_controller.hpp"
#include "upgrades/ui/url_button.hpp"

namespace upgrades {
namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::RectTransform;
using platform::Text;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;
using Tier = UpgradableItemTier;

// --- the rooms ----------------------------------------------------------------------------

// Rooms stand apart, so that each camera sees only its own.
constexpr float ROOM_SPACING = 80;
// Half the side of the square floor. The room is 24 wide and 24 deep, so with centres 80 apart the
// floors of two neighbours have 56 empty units between them.
constexpr float ROOM_HALF_SIZE = 12;
constexpr float WALL_HEIGHT = 8;
// Each camera stands at the open front of its room, looking in and slightly down.
constexpr Vec3 CAMERA_OFFSET{0, 6, -10};
constexpr Vec3 CAMERA_EULER{20, 0, 0};
constexpr float CAMERA_FIELD_OF_VIEW = 60;

// One item that can be bought. Size is the full extent and position the centre, so an item
// standing on the floor has a y of half its height: the Bench is 0.6 high and sits at 0.3.
struct ItemData {
    const char* name;
    Tier tier;
    VisualShape shape;
    Vec3 size;
    Vec3 position;  // from the room's centre on the floor
    Color color;
};

// A permanent piece of a room (door, window, floor pattern) that tells the rooms apart
// before anything is bought.
struct ShellPart {
    std::string name;
    VisualShape shape;
    Vec3 size;
    Vec3 position;  // from the room's centre on the floor
    Color color;
    // The fields from here on have defaults, so five values describe an upright piece without a
    // label. The order is positional: a piece that needs only a draw order must still spell out
    // the angles and both label fields, as the lobby tiles do.
    Vec3 euler{0, 0, 0};
    // Empty means no label, and BuildRoom then sets neither the text nor its colour.
    std::string label = "";
    Color labelColor = Color::Black();
    int drawOrder = 0;  // flat pieces lying on a surface draw over it
};

struct RoomData {
    UpgradableRoomType type;
    Color floor;
    Color walls;
    // Goes to the room's camera as its background colour, not to any wall.
    Color background;
    std::vector<ItemData> items;  // in purchase order
};

// Items, shells and effects share these colours, so a change to GOLD alters the Chandelier, the
// vault door's hub and the confetti alike.
constexpr Color WOOD{0.55f, 0.35f, 0.20f, 1};
constexpr Color DARK_WOOD{0.36f, 0.22f, 0.12f, 1};
constexpr Color GOLD{1.00f, 0.80f, 0.20f, 1};
constexpr Color STEEL{0.62f, 0.66f, 0.70f, 1};
constexpr Color GREEN_PLANT{0.20f, 0.60f, 0.25f, 1};
constexpr Color RED_CLOTH{0.75f, 0.15f, 0.18f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color MARBLE{0.90f, 0.90f, 0.86f, 1};
constexpr Color BLUE_GLASS{0.45f, 0.70f, 0.95f, 1};
constexpr Color MONEY_GREEN{0.35f, 0.70f, 0.40f, 1};
constexpr Color BLACK_LEATHER{0.12f, 0.12f, 0.14f, 1};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. An entry's index decides where its room stands: Lobby at x 0, Vault at 80, Office
// at 160. The order of the items is passed on unchanged to UpgradableRoom, so moving a row changes
// what is bought when.
const std::vector<RoomData>& Rooms() {
    static const std::vector<RoomData> rooms = {
        // Tiers 1, 1, 2, 1, 3, 2 first: 166, 332, 750, 498, 2500, 1000, then the dear ones.
        {UpgradableRoomType::Lobby,
         {0.80f, 0.74f, 0.62f, 1},
         {0.93f, 0.88f, 0.78f, 1},
         {0.55f, 0.72f, 0.88f, 1},
         {
             {"WelcomeMat", Tier::Tier1, VisualShape::Box, {3, 0.05f, 2}, {0, 0.03f, 1}, RED_CLOTH},
             {"PottedPlant", Tier::Tier1, VisualShape::Capsule, {0.8f, 1.6f, 0.8f}, {-4, 0.8f, 4}, GREEN_PLANT},
             {"Bench", Tier::Tier2, VisualShape::Box, {3, 0.6f, 1}, {4, 0.3f, 3}, WOOD},
             {"WallClock", Tier::Tier1, VisualShape::Sphere, {1.2f, 1.2f, 0.2f}, {0, 5, 11.8f}, WHITE},
             {"InfoDesk", Tier::Tier3, VisualShape::Box, {4, 1.2f, 1.5f}, {0, 0.6f, 7}, DARK_WOOD},
             {"Painting", Tier::Tier2, VisualShape::Box, {2.5f, 1.8f, 0.1f}, {-5, 3.5f, 11.9f}, GOLD},
             {"Sofa", Tier::Tier4, VisualShape::Box, {3.5f, 1, 1.4f}, {-7, 0.5f, 6}, RED_CLOTH},
             {"Chandelier", Tier::Tier4, VisualShape::Sphere, {2, 1, 2}, {0, 7, 5}, GOLD},
             {"Fountain", Tier::Tier4, VisualShape::Capsule, {2.5f, 1.2f, 2.5f}, {7, 0.6f, 8}, MARBLE},
             {"Statue", Tier::Tier4, VisualShape::Capsule, {1, 3, 1}, {-8, 1.5f, 10}, MARBLE},
         }},
        {UpgradableRoomType::Vault,
         {0.45f, 0.47f, 0.50f, 1},
         {0.58f, 0.60f, 0.64f, 1},
         {0.20f, 0.22f, 0.28f, 1},
         {
             {"Shelf", Tier::Tier1, VisualShape::Box, {4, 3, 0.8f}, {-6, 1.5f, 10}, STEEL},
             {"CashBags", Tier::Tier2, VisualShape::Sphere, {1.4f, 1.2f, 1.4f}, {-3, 0.6f, 5}, MONEY_GREEN},
             {"VaultLamp", Tier::Tier1, VisualShape::Sphere, {0.8f, 0.8f, 0.8f}, {0, 7, 6}, WHITE},
             {"SafeBox", Tier::Tier2, VisualShape::Box, {1.5f, 1.5f, 1.5f}, {5, 0.75f, 6}, STEEL},
             {"GoldBars", Tier::Tier3, VisualShape::Box, {2, 0.6f, 1}, {0, 0.3f, 4}, GOLD},
             {"Keypad", Tier::Tier1, VisualShape::Box, {0.6f, 0.9f, 0.1f}, {3, 2, 11.9f}, BLACK_LEATHER},
             {"LaserGrid", Tier::Tier3, VisualShape::Box, {6, 0.05f, 0.05f}, {0, 1.2f, 9}, RED_CLOTH},
             {"DiamondCase", Tier::Tier4, VisualShape::Box, {1.2f, 1.6f, 1.2f}, {-7, 0.8f, 3}, BLUE_GLASS},
             {"SecurityCamera", Tier::Tier2, VisualShape::Capsule, {0.4f, 0.9f, 0.4f}, {9, 6.5f, 11}, BLACK_LEATHER},
             {"MoneyStack", Tier::Tier3, VisualShape::Box, {1.6f, 1.2f, 1}, {7, 0.6f, 2}, MONEY_GREEN},
             {"GoldStatue", Tier::Tier4, VisualShape::Capsule, {1, 2.6f, 1}, {0, 1.3f, 10}, GOLD},
         }},
        {UpgradableRoomType::Office,
         {0.50f, 0.36f, 0.26f, 1},
         {0.86f, 0.90f, 0.84f, 1},
         {0.70f, 0.80f, 0.70f, 1},
         {
             {"Desk", Tier::Tier1, VisualShape::Box, {3.5f, 1, 1.8f}, {0, 0.5f, 6}, WOOD},
             {"Chair", Tier::Tier1, VisualShape::Box, {1, 1.2f, 1}, {0, 0.6f, 8}, BLACK_LEATHER},
             {"Computer", Tier::Tier2, VisualShape::Box, {1.2f, 0.8f, 0.1f}, {0, 1.4f, 6.2f}, BLACK_LEATHER},
             {"Bookcase", Tier::Tier2, VisualShape::Box, {3, 4, 0.8f}, {-7, 2, 11}, DARK_WOOD},
             {"DeskLamp", Tier::Tier1, VisualShape::Capsule, {0.3f, 0.8f, 0.3f}, {1.3f, 1.4f, 6}, GOLD},
             {"Globe", Tier::Tier3, VisualShape::Sphere, {1.2f, 1.2f, 1.2f}, {-4, 0.6f, 4}, BLUE_GLASS},
             {"Printer", Tier::Tier2, VisualShape::Box, {1.2f, 0.8f, 1}, {5, 0.4f, 9}, WHITE},
             {"Aquarium", Tier::Tier3, VisualShape::Box, {3, 1.6f, 1}, {7, 0.8f, 5}, BLUE_GLASS},
             {"Portrait", Tier::Tier4, VisualShape::Box, {2.2f, 2.8f, 0.1f}, {4, 4, 11.9f}, GOLD},
             {"Trophy", Tier::Tier3, VisualShape::Capsule, {0.6f, 1.2f, 0.6f}, {-7, 4.6f, 10.6f}, GOLD},
             {"Fireplace", Tier::Tier4, VisualShape::Box, {3, 2.5f, 1}, {9, 1.25f, 11}, MARBLE},
             {"GrandPiano", Tier::Tier4, VisualShape::Box, {3, 1.2f, 2}, {-7, 0.6f, 6}, BLACK_LEATHER},
         }},
    };
    return rooms;
}

// --- the rooms' shells ---------------------------------------------------------------------

// Faces of the walls and floor, where flat pieces go.
constexpr float BACK_FACE = ROOM_HALF_SIZE;
// The walls in BuildRoom are 0.2 thick and centred at 12.1, which puts their inner faces at
// exactly 12. A piece of depth d therefore lies flush when its centre is d / 2 inside the face,
// such as 0.05 for the 0.1 deep skirting.
constexpr float SIDE_FACE = ROOM_HALF_SIZE;
// Height of the centre of a flat floor piece. At a thickness of 0.01 it fills 0.005 to 0.015, just
// above the floor's top at 0, so the two surfaces never coincide and flicker. A second layer uses
// twice this height and a higher draw order.
constexpr float DECAL = 0.01f;

// Adds the pieces that the three rooms have in common; the floor and the other three walls come
// from BuildRoom. The room's name goes in front of each piece's name to keep the objects of
// different rooms apart.
void AddCommonShell(std::vector<ShellPart>& parts, const std::string& room, Color ceiling, Color trim) {
    const float span = 2 * ROOM_HALF_SIZE;
    // With a thickness of 0.2 and a centre 0.1 above WALL_HEIGHT, the underside lies at 8, where
    // the walls end.
    parts.push_back({room + "Ceiling", VisualShape::Box, {span, 0.2f, span}, {0, WALL_HEIGHT + 0.1f, 0}, ceiling});
    // This wall's inner face is at z -12 and the camera stands at z -10, so the wall closes the
    // room behind the camera without hiding anything in front of it.
    parts.push_back({room + "FrontWall", VisualShape::Box, {span, WALL_HEIGHT, 0.2f},
                     {0, WALL_HEIGHT / 2, -ROOM_HALF_SIZE - 0.1f}, ceiling});
    parts.push_back({room + "SkirtingBack", VisualShape::Box, {span, 0.4f, 0.1f}, {0, 0.2f, BACK_FACE - 0.05f}, trim});
    parts.push_back({room + "SkirtingLeft", VisualShape::Box, {0.1f, 0.4f, span}, {-SIDE_FACE + 0.05f, 0.2f, 0}, trim});
    parts.push_back({room + "SkirtingRight", VisualShape::Box, {0.1f, 0.4f, span}, {SIDE_FACE - 0.05f, 0.2f, 0}, trim});
}

// A framed window on a side wall (side -1 left, +1 right).
void AddSideWindow(std::vector<ShellPart>& parts, const std::string& name, float side, float z, Color frame) {
    // Multiplying by side mirrors the window, and subtracting side times a depth moves inward from
    // either wall. The frame's centre comes out at -11.95 for side -1 and at 11.95 for side 1.
    const float x = side * SIDE_FACE;
    parts.push_back({name + "Frame", VisualShape::Box, {0.1f, 3.4f, 2.8f}, {x - side * 0.05f, 4, z}, frame});
    // The layers step inward so that each shows in front of the last: the frame ends 0.1 from the
    // wall, the glass at 0.14 and the bar at 0.17.
    parts.push_back({name + "Glass", VisualShape::Box, {0.06f, 3, 2.4f}, {x - side * 0.11f, 4, z}, BLUE_GLASS});
    parts.push_back({name + "Bar", VisualShape::Box, {0.04f, 3, 0.1f}, {x - side * 0.15f, 4, z}, frame});
}

std::vector<ShellPart> LobbyShell() {
    std::vector<ShellPart> p;
    constexpr Color TILE{0.62f, 0.50f, 0.38f, 1};
    constexpr Color PANEL{0.62f, 0.45f, 0.30f, 1};
    AddCommonShell(p, "Lobby", {0.97f, 0.95f, 0.90f, 1}, DARK_WOOD);
    // A chequered marble floor.
    constexpr float TILE_SIZE = 3;
    // Eight tiles of 3 units span the 24 unit floor both ways, so the count and TILE_SIZE must
    // change together. Only cells with an odd i + j get a tile, 32 of the 64, and the bare floor
    // serves as the other colour. The first cell's centre is -12 + 3 * 0.5 = -10.5. Names use i *
    // 8 + j, which is unique but leaves gaps.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if ((i + j) % 2)
                p.push_back({"LobbyTile" + std::to_string(i * 8 + j), VisualShape::Box, {TILE_SIZE, 0.01f, TILE_SIZE},
                             {-ROOM_HALF_SIZE + TILE_SIZE * (static_cast<float>(i) + 0.5f), DECAL,
                              -ROOM_HALF_SIZE + TILE_SIZE * (static_cast<float>(j) + 0.5f)},
                             TILE, {0, 0, 0}, "", Color::Black(), 1});
    // Wood panelling along the lower walls.
    p.push_back({"LobbyPanelBack", VisualShape::Box, {24, 1.4f, 0.08f}, {0, 0.7f, BACK_FACE - 0.04f}, PANEL});
    // The panels are 0.08 deep and the skirting from AddCommonShell is 0.1, so the skirting still
    // stands 0.02 in front of them at the bottom.
    p.push_back({"LobbyPanelLeft", VisualShape::Box, {0.08f, 1.4f, 24}, {-SIDE_FACE + 0.04f, 0.7f, 0}, PANEL});
    p.push_back({"LobbyPanelRight", VisualShape::Box, {0.08f, 1.4f, 24}, {SIDE_FACE - 0.04f, 0.7f, 0}, PANEL});
    // The glass entrance doors under the bank's sign.
    p.push_back({"LobbyDoorFrame", VisualShape::Box, {2.9f, 4.4f, 0.12f}, {4.5f, 2.2f, BACK_FACE - 0.06f}, DARK_WOOD});
    // The leaves span x 3.25 to 4.45 and 4.55 to 5.75. That leaves a slit of 0.1 in the middle and
    // 0.2 of the frame visible on each outer side.
    p.push_back({"LobbyDoorLeft", VisualShape::Box, {1.2f, 4, 0.06f}, {3.85f, 2, BACK_FACE - 0.13f}, BLUE_GLASS});
    p.push_back({"LobbyDoorRight", VisualShape::Box, {1.2f, 4, 0.06f}, {5.15f, 2, BACK_FACE - 0.13f}, BLUE_GLASS});
    // The handles start 0.16 from the wall, exactly where the glass ends, so they rest on the
    // doors without sinking in.
    p.push_back({"LobbyDoorHandleLeft", VisualShape::Box, {0.1f, 0.6f, 0.06f}, {4.3f, 2, BACK_FACE - 0.19f}, GOLD});
    p.push_back({"LobbyDoorHandleRight", VisualShape::Box, {0.1f, 0.6f, 0.06f}, {4.7f, 2, BACK_FACE - 0.19f}, GOLD});
    // Right on the door frame, low enough that the offline-reward button above never hides it.
    p.push_back({"LobbySign", VisualShape::Box, {2.9f, 0.8f, 0.1f}, {4.5f, 4.85f, BACK_FACE - 0.05f}, {0.12f, 0.20f, 0.45f, 1},
                 {0, 0, 0}, "BANK", GOLD});
    // Marble columns in the far corners.
    p.push_back({"LobbyColumnLeft", VisualShape::Capsule, {1.2f, WALL_HEIGHT + 1, 1.2f}, {-10.9f, WALL_HEIGHT / 2, 10.9f}, MARBLE});
    // A capsule has round ends, so each column is one unit taller than the room: it runs from -0.5
    // to 8.5 and hides 0.5 at both ends in the floor and the ceiling.
    p.push_back({"LobbyColumnRight", VisualShape::Capsule, {1.2f, WALL_HEIGHT + 1, 1.2f}, {10.9f, WALL_HEIGHT / 2, 10.9f}, MARBLE});
    // The windows stand at z -6, 0 and 6. With frames 2.8 wide, 3.2 units of wall remain between
    // two of them.
    for (int k = 0; k < 3; ++k) {
        const float z = -6 + 6 * static_cast<float>(k);
        AddSideWindow(p, "LobbyWindowLeft" + std::to_string(k + 1), -1, z, WHITE);
        AddSideWindow(p, "LobbyWindowRight" + std::to_string(k + 1), 1, z, WHITE);
    }
    return p;
}

std::vector<ShellPart> VaultShell() {
    std::vector<ShellPart> p;
    constexpr Color DARK_STEEL{0.30f, 0.32f, 0.36f, 1};
    constexpr Color BRIGHT_STEEL{0.78f, 0.80f, 0.84f, 1};
    constexpr Color SEAM{0.34f, 0.36f, 0.39f, 1};
    // Even stripes take this colour and odd ones BLACK_LEATHER. Ten stripes of 0.7, centred from x
    // -3.15 to 3.15, join edge to edge into a band 7 wide. They lie at twice DECAL with draw order
    // 2, so the floor seams below do not show through.
    constexpr Color HAZARD{0.95f, 0.78f, 0.10f, 1};
    AddCommonShell(p, "Vault", {0.42f, 0.44f, 0.48f, 1}, DARK_STEEL);
    // Steel floor plates.
    for (int k = 1; k < 8; ++k) {
        // Runs from -9 to 9 in steps of 3, leaving out both edges of the floor. Seams that cross
        // share height, draw order and colour, so their overlap cannot be seen.
        const float at = -ROOM_HALF_SIZE + 3 * static_cast<float>(k);
        p.push_back({"VaultFloorSeamX" + std::to_string(k), VisualShape::Box, {0.12f, 0.01f, 24}, {at, DECAL, 0}, SEAM,
                     {0, 0, 0}, "", Color::Black(), 1});
        p.push_back({"VaultFloorSeamZ" + std::to_string(k), VisualShape::Box, {24, 0.01f, 0.12f}, {0, DECAL, at}, SEAM,
                     {0, 0, 0}, "", Color::Black(), 1});
    }
    // The round vault door: frame, door, hub, a three-spoke wheel and its hinges.
    constexpr float DOOR_Y = 3.8f;
    // A sphere squeezed along z serves as a disc. This one is centred on the wall's face, so it
    // stands out by 0.15 while its back half is inside the wall; the door over it reaches out to
    // 0.35.
    p.push_back({"VaultDoorFrame", VisualShape::Sphere, {6.6f, 6.6f, 0.3f}, {0, DOOR_Y, BACK_FACE}, DARK_STEEL});
    p.push_back({"VaultDoor", VisualShape::Sphere, {5.6f, 5.6f, 0.6f}, {0, DOOR_Y, BACK_FACE - 0.05f}, BRIGHT_STEEL});
    // Each bar passes through the centre and makes two arms, so turning three bars by 0, 60 and
    // 120 degrees around z gives six arms at equal angles.
    for (int k = 0; k < 3; ++k)
        p.push_back({"VaultDoorSpoke" + std::to_string(k + 1), VisualShape::Box, {3.4f, 0.24f, 0.16f},
                     {0, DOOR_Y, BACK_FACE - 0.45f}, DARK_STEEL, {0, 0, 60.0f * static_cast<float>(k)}});
    // The hub reaches 0.75 from the wall and the spokes only 0.53, so it covers the place where
    // they cross.
    p.push_back({"VaultDoorHub", VisualShape::Sphere, {0.9f, 0.9f, 0.5f}, {0, DOOR_Y, BACK_FACE - 0.5f}, GOLD});
    p.push_back({"VaultDoorHingeTop", VisualShape::Box, {0.5f, 0.9f, 0.5f}, {-3, DOOR_Y + 1.4f, BACK_FACE - 0.25f}, DARK_STEEL});
    p.push_back({"VaultDoorHingeBottom", VisualShape::Box, {0.5f, 0.9f, 0.5f}, {-3, DOOR_Y - 1.4f, BACK_FACE - 0.25f}, DARK_STEEL});
    // Yellow and black stripes on the floor before the door.
    for (int k = 0; k < 10; ++k)
        p.push_back({"VaultHazard" + std::to_string(k + 1), VisualShape::Box, {0.7f, 0.01f, 0.5f},
                     {-3.15f + 0.7f * static_cast<float>(k), 2 * DECAL, BACK_FACE - 0.6f}, k % 2 ? BLACK_LEATHER : HAZARD,
                     {0, 0, 0}, "", Color::Black(), 2});
    // A wall of numbered deposit boxes.
    p.push_back({"VaultLockerWall", VisualShape::Box, {5.2f, 5.2f, 0.1f}, {7.4f, 3.1f, BACK_FACE - 0.05f}, DARK_STEEL});
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            // Numbers run left to right and then down, starting at 1: row 2, column 1 gives 2 * 4
            // + 1 + 1 = 10, and the last box is 20. The 4 is the column count of the inner loop
            // and must follow it.
            const int number = row * 4 + col + 1;
            p.push_back({"VaultLocker" + std::to_string(number), VisualShape::Box, {1.1f, 0.9f, 0.08f},
                         {5.6f + 1.2f * static_cast<float>(col), 5.1f - 1.0f * static_cast<float>(row), BACK_FACE - 0.14f},
                         BRIGHT_STEEL, {0, 0, 0}, std::to_string(number), BLACK_LEATHER});
        }
    return p;
}

std::vector<ShellPart> OfficeShell() {
    std::vector<ShellPart> p;
    // Draws the gaps, not the boards: 15 lines, 1.5 apart from x -10.5 to 10.5, divide the floor
    // into 16 boards.
    constexpr Color PLANK_LINE{0.40f, 0.28f, 0.20f, 1};
    constexpr Color RUG{0.20f, 0.28f, 0.52f, 1};
    constexpr Color DOOR_WOOD{0.66f, 0.47f, 0.30f, 1};
    constexpr Color CABINET{0.55f, 0.58f, 0.62f, 1};
    AddCommonShell(p, "Office", {0.96f, 0.96f, 0.94f, 1}, DARK_WOOD);
    // Wooden floorboards and a rug under the desk.
    for (int k = 1; k < 16; ++k)
        p.push_back({"OfficeFloorboard" + std::to_string(k), VisualShape::Box, {0.06f, 0.01f, 24},
                     {-ROOM_HALF_SIZE + 1.5f * static_cast<float>(k), DECAL, 0}, PLANK_LINE, {0, 0, 0}, "", Color::Black(), 1});
    // The rug covers z 4 to 9, enough for the Desk at 6 and the Chair at 8. It overlaps the
    // floorboard lines in height, and its draw order of 2 against their 1 puts it on top.
    p.push_back({"OfficeRug", VisualShape::Box, {7, 0.02f, 5}, {0, 2 * DECAL, 6.5f}, RUG, {0, 0, 0}, "", Color::Black(), 2});
    // A window behind the desk.
    p.push_back({"OfficeWindowFrame", VisualShape::Box, {4.6f, 3.6f, 0.1f}, {0, 4.2f, BACK_FACE - 0.05f}, WHITE});
    p.push_back({"OfficeWindowGlass", VisualShape::Box, {4.2f, 3.2f, 0.06f}, {0, 4.2f, BACK_FACE - 0.11f}, BLUE_GLASS});
    p.push_back({"OfficeWindowBar", VisualShape::Box, {0.12f, 3.2f, 0.05f}, {0, 4.2f, BACK_FACE - 0.16f}, WHITE});
    // Hangs in front of the glass and the bar, covering the top 0.55 of the frame and rising 0.15
    // above it.
    p.push_back({"OfficeWindowBlind", VisualShape::Box, {4.6f, 0.7f, 0.12f}, {0, 5.8f, BACK_FACE - 0.2f}, {0.92f, 0.90f, 0.82f, 1}});
    // The manager's door with its name plate.
    p.push_back({"OfficeDoor", VisualShape::Box, {1.9f, 4.2f, 0.12f}, {-3.7f, 2.1f, BACK_FACE - 0.06f}, DOOR_WOOD});
    p.push_back({"OfficeDoorKnob", VisualShape::Sphere, {0.24f, 0.24f, 0.14f}, {-3.05f, 2, BACK_FACE - 0.16f}, GOLD});
    p.push_back({"OfficeDoorPlate", VisualShape::Box, {1.4f, 0.4f, 0.04f}, {-3.7f, 3.4f, BACK_FACE - 0.14f}, GOLD, {0, 0, 0},
                 "MANAGER", BLACK_LEATHER});
    // A filing cabinet with three drawers.
    p.push_back({"OfficeCabinet", VisualShape::Box, {1.1f, 2.2f, 0.9f}, {6.4f, 1.1f, BACK_FACE - 0.45f}, CABINET});
    // Drawer 1 is the lowest. The centres are 0.45, 1.13 and 1.81, which leaves 0.08 between
    // drawers 0.6 high. The cabinet's front is 0.9 from the wall, and the drawers begin right
    // there.
    for (int k = 0; k < 3; ++k)
        p.push_back({"OfficeCabinetDrawer" + std::to_string(k + 1), VisualShape::Box, {0.95f, 0.6f, 0.04f},
                     {6.4f, 0.45f + 0.68f * static_cast<float>(k), BACK_FACE - 0.92f}, STEEL});
    // Ceiling lights and a chart on the left wall.
    p.push_back({"OfficeLightFront", VisualShape::Box, {3, 0.05f, 1.2f}, {0, WALL_HEIGHT - 0.03f, 1}, WHITE});
    p.push_back({"OfficeLightBack", VisualShape::Box, {3, 0.05f, 1.2f}, {0, WALL_HEIGHT - 0.03f, 7}, WHITE});
    p.push_back({"OfficeChart", VisualShape::Box, {0.08f, 2.6f, 4}, {-SIDE_FACE + 0.04f, 3.6f, 2}, WHITE});
    for (int k = 0; k < 4; ++k) {
        // Heights grow from 0.5 to 1.85. A box is placed by its centre, so the 2.5 + h / 2 below
        // keeps the foot of each bar at 2.5 whatever its height.
        const float h = 0.5f + 0.45f * static_cast<float>(k);
        p.push_back({"OfficeChartBar" + std::to_string(k + 1), VisualShape::Box, {0.04f, h, 0.6f},
                     {-SIDE_FACE + 0.1f, 2.5f + h / 2, 0.7f + 0.85f * static_cast<float>(k)}, MONEY_GREEN});
    }
    AddSideWindow(p, "OfficeWindowRight", 1, 2, WHITE);
    return p;
}

// Each call builds the list anew. The room names used as prefixes inside the builders are
// literals, while BuildRoom takes its own from RoomTypeName, so a renamed room must be changed in
// both places.
std::vector<ShellPart> ShellOf(UpgradableRoomType type) {
    switch (type) {
        case UpgradableRoomType::Lobby: return LobbyShell();
        case UpgradableRoomType::Vault: return VaultShell();
        case UpgradableRoomType::Office: return OfficeShell();
    }
    // A type with no shell gets an empty list, and BuildRoom then makes only the floor, three
    // walls, items and camera.
    return {};
}

// A null parent puts the object at the top level, where the local position is also the world
// position; BuildRoom relies on this for the room and its camera.
GameObject& Object(World& world, const std::string& name, Transform* parent, Vec3 localPosition) {
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

Visual& Shape(GameObject& g, VisualShape shape, Vec3 size, Color color) { return g.AddComponent<Visual>(shape, size, color); }

// Builds one room, index * ROOM_SPACING along x. The order matters at the end: UpgradableRoom
// takes the camera controller and the finished item list in its constructor arguments, so it is
// added after both exist. Everything but the camera hangs under the room object and uses positions
// from the room's centre.
UpgradableRoom& BuildRoom(World& world, const RoomData& data, int index) {
    const std::string name = RoomTypeName(data.type);
    const Vec3 centre{ROOM_SPACING * static_cast<float>(index), 0, 0};
    GameObject& room = Object(world, name, nullptr, centre);
    Transform* r = &room.transform();

    Shape(Object(world, name + "Floor", r, {0, -0.1f, 0}), VisualShape::Box, {2 * ROOM_HALF_SIZE, 0.2f, 2 * ROOM_HALF_SIZE},
          data.floor);
    Shape(Object(world, name + "BackWall", r, {0, WALL_HEIGHT / 2, ROOM_HALF_SIZE + 0.1f}), VisualShape::Box,
          {2 * ROOM_HALF_SIZE, WALL_HEIGHT, 0.2f}, data.walls);
    Shape(Object(world, name + "LeftWall", r, {-ROOM_HALF_SIZE - 0.1f, WALL_HEIGHT / 2, 0}), VisualShape::Box,
          {0.2f, WALL_HEIGHT, 2 * ROOM_HALF_SIZE}, data.walls);
    Shape(Object(world, name + "RightWall", r, {ROOM_HALF_SIZE + 0.1f, WALL_HEIGHT / 2, 0}), VisualShape::Box,
          {0.2f, WALL_HEIGHT, 2 * ROOM_HALF_SIZE}, data.walls);

    // The fixed pieces get a parent of their own, while the items hang directly under the room, so
    // the two groups stay apart in the hierarchy.
    GameObject& shell = Object(world, name + "Shell", r, {0, 0, 0});
    // The loop keeps the returned list alive until it ends, so part stays a valid reference in the
    // body.
    for (const ShellPart& part : ShellOf(data.type)) {
        GameObject& g = Object(world, part.name, &shell.transform(), part.position);
        g.transform().SetLocalEulerAngles(part.euler);
        Visual& v = Shape(g, part.shape, part.size, part.color);
        v.SetDrawOrder(part.drawOrder);
        if (!part.label.empty()) {
            v.SetLabel(part.label);
            v.SetLabelColor(part.labelColor);
        }
    }

    // Filled in the order of the table, which is the purchase order, and then moved into the room
    // component.
    std::vector<Ref<UpgradableItem>> items;
    for (const ItemData& item : data.items) {
        GameObject& g = Object(world, item.name, r, item.position);
        Shape(g, item.shape, item.size, item.color);
        items.emplace_back(&g.AddComponent<UpgradableItem>(item.tier));
    }

    // Switched on when the room is shown.
    GameObject& cameraObject = Object(world, name + "Camera", nullptr, centre + CAMERA_OFFSET);
    // The cameras of all rooms carry the same tag, so it singles one out only while the others are
    // switched off. That is why each is made inactive below.
    cameraObject.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    // The camera has no parent, so its place and angles are in world space: the Vault's stands at
    // (80, 6, -10).
    cameraObject.transform().SetEulerAngles(CAMERA_EULER);
    platform::Camera& camera = cameraObject.AddComponent<platform::Camera>();
    camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
    camera.SetBackgroundColor(data.background);
    UpgradeCameraController& cam = cameraObject.AddComponent<UpgradeCameraController>();
    cameraObject.SetActive(false);

    return room.AddComponent<UpgradableRoom>(data.type, &cam, std::move(items));
}

// Makes two one-shot effects at the origin of a common parent, so that moving the parent moves
// both, and hands them to the controller as one list.
UpgradeParticleController& BuildBurst(World& world) {
    GameObject& burst = world.CreateObject("UpgradeParticles");
    std::vector<Ref<platform::ParticleSystem>> effects;

    platform::ParticleSettings confetti;
    confetti.duration = 1;
    confetti.looping = false;
    confetti.startLifetimeMin = 0.8f;
    confetti.startLifetimeMax = 1.4f;
    confetti.startSpeedMin = 4;
    confetti.startSpeedMax = 7;
    confetti.startSize = 0.2f;
    confetti.startColor = GOLD;
    confetti.gravityModifier = 1;
    // With no steady rate and no looping, the burst is the whole effect: 40 pieces at once and
    // nothing after. A piece can live up to 1.4 seconds, longer than the duration of 1.
    confetti.rateOverTime = 0;
    confetti.burstCount = 40;
    confetti.spreadAngle = 40;
    confetti.collidesWithGround = true;
    GameObject& pop = Object(world, "Confetti", &burst.transform(), {0, 0, 0});
    effects.emplace_back(&pop.AddComponent<platform::ParticleSystem>(confetti));
    // Only the confetti carries a sound, so the sparkles that go with it add none.
    pop.AddComponent<core::ParticleSound>(platform::SoundCue::Confetti);

    // Starts as a copy, so the lifetimes, the single burst and the ground collision are inherited
    // and a change to them above applies here too. Lower speed and a fifth of the gravity make the
    // sparkles drift where the confetti falls.
    platform::ParticleSettings sparkles = confetti;
    sparkles.startSpeedMin = 1.5f;
    sparkles.startSpeedMax = 3;
    sparkles.startSize = 0.1f;
    sparkles.startColor = WHITE;
    sparkles.gravityModifier = 0.2f;
    sparkles.burstCount = 20;
    sparkles.spreadAngle = 80;
    effects.emplace_back(&Object(world, "Sparkles", &burst.transform(), {0, 0, 0}).AddComponent<platform::ParticleSystem>(sparkles));

    return burst.AddComponent<UpgradeParticleController>(std::move(effects));
}

// --- the interface ------------------------------------------------------------------------

constexpr int UI_SORT_ORDER = 50;  // under the main UI, whose currency badge stays on top
constexpr Color NAVY{0.12f, 0.20f, 0.45f, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color BLUE{0.20f, 0.50f, 0.90f, 1};
constexpr Color ORANGE{1.00f, 0.60f, 0.10f, 1};
constexpr Color RED{0.86f, 0.20f, 0.24f, 1};
constexpr Color GREY{0.45f, 0.45f, 0.50f, 1};
constexpr Color DARK{0.15f, 0.15f, 0.18f, 1};
// Black at 0.7 opacity, which lets 30 percent of the screen behind it show through.
constexpr Color DIM{0, 0, 0, 0.7f};
constexpr Color VIDEO_RED{0.85f, 0.12f, 0.16f, 1};
constexpr Color TITLE_PLATE{0.08f, 0.10f, 0.18f, 0.55f};
// Written as byte escapes, so the text does not depend on the encoding in which the source file is
// read.
constexpr const char* PLAY_SIGN = "\xE2\x96\xB6";

RectTransform& Element(const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
    return UiBuilder::CreateElement(name, parent, position, size);
}

// Anchored to a point of the parent's box (0..1), which is also its own pivot.
RectTransform& Anchored(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    // Created at zero and placed last, since the position is meant relative to the new anchor and
    // pivot. It then measures from the matching corner: anchor {0, 1} with {30, -30} puts an
    // element's top left corner 30 right of and 30 below the parent's.
    RectTransform& rt = Element(name, parent, {0, 0}, size);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    return rt;
}

Image& AddImage(RectTransform& rt, Color color, const char* sprite = "") {
    Image& image = rt.gameObject().AddComponent<Image>();
    image.SetColor(color);
    // Without a sprite name the image keeps its default look and is only coloured, as the screen
    // fade and the offer's backdrop are.
    if (*sprite) image.SetSprite(sprite);
    return image;
}

Text& AddText(RectTransform& rt, std::string text, float size, Color color) {
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    // TextAt also ends here, so each text of this interface is bold.
    t.SetBold(true);
    return t;
}

Text& TextAt(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, std::string text, float fontSize,
             Color color = WHITE) {
    return AddText(Element(name, parent, position, size), std::move(text), fontSize, color);
}

// The image is added first because the button needs it as its target graphic.
Button& MakeButton(RectTransform& rt, Color color) {
    Image& image = AddImage(rt, color, "button");
    Button& button = rt.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Image& Icon(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, Color color, const char* sprite) {
    Image& icon = AddImage(Element(name, parent, position, size), color, sprite);
    // Icons lie on top of buttons; if they took touches, a press on the picture would not reach
    // the button below.
    icon.SetRaycastTarget(false);
    return icon;
}

// "Watch a video": a red screen-shaped badge with a play triangle.
Image& VideoBadge(const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
    Image& badge = Icon(name, parent, position, size, VIDEO_RED, "video_badge");
    // The sign scales with the badge's height: 56 gives a font size of 39.2 and 72 gives 50.4. It
    // must ignore touches like the badge, or it would catch the press itself.
    Text& play = TextAt(name + "Play", badge.gameObject(), {4, 0}, size, PLAY_SIGN, size.y * 0.7f);
    play.SetRaycastTarget(false);
    return badge;
}

// Fills e with the elements the controller needs later; fixed labels are not recorded. The object
// names matter as well, because UpgradePlayer finds buttonBack, buttonOfflineRewards and
// textOfflineRewardsClaim by name.
void BuildButtonsPage(GameObject& canvas, UpgradeUiElements& e) {
    GameObject& page = UiBuilder::CreateStretched("pageButtons", canvas).gameObject();
    e.pageButtons = &page;

    RectTransform& back = Anchored("buttonBack", page, {0, 1}, {30, -30}, {170, 120});
    e.buttonBack = &MakeButton(back, NAVY);
    TextAt("labelBack", back.gameObject(), {0, 0}, {160, 100}, "BACK", 48);

    // Clear of the currency badge above it.
    RectTransform& offline = Anchored("buttonOfflineRewards", page, {1, 1}, {-30, -185}, {340, 150});
    e.buttonOfflineRewards = &MakeButton(offline, ORANGE);
    GameObject& o = offline.gameObject();
    e.textOfflineRewardsClaim = &TextAt("textOfflineRewardsClaim", o, {0, 38}, {300, 60}, "CLAIM", 44);
    e.textOfflineRewardsMultiplier = &TextAt("textOfflineRewardsMultiplier", o, {0, -25}, {320, 80}, "$5/min", 56);
    // A video raises the income: the badge says so while there is nothing to claim.
    Image& free = VideoBadge("imageOfflineRewardFree", o, {-95, 38}, {84, 56});
    // A child of the badge, so it appears and disappears with it. The offset of 140 counts from
    // the badge at -95, which puts the word at 45 in the button.
    TextAt("labelOfflineRewardBoost", free.gameObject(), {140, 0}, {180, 56}, "BOOST", 40).SetRaycastTarget(false);
    e.imageOfflineRewardFree = &free;
    Image& alert = Icon("imageOfflineRewardExclamationMark", o, {160, 65}, {70, 70}, RED, "alert");
    TextAt("labelExclamationMark", alert.gameObject(), {0, 0}, {70, 70}, "!", 56);
    e.imageOfflineRewardExclamationMark = &alert;
    // The button starts in its state without a reward. The claim text must begin hidden, because
    // UpgradePlayer would otherwise take it as a reward waiting to be collected.
    e.textOfflineRewardsClaim->gameObject().SetActive(false);
    alert.gameObject().SetActive(false);

    RectTransform& change = Anchored("buttonChangeRoom", page, {1, 0}, {-30, 140}, {240, 170});
    e.buttonChangeRoom = &MakeButton(change, BLUE);
    TextAt("labelChangeRoom", change.gameObject(), {0, 0}, {220, 150}, "NEXT ROOM", 44);

    RectTransform& upgrade = Anchored("buttonUpgrade", page, {0.5f, 0}, {0, 140}, {480, 180});
    e.buttonUpgrade = &MakeButton(upgrade, GREEN);
    GameObject& u = upgrade.gameObject();
    TextAt("labelUpgradeItem", u, {0, 40}, {440, 70}, "UPGRADE", 56);
    e.textUpgradeButton = &TextAt("textUpgradeButton", u, {0, -40}, {440, 80}, "$0", 64);
    // Takes the same strip of the button as the price text above, so only one of the two is meant
    // to be visible at a time; the badge starts hidden.
    e.imageUpgradeWithAd = &VideoBadge("imageUpgradeWithAd", u, {0, -38}, {110, 72});
    e.imageUpgradeWithAd->gameObject().SetActive(false);
    // Hidden separately from the page, so showing the page does not bring up an upgrade button
    // that still reads "$0".
    u.SetActive(false);

    page.SetActive(false);  // the buttons appear once the first room has faded in
}

void BuildRewardPage(GameObject& canvas, UpgradeUiElements& e) {
    // While this page is visible, UpgradePlayer presses nothing except buttonNoThanks and
    // buttonClaim, and it finds all three by name.
    RectTransform& page = Element("pageReward", canvas, {0, 40}, {820, 780});
    AddImage(page, WHITE, "panel");
    GameObject& p = page.gameObject();
    e.pageReward = &p;
    TextAt("labelOfflineRewardTitle", p, {0, 290}, {760, 100}, "OFFLINE EARNINGS", 64, DARK);
    TextAt("labelOfflineRewardText", p, {0, 200}, {760, 70}, "Your bank kept earning while you were away", 34, GREY);
    e.textOfflineReward = &TextAt("textOfflineReward", p, {0, 80}, {700, 140}, "+$0", 120, GREEN);

    RectTransform& twice = Element("buttonClaimDouble", p, {0, -110}, {560, 160});
    e.buttonClaimDouble = &MakeButton(twice, ORANGE);
    TextAt("labelClaimDouble", twice.gameObject(), {40, 0}, {400, 120}, "CLAIM x2", 64);
    VideoBadge("imageClaimDoubleVideo", twice.gameObject(), {-200, 0}, {110, 72});

    RectTransform& claim = Element("buttonClaim", p, {0, -290}, {420, 130});
    e.buttonClaim = &MakeButton(claim, GREEN);
    e.textClaimButtonOfflineReward = &TextAt("textClaimButtonOfflineReward", claim.gameObject(), {0, 0}, {400, 110}, "$0", 60);
    // Hidden only after its children are built; they remain active themselves and appear together
    // when the page is switched on.
    p.SetActive(false);
}

// Creates the canvas, the title, both pages and the fade in drawing order, collecting pointers in
// e. The filled struct then moves into the controller, which sits on the canvas object itself.
UpgradeUIController& BuildInterface(World& world) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, "UpgradeUI", UI_SORT_ORDER);
    GameObject& root = canvas.gameObject();
    UpgradeUiElements e;

    // Sibling order is draw order. The title is one line in the top row, between the back
    // button and the currency badge: the rooms' features (the doors and sign, the vault door,
    // the windows) and the items on the floor lie below it in every view. A dark plate keeps
    // it readable on any wall.
    Image& plate = AddImage(Anchored("imageRoomTitlePlate", root, {0, 1}, {215, -30}, {480, 120}), TITLE_PLATE, "panel");
    // The plate is only a backdrop and must not take touches. It begins at x 215, 15 units right
    // of the back button's edge at 200.
    plate.SetRaycastTarget(false);
    // Both title texts are children of the plate and move with it. The words given here are
    // starting values, and the pointers in e let the controller replace them.
    e.textRoomName = &AddText(Element("textRoomName", plate.gameObject(), {-70, 0}, {300, 100}), "LOBBY", 60, WHITE);
    e.textUpgradeLevel = &AddText(Element("textUpgradeLevel", plate.gameObject(), {150, 0}, {170, 80}), "Level 1", 40, GOLD);
    BuildButtonsPage(root, e);
    BuildRewardPage(root, e);

    // Starts covering the screen: the first room fades in.
    Image& fade = AddImage(UiBuilder::CreateStretched("imageFade", root), platform::Color::Black());
    // As the last sibling it draws over the title and both pages. An element added to the canvas
    // after it would show through the black.
    e.imageFade = &fade;

    // Only the path is stored: the panel is not part of this canvas, and the path matches the one
    // under which RegisterUpgradeTemplates registers BuildOfferPanel.
    e.offerPanelTemplate = OFFER_PANEL_PATH;
    return root.AddComponent<UpgradeUIController>(std::move(e));
}

// Builds the offer from scratch each time it is called. The returned object is the full-screen
// panel, not the window inside it, so hiding or destroying the result takes the dimmed backdrop
// along.
GameObject& BuildOfferPanel(World& world, Transform* parent) {
    GameObject* host = parent ? &parent->gameObject() : nullptr;
    // Without a parent the panel gets its own canvas with sort order 51, one above the interface
    // at 50, so it covers the buttons.
    if (!host) host = &UiBuilder::CreateCanvas(world, "OfferCanvas", UI_SORT_ORDER + 1).gameObject();

    RectTransform& panel = UiBuilder::CreateStretched("OfferPanel", *host);
    AddImage(panel, DIM);  // swallows touches meant for the screen below
    GameObject& window = Element("offerWindow", panel.gameObject(), {0, 0}, {880, 1100}).gameObject();
    AddImage(RectTransform::Of(window), WHITE, "panel");
    TextAt("labelOfferTitle", window, {0, 420}, {800, 120}, "FOLLOW US!", 90, NAVY);
    TextAt("labelOfferText", window, {0, 260}, {800, 160}, "Follow our page and get\na free upgrade!", 48, DARK);

    RectTransform& follow = Element("buttonFollow", window, {0, -20}, {600, 190});
    Button& followButton = MakeButton(follow, BLUE);
    TextAt("labelFollow", follow.gameObject(), {0, 30}, {560, 100}, "FOLLOW", 72);
    // Created before the URLButton, which takes a pointer to this text.
    Text& link = TextAt("textProfileLink", follow.gameObject(), {0, -55}, {580, 50}, PROFILE_LINK, 26);
    // Two components depend on this one button: URLButton sits on the same object, and
    // OfferController receives followButton below.
    follow.gameObject().AddComponent<URLButton>(&link);

    RectTransform& great = Element("btnGreat", window, {0, -230}, {480, 140});
    Button& greatButton = MakeButton(great, GREEN);
    TextAt("labelGreat", great.gameObject(), {0, 0}, {440, 120}, "GREAT!", 64);
    great.gameObject().SetActive(false);  // offered once the player has followed

    // UpgradePlayer looks for this name before anything else. Under another name, autoplay would
    // have no way to decline the offer.
    RectTransform& noThanks = Element("buttonNoThanks", window, {0, -420}, {480, 120});
    Button& noThanksButton = MakeButton(noThanks, GREY);
    TextAt("labelNoThanks", noThanks.gameObject(), {0, 0}, {440, 100}, "NO, THANKS", 52);

    // The order is follow, decline, great, which differs from the order on the screen. All three
    // are Button pointers, so swapped arguments would still compile.
    panel.gameObject().AddComponent<OfferController>(OfferController::Elements{&followButton, &noThanksButton, &greatButton});
    return panel.gameObject();
}

}  // namespace

// BuildUpgradeScene calls this on each build, so the same path is registered again whenever the
// scene is built.
void RegisterUpgradeTemplates() { platform::Resources::RegisterTemplate(OFFER_PANEL_PATH, &BuildOfferPanel); }

// Builds from the bottom up, since each part takes pointers to earlier ones: the rooms and the
// burst go into the room controller, and that goes with the interface into UpgradeController.
void BuildUpgradeScene(World& world) {
    RegisterUpgradeTemplates();
    // The hub comes first because its Awake sets the current Instance, which
    // UpgradeController::Start needs in order to subscribe to the back button and to completed
    // items.
    world.CreateObject("UpgradeEventManager").AddComponent<UpgradeEventManager>();

    std::vector<Ref<UpgradableRoom>> rooms;
    const std::vector<RoomData>& data = Rooms();
    // The index passed along sets the room's place in the row, and the rooms reach their
    // controller in the same order as the table.
    for (std::size_t i = 0; i < data.size(); ++i) rooms.emplace_back(&BuildRoom(world, data[i], static_cast<int>(i)));

    UpgradeParticleController& burst = BuildBurst(world);
    UpgradeUIController& ui = BuildInterface(world);
    UpgradableRoomController& roomController =
        world.CreateObject("UpgradableRoomController").AddComponent<UpgradableRoomController>(std::move(rooms), &burst);
    // Comes last because it needs both controllers. Its Start calls Init on the interface and then
    // on the rooms, so nothing here has to be initialised by hand.
    world.CreateObject("UpgradeController").AddComponent<UpgradeController>(&roomController, &ui);
}

}  // namespace upgrades
