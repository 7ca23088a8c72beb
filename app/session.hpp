#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_hooks.hpp"
#include "backends/headless/headless_backend.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/preference_store.hpp"
#include "services/local_service_backend.hpp"

namespace app {

// Everything one run needs that outlives a relaunch.
struct SessionConfig {
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    platform::LocalDateTime clockStart;  // where the wall clock stands at the first start
    std::optional<std::filesystem::path> assetsDir;
    // A person plays in a window (the consent dialog is shown to them).
    bool window = false;
    // What stands behind the local services (remote values, the next consent answer); the
    // driver keeps it across relaunches. Null: each launch makes its own.
    std::shared_ptr<services::LocalServiceBackend> services;
    // Practice one task on a copy of the save held in memory: nothing is written to dataDir.
    std::optional<std::string> practiceScene;
    std::optional<float> practiceDifficulty;
};

using GameHooksFactory = std::function<std::unique_ptr<GameHooks>()>;

// One run of the game, from boot to quit or crash: the world, the headless backend, the
// preference store on the data folder, the random source and the game's hooks.
class Session {
public:
    // `launch` counts starts on the same data: the first seeds the random source and sets the
    // wall clock, later ones go on with both as they are.
    Session(const SessionConfig& config, GameHooksFactory factory, int launch = 1);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Orderly end: the game first does what going to the background does (so the time away
    // counts from now), writes what it must, the store is flushed, the world destroyed.
    void Quit();
    // Abrupt end: pending store changes are dropped, the world destroyed.
    void Crash();
    bool ended() const { return !_world; }

    void RunFrames(int frames);
    // Runs frames until `seconds` of real time have passed; returns how many ran.
    int RunSeconds(double seconds);
    // Runs one frame in which `action` is called at the start, as device events are.
    void RunFrameWith(std::function<void()> action);
    // A frame in which the app loses focus and pauses / resumes and regains focus; the game's
    // hooks hear of it after the engine's notices.
    void GoToBackground();
    void ComeBack();

    platform::World& world() { return *_world; }
    platform::HeadlessBackend& backend() { return *_backend; }
    platform::ScriptedTouchSource& touches() { return _backend->touches(); }
    GameHooks& hooks() { return *_hooks; }
    platform::PreferenceStore& store() { return _store; }
    // Every stored key: integers as numbers, texts as strings.
    Json PrefsJson() const;
    const SessionConfig& config() const { return _config; }
    int launch() const { return _launch; }

    // The wall clock as "yyyy-MM-dd HH:mm:ss".
    static std::string ClockText();
    static void MoveClock(double seconds);

private:
    void End(bool orderly);

    SessionConfig _config;
    int _launch;
    platform::PreferenceStore _store;
    std::unique_ptr<GameHooks> _hooks;  // outlives the world: game objects may point into it
    std::unique_ptr<platform::World> _world;
    std::unique_ptr<platform::HeadlessBackend> _backend;
};

}  // namespace app
