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
    std::optional<std::string> practiceScene;    // checked against the game's scenes later
    std::optional<float> practiceDifficulty;     // 0.25, 0.5 or 0.75
    std::optional<std::filesystem::path> remoteConfigPath;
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
    // The line for a --practice name the game has no scene for, listing those it has.
    static std::string UnknownPracticeScene(const std::string& name, const std::vector<std::string>& valid);
};

}  // namespace app
