/*
 * Plays the jumper through scripted touches, one decision per Step. A press and its release take
 * separate steps; in between, the player starts the game, learns the ground height and follows the
 * nearest enemy ahead until it is time to jump.
 */
#include "minigames/puzzle/break/break_player.hpp"

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {
namespace {

constexpr int FINGER = 0;

bool Shown(const platform::World& world, const char* name) { return world.Find(name) != nullptr; }

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeBreakPlayer() { return std::make_unique<BreakPlayer>(); }

void BreakPlayer::Tap(platform::World& world, platform::ScriptedTouchSource& touches) {
    // On the big jump pad under the screen, clear of the screen's own buttons.
    platform::Vec2 at{540, 300};
    if (platform::GameObject* pad = world.Find("JumpPad")) at = platform::RectTransform::Of(*pad).ScreenCenter();
    touches.Down(FINGER, at);
    _fingerDown = true;
    ++_taps;
}

void BreakPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    // A pending release comes before everything else and uses up the whole step, so a new press
    // can't begin while the finger is down.
    if (_fingerDown) {
        platform::Vec2 at{540, 300};
        if (platform::GameObject* pad = world.Find("JumpPad")) at = platform::RectTransform::Of(*pad).ScreenCenter();
        touches.Up(FINGER, at);
        _fingerDown = false;
        return;
    }
    if (Shown(world, "pageStart")) {
        Tap(world, touches);
        return;
    }
    if (!Shown(world, "pageInGame")) return;  // over, one way or the other
    platform::GameObject* avatar = world.Find("Avatar");
    if (!avatar) return;
    const platform::Rect runner = platform::RectTransform::Of(*avatar).screenRect();
    // The lowest bottom edge seen so far counts as the ground, so the estimate corrects itself if
    // the first look caught the runner in the air.
    if (!_groundSeen || runner.yMin() < _groundY) {
        _groundY = runner.yMin();
        _groundSeen = true;
    }
    const bool grounded = runner.yMin() <= _groundY + 0.5f;

    // The nearest monster still ahead of the runner.
    platform::GameObject* next = nullptr;
    float nextX = 0;
    for (platform::GameObject* enemy : world.FindAll("Enemy", false)) {
        const float x = platform::RectTransform::Of(*enemy).screenRect().center().x;
        if (x > runner.center().x && (!next || x < nextX)) {
            next = enemy;
            nextX = x;
        }
    }
    if (!next) {
        _watched.Reset();
        return;
    }
    const bool same = _watched.Get() == next;
    // Speed needs two sightings of the same enemy; a newly watched one gives 0 and is only judged
    // from the next look on.
    const float perFrame = same ? _watchedX - nextX : 0;
    _watched = next;
    _watchedX = nextX;
    if (!same || perFrame <= 0 || !grounded || _jumpedFor.Get() == next) return;
    // Distance over speed gives frames, then seconds. At 8 units a frame, 320 away is 40 frames or
    // 0.67 s, too early; 240 away is 30 frames or 0.5 s, within the 0.52 s lead, so it taps.
    const float secondsToMeet = (nextX - runner.center().x) / perFrame * FRAME_SECONDS;
    if (secondsToMeet > LEAD_SECONDS) return;
    _jumpedFor = next;
    ++_jumps;
    Tap(world, touches);
}

}  // namespace puzzle
