#pragma once

namespace platform {
class World;
}

namespace counter {

inline constexpr const char* DEPOSIT_SCENE_NAME = "Deposit";

// Builds the Deposit scene's objects: the hall with the depositors' line start, the counter
// with the counting machine and its two screens, the scene's interface with its failure
// page, the effects and the controllers.
void BuildDepositScene(platform::World& world);

}  // namespace counter
