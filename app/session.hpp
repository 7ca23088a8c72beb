#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game_hooks.hpp"
#include "backends/headless/headless_backend.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/preference_store.hpp"

namespace app {

// Everything one run needs that outlives a relaunch.
struct SessionConfig {
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    std::chrono::local_seconds clockStart{};
    std::optional<std::filesystem::path> assetsDir;
};

using GameHooksFactory = std::function<std::unique_ptr<GameHooks>()>;

// One run of the game, from boot to quit or crash: the world, the headless backend, the
// preference store on the data folder, the random source and the game's hooks.
class Session {
public:
    // `launch` counts starts on the same data (1 for the first); `clockNow` is where the
    // wall clock stands when this start happens.
    Session(const SessionConfig& config, GameHooksFactory factory, int launch,
            std::chrono::local_seconds clockNow);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Orderly end: the game writes what it must, the store is flushed, the world destroyed.
    void Quit();
    // Abrupt end: pending store changes are dropped, the world destroyed.
    void Crash();
    bool ended() const { return !_world; }

    void RunFrames(int frames);
    // Runs frames until `seconds` of real time have passed; returns how many ran.
    int RunSeconds(double seconds);
    // Runs one frame in which `action` is called at the start, as device events are.
    void RunFrameWith(std::function<void()> action);

    platform::World& world() { return *_world; }
    platform::HeadlessBackend& backend() { return *_backend; }
    platform::ScriptedTouchSource& touches() { return _backend->touches(); }
    GameHooks& hooks() { return *_hooks; }
    platform::PreferenceStore& store() { return _store; }
    // Every stored key: integers as numbers, texts as strings.
    Json PrefsJson() const;
    const SessionConfig& config() const { return _config; }
    int launch() const { return _launch; }

    std::chrono::local_seconds clockNow() const;
    void MoveClock(double seconds);

private:
    void End(bool orderly);

    SessionConfig _config;
    int _launch;
    platform::PreferenceStore _store;
    std::unique_ptr<GameHooks> _hooks;  // outlives the world: game objects may point into it
    std::unique_ptr<platform::World> _world;
    std::unique_ptr<platform::HeadlessBackend> _backend;
    std::chrono::local_seconds _clockStart{};
    double _clockMoved = 0;
};

}  // namespace app
