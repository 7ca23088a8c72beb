#pragma once
#include <filesystem>
#include <ostream>

#include "app/command_line.hpp"
#include "app/session.hpp"

namespace app {

// The desktop side of the driver: playing in a window, and drawing a session's current
// frame into a PNG file. Both need the SDL front end; a build without it says so.
class WindowRunner {
public:
    // Screenshots are drawn at the window's default size.
    static constexpr int SCREENSHOT_WIDTH = 540;
    static constexpr int SCREENSHOT_HEIGHT = 960;

    // Plays in a window until it is closed, then quits in order. False (with one line on
    // `err`, and nothing started) when no window can be opened; `status` is the exit status.
    static bool Play(const LaunchOptions& options, const SessionConfig& config, const GameHooksFactory& factory,
                     std::ostream& err, int& status);
    // Draws what the session shows now and writes it; false with one line on `err`.
    static bool SaveScreenshot(Session& session, const std::filesystem::path& path, std::ostream& err);
};

}  // namespace app
