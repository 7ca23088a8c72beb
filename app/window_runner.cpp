/*
 * Passes window play and screenshots on to a front end found at run time. Both public calls ask
 * FrontEnd first, which prefers an entry point linked into the program and otherwise, in builds
 * that name a module, opens that module. Without a front end they write one line with the reason
 * to `err` and return false.
 */
#include "app/window_runner.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/window_front_end.hpp"

// Defined where the front end is linked in (the test programs); the game itself leaves it
// out and opens the module instead.
extern "C" app::WindowFrontEnd* bankgame_window_front_end() __attribute__((weak));

namespace app {
namespace {

#ifdef BANKGAME_WINDOW_MODULE

// Where the module is looked for: beside the running program, then where the build put it.
std::vector<std::filesystem::path> ModulePaths() {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // The link names the running binary itself, whatever the working directory; if it cannot be
    // read, only the build's path is tried.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) paths.push_back(self.parent_path() / BANKGAME_WINDOW_MODULE_NAME);
    paths.emplace_back(BANKGAME_WINDOW_MODULE);
    return paths;
}

// Opened once, at the first window or picture; kept open until the program ends.
WindowFrontEnd* FrontEnd(std::string& why) {
    // A weak function with no definition has a null address, so this tests whether one was linked
    // in before calling it.
    if (bankgame_window_front_end) return bankgame_window_front_end();
    static WindowFrontEnd* loaded = nullptr;
    static std::string failure;
    // A failed search is not repeated: later calls get the same null and the same reason.
    static bool tried = false;
    if (!tried) {
        tried = true;
        for (const std::filesystem::path& path : ModulePaths()) {
            std::error_code ec;
            // The first path that exists decides: a module that fails to load or lacks the entry
            // point ends the search, and the next path is not tried.
            if (!std::filesystem::exists(path, ec)) continue;
            // RTLD_NOW resolves the module's functions here, so an unresolved one fails now with a
            // reason instead of in the middle of play.
            void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                failure = std::string("the window module could not be loaded: ") + ::dlerror();
                break;
            }
            using Entry = WindowFrontEnd* (*)();
            if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "bankgame_window_front_end"))) {
                loaded = entry();
                break;
            }
            failure = "the window module " + path.string() + " has no front end in it";
            break;
        }
        if (!loaded && failure.empty())
            failure = std::string("the window module ") + BANKGAME_WINDOW_MODULE_NAME + " is missing";
    }
    why = failure;
    return loaded;
}

#else

WindowFrontEnd* FrontEnd(std::string& why) {
    if (bankgame_window_front_end) return bankgame_window_front_end();
    why = "this build has no SDL front end";
    return nullptr;
}

#endif

}  // namespace

bool WindowRunner::SaveScreenshot(Session& session, const std::filesystem::path& path, std::ostream& err) {
    std::string why;
    WindowFrontEnd* frontEnd = FrontEnd(why);
    if (!frontEnd) {
        err << "bankgame: no screenshot written to " << path.string() << ": " << why << "\n";
        return false;
    }
    return frontEnd->SaveScreenshot(session, path, err);
}

bool WindowRunner::Play(const LaunchOptions& options, const SessionConfig& config, const GameHooksFactory& factory,
                        std::ostream& err, int& status) {
    std::string why;
    WindowFrontEnd* frontEnd = FrontEnd(why);
    if (!frontEnd) {
        err << "bankgame: cannot open a window (" << why << "); playing headless instead\n";
        return false;
    }
    return frontEnd->Play(options, config, factory, err, status);
}

}  // namespace app
