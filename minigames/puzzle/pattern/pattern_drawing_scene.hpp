#pragma once

namespace platform {
class World;
}

namespace puzzle {

inline constexpr const char* PATTERN_DRAWING_SCENE_NAME = "PatternDrawing";

// Builds the PatternDrawing scene: the phone full-screen with its lock screen and dot grid,
// the inbox behind it, the account page, the scene's hub and its controllers.
void BuildPatternDrawingScene(platform::World& world);

}  // namespace puzzle
