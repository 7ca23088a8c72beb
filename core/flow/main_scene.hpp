#pragma once
#include <functional>

#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace core {

inline constexpr const char* MAIN_SCENE = "Main";

// Adds the service components (rewarded videos, remote configuration, analytics) to the
// main scene's services object; services::AddServices in the full game.
using AddServicesFn = std::function<void(platform::GameObject&)>;

struct MainSceneOptions {
    // Tests of the flow alone put a stand-in main UI of their own in its place.
    bool mainUi = true;
};

// The "Main" scene: one object for each persistent controller, all surviving every later
// load. The offline-reward controller comes first, because it subscribes to the hub as soon
// as it is created and must be the first listener; the app controller starts the game.
void BuildMainScene(platform::World& world, const AddServicesFn& addServices, MainSceneOptions options = {});

// Registers "Main" with that builder.
void RegisterMainScene(platform::SceneManager& scenes, AddServicesFn addServices, MainSceneOptions options = {});

}  // namespace core
