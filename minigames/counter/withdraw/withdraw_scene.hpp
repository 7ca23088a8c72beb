#pragma once

namespace platform {
class World;
}

namespace counter {

inline constexpr const char* WITHDRAW_SCENE_NAME = "Withdraw";

// Builds the Withdraw scene's objects: the hall, the counter with its table, the cash drawer
// with a slot per bill and its screen, the customers' line start, the interface and the
// scene's controllers.
void BuildWithdrawScene(platform::World& world);

}  // namespace counter
