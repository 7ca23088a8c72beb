/*
 * Turns a decision into a stamp press and reports when it lands. A customer's arrival opens the
 * subscription to DecisionMade; the first decision is stored, starts the animation and closes it
 * again. The animation's event then plays the effects and raises StampApplied with the stored
 * decision, so listeners act at the impact and not at the swipe.
 */
#include "minigames/counter/stamp/stamp_cashier_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/log/log.hpp"

namespace counter {

void StampCashierController::SetAnimator(platform::Animator& animator) {
    _animator = &animator;
    // Kept apart from `_subscriptions`, so the Clear in Init does not cut the link to the
    // animation.
    _stampEvent = animator.On(EVENT_STAMP_APPLIED, [this] { OnStampApplied(); });
}

void StampCashierController::Init(bool tutorialRound) {
    isTutorialRound = tutorialRound;
    _subscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("stamp cashier found no bank event manager");
        return;
    }
    _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
}

void StampCashierController::OnCustomerReachedToCounter(Customer&) {
    // Subscribed only from here on, so a swipe made before a customer has arrived starts no stamp.
    if (BankEventManager* hub = BankEventManager::Instance())
        _decisionMade = hub->DecisionMade.Add([this](bool approve) { OnDecisionMade(approve); });
}

void StampCashierController::OnDecisionMade(bool approve) {
    ApplyStamp(approve);
    // One decision per customer.
    _decisionMade.Reset();
}

void StampCashierController::ApplyStamp(bool approve) {
    // Stored before the trigger because the animation event carries no argument; OnStampApplied
    // reads the decision from here. Without an animator the event does not come, and StampApplied
    // is not raised for this decision.
    decision = approve;
    if (platform::Animator* a = _animator.Get()) a->SetTrigger(TRIGGER_APPLY_STAMP);
    else platform::Log::Error("stamp cashier has no animator to stamp with");
}

void StampCashierController::OnStampApplied() {
    platform::CameraShaker::Instance().ShakeOnce(SHAKE_MAGNITUDE, SHAKE_ROUGHNESS, SHAKE_FADE_IN, SHAKE_FADE_OUT);
    core::SoundManager::Play(platform::SoundCue::Stamp);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->StampApplied.Raise(decision);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
}

}  // namespace counter
