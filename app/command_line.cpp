/*
 * Turns the argument list into LaunchOptions in one left-to-right pass, then checks which options
 * may stand together. The first problem ends the parse: its message goes into Result::error while
 * the options read so far stay filled in, so a caller must look at ok() before using them. The
 * environment arrives as a function, and both the default save folder and the display test see
 * nothing but what it returns. Values are checked for form, and files or folders for existence,
 * but nothing is opened or created here.
 */
#include "app/command_line.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/clock/local_date_time.hpp"
#include "platform/random/random.hpp"

namespace app {
namespace {

// An inclusive bound: 100000 is accepted and 100001 refused. The error message prints the same
// constant, so the check and its text stay in step.
constexpr int MAX_AUTOPLAY_DAYS = 100000;
constexpr std::int64_t MAX_MONKEY_EVENTS = 1000000000;

// Ignores case, so "A.PNG" passes. The minimum of five characters demands something before the
// extension: ".png" alone is refused, "a.png" is accepted.
bool EndsWithPng(const std::string& path) {
    if (path.size() < 5) return false;
    std::string tail = path.substr(path.size() - 4);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for bytes above 127; hence the step through unsigned char.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// The whole text must be one decimal number that fits T. "12x" fails because reading stops before
// the end, and a number too large for T fails through ec. In the "12x" case out already holds 12,
// so a caller must test the result before using it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars would accept a minus for signed types; refusing signs here gives the signed and
    // unsigned options one rule, under which even "-0" is bad.
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The value is copied into a string, so it outlives later changes to the environment. An unset
// variable gives nullopt and an empty one gives "", a difference the two functions below
// deliberately ignore.
CommandLine::Environment CommandLine::ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

// Only builds a path; the folder may not exist yet. An empty variable counts as unset: with
// XDG_DATA_HOME="" and HOME=/home/u the result is /home/u/.local/share/bankgame.
std::filesystem::path CommandLine::DefaultDataDir(const Environment& env) {
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) return std::filesystem::path(*xdg) / "bankgame";
    if (auto home = env("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / "bankgame";
    // No home at all (a bare container): keep the save beside the working directory.
    return std::filesystem::path(".bankgame");
}

// Looks only at whether an X11 or Wayland variable has text. No connection is tried, so true does
// not prove that a window can open.
bool CommandLine::HasDisplay(const Environment& env) {
    auto set = [&](const char* name) {
        auto v = env(name);
        return v && !v->empty();
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Expects the arguments without the program name, since element 0 is already read as an option. A
// repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, const Environment& env) {
    Result result;
    LaunchOptions& o = result.options;
    // Set before the loop so that --data simply replaces it, and a return for --help still carries
    // a folder.
    o.dataDir = DefaultDataDir(env);
    // Returns a copy of result, which lets each check set the message and leave Parse in one
    // statement. The message must not be empty, because ok() reads an empty error as success.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=", so "--data=a=b" gives the value "a=b". "--data=" yields an
        // empty inline value, which is not the same as none. Single-dash names are not split:
        // "-h=1" stays whole and ends as an unknown option.
        if (name.rfind("--", 0) == 0) {
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        }
        auto flagOnly = [&]() -> bool { return !inlineValue; };
        // An inline value wins; otherwise the next argument is used and i moves past it, so the
        // loop does not read it again as an option. That argument is taken as it stands, leading
        // dash included, which is what makes "--script -" work.
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };

        // Leaves at once: later arguments go unread and the combination checks are skipped, so
        // "--help --bogus" succeeds while "--bogus --help" fails.
        if (name == "--help" || name == "-h") {
            if (!flagOnly()) return fail(name + " takes no value");
            o.help = true;
            return result;
        }
        if (name == "--headless") {
            if (!flagOnly()) return fail("--headless takes no value");
            o.headless = true;
            continue;
        }

        std::string v;
        // A new option with a value needs its name here and a branch below. Missing here, it is
        // refused as unknown; missing below, it is accepted and silently does nothing.
        if (name == "--data" || name == "--seed" || name == "--script" || name == "--autoplay" || name == "--monkey" ||
            name == "--screenshot" || name == "--clock" || name == "--assets" || name == "--practice" ||
            name == "--difficulty" || name == "--remote-config") {
            if (!value(v)) return fail(name + " needs a value");
        } else if (name.rfind("-", 0) == 0) {
            // The name has already lost any "=value", so "--foo=3" is reported as "--foo".
            return fail("unknown option \"" + name + "\" (see --help)");
        } else {
            return fail("unexpected argument \"" + name + "\" (see --help)");
        }

        if (name == "--data") {
            if (v.empty()) return fail("--data needs a folder");
            o.dataDir = v;
        } else if (name == "--seed") {
            // Zero is a valid seed and still differs from no --seed at all, because the option is
            // stored as an optional.
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) return fail("--seed needs a whole number from 0 up, not \"" + v + "\"");
            o.seed = seed;
        } else if (name == "--script") {
            if (v.empty()) return fail("--script needs a file, or - for standard input");
            // "-" means standard input and has no file to look for. Anything else must be a
            // regular file, so a folder is refused.
            if (v != "-") {
                // With an error_code the lookup reports failure as false instead of throwing, so
                // an unreadable path becomes an ordinary message.
                std::error_code ec;
                if (!std::filesystem::is_regular_file(v, ec)) return fail("--script: no such file \"" + v + "\"");
            }
            o.scriptPath = v;
        } else if (name == "--autoplay") {
            int days = 0;
            // The range is tested only after a successful parse. Zero is refused, so a stored day
            // count is at least 1.
            if (!ParseNumber(v, days) || days < 1 || days > MAX_AUTOPLAY_DAYS)
                return fail("--autoplay needs a number of days from 1 to " + std::to_string(MAX_AUTOPLAY_DAYS) +
                            ", not \"" + v + "\"");
            o.autoplayDays = days;
        } else if (name == "--monkey") {
            std::int64_t events = 0;
            if (!ParseNumber(v, events) || events < 1 || events > MAX_MONKEY_EVENTS)
                return fail("--monkey needs a number of events from 1 to " + std::to_string(MAX_MONKEY_EVENTS) +
                            ", not \"" + v + "\"");
            o.monkeyEvents = events;
        } else if (name == "--screenshot") {
            if (!EndsWithPng(v)) return fail("--screenshot needs a file name ending in .png, not \"" + v + "\"");
            std::filesystem::path p(v);
            std::error_code ec;
            // A bare "shot.png" has no parent path, and testing an empty path as a folder would
            // fail, so it is let through. Only the folder has to exist, not the picture.
            if (p.has_parent_path() && !std::filesystem::is_directory(p.parent_path(), ec))
                return fail("--screenshot: no such folder \"" + p.parent_path().string() + "\"");
            o.screenshotPath = p;
        } else if (name == "--clock") {
            // Parsed only to prove the form; the text itself is what gets stored.
            if (!platform::LocalDateTime::ParseText(v)) return fail("--clock needs a time as \"yyyy-MM-dd HH:mm:ss\", not \"" + v + "\"");
            o.clockStart = v;
        } else if (name == "--practice") {
            // Any name that is not empty passes, since the valid scenes are not known to this
            // function.
            if (v.empty()) return fail("--practice needs a scene name");
            o.practiceScene = v;
        } else if (name == "--difficulty") {
            // Matched as text, so "0.50" and ".5" are refused. The three values are exact in
            // binary, so comparing the stored float with the same literals works.
            if (v == "0.25") o.practiceDifficulty = 0.25f;
            else if (v == "0.5") o.practiceDifficulty = 0.5f;
            else if (v == "0.75") o.practiceDifficulty = 0.75f;
            else return fail("--difficulty needs 0.25, 0.5 or 0.75, not \"" + v + "\"");
        } else if (name == "--remote-config") {
            std::error_code ec;
            if (v.empty() || !std::filesystem::is_regular_file(v, ec))
                return fail("--remote-config: no such file \"" + v + "\"");
            o.remoteConfigPath = v;
        } else if (name == "--assets") {
            std::error_code ec;
            if (v.empty() || !std::filesystem::is_directory(v, ec)) return fail("--assets: no such folder \"" + v + "\"");
            o.assetsDir = v;
        }
    }
    // These checks wait for the whole line so that the order of options does not matter:
    // "--difficulty 0.5 --practice Stamp" is as good as the reverse. They test whether an option
    // was given, not its value.
    if (o.scriptPath && o.autoplayDays) return fail("--script and --autoplay cannot be used together");
    if (o.monkeyEvents && (o.scriptPath || o.autoplayDays))
        return fail("--monkey plays by itself: it cannot be used with --script or --autoplay");
    // Practice does combine with --script and --autoplay; only the random player is ruled out.
    if (o.monkeyEvents && o.practiceScene) return fail("--monkey cannot be used with --practice");
    if (o.practiceDifficulty && !o.practiceScene) return fail("--difficulty goes with --practice SCENE");
    return result;
}

// Names follow one another after a space, as in "the scenes are: Stamp Withdraw". With an empty
// list the line ends at the colon.
std::string CommandLine::UnknownPracticeScene(const std::string& name, const std::vector<std::string>& valid) {
    std::string line = "--practice: no task scene \"" + name + "\"; the scenes are:";
    for (const std::string& scene : valid) line += " " + scene;
    return line;
}

std::string CommandLine::HelpText() {
    std::string text = R"(Usage: bankgame [options]

Run a bank, one day and one mini-game at a time. With a display the game opens in a
window; without one (or with --headless) it plays one schedule of 15 days by itself and
prints a line per day.

Options:
  --help             show this text and exit
  --headless         never open a window
  --data DIR         save folder (default $XDG_DATA_HOME/bankgame or ~/.local/share/bankgame)
  --seed N           seed of the random source (default @SEED@: the same run every time)
  --script FILE      run a script of driver commands headless; - reads standard input
  --autoplay DAYS    let the built-in player play that many whole days headless
  --monkey EVENTS    play that many random events headless (touches, presses, videos,
                     relaunches, kills) and stop at the first fault; exit status 1 on one
  --screenshot F.png draw the last frame of the run into a PNG file
  --clock TEXT       start of the wall clock, "yyyy-MM-dd HH:mm:ss" (default: local time now)
  --assets DIR       folder of text resources (default: the source tree's assets/)
  --practice SCENE   play one task scene (Stamp, Withdraw...) again and again on a copy of
                     the save held in memory: nothing is written to the save folder; works
                     in the window and with --script and --autoplay
  --difficulty D     with --practice: 0.25, 0.5 or 0.75 (default: the save's)
  --remote-config F  JSON object of remote-configuration keys and values the remote
                     fetches serve (default none: every key keeps its default)

Script: one command a line, # starts a comment. Each command answers one JSON line on
standard output; a bad one answers {"error":"..."} and the exit status is 2 at the end.
The end of the script, or quit, is an orderly quit: the save is flushed.
  frames N                    run N frames (1/60 s each)
  wait SECONDS                run frames until that much real time has passed
  down X Y | move X Y | up X Y  the first finger, in pixels of the 1080x1920 screen,
                              origin bottom-left; a finger left down stays down
  tap X Y                     down, a frame, up, a frame
  drag X1 Y1 X2 Y2 SECONDS    down, a move every frame for SECONDS, up
  tap_object NAME             tap where a named scene object is on screen
  press NAME                  click a named UI button (a slash path picks one exactly);
                              refused when an overlay covers its centre, as a finger is
  ad watched|closed|unavailable|failed   what the next rewarded video does
  ad loadfail N               the next N loads of rewarded videos fail (no fill)
  ad log                      the game's calls to the ad network since the last ad log,
                              with their times (unscaled seconds)
  clock +SECONDS              move the wall clock forward
  background SECONDS          pause the app, move the clock, resume
  relaunch [+SECONDS]         quit in order, let SECONDS pass while the game is closed, start again
  crash                       stop without saving and start again
  remote KEY VALUE            a value the remote configuration serves from now on
  remote fail|pending         how the next remote fetch ends instead of succeeding
  consent yes|no              how the next consent flow answers, if it has to ask
  analytics                   what the analytics, app-analytics and attribution services
                              received since the last analytics
  state | prefs | events      the game's state / every saved key / hub events since last asked;
                              state lists the visible UI texts (texts, and rich: markup and
                              colour), the scene's 3D texts (texts3d, rich3d) and the buttons
                              a finger can reach
  haptics                     impacts felt and sounds heard since the last haptics, each with
                              its frame
  find NAME                   a named object: active flag, world and screen position,
                              rotation (Euler degrees) and colour
  autoplay [DAYS]             close open pop-ups, then win the current task, or play DAYS
                              whole days; every finger is up when it returns
  quit                        end the run

Exit status: 0 when all went well, 1 when the run could not go on, 2 for a bad option
or when any script command was bad.
)";
    // Filling in the real constant keeps the help true when the default seed changes. The 6 is the
    // length of "@SEED@", and only its first occurrence is replaced. The marker must stay in the
    // text, or replace throws std::out_of_range.
    text.replace(text.find("@SEED@"), 6, std::to_string(platform::Random::DEFAULT_SEED));
    return text;
}

}  // namespace app
