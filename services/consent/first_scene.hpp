#pragma once
#include "platform/object/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace services {

// The build's first scene: the consent manager and the loading panel. It loads "Main" once
// the consent flow is done.
inline constexpr const char* FIRST_SCENE = "Loading";

void BuildFirstScene(platform::World& world);
void RegisterFirstScene(platform::SceneManager& scenes);

}  // namespace services
