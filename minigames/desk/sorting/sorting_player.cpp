#include "minigames/desk/sorting/sorting_player.hpp"

#include <cmath>

#include "minigames/counter/kit/currency_templates.hpp"
#include "minigames/kit/screen_view.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

using minigames::ScreenView;

constexpr const char* CASE_NAME = "MoneyCase";
constexpr const char* LID_NAME = "CaseLid";
constexpr const char* DRAWER_NAME = "Drawer";
constexpr const char* TAG_NAME = "SlotTag";
constexpr const char* FLOOR_NAME = "SlotFloor";
// Screen pixels a stack may shift between two looks and still count as lying still.
constexpr float STILL_PIXELS = 0.5f;

void CollectStacks(const platform::Transform& t, std::vector<SortingPlayer::ColourView>& out) {
    for (const platform::Transform* child : t.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (g.name().starts_with(counter::CurrencyTemplates::STACK_NAME_PREFIX)) {
            if (const platform::Visual* look = ScreenView::FirstDrawnBelow(*child))
                if (std::optional<platform::Vec2> screen = ScreenView::OnScreen(look->transform().position()))
                    out.push_back({look->ResolvedColor(), *screen});
            continue;
        }
        CollectStacks(*child, out);
    }
}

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
        const platform::Visual* look = tag ? ScreenView::Drawn(&tag->gameObject()) : nullptr;
        if (!look || !floor) continue;
        if (std::optional<platform::Vec2> screen = ScreenView::OnScreen(floor->position()))
            compartments.push_back({look->ResolvedColor(), *screen});
    }
    return compartments;
}

std::optional<SortingPlayer::ColourView> SortingPlayer::Match(const platform::Color& colour,
                                                              const std::vector<ColourView>& compartments) {
    const ColourView* best = nullptr;
    for (const ColourView& c : compartments)
        if (!best || Distance(c.colour, colour) < Distance(best->colour, colour)) best = &c;
    if (!best) return std::nullopt;
    return *best;
}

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
                for (const platform::Vec2& seen : _lastSeen)
                    if (std::hypot(s.screen.x - seen.x, s.screen.y - seen.y) <= STILL_PIXELS) still = &s;
                if (still) break;
            }
            _lastSeen.clear();
            for (const ColourView& s : stacks) _lastSeen.push_back(s.screen);
            if (!still || compartments.empty()) return;
            const std::optional<ColourView> target = Match(still->colour, compartments);
            if (!target) return;
            _phase = Phase::Dragging;
            _drag.Start(touches, minigames::FingerPath::Line(still->screen, target->screen, DRAG_MOVES), target->screen);
            return;
        }
        case Phase::Dragging: {
            if (!_drag.Step(touches)) return;
            ++_stacksDragged;
            _waited = 0;
            _phase = Phase::Settling;
            return;
        }
        case Phase::Settling:
            if (++_waited >= SETTLE_FRAMES) {
                _lastSeen.clear();
                _phase = Phase::Looking;
            }
            return;
    }
}

}  // namespace desk
