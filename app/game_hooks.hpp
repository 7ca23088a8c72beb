#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/json_format.hpp"

namespace platform {
class World;
}

namespace app {

class Session;
struct SessionConfig;

// What the next rewarded video does when the game asks for one.
enum class AdOutcome { Watched, Closed, Unavailable, Failed };

// The driver's only door into the game. The game-flow layer implements it; the driver stays
// free of anything game-specific. Answers are JSON objects; one holding "error" counts as a
// bad command.
class GameHooks {
public:
    virtual ~GameHooks() = default;

    // How this launch was started (the window or headless, the save folder, practice...);
    // called once, before Boot.
    virtual void Configure(const SessionConfig& config) = 0;
    // Registers the scenes, creates the persistent controllers and loads the first scene.
    virtual void Boot(platform::World& world) = 0;

    virtual Json State(Session& session) = 0;
    // Hub events raised since the last call, oldest first: {"events":[...]}.
    virtual Json Events(Session& session) = 0;
    virtual Json Ad(Session& session, AdOutcome outcome) = 0;
    // The next `count` loads of rewarded videos fail.
    virtual Json AdLoadFail(Session& session, int count) = 0;
    // The calls the game made to the ad network since the last call: {"ads":[...]}.
    virtual Json AdLog(Session& session) = 0;
    virtual Json Remote(Session& session, const std::string& key, const std::string& value) = 0;
    // How the next remote fetch ends instead of succeeding: "fail" or "pending".
    virtual Json RemoteFetch(Session& session, const std::string& outcome) = 0;
    virtual Json Consent(Session& session, bool granted) = 0;
    // What the analytics services received since the last call: {"analytics":[...]}.
    virtual Json Analytics(Session& session) = 0;
    // The scene names `--practice` accepts.
    virtual std::vector<std::string> PracticeScenes() const = 0;
    // Without days: win the current task and stop at the game-end page. With days: play that
    // many whole days. One line per finished task or day goes to `progress`.
    virtual Json Autoplay(Session& session, std::optional<int> days, std::ostream& progress) = 0;

    // An orderly quit is coming: write what must survive (the store is flushed after this).
    virtual void OnQuit(Session& session) = 0;
    // The app goes to the background / comes back, inside a frame, after the engine's own
    // focus and pause notices went out.
    virtual void OnBackground(Session& session) = 0;
    virtual void OnResume(Session& session) = 0;
    // The run is shown in a window a person watches: the desktop's stand-ins for what a
    // phone shows (rewarded videos) go on screen instead of answering by script.
    virtual void OnWindowOpened(Session&) {}
};

// The hooks of the game this binary is built with.
std::unique_ptr<GameHooks> CreateGameHooks();

}  // namespace app
