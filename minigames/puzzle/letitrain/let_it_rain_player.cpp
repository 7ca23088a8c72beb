/*
 * Plays the game by script, feeding one finger's touches into the scripted source. Each Step sends
 * at most one touch event, chosen from what the scene shows and from whether the finger is
 * tapping, aiming or up, so every press is released before the next begins.
 */
#include "minigames/puzzle/letitrain/let_it_rain_player.hpp"

#include <string>

#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

namespace puzzle {
namespace {

constexpr int FINGER = 0;
// Must match the object names the scene builder gives the canvas, the meter group and the glow.
constexpr const char* SUNBURST = "LetItRainCanvas/moneyGunMeterGroup/moneyGunSunburst";

bool Shown(const platform::World& world, const char* path) {
    const platform::GameObject* g = world.FindPath(path);
    return g && g->activeInHierarchy();
}

// The gun is in the player's hand, at full size.
bool GunInHand(const platform::World& world) {
    // The model stays active at scale 0 while hidden, so being active is not enough; the size
    // tells whether the gun is out.
    const platform::GameObject* gun = world.Find("MoneyGunModel");
    return gun && gun->activeInHierarchy() && gun->transform().lossyScale().x > 0.9f;
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeLetItRainPlayer() { return std::make_unique<LetItRainPlayer>(); }

void LetItRainPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    ++_frame;
    const bool gunPhase = Shown(world, SUNBURST) || GunInHand(world);
    if (gunPhase) {
        if (_tapDown) {  // let go of the last tap first
            touches.Up(FINGER, {TAP_X, TAP_Y});
            _tapDown = false;
            return;
        }
        if (!_aiming) {
            _aiming = true;
            ++_gunPhases;
            _sweepX = TAP_X;
            touches.Down(FINGER, {_sweepX, TAP_Y});
            return;
        }
        // From 540 the first leg takes 15 steps of 16 to reach 300 and turn; each full crossing to
        // 780 then takes 30.
        _sweepX += _sweepDirection * SWEEP_STEP;
        if (_sweepX <= SWEEP_LEFT || _sweepX >= SWEEP_RIGHT) {
            _sweepDirection = -_sweepDirection;
            ++_sweepTurns;
        }
        touches.Move(FINGER, {_sweepX, TAP_Y});
        return;
    }
    if (_aiming) {
        // The gun is gone but the finger still rests where the sweep ended, so it is lifted there
        // before tapping resumes.
        touches.Up(FINGER, {_sweepX, TAP_Y});
        _aiming = false;
        return;
    }
    // Tapping away; before the clock shows, taps already throw notes.
    if (_tapDown) {
        touches.Up(FINGER, {TAP_X, TAP_Y});
        _tapDown = false;
    } else if (_frame % TAP_FRAMES == 0) {
        // With TAP_FRAMES at 4 the finger goes down on frames 4, 8 and 12 and comes up on 5, 9 and
        // 13.
        touches.Down(FINGER, {TAP_X, TAP_Y});
        _tapDown = true;
        ++_taps;
    }
}

}  // namespace puzzle
