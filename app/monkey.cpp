/*
 * Runs a game session under random input and judges the game after each event. Run loops over
 * Pick, Do and Check: Pick draws a kind of event, Do plays it through the session's touches, hooks
 * and clock, and Check compares a fresh Look with _seen, the state left by the event before. Every
 * draw comes from _rng, so one draw more or less shifts the rest of the run for a given seed.
 * Restart and StartNewPlayer replace _session, so no reference into the old one may be used after
 * them.
 */
#include "app/monkey.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "app/ui_probe.hpp"
#include "core/flow/game_controller.hpp"
#include "core/schedule/task_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/log/log.hpp"

namespace app {
namespace {

constexpr int FINGER = 0;
constexpr float SCREEN_W = 1080, SCREEN_H = 1920;
constexpr int TASK_REWARD = 30;
constexpr std::size_t RECENT_EVENTS = 12;
// Start-up waits up to 5 s for its services; a scene load takes a few frames more.
constexpr int BOOT_FRAMES = 10 * 60;
// Check searches error lines for this exact text. If the logged wording changes, a missing scene
// is reported as a fault instead of leading to a new player.
constexpr const char* MISSING_SCENE = "no scene of that name is registered";

// Works in 64 bits and cuts the result to 0..INT_MAX, so a sum that is too large stays at the top
// and a purchase above the balance expects 0, not a negative amount.
int Saturated(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

int IntOr(const Json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string TextOr(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Depends on the order of Kind: Tap, Drag, Swipe and Hold are 0 to 3. A kind inserted among them
// changes what counts as a touch.
bool IsTouch(int kind) { return kind <= 3; }

}  // namespace

Monkey::Monkey(SessionConfig config, GameHooksFactory factory, std::ostream& report)
    : _config(std::move(config)), _factory(std::move(factory)), _report(report), _rng(_config.seed ^ 0x6d6f6e6b6579ULL) {}

Monkey::~Monkey() = default;

// A number from 0 to n - 1, by remainder: a draw of 107 with n = 100 gives 7. For n of 1 or less
// it returns 0 without using up a draw.
int Monkey::Below(int n) { return n <= 1 ? 0 : static_cast<int>(_rng.Next() % static_cast<std::uint64_t>(n)); }

// Keeps the top 53 bits of the draw, as many as a double holds exactly, and scales them by 2^-53,
// so unit runs from 0 to just under 1.
double Monkey::Between(double lo, double hi) {
    const double unit = static_cast<double>(_rng.Next() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

// Braces evaluate their parts from left to right, so x is drawn before y. As plain function
// arguments the order would be open, and a seed might not replay alike.
platform::Vec2 Monkey::RandomPoint() {
    return {static_cast<float>(Between(0, SCREEN_W - 1)), static_cast<float>(Between(0, SCREEN_H - 1))};
}

// Numbers the note with the current event and keeps the newest 12. One event may leave several
// notes, so a report can cover fewer than 12 events.
void Monkey::Note(std::string what) {
    _recent.push_back("#" + std::to_string(_event) + " " + std::move(what));
    if (_recent.size() > RECENT_EVENTS) _recent.pop_front();
}

Monkey::Kind Monkey::Pick() {
    // Weights out of 100: mostly fingers and buttons, now and then the app's life.
    const int roll = Below(100);
    // The limits are cumulative and must rise up to 100: the first one above the roll wins. A roll
    // of 57 passes 26, 40, 52 and 56 and stops at 78, a Press, which so has 22 chances in 100.
    static constexpr std::pair<int, Kind> TABLE[] = {
        {26, Kind::Tap},   {40, Kind::Drag},       {52, Kind::Swipe},     {56, Kind::Hold},
        {78, Kind::Press}, {88, Kind::Wait},       {92, Kind::Ad},        {94, Kind::Background},
        {96, Kind::ClockJump}, {98, Kind::Relaunch}, {100, Kind::Crash},
    };
    for (const auto& [limit, kind] : TABLE)
        if (roll < limit) return kind;
    return Kind::Wait;
}

// Reading empties the haptics record, so the result has to be stored in _seen, or the running
// count is lost.
Monkey::Seen Monkey::Look() {
    Seen seen;
    const Json state = _session->hooks().State(*_session);
    seen.scene = TextOr(state, "scene");
    seen.page = TextOr(state, "page");
    seen.game = TextOr(state, "game");
    seen.day = IntOr(state, "day", 0);
    seen.currency = IntOr(state, "currency", 0);
    seen.promotion = IntOr(state, "promotion", 1);
    seen.failPage = state.value("failPage", false);
    if (auto it = state.find("texts"); it != state.end()) seen.texts = it->dump();
    if (platform::RecordingHaptics* haptics = platform::Edges::recordingHaptics()) {
        // A running total: with 5 seen before and 2 new records it becomes 7, and Check takes the
        // change as movement. Clearing the records keeps them from being added twice.
        seen.haptics = _seen.haptics + haptics->records().size();
        haptics->Clear();
    }
    return seen;
}

bool Monkey::OwesTaskReward() {
    const Json prefs = _session->PrefsJson();
    return IntOr(prefs, "UnclaimedTaskReward", 0) == 1;
}

// The debt and the launch number have to be read while the old session still exists. CheckMoney
// later uses the debt to expect the payment made by the new launch.
void Monkey::Restart(bool orderly) {
    _owedBeforeRestart = OwesTaskReward();
    const int next = _session->launch() + 1;
    if (orderly) _session->Quit();
    else _session->Crash();
    // Destroys the old session before the next is built; with the assignment alone both would
    // exist for a while on the same data folder.
    _session.reset();
    _session = std::make_unique<Session>(_config, _factory, next);
    ++_launches;
    for (int i = 0; i < BOOT_FRAMES; ++i) {
        const Json state = _session->hooks().State(*_session);
        if (state.contains("day") && state["day"].is_number_integer() && TextOr(state, "scene") != "Main") break;
        _session->RunFrames(1);
    }
}

// Ends the current player, deletes the save, writes a seeded one if some day is playable, and
// starts a session on it. It ends by setting a new baseline, so the old player's money and day are
// not compared with the new one's.
void Monkey::StartNewPlayer() {
    // Days of the first loop whose scene this build holds, the bonus day included.
    std::vector<int> playable;
    const auto& names = core::GameController::DefaultGameType2SceneName();
    const auto& firstLoop = core::TaskController::FirstLoopTasks();
    for (int i = 0; i < core::TaskController::SCHEDULE_DAYS; ++i) {
        const core::GameType task = i < static_cast<int>(firstLoop.size()) ? firstLoop[static_cast<std::size_t>(i)]
                                                                          : core::GameType::LetItRain;
        if (auto it = names.find(task); it != names.end() && _session->world().scenes().Has(it->second)) playable.push_back(i);
    }
    // The session ends before its files are deleted and before SeedPlayer opens the same folder.
    _session->Quit();
    _session.reset();
    std::error_code ec;
    // rfind at position 0 tests for a prefix, so side files such as prefs.sqlite-wal go too and
    // cannot be taken for part of the new save.
    for (const auto& entry : std::filesystem::directory_iterator(_config.dataDir, ec))
        if (entry.path().filename().string().rfind("prefs.sqlite", 0) == 0) std::filesystem::remove(entry.path(), ec);
    if (!playable.empty()) SeedPlayer(playable[static_cast<std::size_t>(Below(static_cast<int>(playable.size())))]);
    _session = std::make_unique<Session>(_config, _factory, _launches + 1);
    ++_launches;
    ++_newPlayers;
    _session->RunFrames(BOOT_FRAMES / 2);
    _session->hooks().Events(*_session);
    // Drops the error that led here; the next Check would otherwise meet it again and start yet
    // another player.
    platform::Log::Clear();
    _seen = Look();
    _claimsOnThisPage = 0;
    _framesQuiet = 0;
}

void Monkey::SeedPlayer(int dayIndex) {
    // Now and then a player of a later schedule: promoted, at a later difficulty step.
    const int schedule = Below(3) == 0 ? 1 + Below(4) : 0;
    platform::PreferenceStore store;
    if (!store.Open(_config.dataDir)) return;
    store.SetInt("DayIndex", dayIndex);
    store.SetInt("FirstLoop", schedule == 0 ? 1 : 0);
    Json record;
    // Keeps the pairing that CheckStore tests: (Day - 1) modulo SCHEDULE_DAYS must equal DayIndex.
    // Schedule 2 with dayIndex 3 gives 2 * SCHEDULE_DAYS + 4, which leads back to 3.
    record["Day"] = schedule * core::TaskController::SCHEDULE_DAYS + dayIndex + 1;
    record["LastDifficultyIndex"] = std::min(schedule, 3);
    record["PromotionLevel"] = schedule + 1;
    record["Currency"] = Below(5000);
    store.SetString("KEY_UserData", record.dump());
    store.Flush();
    Note("a new player on day " + record["Day"].dump());
}

// Plays one event and counts the frames it ran. Ads, backgrounding, clock jumps and restarts leave
// the count at 0, so they add nothing to the quiet time.
void Monkey::Do(Kind kind) {
    Session& s = *_session;
    platform::ScriptedTouchSource& touches = s.touches();
    int frames = 0;
    switch (kind) {
        case Kind::Tap: {
            const platform::Vec2 p = RandomPoint();
            Note("tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)));
            touches.Down(FINGER, p);
            s.RunFrames(1);
            touches.Up(FINGER, p);
            s.RunFrames(1);
            frames = 2;
            break;
        }
        case Kind::Drag:
        case Kind::Swipe: {
            const platform::Vec2 from = RandomPoint();
            // A swipe overwrites this point and the step count below, yet the draws behind them
            // are still made; leaving them out would change what a seed plays.
            platform::Vec2 to = RandomPoint();
            int steps = 12 + Below(48);
            if (kind == Kind::Swipe) {
                // Short and quick, along one axis, as a flick.
                const float length = static_cast<float>(Between(200, 700));
                const int dir = Below(4);
                to = from + platform::Vec2(dir == 0 ? length : dir == 1 ? -length : 0, dir == 2 ? length : dir == 3 ? -length : 0);
                // A swipe near an edge gets shorter: from x = 1000 with length 500 to the right it
                // ends at 1079.
                to = {std::clamp(to.x, 0.0f, SCREEN_W - 1), std::clamp(to.y, 0.0f, SCREEN_H - 1)};
                steps = 3 + Below(6);
            }
            Note(std::string(kind == Kind::Swipe ? "swipe " : "drag ") + std::to_string(static_cast<int>(from.x)) + " " +
                 std::to_string(static_cast<int>(from.y)) + " -> " + std::to_string(static_cast<int>(to.x)) + " " +
                 std::to_string(static_cast<int>(to.y)));
            touches.Down(FINGER, from);
            s.RunFrames(1);
            for (int i = 1; i <= steps; ++i) {
                // i starts at 1 because Down already reported the start; at the last step the
                // finger is at the end point.
                touches.Move(FINGER, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
                s.RunFrames(1);
            }
            touches.Up(FINGER, to);
            s.RunFrames(1);
            frames = steps + 2;
            break;
        }
        case Kind::Hold: {
            const platform::Vec2 p = RandomPoint();
            const int held = 20 + Below(130);
            Note("hold " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + " for " +
                 std::to_string(held) + " frames");
            touches.Down(FINGER, p);
            s.RunFrames(held);
            touches.Up(FINGER, p);
            s.RunFrames(1);
            frames = held + 1;
            break;
        }
        case Kind::Press: {
            UiProbe probe(s.world());
            const Json names = probe.PressableButtons();
            if (names.empty()) {
                Note("press (nothing to press): wait");
                s.RunFrames(10);
                frames = 10;
                break;
            }
            const std::string name = names[static_cast<std::size_t>(Below(static_cast<int>(names.size())))].get<std::string>();
            Note("press " + name);
            std::string why;
            // When no button comes back, no frame runs and the event adds no quiet time.
            if (platform::Button* button = probe.FindPressable(name, why)) {
                platform::Ref<platform::Button> ref = button;
                s.RunFrameWith([ref] { UiProbe::Click(ref); });
                frames = 1;
            }
            break;
        }
        case Kind::Wait: {
            const int n = 1 + Below(120);
            Note("wait " + std::to_string(n) + " frames");
            s.RunFrames(n);
            frames = n;
            break;
        }
        case Kind::Ad: {
            // OUTCOMES and NAMES are read with the same index and must keep the same order.
            static constexpr AdOutcome OUTCOMES[] = {AdOutcome::Watched, AdOutcome::Closed, AdOutcome::Unavailable,
                                                     AdOutcome::Failed};
            static constexpr const char* NAMES[] = {"watched", "closed", "unavailable", "failed"};
            const int i = Below(4);
            Note(std::string("ad ") + NAMES[i]);
            s.hooks().Ad(s, OUTCOMES[i]);
            break;
        }
        case Kind::Background: {
            const double away = Between(5, 4 * 3600);
            Note("background " + std::to_string(static_cast<int>(away)) + " s");
            s.GoToBackground();
            Session::MoveClock(away);
            s.ComeBack();
            break;
        }
        case Kind::ClockJump: {
            // From an hour back to three days ahead, so the game also meets a clock that was set
            // back.
            const double jump = Between(-3600, 3 * 86400);
            Note("clock " + std::to_string(static_cast<int>(jump)) + " s");
            Session::MoveClock(jump);
            break;
        }
        case Kind::Relaunch:
            Note("relaunch");
            Restart(true);
            break;
        case Kind::Crash:
            Note("crash");
            Restart(false);
            break;
    }
    if (frames == 0) return;
    // Waiting adds quiet frames but does not set the flag, so a game that nobody touches is not
    // called stuck.
    if (IsTouch(static_cast<int>(kind)) || kind == Kind::Press) _touchedWhileQuiet = true;
    _framesQuiet += frames;
}

// Works out the balance that the events explain and compares it exactly. From 100 at promotion 2,
// a RewardClaimed of 2 adds 2 * 30 * 2 = 120 and a PurchaseCompleted of 50 takes 50, so 170 must
// show. Saturation applies after each step, so the order of events matters at the limits.
std::optional<std::string> Monkey::CheckMoney(Kind kind, const Json& events, const Seen& now) {
    std::int64_t expected = _seen.currency;
    // A launch pays the plain claim of a game-end page a stop left unclaimed.
    if ((kind == Kind::Relaunch || kind == Kind::Crash) && _owedBeforeRestart)
        expected = Saturated(expected + static_cast<std::int64_t>(TASK_REWARD) * now.promotion);
    for (const Json& e : events) {
        const std::string name = TextOr(e, "name");
        const std::int64_t payload = e.contains("payload") && e["payload"].is_number_integer() ? e["payload"].get<int>() : 0;
        if (name == "RewardClaimed" && payload > 0)
            expected = Saturated(expected + payload * TASK_REWARD * static_cast<std::int64_t>(now.promotion));
        else if (name == "BonusCurrencyEarned" || name == "CurrencyEarned")
            expected = Saturated(expected + payload);
        else if (name == "PurchaseCompleted")
            expected = Saturated(expected - payload);
    }
    if (now.currency == expected) return std::nullopt;
    return "the currency went from " + std::to_string(_seen.currency) + " to " + std::to_string(now.currency) +
           " but what happened explains " + std::to_string(expected) + " (events: " + events.dump() + ")";
}

std::optional<std::string> Monkey::CheckStore() {
    const Json prefs = _session->PrefsJson();
    const std::string record = TextOr(prefs, "KEY_UserData");
    if (record.empty()) return std::nullopt;  // nothing saved yet
    const Json parsed = Json::parse(record, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return "the saved record does not parse: " + record;
    const int day = IntOr(parsed, "Day", 0);
    const int index = IntOr(prefs, "DayIndex", 0);
    // A missing Day reads as 0 and fails here as well.
    if (day < 1 || (day - 1) % core::TaskController::SCHEDULE_DAYS != index)
        return "the save pairs day " + std::to_string(day) + " with schedule position " + std::to_string(index);
    return std::nullopt;
}

// Judges the log first, then money, day and claims, and the save only after a restart. _seen moves
// on at the very end, so a fault message can still name the state before the event.
std::optional<std::string> Monkey::Check(Kind kind) {
    for (const platform::Log::Line& line : platform::Log::Lines()) {
        if (line.level != platform::Log::Level::Error) continue;
        if (line.text.find(MISSING_SCENE) != std::string::npos) {
            Note("the build lacks the next scene: a new player");
            // Clears the log and sets its own baseline, so the remaining checks, which belong to
            // the old player, are skipped.
            StartNewPlayer();
            return std::nullopt;
        }
        return "an error was logged: " + line.text;
    }
    platform::Log::Clear();

    const Json events = _session->hooks().Events(*_session)["events"];
    const Seen now = Look();
    if (auto fault = CheckMoney(kind, events, now)) return fault;
    // Day 0 stands for a state without a day and is not compared.
    if (now.day != 0 && _seen.day != 0 && now.day < _seen.day)
        return "the day went back from " + std::to_string(_seen.day) + " to " + std::to_string(now.day);
    for (const Json& e : events) {
        const std::string name = TextOr(e, "name");
        // The counter lasts across events, since a second claim may come several events after the
        // first.
        if (name == "TaskCompleted") _claimsOnThisPage = 0;
        if (name == "RewardClaimed" && ++_claimsOnThisPage > 1) return "one game-end page paid a second claim";
    }
    if (kind == Kind::Relaunch || kind == Kind::Crash)
        if (auto fault = CheckStore()) return fault;

    // One changed text or one new haptic record is enough to count as progress.
    const bool moved = !events.empty() || now.scene != _seen.scene || now.page != _seen.page || now.day != _seen.day ||
                       now.currency != _seen.currency || now.failPage != _seen.failPage || now.texts != _seen.texts ||
                       now.haptics != _seen.haptics;
    if (moved || kind == Kind::Relaunch || kind == Kind::Crash) {
        _framesQuiet = 0;
        _touchedWhileQuiet = false;
    } else if (_framesQuiet >= STUCK_FRAMES && _touchedWhileQuiet) {
        return "nothing has moved for " + std::to_string(_framesQuiet / 60) + " s while being touched (scene " + now.scene +
               ", page " + now.page + ")";
    }
    _maxDay = std::max(_maxDay, now.day);
    _seen = now;
    return std::nullopt;
}

int Monkey::Run(std::int64_t events) {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    _session = std::make_unique<Session>(_config, _factory, 1);
    _session->RunFrames(BOOT_FRAMES / 2);
    _session->hooks().Events(*_session);
    if (!platform::Log::Lines().empty() && platform::Log::Lines().front().level == platform::Log::Level::Error) {
        _report << "monkey: the game did not start: " << platform::Log::Lines().front().text << "\n";
        return 1;
    }
    platform::Log::Clear();
    _seen = Look();
    for (_event = 1; _event <= events; ++_event) {
        const Kind kind = Pick();
        Do(kind);
        if (std::optional<std::string> fault = Check(kind)) {
            _report << "monkey: fault at event " << _event << " of " << events << " (seed " << _config.seed
                    << "): " << *fault << "\n  the events before it:\n";
            for (const std::string& e : _recent) _report << "    " << e << "\n";
            platform::Log::SetEcho(true);
            return 1;
        }
    }
    _report << "monkey: " << events << " events, " << _launches << " launches, " << _newPlayers
            << " new players, days up to " << _maxDay << ": no fault (seed " << _config.seed << ")\n";
    _session->Quit();
    platform::Log::SetEcho(true);
    return 0;
}

}  // namespace app
