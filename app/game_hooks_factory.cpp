/*
 * Makes BankGameHooks the game that the driver talks to.
 */
#include "app/bank_game_hooks.hpp"
#include "app/game_hooks.hpp"

namespace app {

std::unique_ptr<GameHooks> CreateGameHooks() { return std::make_unique<BankGameHooks>(); }

}  // namespace app
