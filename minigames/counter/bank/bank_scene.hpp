#pragma once

namespace platform {
class World;
}

namespace counter {

inline constexpr const char* BANK_SCENE_NAME = "Bank";

// Builds the Bank counter game's objects: the hall with its line of customers and the
// counter, the cashier with the stamp, the ID card and check, the cash drawer with its table
// and screen, the counting machine on its table, the interface with the approve and reject
// buttons, and the scene's controllers.
void BuildBankScene(platform::World& world);

}  // namespace counter
