/*
 * Plays the Sorting task through scripted touches, judging the scene by what is drawn on screen.
 * Each Step advances a small state machine by one frame: wait for the lid, look for a resting
 * stack, drag it, let things settle, then look again. Colours and screen points are read afresh on
 * each look, and the start and end of a drag are fixed when the finger goes down.
 */
#include "minigames/desk/sorting/sorting_player.hpp"

#include <cmath>

#include "minigames/counter/kit/currency_templates.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;
// These names must equal the ones the scene builder gives its objects. After a rename no stacks or
// compartments are found, and a lid that is not found counts as open.
constexpr const char* CASE_NAME = "MoneyCase";
constexpr const char* LID_NAME = "CaseLid";
constexpr const char* DRAWER_NAME = "Drawer";
constexpr const char* TAG_NAME = "SlotTag";
constexpr const char* FLOOR_NAME = "SlotFloor";
// Screen pixels a stack may shift between two looks and still count as lying still.
constexpr float STILL_PIXELS = 0.5f;

const platform::Visual* DrawnVisual(const platform::GameObject& g) {
    const platform::Visual* v = g.GetComponent<platform::Visual>();
    return v && v->IsDrawn() ? v : nullptr;
}

// The first drawn visual of the object or below it.
const platform::Visual* FirstDrawn(const platform::Transform& t) {
    if (const platform::Visual* v = DrawnVisual(t.gameObject())) return v;
    // Depth first: a child's whole branch is searched before the next child, and an inactive child
    // hides its branch.
    for (const platform::Transform* child : t.children())
        if (child->gameObject().activeInHierarchy())
            if (const platform::Visual* v = FirstDrawn(*child)) return v;
    return nullptr;
}

std::optional<platform::Vec2> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // A depth of zero or less lies at or behind the camera, where x and y would mislead. Points
    // exactly on the screen's edge still count.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

void CollectStacks(const platform::Transform& t, std::vector<SortingPlayer::ColourView>& out) {
    for (const platform::Transform* child : t.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (g.name().starts_with(counter::CurrencyTemplates::STACK_NAME_PREFIX)) {
            if (const platform::Visual* look = FirstDrawn(*child))
                if (std::optional<platform::Vec2> screen = OnScreen(look->transform().position()))
                    out.push_back({look->ResolvedColor(), *screen});
            // A stack is not searched further, so it is listed at most once, and one that is
            // undrawn or off screen is left out.
            continue;
        }
        CollectStacks(*child, out);
    }
}

// Straight-line distance in red, green and blue; alpha is ignored. Pure red and pure green are
// about 1.41 apart.
float Distance(const platform::Color& a, const platform::Color& b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeSortingPlayer() { return std::make_unique<SortingPlayer>(); }

std::vector<SortingPlayer::ColourView> SortingPlayer::ReadStacks(const platform::World& world) {
    std::vector<ColourView> stacks;
    if (const platform::GameObject* moneyCase = world.Find(CASE_NAME)) CollectStacks(moneyCase->transform(), stacks);
    return stacks;
}

std::vector<SortingPlayer::ColourView> SortingPlayer::ReadCompartments(const platform::World& world) {
    std::vector<ColourView> compartments;
    const platform::GameObject* drawer = world.Find(DRAWER_NAME);
    if (!drawer) return compartments;
    for (const platform::Transform* child : drawer->transform().children()) {
        const platform::Transform* tag = child->Find(TAG_NAME);
        const platform::Transform* floor = child->Find(FLOOR_NAME);
        // The colour comes from the tag, since the floor is a paler shade, but the drop point is
        // the floor's centre. Walls and dividers have no such children and are skipped.
        const platform::Visual* look = tag ? DrawnVisual(tag->gameObject()) : nullptr;
        if (!look || !floor) continue;
        if (std::optional<platform::Vec2> screen = OnScreen(floor->position()))
            compartments.push_back({look->ResolvedColor(), *screen});
    }
    return compartments;
}

std::optional<SortingPlayer::ColourView> SortingPlayer::Match(const platform::Color& colour,
                                                              const std::vector<ColourView>& compartments) {
    const ColourView* best = nullptr;
    // The strict comparison keeps the earlier compartment on a tie. There is no limit on the
    // distance, so any compartment at all gives a match.
    for (const ColourView& c : compartments)
        if (!best || Distance(c.colour, colour) < Distance(best->colour, colour)) best = &c;
    if (!best) return std::nullopt;
    return *best;
}

// Changes its counters on each call, so it must be called once a frame. The shut lid also stands
// still, which is why movement must be seen first; after the last movement, the fifth unmoved
// frame returns true.
bool SortingPlayer::CaseOpen(const platform::World& world) {
    const platform::GameObject* lid = world.Find(LID_NAME);
    if (!lid) return true;  // a case without a lid is open
    const platform::Quat now = lid->transform().rotation();
    if (_lastLid) {
        const bool moved = platform::AngleBetween(*_lastLid, now) > 0.01f;
        if (moved) {
            _lidMoved = true;
            _lidStill = 0;
        } else {
            ++_lidStill;
        }
    }
    _lastLid = now;
    return _lidMoved && _lidStill >= OPEN_STILL_FRAMES;
}

void SortingPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::WaitingForCase:
            if (CaseOpen(world)) _phase = Phase::Looking;
            return;
        case Phase::Looking: {
            const std::vector<ColourView> stacks = ReadStacks(world);
            const std::vector<ColourView> compartments = ReadCompartments(world);
            // A stack lies in its place once it stands where it stood a frame ago; one
            // flying home is left until it has landed.
            const ColourView* still = nullptr;
            for (const ColourView& s : stacks) {
                // Places are compared, not objects. After a clear nothing counts as still, so a
                // drag starts on the second look at the earliest.
                for (const platform::Vec2& seen : _lastSeen)
                    if (std::hypot(s.screen.x - seen.x, s.screen.y - seen.y) <= STILL_PIXELS) still = &s;
                if (still) break;
            }
            // Replaced only after the search, or each stack would match its own position from this
            // very frame.
            _lastSeen.clear();
            for (const ColourView& s : stacks) _lastSeen.push_back(s.screen);
            if (!still || compartments.empty()) return;
            const std::optional<ColourView> target = Match(still->colour, compartments);
            if (!target) return;
            _from = still->screen;
            _to = target->screen;
            _move = 0;
            _phase = Phase::Dragging;
            touches.Down(FINGER, _from);
            return;
        }
        case Phase::Dragging: {
            if (_move < DRAG_MOVES) {
                ++_move;
                // With 6 moves the third gives t = 0.5, halfway, and the sixth lands on the
                // target. The finger lifts on the step after that.
                const float t = static_cast<float>(_move) / static_cast<float>(DRAG_MOVES);
                touches.Move(FINGER, _from + (_to - _from) * t);
                return;
            }
            touches.Up(FINGER, _to);
            ++_stacksDragged;
            _waited = 0;
            _phase = Phase::Settling;
            return;
        }
        case Phase::Settling:
            if (++_waited >= SETTLE_FRAMES) {
                // Makes the next drag wait for two fresh looks: after a lift on frame 0, settling
                // takes frames 1 to 4, frame 5 only records, and frame 6 can touch down.
                _lastSeen.clear();
                _phase = Phase::Looking;
            }
            return;
    }
}

}  // namespace desk
