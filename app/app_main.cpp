/*
 * Turns the command line into one run of the game and an exit status. Run checks the options,
 * fills one SessionConfig from them and hands it to a script, the monkey, the autoplayer or the
 * window. Input refused in Run, or an unreadable script file, is reported on err with status 2
 * before a session is created; an autoplay error or a failed screenshot gives 1. The same hooks
 * factory serves the practice-name check and whichever runner is chosen.
 */
#include "app/app_main.hpp"

#include <algorithm>
#include <fstream>

#include "platform/clock/local_date_time.hpp"
#include "app/monkey.hpp"
#include "app/script_driver.hpp"
#include "app/window_runner.hpp"
#include "core/schedule/task_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace app {
namespace {


// Writes the last frame of the run; false with a message when it cannot.
bool SaveScreenshot(Session& session, const std::filesystem::path& path, std::ostream& err) {
    return WindowRunner::SaveScreenshot(session, path, err);
}

// The result is judged by what stands at the path afterwards, so a folder that already exists
// counts as success and a plain file in its place does not.
bool PrepareDataDir(const std::filesystem::path& dir, std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "bankgame: --data: cannot use \"" << dir.string() << "\" as the save folder"
            << (ec ? ": " + ec.message() : std::string()) << "\n";
        return false;
    }
    return true;
}

}  // namespace

int AppMain::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 const CommandLine::Environment& env, const GameHooksFactory& factory) {
    const CommandLine::Result parsed = CommandLine::Parse(args, env);
    if (!parsed.ok()) {
        err << "bankgame: " << parsed.error << "\n";
        return 2;
    }
    const LaunchOptions& o = parsed.options;
    if (o.help) {
        out << CommandLine::HelpText();
        return 0;
    }
    // Practice leaves the save folder alone, down to creating it.
    if (!o.practiceScene && !PrepareDataDir(o.dataDir, err)) return 2;

    SessionConfig config;
    config.dataDir = o.dataDir;
    // value() has no fallback, so the text must already be known to parse here.
    config.clockStart = o.clockStart ? platform::LocalDateTime::ParseText(*o.clockStart).value()
                                     : platform::LocalDateTime::SystemNow();
    config.seed = o.seed.value_or(platform::Random::DEFAULT_SEED);
    config.assetsDir = o.assetsDir ? *o.assetsDir : std::filesystem::path(BANKGAME_ASSETS_DIR);
    // One backend is shared by pointer: the remote values loaded below reach the services that
    // Boot installs from this config.
    config.services = std::make_shared<services::LocalServiceBackend>();
    if (o.remoteConfigPath) {
        std::string error;
        if (!config.services->remote.LoadFile(*o.remoteConfigPath, error)) {
            err << "bankgame: --remote-config: " << error << "\n";
            return 2;
        }
    }
    if (o.practiceScene) {
        // A hooks object is built just to ask for the names, because the hooks decide which scenes
        // exist.
        const std::vector<std::string> valid = factory()->PracticeScenes();
        if (std::find(valid.begin(), valid.end(), *o.practiceScene) == valid.end()) {
            err << "bankgame: " << CommandLine::UnknownPracticeScene(*o.practiceScene, valid) << "\n";
            return 2;
        }
        config.practiceScene = o.practiceScene;
        config.practiceDifficulty = o.practiceDifficulty;
    }

    // The order is the precedence: with both a script and monkey events given, just the script
    // runs.
    if (o.scriptPath) return RunScript(o, config, in, out, err, factory);
    if (o.monkeyEvents) return RunMonkey(*o.monkeyEvents, config, out, factory);
    if (o.autoplayDays) return RunAutoplay(o, *o.autoplayDays, config, out, err, factory);
    if (!o.headless && CommandLine::HasDisplay(env)) {
        int status = 0;
        // A false return means no window was played, and the run falls through to autoplaying the
        // schedule.
        if (WindowRunner::Play(o, config, factory, err, status)) return status;
    }
    return RunAutoplay(o, core::TaskController::SCHEDULE_DAYS, config, out, err, factory);
}

int AppMain::RunScript(const LaunchOptions& o, const SessionConfig& config, std::istream& in, std::ostream& out,
                       std::ostream& err, const GameHooksFactory& factory) {
    // Declared outside the branch so that the stream script points to is still alive when the
    // driver reads it.
    std::ifstream file;
    std::istream* script = &in;
    if (*o.scriptPath != "-") {
        file.open(*o.scriptPath);
        if (!file) {
            err << "bankgame: --script: cannot read \"" << *o.scriptPath << "\"\n";
            return 2;
        }
        script = &file;
    }
    bool shotFailed = false;
    ScriptDriver driver(config, factory, out, err);
    // The callback records a failed shot instead of ending the run; the driver's own status takes
    // precedence over it below.
    if (o.screenshotPath)
        driver.SetBeforeFinish([&](Session& s) { shotFailed = !SaveScreenshot(s, *o.screenshotPath, err); });
    driver.Run(*script);
    if (driver.exitStatus() != 0) return driver.exitStatus();
    return shotFailed ? 1 : 0;
}

int AppMain::RunMonkey(std::int64_t events, const SessionConfig& config, std::ostream& out,
                       const GameHooksFactory& factory) {
    Monkey monkey(config, factory, out);
    return monkey.Run(events);
}

int AppMain::RunAutoplay(const LaunchOptions& o, int days, const SessionConfig& config, std::ostream& out,
                         std::ostream& err, const GameHooksFactory& factory) {
    Session session(config, factory);
    const Json answer = session.hooks().Autoplay(session, days, out);
    int status = 0;
    if (JsonFormat::IsError(answer)) {
        err << "bankgame: " << answer["error"].get<std::string>() << "\n";
        status = 1;
    }
    // The shot is tried after a failed autoplay too, and before Quit, while the session can still
    // be drawn.
    if (o.screenshotPath && !SaveScreenshot(session, *o.screenshotPath, err) && status == 0) status = 1;
    session.Quit();
    return status;
}

}  // namespace app
