#pragma once
#include <string_view>

#include "platform/clock/local_date_time.hpp"

namespace platform {

// The game's local wall clock. It starts at the machine's local time (or a start the driver
// gives) and, in headless runs, advances only by the frame time the driver passes in, so a
// run replays exactly. A window build may follow the machine's clock instead. Either way the
// driver can move it ("clock +SECONDS", time spent in the background).
class WallClock {
public:
    static LocalDateTime Now();

    // Starts (or restarts) the clock at `start`.
    static void SetNow(const LocalDateTime& start);
    // The same from "yyyy-MM-dd HH:mm:ss" or en-US text; a bad text is a log line and false.
    static bool SetNow(std::string_view text);
    // Frame time; does nothing while following the machine's clock. Negative is refused.
    static void Advance(double seconds);
    // A jump forward (or back), in either mode.
    static void Move(double seconds);

    // Following the machine's clock keeps the current reading and every move made.
    static void FollowSystemClock(bool follow);
    static bool followsSystemClock();

    // Forgets the start: the next reading begins again at the machine's time.
    static void Reset();
};

}  // namespace platform
