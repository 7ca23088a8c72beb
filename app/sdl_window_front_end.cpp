// The SDL side of the window runner: built into the window module (and linked directly into
// the test programs), never into the headless game.
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/photo_capture.hpp"
#include "app/window_front_end.hpp"
#include "app/window_runner.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/png_writer.hpp"
#include "backends/sdl/sdl_front_end.hpp"
#include "backends/sdl/sdl_library.hpp"
#include "backends/sdl/software_renderer.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"

namespace app {
namespace {

// Peak resident memory of this process in kB (Linux), or -1.
long PeakMemoryKb() {
    // Where this file does not exist the stream fails to open, the loop body never runs and the
    // result is -1.
    std::ifstream status("/proc/self/status");
    // The label is six characters, hence the offset of 6; strtol skips the blanks and stops at the
    // unit, so "VmHWM:   51200 kB" gives 51200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class SdlWindowFrontEnd final : public WindowFrontEnd {
public:
    // Draws the world off screen into its own frame buffer, so it needs a live session but no open
    // window.
    bool SaveScreenshot(Session& session, const std::filesystem::path& path, std::ostream& err) override {
        platform::SdlLibrary library(platform::SdlLibrary::Use::Drawing);
        if (!library.ok()) {
            err << "bankgame: no screenshot written to " << path.string() << ": " << library.error() << "\n";
            return false;
        }
        platform::SoftwareRenderer renderer;
        platform::FrameBuffer frame(WindowRunner::SCREENSHOT_WIDTH, WindowRunner::SCREENSHOT_HEIGHT);
        PhotoCapture(renderer).Update(session.world());
        renderer.Render(session.world(), frame);
        std::string why;
        if (!platform::PngWriter::Save(frame, path, why)) {
            err << "bankgame: no screenshot written: " << why << "\n";
            return false;
        }
        return true;
    }

    // The result says whether a window run took place, not whether it went well: false leaves
    // `status` untouched and no session started, so the caller can still play headless. A failed
    // screenshot returns true with status 1.
    bool Play(const LaunchOptions& options, const SessionConfig& config, const GameHooksFactory& factory,
              std::ostream& err, int& status) override {
        platform::SdlFrontEnd frontEnd;
        if (!frontEnd.ok()) {
            err << "bankgame: cannot open a window (" << frontEnd.error() << "); playing headless instead\n";
            return false;
        }
        SessionConfig windowed = config;
        windowed.window = true;
        // A first launch stops the clock from following the system and sets it to clockStart, so
        // following must be switched on after this line.
        Session session(windowed, factory);
        frontEnd.Attach(session.world());
        session.hooks().OnWindowOpened(session);
        // The machine's clock goes on while the window is minimised, as a phone's does.
        platform::WallClock::FollowSystemClock(true);
        PhotoCapture photos(frontEnd.renderer());
        bool background = false;
        frontEnd.onBackground = [&](bool minimised) {
            background = minimised;
            if (minimised) session.GoToBackground();
            else session.ComeBack();
        };
        // The game asks to quit (a page's quit button) as it would ask a phone's system.
        auto quitAsked = [] {
            const platform::RecordingAppLifecycle* app = platform::Edges::recordingAppLifecycle();
            return app && app->quitRequests() > 0;
        };
        while (frontEnd.HandleEvents() && !quitAsked()) {
            const double dt = frontEnd.WaitForFrame();
            // Events are still handled while minimised, so ComeBack can be reached, but the world
            // does not step and the waited time is dropped.
            if (background) continue;
            session.world().Step(dt);
            photos.Update(session.world());
            frontEnd.Present(session.world());
        }
        status = 0;
        // Must come before Quit, which destroys the world being drawn.
        if (options.screenshotPath && !SaveScreenshot(session, *options.screenshotPath, err)) status = 1;
        frontEnd.Detach(session.world());
        // Ending here, not in the destructor, puts the final save and teardown before the memory
        // report; the destructor then finds the session ended.
        session.Quit();
        if (std::getenv("BANKGAME_REPORT_MEMORY")) err << "bankgame: peak memory " << PeakMemoryKb() / 1024 << " MB\n";
        return true;
    }
};

}  // namespace
}  // namespace app

// C linkage keeps the name unmangled. The object is static, so callers must not delete it.
extern "C" app::WindowFrontEnd* bankgame_window_front_end() {
    static app::SdlWindowFrontEnd frontEnd;
    return &frontEnd;
}
