#include "app/default_game_hooks.hpp"
#include "app/game_hooks.hpp"

namespace app {

// Until the game's own hooks exist the driver answers from the engine alone.
std::unique_ptr<GameHooks> CreateGameHooks() { return std::make_unique<DefaultGameHooks>(); }

}  // namespace app
