/*
 * Turns a coin kind into a resource path and spawns the coin from the pool of that path.
 * CreateCoin and DestroyAll both go through CoinPath, so coins are returned to the same pools they
 * came from.
 */
#include "minigames/puzzle/coinsort/coin_factory.hpp"

#include <array>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/pool.hpp"

namespace puzzle {

CoinFactory& CoinFactory::Instance() {
    static CoinFactory instance;
    return instance;
}

std::string CoinFactory::CoinName(CollectibleType type) { return std::string("Coin_") + CollectibleTypeName(type); }

const std::string& CoinFactory::CoinPath(CollectibleType type) {
    // Built once: a coin spawns without making its path again.
    static const std::array<std::string, ALL_COLLECTIBLE_TYPES.size()> paths = [] {
        std::array<std::string, ALL_COLLECTIBLE_TYPES.size()> p;
        // The enum value is the index, so the values must run from 0 to one below the number of
        // kinds; a larger one would write past the array.
        for (CollectibleType t : ALL_COLLECTIBLE_TYPES) p[static_cast<std::size_t>(t)] = std::string(COIN_PREFAB_PATH) + CoinName(t);
        return p;
    }();
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    const auto i = static_cast<std::size_t>(type);
    return i < paths.size() ? paths[i] : none;
}

platform::GameObject* CoinFactory::CreateCoin(CollectibleType type, const platform::Vec3& position,
                                              const platform::Quat& rotation) {
    const std::string& path = CoinPath(type);
    if (path.empty()) {
        platform::Log::Error("cannot make a coin of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return platform::Pools::Get(path).Spawn(position, rotation, nullptr);
}

void CoinFactory::DestroyAll() {
    for (CollectibleType type : ALL_COLLECTIBLE_TYPES) platform::Pools::Get(CoinPath(type)).DespawnAll();
}

}  // namespace puzzle
