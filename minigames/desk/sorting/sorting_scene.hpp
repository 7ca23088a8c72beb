#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* SORTING_SCENE_NAME = "Sorting";

// Builds the Sorting scene's objects: the desk with the money case and its slots, the cash
// drawer with a compartment per colour, their opening animations, the confetti and the
// scene's controllers.
void BuildSortingScene(platform::World& world);

}  // namespace desk
