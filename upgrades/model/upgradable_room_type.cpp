/*
 * Maps each room enumerator to its fixed spelling; a value outside the enum, say 7, leaves the
 * switch and returns "7".
 */
#include "upgrades/model/upgradable_room_type.hpp"

namespace upgrades {

std::string RoomTypeName(UpgradableRoomType type) {
    switch (type) {
        case UpgradableRoomType::Lobby: return "Lobby";
        case UpgradableRoomType::Vault: return "Vault";
        case UpgradableRoomType::Office: return "Office";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace upgrades
