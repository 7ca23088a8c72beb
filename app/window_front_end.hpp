#pragma once
#include <filesystem>
#include <ostream>

#include "app/command_line.hpp"
#include "app/session.hpp"

namespace app {

// The window and screenshot half of the game: the SDL front end with everything it pulls
// in (the display, sound, fonts, image codecs). The game opens it only when a window or a
// picture is wanted, so a headless run never loads that stack.
class WindowFrontEnd {
public:
    virtual ~WindowFrontEnd() = default;
    // Plays in a window until it is closed, then quits in order. False (with one line on
    // `err`, and nothing started) when no window can be opened; `status` is the exit status.
    virtual bool Play(const LaunchOptions& options, const SessionConfig& config, const GameHooksFactory& factory,
                      std::ostream& err, int& status) = 0;
    // Draws what the session shows now and writes it; false with one line on `err`.
    virtual bool SaveScreenshot(Session& session, const std::filesystem::path& path, std::ostream& err) = 0;
};

}  // namespace app

// The front end's one entry point, looked up by this name in the loaded module (or found
// linked in, as in the test programs).
extern "C" app::WindowFrontEnd* bankgame_window_front_end();
