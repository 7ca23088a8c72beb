#pragma once
#include <cstddef>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {
class ScriptedTouchSource;
}

namespace minigames {

// A finger drawn through screen points, one point a frame, as the autoplayers drag, swipe and
// sign: down on the first point, a move to each of the others, then up where it ends.
class FingerPath {
public:
    static constexpr int FINGER = 0;

    // Puts the finger down on the first point; it is lifted at `liftAt`, by default the last point.
    void Start(platform::ScriptedTouchSource& touches, std::vector<platform::Vec2> points);
    void Start(platform::ScriptedTouchSource& touches, std::vector<platform::Vec2> points, platform::Vec2 liftAt);
    // The coming frame's touch: a move to the next point, or after the last one the lift. True
    // on the frame the finger comes up.
    bool Step(platform::ScriptedTouchSource& touches);

    // `moves` even steps from `from` to `to`, after `from` itself.
    static std::vector<platform::Vec2> Line(platform::Vec2 from, platform::Vec2 to, int moves);

private:
    std::vector<platform::Vec2> _points;
    std::size_t _next = 0;
    platform::Vec2 _liftAt{0, 0};
};

}  // namespace minigames
