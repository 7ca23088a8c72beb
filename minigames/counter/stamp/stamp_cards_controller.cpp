/*
 * Shows the customer's papers on arrival, turns a sideways swipe into a decision and hides the
 * papers after the stamp lands. The swipe does not mark the check itself: it raises DecisionMade,
 * and the mark waits for StampApplied to come back through the hub. In a tutorial round wrong
 * swipes stop here and raise a warning instead.
 */
#include "minigames/counter/stamp/stamp_cards_controller.hpp"

#include "core/input/input_controller.hpp"
#include "core/ui/consent_dialogs.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "platform/log/log.hpp"

namespace counter {

void StampCardsController::Init(bool tutorialRound) {
    _acceptSwipeInput = true;
    isTutorialRound = tutorialRound;
    // Drops the handlers of an earlier Init, so a second call does not make each event act twice.
    _subscriptions.Clear();
    if (BankEventManager* hub = BankEventManager::Instance()) {
        _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
        _subscriptions += hub->StampApplied.Add([this](bool response) { OnStampApplied(response); });
    } else {
        platform::Log::Error("stamp cards found no bank event manager");
    }
    // Looked up apart from the hub: if one is absent it is logged and the other is still
    // connected.
    if (core::InputController* input = core::InputController::Instance()) {
        _subscriptions += input->Swipe.Add([this](core::SwipeDirection d) { OnSwipe(d); });
        _subscriptions += input->TouchEnded.Add([this](platform::Vec2) { OnTouchEnded(); });
    } else {
        platform::Log::Error("stamp cards found no input controller: swipes will not be heard");
    }
}

void StampCardsController::OnCustomerReachedToCounter(Customer& customer) { ShowCards(customer.Data()); }

void StampCardsController::ShowCards(const CustomerData& data) { _scene.Show(data); }

void StampCardsController::HideCards() { _scene.Hide(); }

void StampCardsController::OnSwipe(core::SwipeDirection direction) {
    if (direction == core::SwipeDirection::Up || direction == core::SwipeDirection::Down) return;
    // A swipe on the consent dialog is meant for it.
    if (core::IsGDPRWindowPresent()) return;
    StampCustomerController* queue = _scene.customers.Get();
    const bool isFraud = queue ? queue->CurrentCustomer()->IsFraud : false;
    const bool right = direction == core::SwipeDirection::Right;
    // Approving a fraud or rejecting an honest customer is wrong. Without a queue `isFraud` is
    // false, so a left swipe counts as wrong.
    const bool wrong = (right && isFraud) || (!right && !isFraud);
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) return;
    // Outside the tutorial a wrong decision goes through like a right one.
    if (isTutorialRound && wrong) {
        // The tutorial takes no wrong decision; one gesture shows the sign at most once.
        if (_acceptSwipeInput) {
            hub->TutorialWrongDecision.Raise();
            _acceptSwipeInput = false;
        }
        return;
    }
    // `_acceptSwipeInput` is not checked on this path: it limits only the warning, so a correct
    // swipe later in the same gesture still decides.
    hub->DecisionMade.Raise(right);
}

// Lifting the finger ends the gesture and lets the next wrong swipe show the sign again.
void StampCardsController::OnTouchEnded() { _acceptSwipeInput = true; }

// Run as a routine because the papers must stay visible for a while after the mark appears.
void StampCardsController::OnStampApplied(bool response) { StartRoutine(ShowStampMark(response)); }

platform::Routine StampCardsController::ShowStampMark(bool response) {
    _scene.Mark(response);
    // Hiding waits out MARK_DURATION, so the player can see the mark before the papers go.
    co_await platform::Wait::Seconds(CheckCards::MARK_DURATION);
    HideCards();
}

}  // namespace counter
