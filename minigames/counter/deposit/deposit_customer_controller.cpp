/*
 * Steers the deposit queue by one flag, the result of the latest count. CustomerServed sets it; it
 * then decides whether the end of an emotion is passed on to the base queue, and whether an
 * arrival means a new customer or the current one again. A retry raises the arrival event once
 * more after a pause, so this class hears its own announcement. The result must be in before the
 * emotion ends, or the older one decides.
 */
#include "minigames/counter/deposit/deposit_customer_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "platform/log/log.hpp"

namespace counter {

void DepositCustomerController::Init() {
    _isLastCustomerServedSuccessfully = false;
    // The base sets the queue up first, since nobody can be sent to the counter before the
    // customers exist.
    CustomerQueueController::Init();
    SendNextCustomerToCounter();
}

Customer* DepositCustomerController::SpawnCustomer() { return CustomerFactory::Instance().CreateDepositCustomer(); }

void DepositCustomerController::SubscribeEvents(platform::Subscriptions& subscriptions) {
    BankEventManager& hub = *BankEventManager::Instance();
    subscriptions += hub.DepositCustomerReachedToCounter.Add(
        [this](DepositCustomer& customer) { OnDepositCustomerReachedToCounter(customer); });
    subscriptions += hub.CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
    subscriptions += hub.DepositRetryButtonPressed.Add([this] { OnDepositRetryButtonPressed(); });
}

void DepositCustomerController::OnDepositCustomerReachedToCounter(DepositCustomer& customer) {
    // The same customer announced again after a retry is already the current one.
    if (currentCustomer() && !_isLastCustomerServedSuccessfully) return;
    // Reached by the first arrival, when nobody is current, and by the one after a good count,
    // when the flag is true even if the previous customer is still current.
    OnCustomerReachedToCounter(customer);
}

void DepositCustomerController::OnCustomerServed(bool success) { _isLastCustomerServedSuccessfully = success; }

void DepositCustomerController::OnEmotionAnimationFinished() {
    // A rejected depositor stays at the counter for another count.
    if (!_isLastCustomerServedSuccessfully) return;
    CustomerQueueController::OnEmotionAnimationFinished();
}

void DepositCustomerController::OnDepositRetryButtonPressed() { StartRoutine(AnnounceAgain()); }

platform::Routine DepositCustomerController::AnnounceAgain() {
    co_await platform::Wait::Seconds(RETRY_DELAY);
    // Looked up after the wait, as the customer may have changed in that half second. The cast
    // gives null both for nobody and for a customer of another type.
    auto* customer = dynamic_cast<DepositCustomer*>(currentCustomer());
    if (!customer) {
        platform::Log::Warning("deposit queue: a retry with no depositor at the counter");
        co_return;
    }
    // The cashier hears this too, sets the machine again and takes touches for a new attempt. The
    // flag is still false after the failed count, so the handler here returns early.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->DepositCustomerReachedToCounter.Raise(*customer);
}

}  // namespace counter
