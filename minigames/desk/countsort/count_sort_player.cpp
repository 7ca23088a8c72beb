/*
 * Plays Count sort through scripted touches, judging the scene by object positions and the labels
 * being drawn. Each Step takes one look at the stacks and then acts on the current phase: Looking
 * chooses a drag or a button press, Pressing or Dragging carries it out over the following steps,
 * and Watching waits for the result before Looking again. Dragging a finished stack comes before
 * asking for a new one.
 */
#include "minigames/desk/countsort/count_sort_player.hpp"

#include <glm/geometric.hpp>

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;
// Has to agree with CountSortController::STACK_COUNT, or the player stops asking too early or
// presses for a stack that does not exist.
constexpr int STACKS = 3;
// These names and paths must match the scene's objects, since the player finds them by name alone.
constexpr const char* STACK_NAME = "MoneyStack";
constexpr const char* BAND_TEXT = "Band/textAmount";
constexpr const char* DRAWER_NAME = "Drawer";
constexpr const char* SLOT_TEXT = "textSlotAmount";
constexpr const char* BUTTON_NAME = "runButton";
// A stack this close to a slot's middle lies in it.
constexpr float IN_SLOT_DISTANCE = 0.35f;

std::optional<platform::Vec2> OnScreen(const platform::Vec3& p) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 s = camera->WorldToScreenPoint(p);
    // A point behind the camera has no usable screen position, so depth is tested along with the
    // screen's edges.
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        s.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(s.x, s.y);
}

// Returns the label only if it is drawn and not empty, so the player acts on text that can be
// seen.
const platform::Visual* DrawnVisual(const platform::GameObject* g) {
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() && !v->label().empty() ? v : nullptr;
}

// Walks the drawer depth first, skipping inactive branches, and pairs each printed total with the
// position of the label's parent.
void CollectSlots(const platform::Transform& t, std::vector<CountSortPlayer::SlotView>& out) {
    for (const platform::Transform* child : t.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (g.name() == SLOT_TEXT) {
            // The printed total lies in the middle of its slot.
            if (const platform::Visual* label = DrawnVisual(&g); label && child->parent())
                out.push_back({label->label(), child->parent()->position()});
            continue;
        }
        CollectSlots(*child, out);
    }
}

std::vector<CountSortPlayer::SlotView> LookAtSlots(const platform::World& world) {
    std::vector<CountSortPlayer::SlotView> slots;
    if (const platform::GameObject* drawer = world.Find(DRAWER_NAME)) CollectSlots(drawer->transform(), slots);
    return slots;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeCountSortPlayer() { return std::make_unique<CountSortPlayer>(); }

// Compares each stack with what the last call remembered, then replaces that memory. It must run
// once per Step: a second call in the same frame would find every stack unmoved and report it as
// resting.
std::vector<CountSortPlayer::StackView> CountSortPlayer::LookAtStacks(const platform::World& world) {
    const std::vector<SlotView> slots = LookAtSlots(world);
    std::vector<StackView> stacks;
    std::vector<Seen> seen;
    for (platform::GameObject* g : world.FindAll(STACK_NAME, false)) {
        StackView view;
        view.stack = g;
        view.position = g->transform().position();
        if (const platform::Transform* band = g->transform().Find(BAND_TEXT))
            if (const platform::Visual* label = DrawnVisual(&band->gameObject())) view.band = label->label();
        // A stack seen for the first time is taken to have formed where it is now, so it cannot
        // count as having left the machine yet.
        platform::Vec3 formedAt = view.position;
        for (const Seen& seen : _seen)
            if (seen.stack.Get() == g) {
                // The comparison is exact, so even the slow end of a slide still counts as moving.
                view.resting = seen.lastPosition == view.position;
                formedAt = seen.formedAt;
            }
        // It has slid off the machine's tray once it rests somewhere else.
        view.leftMachine = formedAt != view.position;
        for (const SlotView& slot : slots)
            if (glm::distance(slot.position, view.position) < IN_SLOT_DISTANCE) view.inSlot = true;
        seen.push_back({g, formedAt, view.position});
        stacks.push_back(std::move(view));
    }
    // Built afresh on each call, so stacks that are gone drop out of the memory.
    _seen = std::move(seen);
    return stacks;
}

void CountSortPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    const std::vector<StackView> stacks = LookAtStacks(world);
    switch (_phase) {
        case Phase::Looking: {
            // A banded stack at rest on the desk goes to the slot printed with its total.
            const std::vector<SlotView> slots = LookAtSlots(world);
            for (const StackView& s : stacks) {
                // Dragging waits for all four: a visible band, no movement since the last look, a
                // place away from the tray, and not lying in a slot already.
                if (!s.band || !s.resting || !s.leftMachine || s.inSlot) continue;
                for (const SlotView& slot : slots) {
                    if (slot.total != *s.band) continue;
                    // Aims slightly above the stack's origin, which lies at its bottom bill.
                    const auto from = OnScreen(s.position + platform::Vec3(0, 0.1f, 0));
                    const auto to = OnScreen(slot.position);
                    if (!from || !to) continue;
                    _from = *from;
                    _to = *to;
                    _move = 0;
                    touches.Down(FINGER, _from);
                    _phase = Phase::Dragging;
                    return;
                }
            }
            // Otherwise the next stack, once the last one has left the machine banded.
            bool counting = false;
            // One stack that is unbanded or still on the tray is enough to hold back the next
            // press.
            for (const StackView& s : stacks) counting = counting || !s.band || !s.leftMachine;
            if (counting || static_cast<int>(stacks.size()) >= STACKS) return;
            const platform::GameObject* button = world.Find(BUTTON_NAME);
            const auto at = button ? OnScreen(button->transform().position()) : std::nullopt;
            if (!at) return;
            touches.Down(FINGER, *at);
            // Remembered so that Watching can tell the press worked: with one stack now, it waits
            // to see two.
            _stacksBefore = stacks.size();
            // Kept so the release in the next step happens at the very point that was pressed.
            _to = *at;
            _phase = Phase::Pressing;
            return;
        }
        case Phase::Pressing:
            touches.Up(FINGER, _to);
            ++_presses;
            _waited = 0;
            _watchingDrop = false;
            _phase = Phase::Watching;
            return;
        case Phase::Dragging:
            if (_move < DRAG_MOVES) {
                ++_move;
                // Evenly spaced points along a straight line. The last move has _move equal to
                // DRAG_MOVES, a fraction of 1, so the finger is already on the slot when it lifts
                // one step later.
                touches.Move(FINGER, _from + (_to - _from) * (static_cast<float>(_move) / DRAG_MOVES));
                return;
            }
            touches.Up(FINGER, _to);
            ++_drags;
            _waited = 0;
            _watchingDrop = true;
            _phase = Phase::Watching;
            return;
        case Phase::Watching: {
            // A press shows as a new stack on the tray; a drop as the stack coming to rest in its
            // slot (or back where it was).
            bool settled = false;
            if (_watchingDrop) {
                // The first two looks after a drop never count, because a stack that has not
                // started to move yet would pass for one at rest.
                settled = _waited > 1;
                // Unbanded stacks are left out, so one still being counted does not hold up the
                // end of a drop.
                for (const StackView& s : stacks) settled = settled && (s.resting || !s.band);
            } else {
                settled = stacks.size() > _stacksBefore;
            }
            // Gives up after PATIENCE_FRAMES unsettled looks and goes back to Looking, so a press
            // or drop that had no effect is judged afresh and can be tried again.
            if (settled || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        }
    }
}

}  // namespace desk
