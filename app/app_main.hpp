#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/session.hpp"

namespace app {

// What `bankgame` does once started: parse the line, then run a script, the autoplayer or
// (later) the window. Returns the exit status.
class AppMain {
public:
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const CommandLine::Environment& env, const GameHooksFactory& factory);

private:
    static int RunScript(const LaunchOptions& o, const SessionConfig& config, std::istream& in, std::ostream& out,
                         std::ostream& err, const GameHooksFactory& factory);
    static int RunMonkey(std::int64_t events, const SessionConfig& config, std::ostream& out,
                         const GameHooksFactory& factory);
    static int RunAutoplay(const LaunchOptions& o, int days, const SessionConfig& config, std::ostream& out,
                           std::ostream& err, const GameHooksFactory& factory);
};

}  // namespace app
