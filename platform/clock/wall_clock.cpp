/*
 * Keeps one process-wide clock that reads either as a start plus elapsed seconds or as the
 * machine's time plus an offset. The `follow` flag picks which pair Now() uses, and Advance and
 * Move change the part that belongs to the current mode. The clock starts itself on first use, so
 * no set-up call is needed.
 */
#include "platform/clock/wall_clock.hpp"

#include <cmath>
#include <string>

#include "platform/log/log.hpp"

namespace platform {
namespace {
struct ClockState {
    bool started = false;
    bool follow = false;
    LocalDateTime start;
    double elapsed = 0;         // seconds since start, while not following
    std::int64_t offsetMs = 0;  // added to the machine's time, while following
};
ClockState& State() {
    static ClockState s;
    return s;
}
void EnsureStarted() {
    ClockState& s = State();
    if (s.started) return;
    s.started = true;
    s.start = LocalDateTime::SystemNow();
    s.elapsed = 0;
    s.offsetMs = 0;
}
// Every reading must write as a date the game can read back: years 1 to 9999.
LocalDateTime Clamped(LocalDateTime t) {
    // Only the reading is held to these limits. The stored start and elapsed time may run past
    // them, so a later move back counts from there.
    static const LocalDateTime first = *LocalDateTime::FromFields(1, 1, 1);
    static const LocalDateTime last = *LocalDateTime::FromFields(9999, 12, 31, 23, 59, 59);
    if (t >= first && t <= last) return t;
    // One warning per process; Reset doesn't bring it back.
    static bool warned = false;
    if (!warned) Log::Warning("clock: " + std::string(t < first ? "before year 1" : "past year 9999") + "; held at the calendar's edge");
    warned = true;
    return t < first ? first : last;
}
}  // namespace

LocalDateTime WallClock::Now() {
    EnsureStarted();
    const ClockState& s = State();
    if (s.follow) return Clamped(LocalDateTime::SystemNow().AddMilliseconds(s.offsetMs));
    return Clamped(s.start.AddSeconds(s.elapsed));
}

void WallClock::SetNow(const LocalDateTime& start) {
    ClockState& s = State();
    s.started = true;
    s.start = start;
    s.elapsed = 0;
    // Set in either mode, so a clock that is following also reads `start` now and runs on from it.
    s.offsetMs = start.milliseconds() - LocalDateTime::SystemNow().milliseconds();
}

bool WallClock::SetNow(std::string_view text) {
    auto t = LocalDateTime::Parse(text);
    // A text that can't be read leaves the clock as it was.
    if (!t) {
        Log::Error("clock: cannot read \"" + std::string(text) +
                   "\" as a date and time (expected yyyy-MM-dd HH:mm:ss or M/d/yyyy h:mm:ss AM)");
        return false;
    }
    SetNow(*t);
    return true;
}

void WallClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("clock: frame time " + std::to_string(seconds) + " ignored");
        return;
    }
    EnsureStarted();
    if (!State().follow) State().elapsed += seconds;
}

void WallClock::Move(double seconds) {
    if (!std::isfinite(seconds)) {
        Log::Warning("clock: move by a non-number ignored");
        return;
    }
    EnsureStarted();
    ClockState& s = State();
    // The offset holds whole milliseconds, so each move is rounded; elapsed seconds keep their
    // fraction.
    if (s.follow) s.offsetMs += std::llround(seconds * 1000.0);
    else s.elapsed += seconds;
}

void WallClock::FollowSystemClock(bool follow) {
    EnsureStarted();
    ClockState& s = State();
    if (s.follow == follow) return;
    // Read before the mode changes, then used as the base for both modes, so the switch causes no
    // jump. If the clock reads 12:00 while the machine says 11:00, the offset becomes 3,600,000
    // ms.
    const LocalDateTime now = Now();
    s.follow = follow;
    s.start = now;
    s.elapsed = 0;
    s.offsetMs = now.milliseconds() - LocalDateTime::SystemNow().milliseconds();
}

bool WallClock::followsSystemClock() { return State().follow; }

// Also returns to the mode that doesn't follow the machine.
void WallClock::Reset() { State() = ClockState{}; }

}  // namespace platform
