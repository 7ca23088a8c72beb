#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform's log: plain one-line messages on standard error, and kept for tests.
// Debug lines (what happens every frame or so) are kept but not echoed unless asked for.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Lines since the last Clear (tests read them).
    static const std::vector<Line>& Lines();
    static void Clear();
    static bool Contains(std::string_view fragment);
    // Standard error output can be switched off (the driver keeps its stdout clean anyway).
    static void SetEcho(bool echo);
    static void SetMinimumEchoLevel(Level level);
};

}  // namespace platform
