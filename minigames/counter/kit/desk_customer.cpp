/*
 * Carries a desk customer from arrival to exit. Arrival subscribes to CustomerServed, starts the
 * turn and raises the derived class's event; the result then picks the animation and may end the
 * subscription.
 */
#include "minigames/counter/kit/desk_customer.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"

namespace counter {

void DeskCustomer::OnWalkFinished(const std::function<void()>& callback) {
    SetAnimationState(CustomerAnimationState::Idle);
    if (callback) callback();
}

void DeskCustomer::OnReachedCounter() {
    if (BankEventManager* hub = BankEventManager::Instance())
        _customerServed = hub->CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
    // Cleared before the turn starts: a result heard while turning sets it, and the turn's
    // callback then leaves that animation alone.
    _resultShown = false;
    Turn(platform::EulerToQuat(DESK_FACING_EULER), [this] {
        if (!_resultShown) SetAnimationState(CustomerAnimationState::Bored);
    });
    // Comes last, so a handler that answers at once finds the customer already subscribed.
    RaiseReachedCounter();
}

void DeskCustomer::OnCustomerServed(bool success) { ShowResult(success, false); }

void DeskCustomer::ShowResult(bool success, bool keepListening) {
    _resultShown = true;
    SetAnimationState(success ? CustomerAnimationState::Approved : CustomerAnimationState::Rejected);
    if (success || !keepListening) _customerServed.Reset();
}

void DeskCustomer::OnReachedExit() {
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerReachedExit.Raise();
}

}  // namespace counter
