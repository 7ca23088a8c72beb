#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* ROBBERY_SCENE_NAME = "Robbery";

// Builds the Robbery scene: the hall with its crowd's standing area, the cashier's desk with
// the silent-alarm buttons and the hand that presses them, the masked robber with his gaze,
// the police officer, the alarm lights, the confetti and the controllers.
void BuildRobberyScene(platform::World& world);

}  // namespace desk
