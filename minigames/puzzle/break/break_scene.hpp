#pragma once

namespace platform {
class World;
}

namespace puzzle {

inline constexpr const char* BREAK_SCENE_NAME = "Break";

// Builds the Break scene: the break screen in the clerk's room, its hub and controllers, and
// registers the jumper game's templates (the game, an enemy, the finish flag).
void BuildBreakScene(platform::World& world);

}  // namespace puzzle
