#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/session.hpp"
#include "platform/random/xoshiro256.hpp"

namespace app {

// Plays the game like a careless player for a number of random events - touches, drags,
// swipes, presses of whatever buttons show, video outcomes, backgrounding, clock jumps,
// relaunches and kills - and watches for what must never happen: an error it did not cause,
// money that no claim, purchase or task explains, a day that goes back, a save whose day and
// schedule position disagree, a game-end page that pays twice, or a flow that stops moving
// while it is being touched. One seed replays the same run.
class Monkey {
public:
    // Frames without any progress, while touching, that count as a stuck flow (120 s).
    static constexpr int STUCK_FRAMES = 120 * 60;

    Monkey(SessionConfig config, GameHooksFactory factory, std::ostream& report);
    ~Monkey();

    // 0 when all events ran without a fault; 1 after the first fault, which is reported with
    // the seed, the event number and the events that led to it.
    int Run(std::int64_t events);

private:
    enum class Kind { Tap, Drag, Swipe, Hold, Press, Wait, Ad, Background, ClockJump, Relaunch, Crash };

    // What the game shows and has stored, read after every event.
    struct Seen {
        std::string scene, page, game;
        int day = 0, currency = 0, promotion = 1;
        bool failPage = false;
        std::string texts;
        std::size_t haptics = 0;
    };

    Kind Pick();
    void Do(Kind kind);
    // The first fault the last event left behind, if any.
    std::optional<std::string> Check(Kind kind);
    std::optional<std::string> CheckMoney(Kind kind, const Json& events, const Seen& now);
    std::optional<std::string> CheckStore();
    Seen Look();
    void Restart(bool orderly);
    // The build lacks the next task's scene: play on as a new player.
    void StartNewPlayer();
    // Writes a save whose next task is that day of the schedule.
    void SeedPlayer(int dayIndex);
    bool OwesTaskReward();

    platform::Vec2 RandomPoint();
    int Below(int n);
    double Between(double lo, double hi);
    void Note(std::string what);

    SessionConfig _config;
    GameHooksFactory _factory;
    std::ostream& _report;
    platform::Xoshiro256 _rng;
    std::unique_ptr<Session> _session;

    Seen _seen;
    bool _owedBeforeRestart = false;
    int _claimsOnThisPage = 0;
    std::int64_t _framesQuiet = 0;
    bool _touchedWhileQuiet = false;
    std::deque<std::string> _recent;  // the last events, for the report
    std::int64_t _event = 0;
    int _newPlayers = 0;
    int _launches = 1;
    int _maxDay = 0;
};

}  // namespace app
