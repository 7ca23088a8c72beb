#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What one start of `bankgame` was asked to do.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scriptPath;  // "-" reads standard input
    std::optional<int> autoplayDays;
    std::optional<std::int64_t> monkeyEvents;
    std::optional<std::filesystem::path> screenshotPath;
    std::optional<std::string> clockStart;  // "yyyy-MM-dd HH:mm:ss"
    std::optional<std::filesystem::path> assetsDir;
};

// Parses the command line; a bad option or value gives one message naming it.
class CommandLine {
public:
    // Reads an environment variable (injected so tests need not touch the real one).
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    struct Result {
        LaunchOptions options;
        std::string error;  // empty when the line was fine
        bool ok() const { return error.empty(); }
    };

    static Result Parse(const std::vector<std::string>& args, const Environment& env);
    static Environment ProcessEnvironment();
    // $XDG_DATA_HOME/bankgame, else ~/.local/share/bankgame.
    static std::filesystem::path DefaultDataDir(const Environment& env);
    static bool HasDisplay(const Environment& env);
    static std::string HelpText();
};

}  // namespace app
