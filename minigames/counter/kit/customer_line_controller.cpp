/*
 * Runs a waiting line on top of the base queue: it decides what each new customer comes for,
 * places them one behind another, and moves the line up after a call. The base class creates the
 * customers and tracks who is next; this class supplies the spawn and subscription hooks it calls.
 */
#include "minigames/counter/kit/customer_line_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/counter_difficulty.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "platform/random/random.hpp"

namespace counter {

// The hub is used without a null check because Init calls this only once it has found one.
void CustomerLineController::SubscribeEvents(platform::Subscriptions& subscriptions) {
    subscriptions += BankEventManager::Instance()->CustomerReachedToCounter.Add(
        [this](Customer& customer) { OnCustomerReachedToCounter(customer); });
}

Customer* CustomerLineController::SpawnCustomer() { return CustomerFactory::Instance().CreateCustomer(_spawnType); }

void CustomerLineController::AddCustomerToLine() {
    const bool deposit = _lastProcess == ProcessType::Withdraw &&
                         CounterDifficulty::IsDepositAllowed(Difficulty());
    // Must be set before CreateCustomer, which reaches SpawnCustomer and reads it there.
    _spawnType = deposit ? ProcessType::Deposit : ProcessType::Withdraw;
    _lastProcess = _spawnType;
    Customer* customer = CreateCustomer();
    if (!customer) return;
    // The new customer is already in the list, so the first gets k = 0 and the third stands 20
    // units behind the start.
    const float k = static_cast<float>(customers.size() - 1);
    const float side = platform::Random::Range(1.0f, 2.0f);
    const float sign = platform::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const platform::Vec3 start = lineStart() ? lineStart()->position() : platform::Vec3(0, 0, 0);
    customer->transform().SetPosition(start + platform::Vec3(0, 0, -1) * GAP_BETWEEN_CUSTOMERS * k +
                                      platform::Vec3(sign * side, 0, 0));
}

void CustomerLineController::CallNextCustomer() {
    SendNextCustomerToCounter();
    StartRoutine(AdvanceLine());
}

platform::Routine CustomerLineController::AdvanceLine() {
    // The one walking to the counter stays first in the list until it arrives.
    for (std::size_t i = 1; i < customers.size(); ++i) {
        co_await platform::Wait::Seconds(LINE_STEP_DELAY);
        // The list can shrink during the wait, when an arrival removes its customer.
        if (i >= customers.size()) break;
        if (Customer* c = customers[i].Get()) c->MoveToNextSlot();
    }
    co_await platform::Wait::Seconds(BORED_DELAY);
    SetNextCustomerAsBored();
}

// Does nothing while the called customer is still walking, as _nextCustomer stays empty until the
// arrival.
void CustomerLineController::SetNextCustomerAsBored() {
    if (Customer* next = _nextCustomer.Get()) next->SetAnimationState(CustomerAnimationState::Bored);
}

}  // namespace counter
