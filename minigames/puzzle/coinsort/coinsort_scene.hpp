#pragma once
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/math/math.hpp"

namespace platform {
class World;
}

namespace puzzle {

inline constexpr const char* COINSORT_SCENE_NAME = "CoinSort";

// What the scene's bowls and coins are made of, for the scene and its tests.
struct CoinSortLayout {
    static constexpr const char* BOWL_PREFAB_PATH = "CoinSorting/Prefabs/Bowls/Bowl_";
    // The floor of a bowl is flat inside this radius, at y = 0; its rim rises to RIM_RADIUS.
    static constexpr float FLOOR_RADIUS = 0.85f;
    static constexpr float RIM_RADIUS = 1.15f;
    static constexpr float RIM_HEIGHT = 0.24f;
    // The slots' volumes reach this high: coins lying in the bowl, not those up in the tube.
    static constexpr float SLOT_VOLUME_TOP = 0.15f;
    static constexpr float SLOT_VOLUME_BOTTOM = -0.05f;
    // The table the bowl stands on, where fallen coins land.
    static constexpr float TABLE_TOP = -0.12f;
    // Where the tube's bottom glides: over a layer of coins lying flat, through the heaps.
    static constexpr float TUBE_BOTTOM_Y = 0.034f;
    static constexpr float COIN_THICKNESS = 0.03f;

    // The kinds of each bowl template's slots in child order.
    static const std::vector<std::vector<CollectibleType>>& BowlKinds();
    static std::string BowlPath(int index);
    // A coin's own colour, and the colour of the slot that wants it.
    static platform::Color CoinColor(CollectibleType type);
    static platform::Color SlotColor(CollectibleType type);
};

// Builds the Coin sort scene: the table, the bowl templates (one is set out by the scene's
// controller), the coin templates, the suction tube, the kind buttons and the hold area.
void BuildCoinSortScene(platform::World& world);
// Registers the coin and bowl templates (the scene does it itself).
void RegisterCoinSortTemplates();

}  // namespace puzzle
