#pragma once
#include <functional>
#include <span>

#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_type.hpp"
#include "platform/scene/scene_manager.hpp"

namespace core {

// One playable scene: the task kind, the builder of its scene data and, where there is one,
// the scene's autoplayer.
struct TaskSceneEntry {
    GameType type;
    platform::SceneManager::Builder build;
    TaskPlayerFactory player = nullptr;
};

// Registers each entry under the scene name the flow loads for its kind, and its player with
// the autoplay registry under the same name. Kinds without a scene of their own are refused
// with a log line. Scenes not listed stay unregistered, so loading one is the engine's clear
// "no scene of that name is registered". The full game's list is BuiltScenes() in
// app/bank_game_hooks.cpp: one line per scene.
void RegisterGameScenes(platform::SceneManager& scenes, std::span<const TaskSceneEntry> entries);

}  // namespace core
