/*
 * Runs the Stamp line and judges each stamp. StampApplied brings the decision in; it is kept in
 * lastStampResult, shown as the customer's emotion, compared with IsFraud, and the verdict goes
 * out through CustomerServed. When the emotion animation ends, the kept decision goes to
 * MoveToExit and the next customer is called.
 */
#include "minigames/counter/stamp/stamp_customer_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"

namespace counter {

void StampCustomerController::Init(bool tutorialRound) {
    isTutorialRound = tutorialRound;
    lastStampResult = false;
    // The flag is set before the base class starts, because the overrides below read it.
    CustomerQueueController::Init();
}

int StampCustomerController::GetCustomerAmount() const {
    return isTutorialRound ? TUTORIAL_CUSTOMER_AMOUNT : CustomerLineController::GetCustomerAmount();
}

void StampCustomerController::CreateCustomerLine() {
    CustomerLineController::CreateCustomerLine();
    if (!isTutorialRound) return;
    // The tutorial shows one of each, in this order, whatever was drawn.
    if (customers.size() > 0 && customers[0]) customers[0]->Data().IsFraud = false;
    // Only the first two are fixed; a third customer keeps the value that was drawn.
    if (customers.size() > 1 && customers[1]) customers[1]->Data().IsFraud = true;
}

void StampCustomerController::SubscribeEvents(platform::Subscriptions& subscriptions) {
    CustomerLineController::SubscribeEvents(subscriptions);
    BankEventManager& hub = *BankEventManager::Instance();
    subscriptions += hub.StampApplied.Add([this](bool response) { OnStampApplied(response); });
    subscriptions += hub.CustomerProcessCompleted.Add([this](bool success) { OnCustomerProcessCompleted(success); });
}

void StampCustomerController::OnStampApplied(bool response) {
    lastStampResult = response;
    Customer* current = currentCustomer();
    if (current) current->SetAnimationState(response ? CustomerAnimationState::Approved : CustomerAnimationState::Rejected);
    const bool isFraud = current && current->Data().IsFraud;
    // Right when the two values differ: approving (true) a genuine customer (false) gives true,
    // approving a fraud gives false, rejecting a fraud gives true.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerServed.Raise(response != isFraud);
}

void StampCustomerController::OnEmotionAnimationFinished() {
    if (Customer* current = currentCustomer()) current->MoveToExit(lastStampResult);
    CallNextCustomer();
}

// Here success is already the verdict, so it is passed on without a look at IsFraud.
void StampCustomerController::OnCustomerProcessCompleted(bool success) {
    if (Customer* current = currentCustomer())
        current->SetAnimationState(success ? CustomerAnimationState::Approved : CustomerAnimationState::Rejected);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerServed.Raise(success);
}

// The caller shares ownership of the record, so it can outlive the customer.
std::shared_ptr<CustomerData> StampCustomerController::CurrentCustomer() const {
    if (Customer* current = currentCustomer()) {
        current->Data();
        return current->data;
    }
    return std::make_shared<CustomerData>();
}

}  // namespace counter
