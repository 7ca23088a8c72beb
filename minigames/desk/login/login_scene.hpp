#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* LOGIN_SCENE_NAME = "LoginToAccount";

// Builds the LoginToAccount scene: the desk with the computer and its screen pages, the 3D
// keypad waiting below the desk's edge, the confetti and the controllers.
void BuildLoginScene(platform::World& world);

}  // namespace desk
