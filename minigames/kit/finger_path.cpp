/*
 * Plays a list of screen points back as one scripted touch. Start must come first, then Step once
 * a frame until it returns true; Line makes the points of a straight drag.
 */
#include "minigames/kit/finger_path.hpp"

#include <utility>

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"

namespace minigames {

void FingerPath::Start(platform::ScriptedTouchSource& touches, std::vector<platform::Vec2> points) {
    // Read before the points are moved away in the call below.
    const platform::Vec2 liftAt = points.empty() ? platform::Vec2(0, 0) : points.back();
    Start(touches, std::move(points), liftAt);
}

void FingerPath::Start(platform::ScriptedTouchSource& touches, std::vector<platform::Vec2> points, platform::Vec2 liftAt) {
    _points = std::move(points);
    _liftAt = liftAt;
    // Point 0 is used up by the touch down.
    _next = 1;
    if (_points.empty()) {
        platform::Log::Error("a finger path without points");
        // Keeps front() valid: the path becomes a tap at the lift point.
        _points.push_back(liftAt);
    }
    touches.Down(FINGER, _points.front());
}

bool FingerPath::Step(platform::ScriptedTouchSource& touches) {
    if (_next < _points.size()) {
        touches.Move(FINGER, _points[_next++]);
        return false;
    }
    touches.Up(FINGER, _liftAt);
    return true;
}

std::vector<platform::Vec2> FingerPath::Line(platform::Vec2 from, platform::Vec2 to, int moves) {
    std::vector<platform::Vec2> points{from};
    // Four moves from 0 to 100 give 0, 25, 50, 75 and 100; zero moves give only the start.
    for (int move = 1; move <= moves; ++move) {
        const float t = static_cast<float>(move) / static_cast<float>(moves);
        points.push_back(from + (to - from) * t);
    }
    return points;
}

}  // namespace minigames
