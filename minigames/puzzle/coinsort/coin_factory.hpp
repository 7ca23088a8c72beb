#pragma once
#include <string>
#include <string_view>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/math/math.hpp"

namespace platform {
class GameObject;
}

namespace puzzle {

// Coins from the current world's pools, by kind. It keeps no object of its own: the pools
// drop whatever leaves with a scene.
class CoinFactory {
public:
    static constexpr std::string_view COIN_PREFAB_PATH = "CoinSorting/Prefabs/Coins/";

    static CoinFactory& Instance();

    // "CoinSorting/Prefabs/Coins/Coin_Silver" and so on; empty for no kind.
    static const std::string& CoinPath(CollectibleType type);
    // "Coin_Silver" and so on.
    static std::string CoinName(CollectibleType type);

    // A coin at a world pose; null (with a log line) when its template is missing.
    platform::GameObject* CreateCoin(CollectibleType type, const platform::Vec3& position, const platform::Quat& rotation);
    // Every coin out of the pools goes back.
    void DestroyAll();
};

}  // namespace puzzle
