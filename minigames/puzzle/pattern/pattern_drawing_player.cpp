/*
 * Plays the task from what is visible on screen, through scripted touches. Step is a small state
 * machine: Looking plans a stroke, Drawing plays one finger position a call, and Waiting gives the
 * inbox time to appear before looking again. PlanStroke turns the visible dots into a neighbour
 * graph, searches it for a way through the unlit ones and leaves the finger positions in _path.
 * Once the inbox shows, the steps go to the inbox player.
 */
#include "minigames/puzzle/pattern/pattern_drawing_player.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_query.hpp"

namespace puzzle {
namespace {

constexpr int FINGER = 0;

// A dot as it shows on the lock screen: where it is and whether it glows green.
struct SeenDot {
    platform::Vec2 centre;
    bool lit = false;
};

// Green alone is not enough: white also has a high green value, but its red and blue rule it out.
bool LooksLit(const platform::Color& c) { return c.g > 0.7f && c.r < 0.5f && c.b < 0.5f; }

std::vector<SeenDot> VisibleDots(const platform::World& world) {
    std::vector<SeenDot> dots;
    for (const platform::GameObject* g : world.FindAll("Dot", false)) {
        if (!platform::UiQuery::IsVisible(*g)) continue;
        const auto* image = g->GetComponent<platform::Image>();
        const auto* rect = g->GetComponent<platform::RectTransform>();
        if (!image || !rect) continue;
        dots.push_back({rect->ScreenCenter(), LooksLit(image->color())});
    }
    return dots;
}

// A way through every unlit dot from `at`, one neighbour at a time (depth first; the grids
// are small).
bool Extend(const std::vector<SeenDot>& dots, const std::vector<std::vector<int>>& near, std::vector<bool>& used,
            std::vector<int>& way, int unlitLeft) {
    // The caller puts the starting dot in way and marks it used. On success way holds the whole
    // route; on failure both lists are as they were on entry.
    if (unlitLeft == 0) return true;
    for (int n : near[static_cast<std::size_t>(way.back())]) {
        if (used[static_cast<std::size_t>(n)] || dots[static_cast<std::size_t>(n)].lit) continue;
        used[static_cast<std::size_t>(n)] = true;
        way.push_back(n);
        if (Extend(dots, near, used, way, unlitLeft - 1)) return true;
        // A dead end is undone, so that another branch may still pass through this dot.
        way.pop_back();
        used[static_cast<std::size_t>(n)] = false;
    }
    return false;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakePatternDrawingPlayer() { return std::make_unique<PatternDrawingPlayer>(); }

bool PatternDrawingPlayer::PlanStroke(const platform::World& world) {
    const std::vector<SeenDot> dots = VisibleDots(world);
    if (dots.empty()) return false;
    // The closest pair sets the scale, whatever the screen size. On a square grid 200 pixels apart
    // the reach is 300: diagonal neighbours at about 283 count, dots two places away at 400 do
    // not.
    float spacing = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = i + 1; j < dots.size(); ++j)
            spacing = std::min(spacing, glm::distance(dots[i].centre, dots[j].centre));
    std::vector<std::vector<int>> near(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = 0; j < dots.size(); ++j)
            if (i != j && glm::distance(dots[i].centre, dots[j].centre) <= spacing * NEIGHBOUR_REACH)
                near[i].push_back(static_cast<int>(j));
    const int unlit = static_cast<int>(std::count_if(dots.begin(), dots.end(), [](const SeenDot& d) { return !d.lit; }));

    for (std::size_t start = 0; start < dots.size(); ++start) {
        // A stroke can only begin on a lit dot. Each one is tried in turn with fresh lists until a
        // way is found.
        if (!dots[start].lit) continue;
        std::vector<bool> used(dots.size(), false);
        std::vector<int> way{static_cast<int>(start)};
        used[start] = true;
        if (!Extend(dots, near, used, way, unlit)) continue;
        // The finger's positions: from dot centre to dot centre in short steps.
        _path.clear();
        _path.push_back(dots[start].centre);
        for (std::size_t k = 1; k < way.size(); ++k) {
            const platform::Vec2 from = dots[static_cast<std::size_t>(way[k - 1])].centre;
            const platform::Vec2 to = dots[static_cast<std::size_t>(way[k])].centre;
            // Rounding up keeps a step within DRAW_STEP: 200 pixels make 5 steps of 40. At least
            // one step avoids dividing by zero when two centres coincide.
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / DRAW_STEP)));
            for (int s = 1; s <= steps; ++s) _path.push_back(from + (to - from) * (static_cast<float>(s) / steps));
        }
        return true;
    }
    return false;
}

void PatternDrawingPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking:
            if (InboxPlayer::InboxShown(world)) return _inbox.Step(world, touches);
            // With no dots in view or no way through them, nothing is touched and the next call
            // looks again.
            if (!PlanStroke(world)) return;
            ++_strokes;
            touches.Down(FINGER, _path.front());
            // The first position was used by the touch down.
            _next = 1;
            _phase = Phase::Drawing;
            return;
        case Phase::Drawing:
            if (_next < _path.size()) {
                touches.Move(FINGER, _path[_next++]);
                return;
            }
            // The inbox is not looked for while drawing, so even if the last dot opens it the
            // finger is lifted before the inbox player takes over.
            touches.Up(FINGER, _path.back());
            _phase = Phase::Waiting;
            _waited = 0;
            return;
        case Phase::Waiting:
            // Unlocked: the inbox takes over. Otherwise the stroke was not taken; look again.
            if (InboxPlayer::InboxShown(world)) {
                _phase = Phase::Looking;
                return _inbox.Step(world, touches);
            }
            if (++_waited >= RETRY_FRAMES) _phase = Phase::Looking;
            return;
    }
}

}  // namespace puzzle
