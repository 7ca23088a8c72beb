/*
 * Supplies withdraw customers to the base class's queue and cuts short the tween of a customer who
 * is paid early. The queue itself is built by the base Init(), and the hub must exist when the
 * listeners are added, since it is used unchecked.
 */
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "platform/animator/animator.hpp"
#include "platform/tween/tween.hpp"

namespace counter {

void WithdrawCustomerController::Init() {
    CustomerQueueController::Init();
    SendNextCustomerToCounter();
}

Customer* WithdrawCustomerController::SpawnCustomer() { return CustomerFactory::Instance().CreateWithdrawCustomer(); }

void WithdrawCustomerController::SubscribeEvents(platform::Subscriptions& subscriptions) {
    BankEventManager& hub = *BankEventManager::Instance();
    subscriptions += hub.WithdrawCustomerReachedToCounter.Add(
        [this](WithdrawCustomer& customer) { OnCustomerReachedToCounter(customer); });
    // Before the customer's own listener, which it adds only when it reaches the counter.
    subscriptions += hub.CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
}

void WithdrawCustomerController::OnCustomerServed(bool) {
    Customer* customer = currentCustomer();
    if (!customer || !platform::IsTweening(customer->gameObject())) return;
    // Ending the turn this way also sets off the boredom it finishes in, so the Bored trigger is
    // cleared straight after; left set, it could still replace the joy.
    platform::KillTweensOf(customer->gameObject(), true);
    if (platform::Animator* animator = customer->animator())
        animator->ResetTrigger(CustomerAnimationTrigger(CustomerAnimationState::Bored));
}

}  // namespace counter
