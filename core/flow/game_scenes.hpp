#pragma once
#include <functional>
#include <span>

#include "core/flow/game_type.hpp"
#include "platform/scene/scene_manager.hpp"

namespace core {

// One playable scene: the task kind and the builder of its scene data.
struct TaskSceneEntry {
    GameType type;
    platform::SceneManager::Builder build;
};

// Registers each entry under the scene name the flow loads for its kind. Kinds without a
// scene of their own are refused with a log line. Scenes not listed stay unregistered, so
// loading one is the engine's clear "no scene of that name is registered".
// The full game's list is in app/bank_game_hooks.cpp: one line per scene.
void RegisterGameScenes(platform::SceneManager& scenes, std::span<const TaskSceneEntry> entries);

}  // namespace core
