#pragma once
#include <array>

namespace puzzle {

// The coin kinds a bowl sorts.
enum class CollectibleType { Silver = 0, Gold = 1, Euro = 2, Yen = 3 };

inline constexpr std::array<CollectibleType, 4> ALL_COLLECTIBLE_TYPES{CollectibleType::Silver, CollectibleType::Gold,
                                                                       CollectibleType::Euro, CollectibleType::Yen};

// "Silver", "Gold", "Euro", "Yen"; empty for a value outside the enumeration.
const char* CollectibleTypeName(CollectibleType type);

}  // namespace puzzle
