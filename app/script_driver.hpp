#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/json_format.hpp"
#include "app/session.hpp"

namespace app {

// Runs driver commands against a session, one a line, answering one JSON line each on `out`.
// A bad command answers {"error":"..."} and the run goes on; exitStatus() is 2 afterwards.
class ScriptDriver {
public:
    // `progress` receives the autoplayer's lines (standard error in the binary).
    ScriptDriver(SessionConfig config, GameHooksFactory factory, std::ostream& out, std::ostream& progress);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs every line of `in`, then ends the run in order.
    void Run(std::istream& in);
    // Runs one line; false once the run has ended (quit), after which lines are ignored.
    bool RunLine(std::string_view line);
    // The end of the script: an orderly quit if the run is still going.
    void Finish();

    // Called once with the live session just before the final quit (screenshots).
    void SetBeforeFinish(std::function<void(Session&)> hook) { _beforeFinish = std::move(hook); }

    int exitStatus() const { return _errors > 0 ? 2 : 0; }
    int errorCount() const { return _errors; }
    bool finished() const { return _finished; }
    Session& session() { return *_session; }

private:
    struct Command {
        std::string name;
        std::vector<std::string> args;  // whitespace-separated words after the name
        std::string rest;               // everything after the name, trimmed
    };
    using Handler = Json (ScriptDriver::*)(const Command&);

    Json Dispatch(const Command& command);
    // Ends the session and starts the next launch; `closedSeconds` pass on the wall clock
    // in between, while the game is not running.
    void Restart(bool orderly, double closedSeconds = 0);

    Json Frames(const Command& c);
    Json Wait(const Command& c);
    Json Down(const Command& c);
    Json Move(const Command& c);
    Json Up(const Command& c);
    Json Tap(const Command& c);
    Json Drag(const Command& c);
    Json TapObject(const Command& c);
    Json Press(const Command& c);
    Json Ad(const Command& c);
    Json Clock(const Command& c);
    Json Background(const Command& c);
    Json Relaunch(const Command& c);
    Json Crash(const Command& c);
    Json Remote(const Command& c);
    Json Consent(const Command& c);
    Json Analytics(const Command& c);
    Json State(const Command& c);
    Json Prefs(const Command& c);
    Json Events(const Command& c);
    Json Haptics(const Command& c);
    Json Find(const Command& c);
    Json Autoplay(const Command& c);
    Json Quit(const Command& c);

    SessionConfig _config;
    GameHooksFactory _factory;
    std::ostream& _out;
    std::ostream& _progress;
    std::unique_ptr<Session> _session;
    std::function<void(Session&)> _beforeFinish;
    // What the analytics services received in earlier launches and nobody asked for yet.
    Json _analyticsCarried = Json::array();
    // The impacts and sounds of earlier launches nobody asked for yet.
    Json _feedbackCarried = Json{{"haptics", Json::array()}, {"sounds", Json::array()}};
    int _errors = 0;
    int _lineNumber = 0;
    bool _finished = false;
};

}  // namespace app
