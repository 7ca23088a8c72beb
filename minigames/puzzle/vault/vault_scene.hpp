#pragma once

namespace platform {
class World;
}

namespace puzzle {

inline constexpr const char* VAULT_UNLOCK_SCENE_NAME = "VaultUnlock";
inline constexpr const char* VAULT_OFFICER_TEMPLATE = "VaultUnlock/Prefabs/Officer";

// Builds the Vault unlock scene: the vault wall and its round door with the lock bars, the
// two combination locks (four and five rings) on the door, the camera and its zooms, the
// vault's treasure behind the door, the confetti, the officer's template and the controllers.
void BuildVaultUnlockScene(platform::World& world);

}  // namespace puzzle
