#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* COUNT_SORT_SCENE_NAME = "CountSort";
inline constexpr const char* COUNT_SORT_STACK_PATH = "CountSort/Prefabs/MoneyStack";

// Builds the CountSort scene: the desk with the counting machine, its screen and button, the
// three spots for counted stacks and the drawer with its slots, the stack template, the
// confetti and the controllers.
void BuildCountSortScene(platform::World& world);

}  // namespace desk
