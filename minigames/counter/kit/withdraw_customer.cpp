/*
 * Announces the arrival on the Withdraw event, passing itself along; without a hub nothing is
 * raised.
 */
#include "minigames/counter/kit/withdraw_customer.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"

namespace counter {

void WithdrawCustomer::RaiseReachedCounter() {
    if (BankEventManager* hub = BankEventManager::Instance()) hub->WithdrawCustomerReachedToCounter.Raise(*this);
}

}  // namespace counter
