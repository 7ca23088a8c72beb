#pragma once
#include <cstdint>
#include <string>

namespace upgrades {

// The bank's rooms. The member name is part of a storage key and, upper-cased, the title.
enum class UpgradableRoomType : std::int32_t {
    Lobby = 0,
    Vault = 1,
    Office = 2,
};

// "Lobby", "Vault", "Office"; an unknown value gives its number.
std::string RoomTypeName(UpgradableRoomType type);

}  // namespace upgrades
