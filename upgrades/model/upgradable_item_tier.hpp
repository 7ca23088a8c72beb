#pragma once
#include <cstdint>
#include <map>

namespace upgrades {

// How dear an item is: each tier has a price ceiling and its items are priced up to it.
enum class UpgradableItemTier : std::int32_t {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
};

// Price ceiling per tier.
using PriceDictionary = std::map<UpgradableItemTier, int>;

}  // namespace upgrades
