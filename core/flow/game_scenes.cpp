/*
 * Walks the entry list once and hands each usable builder to the scene manager under the flow's
 * own scene name, so a later load by that name finds it.
 */
#include "core/flow/game_scenes.hpp"

#include "core/flow/game_controller.hpp"
#include "platform/log/log.hpp"

namespace core {

void RegisterGameScenes(platform::SceneManager& scenes, std::span<const TaskSceneEntry> entries) {
    const auto& names = GameController::DefaultGameType2SceneName();
    for (const TaskSceneEntry& entry : entries) {
        auto it = names.find(entry.type);
        if (it == names.end()) {
            platform::Log::Error("no scene name for task kind " + GameTypeName(entry.type) + ": not registered");
            continue;
        }
        if (!entry.build) {
            platform::Log::Error("scene \"" + it->second + "\" has no builder: not registered");
            continue;
        }
        scenes.Register(it->second, entry.build);
        // Reached only after both checks above, so an entry refused here leaves no autoplayer
        // behind either.
        if (entry.player) AutoplayRegistry::Register(it->second, entry.player);
    }
}

}  // namespace core
