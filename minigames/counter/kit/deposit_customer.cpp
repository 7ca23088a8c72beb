/*
 * Sets a fixed local rotation on the animator's transform before showing each result, and goes on
 * listening after a failure, so one customer can hear several results until a success.
 */
#include "minigames/counter/kit/deposit_customer.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/animator/animator.hpp"

namespace counter {

void DepositCustomer::OnCustomerServed(bool success) {
    if (platform::Animator* a = animator()) a->transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
    ShowResult(success, true);
}

void DepositCustomer::RaiseReachedCounter() {
    if (BankEventManager* hub = BankEventManager::Instance()) hub->DepositCustomerReachedToCounter.Raise(*this);
}

}  // namespace counter
