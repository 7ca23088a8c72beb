/*
 * Keeps a bounded history of log lines in one process-wide state and echoes those at or above a
 * minimum level to standard error.
 */
#include "platform/log/log.hpp"

#include <cstdio>

namespace platform {
namespace {
struct LogState {
    std::vector<Log::Line> lines;
    bool echo = true;
    Log::Level minimum = Log::Level::Info;
};
// Built on first use, so logging works even from another file's static initialiser.
LogState& State() {
    static LogState s;
    return s;
}
void Write(Log::Level level, std::string_view text) {
    auto& s = State();
    // Bound what is kept so a long run cannot grow without end.
    if (s.lines.size() >= 4096) s.lines.erase(s.lines.begin(), s.lines.begin() + 1024);
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.minimum) {
        const char* tag = level == Log::Level::Error     ? "error"
                          : level == Log::Level::Warning ? "warning"
                          : level == Log::Level::Info    ? "info"
                                                         : "debug";
        // The explicit length is needed because a string_view may lack a terminating null.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}
}  // namespace

void Log::Debug(std::string_view text) { Write(Level::Debug, text); }
void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }
// Refers to the live list: later writes or Clear change it.
const std::vector<Log::Line>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }
bool Log::Contains(std::string_view fragment) {
    for (auto& l : State().lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetMinimumEchoLevel(Level level) { State().minimum = level; }

}  // namespace platform
