#pragma once

namespace platform {
class World;
}

namespace puzzle {

inline constexpr const char* LET_IT_RAIN_SCENE_NAME = "LetItRain";

// Builds the Let it rain scene's objects: the plaza before the bank where the crowd gathers,
// the player with the notes in hand and the money gun, the rain of notes, the interface with
// the bonus title, the clock and the money-gun meter, and the controllers.
void BuildLetItRainScene(platform::World& world);

}  // namespace puzzle
