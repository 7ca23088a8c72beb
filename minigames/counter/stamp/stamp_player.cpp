/*
 * Plays by looking at the world and sending touches, without calling the game's controllers. Each
 * Step does the work of one phase: Looking waits for raised, unstamped cards and puts the finger
 * down, Swiping moves it once per call and then lifts it, and Watching waits until the cards have
 * gone or patience runs out. Objects are found by name, so renaming one in the scene means
 * changing it here too.
 */
#include "minigames/counter/stamp/stamp_player.hpp"

#include <string>

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace counter {
namespace {

constexpr int FINGER = 0;

// What is on screen: the cards fully up, and the names written on them.
struct View {
    bool cardsUp = false;
    bool cardsDown = true;
    bool stamped = false;
    std::string idName;
    std::string checkName;
};

std::string Label(const platform::World& world, const char* name) {
    const platform::GameObject* g = world.Find(name);
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v->label() : std::string();
}

View Look(const platform::World& world) {
    View view;
    const platform::GameObject* cards = world.Find("Cards");
    // Without the cards the defaults stand, which read as cards down, so the player waits.
    if (!cards) return view;
    const float scale = cards->transform().localScale().x;
    // At a scale of 0.5 the cards are neither up nor down, so names are not read while the cards
    // still grow or shrink.
    view.cardsUp = scale >= 0.99f;
    view.cardsDown = scale <= 0.01f;
    view.stamped = world.Find("StampMark") != nullptr;
    if (view.cardsUp) {
        view.idName = Label(world, "IdName");
        view.checkName = Label(world, "CheckName");
    }
    return view;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeStampPlayer() { return std::make_unique<StampPlayer>(); }

void StampPlayer::BeginSwipe(bool right, platform::ScriptedTouchSource& touches) {
    _right = right;
    _move = 0;
    _phase = Phase::Swiping;
    ++_swipes;
    touches.Down(FINGER, {SWIPE_START_X, SWIPE_Y});
}

void StampPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const View view = Look(world);
            if (view.cardsUp && !view.stamped) BeginSwipe(view.idName == view.checkName, touches);
            return;
        }
        case Phase::Swiping: {
            const float dir = _right ? 1.0f : -1.0f;
            if (_move < SWIPE_MOVES) {
                ++_move;
                // Counted from the start point each time: five moves to the right end at 540 + 5 *
                // 70 = 890, to the left at 190.
                touches.Move(FINGER, {SWIPE_START_X + dir * SWIPE_STEP * static_cast<float>(_move), SWIPE_Y});
                return;
            }
            touches.Up(FINGER, {SWIPE_START_X + dir * SWIPE_STEP * static_cast<float>(_move), SWIPE_Y});
            _phase = Phase::Watching;
            _waited = 0;
            return;
        }
        case Phase::Watching: {
            const View view = Look(world);
            // Done with this customer once the cards have gone; the next ones come up again.
            if (view.cardsDown) {
                _phase = Phase::Looking;
                return;
            }
            // No stamp came: the swipe was not taken, so look again.
            if (!view.stamped && ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
        }
    }
}

}  // namespace counter
