/*
 * Reads script lines, runs each as a command on a game session and writes one JSON answer per
 * command. RunLine strips comments, splits the words and passes them to Dispatch, which finds the
 * handler by name; a handler returns its answer or throws BadCommand through Bad, and both end up
 * as one line. Relaunch and crash replace _session, and what the old one had not yet reported is
 * carried over in _analyticsCarried and _feedbackCarried. Finish ends the session once, whether
 * after quit, at the end of input or on destruction.
 */
#include "app/script_driver.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "app/feedback_log.hpp"
#include "app/object_lookup.hpp"
#include "app/ui_probe.hpp"
#include "platform/input/touch.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/log/log.hpp"

namespace app {
namespace {

constexpr int MAX_FRAMES = 10'000'000;
constexpr double MAX_SECONDS = 1'000'000'000.0;
constexpr int TOUCH_FINGER = 0;

// A bad argument: thrown inside a handler, answered as one error line.
struct BadCommand {
    std::string message;
};

// Leaves the handler at once, so checks placed before the first touch or frame refuse a command
// without having changed the game.
[[noreturn]] void Bad(std::string message) { throw BadCommand{std::move(message)}; }

// Blank input gives an empty string. Spaces inside the text stay, which object names may need.
std::string Trim(std::string_view s) {
    const char* space = " \t\r\n";
    auto b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(space);
    return std::string(s.substr(b, e - b + 1));
}

// from_chars takes no leading plus, so it is skipped here for arguments such as "+60". The whole
// text must be used up, which refuses "12x", and isfinite refuses "inf" and "nan".
double ParseReal(const std::string& command, const std::string& what, const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Bad(command + ": " + what + " \"" + text + "\" is not a number");
    return value;
}

// Reads into a long long so that a number beyond int, such as 3000000000, gets the range message
// and not a wrapped value. A leading plus is not accepted here.
int ParseCount(const std::string& command, const std::string& what, const std::string& text, int min, int max) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        Bad(command + ": " + what + " \"" + text + "\" is not a whole number");
    if (value < min || value > max)
        Bad(command + ": " + what + " must be from " + std::to_string(min) + " to " + std::to_string(max) +
            ", not " + text);
    return static_cast<int>(value);
}

double ParseSeconds(const std::string& command, const std::string& text) {
    double s = ParseReal(command, "seconds", text);
    if (s < 0 || s > MAX_SECONDS) Bad(command + ": seconds must be from 0 to 1e9, not " + text);
    return s;
}

void ExpectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t count,
                const char* usage) {
    if (args.size() != count) Bad(command + ": expected " + usage);
}

platform::Vec2 ParsePoint(const std::string& command, const std::string& x, const std::string& y) {
    platform::Vec2 p{ParseReal(command, "x", x), ParseReal(command, "y", y)};
    // The limits are inclusive: x may equal the screen width.
    if (p.x < 0 || p.y < 0 || p.x > platform::Screen::width() || p.y > platform::Screen::height()) {
        std::ostringstream msg;
        msg << command << ": point (" << x << ", " << y << ") is off the " << platform::Screen::width() << "x"
            << platform::Screen::height() << " screen";
        Bad(msg.str());
    }
    return p;
}

Json FrameAnswer(Session& s, int ran) {
    Json answer = JsonFormat::Ok();
    answer["frames"] = ran;
    answer["frame"] = s.world().time().frameCount;
    answer["time"] = JsonFormat::Number(s.world().time().unscaledTime);
    return answer;
}

}  // namespace

ScriptDriver::ScriptDriver(SessionConfig config, GameHooksFactory factory, std::ostream& out,
                           std::ostream& progress)
    : _config(std::move(config)), _factory(std::move(factory)), _out(out), _progress(progress) {
    // One backend for every launch of the run: the remote values and the consent answer
    // told to one launch still hold after a relaunch.
    if (!_config.services) _config.services = std::make_shared<services::LocalServiceBackend>();
    _session = std::make_unique<Session>(_config, _factory);
}

ScriptDriver::~ScriptDriver() { Finish(); }

void ScriptDriver::Run(std::istream& in) {
    std::string line;
    while (!_finished && std::getline(in, line)) RunLine(line);
    Finish();
}

bool ScriptDriver::RunLine(std::string_view rawLine) {
    if (_finished) return false;
    // Blank and comment lines count too, so the number in an error message matches the script's
    // line.
    ++_lineNumber;
    std::string_view line = rawLine;
    // A # cuts the line wherever it stands, so names and values cannot contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::string text = Trim(line);
    if (text.empty()) return true;

    Command command;
    std::istringstream words(text);
    words >> command.name;
    for (std::string w; words >> w;) command.args.push_back(w);
    // rest keeps the spacing of the argument text. For "tap_object Big Button" args holds two
    // words, while rest is "Big Button", usable as one name.
    command.rest = Trim(std::string_view(text).substr(command.name.size()));

    Json answer = Dispatch(command);
    // An error is counted and logged, and the script goes on with the next line.
    if (JsonFormat::IsError(answer)) {
        ++_errors;
        platform::Log::Error("script line " + std::to_string(_lineNumber) + ": " +
                             answer["error"].get<std::string>());
    }
    // Names come from scene data; a stray byte must not stop the run.
    _out << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Lets a program that feeds the script see each answer before it sends the next line.
    _out.flush();
    return !_finished;
}

void ScriptDriver::Finish() {
    if (_finished) return;
    // Set before the work below, so that a second call, from the destructor for instance, does
    // nothing.
    _finished = true;
    if (_session && !_session->ended()) {
        // The callback has to come before Quit, while the session can still be read as the script
        // left it.
        if (_beforeFinish) _beforeFinish(*_session);
        _session->Quit();
    }
}

// Looks the command up in a table of member functions that is built once. A new command needs both
// a handler and an entry here; without the entry it is answered as unknown.
Json ScriptDriver::Dispatch(const Command& command) {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"frames", &ScriptDriver::Frames},       {"wait", &ScriptDriver::Wait},
        {"down", &ScriptDriver::Down},           {"move", &ScriptDriver::Move},
        {"up", &ScriptDriver::Up},               {"tap", &ScriptDriver::Tap},
        {"drag", &ScriptDriver::Drag},           {"tap_object", &ScriptDriver::TapObject},
        {"press", &ScriptDriver::Press},         {"ad", &ScriptDriver::Ad},
        {"clock", &ScriptDriver::Clock},         {"background", &ScriptDriver::Background},
        {"relaunch", &ScriptDriver::Relaunch},   {"crash", &ScriptDriver::Crash},
        {"remote", &ScriptDriver::Remote},       {"consent", &ScriptDriver::Consent},
        {"analytics", &ScriptDriver::Analytics},
        {"state", &ScriptDriver::State},         {"prefs", &ScriptDriver::Prefs},
        {"events", &ScriptDriver::Events},       {"find", &ScriptDriver::Find},
        {"haptics", &ScriptDriver::Haptics},
        {"autoplay", &ScriptDriver::Autoplay},   {"quit", &ScriptDriver::Quit},
    };
    auto it = handlers.find(command.name);
    if (it == handlers.end()) return JsonFormat::Error("unknown command \"" + command.name + "\"");
    // BadCommand does not derive from std::exception and needs its own catch. Its message already
    // names the command; other failures get the name added.
    try {
        return (this->*(it->second))(command);
    } catch (const BadCommand& bad) {
        return JsonFormat::Error(bad.message);
    } catch (const std::exception& e) {
        // A fault behind the command (the game, a library) still answers one line.
        return JsonFormat::Error(command.name + " failed: " + e.what());
    }
}

// Replaces the session and moves the clock in between. Everything wanted from the old session
// (launch number, unread analytics, haptics and sounds) has to be taken before it ends.
void ScriptDriver::Restart(bool orderly, double closedSeconds) {
    const int next = _session->launch() + 1;
    Json unread = _session->hooks().Analytics(*_session);
    // An answer without the analytics key yields null here, and the loop over null does nothing.
    for (auto& event : unread["analytics"]) _analyticsCarried.push_back(std::move(event));
    Json felt = _session->world().System<FeedbackLog>().Take();
    for (const char* key : {"haptics", "sounds"})
        for (auto& entry : felt[key]) _feedbackCarried[key].push_back(std::move(entry));
    if (orderly) _session->Quit();
    else _session->Crash();
    // The old session is gone before the clock moves and the next one starts, so the time counts
    // as time spent closed.
    _session.reset();
    Session::MoveClock(closedSeconds);
    _session = std::make_unique<Session>(_config, _factory, next);
}

// ---- time ---------------------------------------------------------------------------

Json ScriptDriver::Frames(const Command& c) {
    ExpectArgs(c.name, c.args, 1, "frames N");
    const int n = ParseCount(c.name, "N", c.args[0], 0, MAX_FRAMES);
    _session->RunFrames(n);
    return FrameAnswer(*_session, n);
}

Json ScriptDriver::Wait(const Command& c) {
    ExpectArgs(c.name, c.args, 1, "wait SECONDS");
    const double seconds = ParseSeconds(c.name, c.args[0]);
    // The limit on seconds alone would allow far longer runs, so the frame count is checked as
    // well before anything runs.
    if (platform::HeadlessBackend::FramesFor(seconds) > MAX_FRAMES) Bad("wait: at most 1e7 frames at a time");
    const int ran = _session->RunSeconds(seconds);
    return FrameAnswer(*_session, ran);
}

// ---- touches ------------------------------------------------------------------------

Json ScriptDriver::Down(const Command& c) {
    // Down, move and up run no frames themselves; the script does that with frames or wait in
    // between.
    ExpectArgs(c.name, c.args, 2, "down X Y");
    const auto p = ParsePoint(c.name, c.args[0], c.args[1]);
    if (_session->touches().IsDown(TOUCH_FINGER)) Bad("down: the finger is already down");
    _session->touches().Down(TOUCH_FINGER, p);
    return JsonFormat::Ok();
}

Json ScriptDriver::Move(const Command& c) {
    ExpectArgs(c.name, c.args, 2, "move X Y");
    const auto p = ParsePoint(c.name, c.args[0], c.args[1]);
    if (!_session->touches().IsDown(TOUCH_FINGER)) Bad("move: the finger is not down");
    _session->touches().Move(TOUCH_FINGER, p);
    return JsonFormat::Ok();
}

Json ScriptDriver::Up(const Command& c) {
    ExpectArgs(c.name, c.args, 2, "up X Y");
    const auto p = ParsePoint(c.name, c.args[0], c.args[1]);
    if (!_session->touches().IsDown(TOUCH_FINGER)) Bad("up: the finger is not down");
    _session->touches().Up(TOUCH_FINGER, p);
    return JsonFormat::Ok();
}

// Runs two frames, one with the finger down and one after it lifts.
Json ScriptDriver::Tap(const Command& c) {
    ExpectArgs(c.name, c.args, 2, "tap X Y");
    const auto p = ParsePoint(c.name, c.args[0], c.args[1]);
    if (_session->touches().IsDown(TOUCH_FINGER)) Bad("tap: the finger is already down");
    _session->touches().Down(TOUCH_FINGER, p);
    _session->RunFrames(1);
    _session->touches().Up(TOUCH_FINGER, p);
    _session->RunFrames(1);
    return JsonFormat::Ok();
}

Json ScriptDriver::Drag(const Command& c) {
    ExpectArgs(c.name, c.args, 5, "drag X1 Y1 X2 Y2 SECONDS");
    const auto from = ParsePoint(c.name, c.args[0], c.args[1]);
    const auto to = ParsePoint(c.name, c.args[2], c.args[3]);
    const double seconds = ParseSeconds(c.name, c.args[4]);
    // At least one move, so a drag of 0 seconds still reaches the end point.
    const int steps = std::max(1, platform::HeadlessBackend::FramesFor(seconds));
    if (steps > MAX_FRAMES) Bad("drag: at most 1e7 frames at a time");
    if (_session->touches().IsDown(TOUCH_FINGER)) Bad("drag: the finger is already down");
    auto& touches = _session->touches();
    touches.Down(TOUCH_FINGER, from);
    _session->RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // t rises from 1/steps to 1. With 4 steps from x = 0 to 100 the moves go to 25, 50, 75 and
        // 100, and with a frame each for down and up the answer is 6 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touches.Move(TOUCH_FINGER, from + (to - from) * t);
        _session->RunFrames(1);
    }
    touches.Up(TOUCH_FINGER, to);
    _session->RunFrames(1);
    Json answer = JsonFormat::Ok();
    answer["frames"] = steps + 2;
    return answer;
}

Json ScriptDriver::TapObject(const Command& c) {
    if (c.rest.empty()) Bad("tap_object: expected tap_object NAME");
    if (_session->touches().IsDown(TOUCH_FINGER)) Bad("tap_object: the finger is already down");
    ObjectLookup lookup(_session->world());
    platform::GameObject* target = lookup.FindActive(c.rest);
    if (!target) {
        // A second lookup tells an inactive object from an unknown name, so the script gets the
        // right reason.
        if (lookup.FindAny(c.rest)) Bad("tap_object: \"" + c.rest + "\" is not active");
        Bad("tap_object: no object named \"" + c.rest + "\"");
    }
    std::string why;
    // Worked out once, before the touch: the finger lifts at the same point even if the object
    // moves during the frame.
    auto point = lookup.ScreenPoint(*target, why);
    if (!point) Bad("tap_object: \"" + c.rest + "\" " + why);
    auto& touches = _session->touches();
    touches.Down(TOUCH_FINGER, *point);
    _session->RunFrames(1);
    touches.Up(TOUCH_FINGER, *point);
    _session->RunFrames(1);
    Json answer = JsonFormat::Ok();
    answer["screen"] = JsonFormat::Vector(*point);
    return answer;
}

Json ScriptDriver::Press(const Command& c) {
    if (c.rest.empty()) Bad("press: expected press NAME");
    UiProbe probe(_session->world());
    std::string why;
    auto button = probe.FindPressable(c.rest, why);
    if (!button) Bad("press: " + why);
    // The path is read before the click, since a click may remove the button or change its
    // parents.
    const std::string path = ObjectLookup::PathOf(button->gameObject());
    _session->RunFrameWith([target = platform::Ref<platform::Button>(button)] { UiProbe::Click(target); });
    Json answer = JsonFormat::Ok();
    answer["button"] = path;
    return answer;
}

// ---- the device and its services ----------------------------------------------------

Json ScriptDriver::Ad(const Command& c) {
    // The two subcommands are sorted out first because loadfail takes a second word, which the
    // one-word check below would refuse.
    if (!c.args.empty() && c.args[0] == "loadfail") {
        ExpectArgs(c.name, c.args, 2, "ad loadfail N");
        return _session->hooks().AdLoadFail(*_session, ParseCount(c.name, "N", c.args[1], 0, 1'000'000));
    }
    if (!c.args.empty() && c.args[0] == "log") {
        ExpectArgs(c.name, c.args, 1, "ad log");
        return _session->hooks().AdLog(*_session);
    }
    ExpectArgs(c.name, c.args, 1, "ad watched|closed|unavailable|failed|loadfail N|log");
    static const std::map<std::string, AdOutcome, std::less<>> outcomes = {
        {"watched", AdOutcome::Watched},
        {"closed", AdOutcome::Closed},
        {"unavailable", AdOutcome::Unavailable},
        {"failed", AdOutcome::Failed},
    };
    auto it = outcomes.find(c.args[0]);
    if (it == outcomes.end()) Bad("ad: \"" + c.args[0] + "\" is not one of watched, closed, unavailable, failed, loadfail, log");
    return _session->hooks().Ad(*_session, it->second);
}

Json ScriptDriver::Clock(const Command& c) {
    // The plus is required, so the clock can only move forward: "+60" reads as 60, and "+-60" is
    // refused by ParseSeconds.
    if (c.args.size() != 1 || c.args[0].empty() || c.args[0][0] != '+') Bad("clock: expected clock +SECONDS");
    const double seconds = ParseSeconds(c.name, c.args[0]);
    _session->MoveClock(seconds);
    Json answer = JsonFormat::Ok();
    answer["clock"] = Session::ClockText();
    return answer;
}

Json ScriptDriver::Background(const Command& c) {
    ExpectArgs(c.name, c.args, 1, "background SECONDS");
    const double seconds = ParseSeconds(c.name, c.args[0]);
    Session& s = *_session;
    s.GoToBackground();
    // Suspended: no frames run while the clock moves on.
    s.MoveClock(seconds);
    s.ComeBack();
    Json answer = JsonFormat::Ok();
    answer["clock"] = Session::ClockText();
    return answer;
}

// With "relaunch +3600" the next launch starts an hour later on the clock; without an argument no
// time is added.
Json ScriptDriver::Relaunch(const Command& c) {
    if (c.args.size() > 1 || (c.args.size() == 1 && (c.args[0].empty() || c.args[0][0] != '+')))
        Bad("relaunch: expected relaunch [+SECONDS]");
    const double closed = c.args.empty() ? 0 : ParseSeconds(c.name, c.args[0]);
    Restart(true, closed);
    Json answer = JsonFormat::Ok();
    answer["launch"] = _session->launch();
    return answer;
}

Json ScriptDriver::Crash(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "crash");
    Restart(false);
    Json answer = JsonFormat::Ok();
    answer["launch"] = _session->launch();
    return answer;
}

Json ScriptDriver::Remote(const Command& c) {
    // Only the one-word form is special: "remote fail 3" has two words and passes the value 3 for
    // the key "fail".
    if (c.args.size() == 1 && (c.args[0] == "fail" || c.args[0] == "pending"))
        return _session->hooks().RemoteFetch(*_session, c.args[0]);
    if (c.args.size() < 2) Bad("remote: expected remote KEY VALUE, or remote fail|pending");
    const std::string& key = c.args[0];
    // Cut from rest, not joined from args, so the spacing inside a value survives: "remote title
    // Big Day" gives the value "Big Day".
    const std::string value = Trim(std::string_view(c.rest).substr(key.size()));
    return _session->hooks().Remote(*_session, key, value);
}

Json ScriptDriver::Consent(const Command& c) {
    ExpectArgs(c.name, c.args, 1, "consent yes|no");
    // Both words are tested so that a misspelt yes is not taken as no by the comparison below.
    if (c.args[0] != "yes" && c.args[0] != "no") Bad("consent: \"" + c.args[0] + "\" is not yes or no");
    return _session->hooks().Consent(*_session, c.args[0] == "yes");
}

// ---- questions ----------------------------------------------------------------------

Json ScriptDriver::Analytics(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "analytics");
    Json answer = _session->hooks().Analytics(*_session);
    // An error returns before the carried events are moved out, so they wait for the next call.
    if (JsonFormat::IsError(answer)) return answer;
    // Carried events come first, so the list runs from the oldest launch to the present one.
    // Resetting the member afterwards keeps them from being answered twice.
    Json events = std::move(_analyticsCarried);
    _analyticsCarried = Json::array();
    for (auto& event : answer["analytics"]) events.push_back(std::move(event));
    return Json{{"analytics", std::move(events)}};
}

Json ScriptDriver::State(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "state");
    return _session->hooks().State(*_session);
}

Json ScriptDriver::Prefs(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "prefs");
    return Json{{"prefs", _session->PrefsJson()}};
}

Json ScriptDriver::Events(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "events");
    return _session->hooks().Events(*_session);
}

Json ScriptDriver::Haptics(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "haptics");
    Json answer = std::move(_feedbackCarried);
    // Both keys are set up again after the move, so that Restart can append to them and the next
    // answer holds both lists even when they are empty.
    _feedbackCarried = Json{{"haptics", Json::array()}, {"sounds", Json::array()}};
    Json now = _session->world().System<FeedbackLog>().Take();
    for (const char* key : {"haptics", "sounds"})
        for (auto& entry : now[key]) answer[key].push_back(std::move(entry));
    return answer;
}

Json ScriptDriver::Find(const Command& c) {
    if (c.rest.empty()) Bad("find: expected find NAME");
    ObjectLookup lookup(_session->world());
    platform::GameObject* g = lookup.FindActive(c.rest);
    // An active match wins; an inactive one is reported with active set to false, where tap_object
    // would refuse it.
    if (!g) g = lookup.FindAny(c.rest);
    if (!g) Bad("find: no object named \"" + c.rest + "\"");
    std::string why;
    // Points off the screen are still answered. Without a camera, or behind it, there is no point
    // and the answer's screen is null.
    auto screen = lookup.ScreenPoint(*g, why, /*requireOnScreen=*/false);
    Json answer;
    answer["name"] = std::string(ObjectLookup::ScriptName(g->name()));
    answer["active"] = g->activeInHierarchy();
    answer["world"] = JsonFormat::Vector(g->transform().position());
    answer["screen"] = screen ? JsonFormat::Vector(*screen) : Json(nullptr);
    answer["rotation"] = JsonFormat::Degrees(g->transform().eulerAngles());
    // The colour a player sees it in: its visual's, else its UI graphic's (an image, a text).
    Json colour = nullptr;
    if (const auto* visual = g->GetComponent<platform::Visual>()) colour = JsonFormat::Colour(visual->ResolvedColor());
    else if (const auto* graphic = g->GetComponent<platform::Graphic>()) colour = JsonFormat::Colour(graphic->color());
    answer["color"] = std::move(colour);
    return answer;
}

Json ScriptDriver::Autoplay(const Command& c) {
    if (c.args.size() > 1) Bad("autoplay: expected autoplay [DAYS]");
    // Stays empty without an argument and is passed on like that; 0 days is refused.
    std::optional<int> days;
    if (!c.args.empty()) days = ParseCount(c.name, "DAYS", c.args[0], 1, 100000);
    return _session->hooks().Autoplay(*_session, days, _progress);
}

Json ScriptDriver::Quit(const Command& c) {
    ExpectArgs(c.name, c.args, 0, "quit");
    // RunLine still writes the answer after this, then returns false, which ends Run.
    Finish();
    return JsonFormat::Ok();
}

}  // namespace app
