/*
 * Moves the player between throwing notes and firing the gun, as a state machine driven by
 * requests and by animation ends. A request is accepted only in the matching state; it silences
 * the current thrower, switches the animator on and sets a trigger. The event at the animation's
 * end then switches the animator off and starts the other thrower. Init must come first, since it
 * finds the animator and connects the hooks.
 */
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"

#include "minigames/puzzle/letitrain/money_bulk_controller.hpp"
#include "minigames/puzzle/letitrain/money_gun_controller.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace puzzle {

namespace {
void SetScale(const platform::Ref<platform::GameObject>& model, float s) {
    if (platform::GameObject* g = model.Get()) g->transform().SetLocalScale({s, s, s});
}
}  // namespace

platform::Animator* LetItRainPlayerController::animator() const { return _animator.Get(); }

void LetItRainPlayerController::Init() {
    // Cleared so that a repeated Init does not connect each hook twice.
    _animationHooks.Clear();
    _animator = gameObject().GetComponentInChildren<platform::Animator>(true);
    if (platform::Animator* a = _animator.Get()) {
        _animationHooks += a->On(GRAB_GUN_COMPLETED, [this] { OnGrabGunAnimationCompleted(); });
        _animationHooks += a->On(THROW_GUN_COMPLETED, [this] { OnThrowGunAnimationCompleted(); });
        // The animation writes no model directly: its curve values arrive here and become the
        // uniform scale of the gun or the notes.
        _animationHooks += a->Bind(GUN_SCALE_CURVE, [this](float s) { SetScale(_scene.gunModel, s); });
        _animationHooks += a->Bind(BULK_SCALE_CURVE, [this](float s) { SetScale(_scene.bulkModel, s); });
    } else {
        platform::Log::Error("the Let it rain player has no animator: the gun can never be grabbed");
    }
    SwitchAnimator(false);
    ThrowNotes();
}

void LetItRainPlayerController::ThrowNotes() {
    _state = State::ThrowingNotes;
    if (MoneyBulkController* bulk = _scene.moneyBulk.Get()) {
        // The stack is restarted before it is subscribed, both at the start and each time the gun
        // has been put away.
        bulk->Restart();
        bulk->Subscribe();
    }
}

void LetItRainPlayerController::SwitchAnimator(bool on) {
    if (platform::Animator* a = _animator.Get()) a->SetEnabled(on);
}

bool LetItRainPlayerController::ActivateMoneyGun() {
    if (_state != State::ThrowingNotes) {
        platform::Log::Info("Let it rain: the money gun is asked for while the player cannot take it; ignored");
        return false;
    }
    if (MoneyBulkController* bulk = _scene.moneyBulk.Get()) bulk->Unsubscribe();
    platform::Animator* a = _animator.Get();
    if (!a) return false;
    // The state changes before the trigger is set, because the completion hook acts only if it
    // finds GrabbingGun. The animator is off between animations and has to be on to play this one.
    _state = State::GrabbingGun;
    SwitchAnimator(true);
    a->SetTrigger(TRIGGER_GRAB_GUN);
    return true;
}

bool LetItRainPlayerController::ActivateMoneyBulk() {
    // A request made while the gun is still being grabbed is refused as well, since firing has not
    // begun.
    if (_state != State::Firing) {
        platform::Log::Info("Let it rain: the gun is to be put away while the player does not hold it; ignored");
        return false;
    }
    if (MoneyGunController* gun = _scene.moneyGun.Get()) gun->Unsubscribe();
    platform::Animator* a = _animator.Get();
    if (!a) return false;
    _state = State::PuttingGunAway;
    SwitchAnimator(true);
    a->SetTrigger(TRIGGER_THROW_GUN);
    return true;
}

void LetItRainPlayerController::OnGrabGunAnimationCompleted() {
    // Time may have run out while the gun was being grabbed: then it is never fired.
    if (_state != State::GrabbingGun) return;
    // The models keep the scales last written by the curves, gun at 1 and notes at 0, until the
    // animator runs again.
    SwitchAnimator(false);
    _state = State::Firing;
    if (MoneyGunController* gun = _scene.moneyGun.Get()) gun->Enable();
}

void LetItRainPlayerController::OnThrowGunAnimationCompleted() {
    // After Stop this hook must do nothing, or ThrowNotes would let the player throw again once
    // the game is over.
    if (_state != State::PuttingGunAway) return;
    SwitchAnimator(false);
    ThrowNotes();
}

void LetItRainPlayerController::Stop() {
    // Only Init leads out of Stopped: both requests and both hooks check for other states.
    _state = State::Stopped;
    SwitchAnimator(false);
    if (MoneyBulkController* bulk = _scene.moneyBulk.Get()) bulk->Stop();
    if (MoneyGunController* gun = _scene.moneyGun.Get()) gun->Stop();
}

void LetItRainPlayerController::OnDestroy() {
    // Stop may already have run when time was up, so it has to bear being called twice.
    Stop();
    _animationHooks.Clear();
}

}  // namespace puzzle
