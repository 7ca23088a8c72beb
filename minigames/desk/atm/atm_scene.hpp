#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* ATM_SCENE_NAME = "ATM";

// Builds the ATM scene: the lobby, the cash machine with its screen, keypad and slot, the
// customer with the card, the check and the deposit shelf, the machine's screen pages and
// the scene's interface, the signature pad and the scene's controllers.
void BuildATMScene(platform::World& world);

}  // namespace desk
