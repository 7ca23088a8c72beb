#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

namespace core {

// A scene's built-in player: wins its task through touches alone, reading only what a person
// would see. The autoplayer calls Step once before every frame while the task is on.
class TaskPlayer {
public:
    virtual ~TaskPlayer() = default;
    // Look at the scene; press, move or lift fingers on `touches` for the coming frame.
    virtual void Step(platform::World& world, platform::ScriptedTouchSource& touches) = 0;
};

using TaskPlayerFactory = std::function<std::unique_ptr<TaskPlayer>()>;

// Players by scene name. The full game's scenes are registered with their builders (see
// app/bank_game_hooks.cpp); tests register their fixture scenes' players themselves.
class AutoplayRegistry {
public:
    static void Register(const std::string& sceneName, TaskPlayerFactory factory);
    static void Unregister(const std::string& sceneName);
    static bool Has(const std::string& sceneName);
    // A new player for that scene, or null (with a log line) when none is registered.
    static std::unique_ptr<TaskPlayer> Create(const std::string& sceneName);
    static std::vector<std::string> SceneNames();
};

}  // namespace core
