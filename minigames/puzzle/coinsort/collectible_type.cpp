/*
 * Turns a coin kind into a fixed string literal, so callers may keep the pointer and must not free
 * it.
 */
#include "minigames/puzzle/coinsort/collectible_type.hpp"

namespace puzzle {

const char* CollectibleTypeName(CollectibleType type) {
    switch (type) {
        case CollectibleType::Silver: return "Silver";
        case CollectibleType::Gold: return "Gold";
        case CollectibleType::Euro: return "Euro";
        case CollectibleType::Yen: return "Yen";
    }
    return "";
}

}  // namespace puzzle
