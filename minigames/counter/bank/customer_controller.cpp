/*
 * Turns a stamp on the current customer into events for the rest of the bank. CustomerServed ends
 * both paths: it is raised straight from the stamp when no service follows, or from
 * CustomerProcessCompleted once the service announced by StartProcess has reported back. The
 * current customer can be null, so each handler checks before using it.
 */
#include "minigames/counter/bank/customer_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/log/log.hpp"

namespace counter {

void CustomerController::SubscribeEvents(platform::Subscriptions& subscriptions) {
    // The base line adds its own handlers to the same set; an override without this call would
    // lose them.
    CustomerLineController::SubscribeEvents(subscriptions);
    BankEventManager& hub = *BankEventManager::Instance();
    subscriptions += hub.StampApplied.Add([this](bool approve) { OnStampApplied(approve); });
    subscriptions += hub.CustomerProcessCompleted.Add([this](bool success) { OnCustomerProcessCompleted(success); });
    subscriptions += hub.MoneyPlacedOnDesk.Add([this](platform::Transform& bills) { OnMoneyPlacedOnDesk(bills); });
}

void CustomerController::RaiseServed(bool success) {
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerServed.Raise(success);
}

void CustomerController::OnStampApplied(bool approve) {
    Customer* current = currentCustomer();
    if (!current) {
        platform::Log::Warning("bank queue: a stamp with nobody at the counter");
        return;
    }
    const bool isFraud = current->Data().IsFraud;
    if (approve && !isFraud) {
        // The routine holds its own shared pointer, so the data outlives the one-second wait even
        // if the customer does not.
        StartRoutine(StartProcess(current->data));
        return;
    }
    current->SetAnimationState(CustomerAnimationState::Rejected);
    // Approving a fraud gives true != true, a failure; rejecting one gives false != true, a
    // success; rejecting a genuine customer gives false != false, a failure. The fourth case has
    // returned above.
    RaiseServed(approve != isFraud);
}

platform::Routine CustomerController::StartProcess(std::shared_ptr<CustomerData> data) {
    co_await platform::Wait::Seconds(PROCESS_START_DELAY);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerProcessStarted.Raise(*data);
}

void CustomerController::OnCustomerProcessCompleted(bool success) {
    // Only the animation needs a customer; the result is raised with or without one.
    if (Customer* current = currentCustomer())
        current->SetAnimationState(success ? CustomerAnimationState::Approved : CustomerAnimationState::Rejected);
    RaiseServed(success);
}

void CustomerController::OnMoneyPlacedOnDesk(platform::Transform& bills) {
    if (Customer* current = currentCustomer()) current->Grab(bills);
    else platform::Log::Warning("bank queue: bills brought back with nobody at the counter to take them");
}

}  // namespace counter
