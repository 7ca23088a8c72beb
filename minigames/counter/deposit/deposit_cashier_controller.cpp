/*
 * Turns one touch into one run of the counting machine. An arrival sets the machine and subscribes
 * to touches; the lift stops the machine and drops those subscriptions. The arrival event
 * therefore arms each attempt, and touches do nothing here until it is raised again. The machine
 * must be given before the first arrival.
 */
#include "minigames/counter/deposit/deposit_cashier_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "platform/log/log.hpp"

namespace counter {

void DepositCashierController::SetMachine(MoneyCountingMachine& machine) { _machine = &machine; }

MoneyCountingMachine* DepositCashierController::machine() const { return _machine.Get(); }

void DepositCashierController::SubscribeEvents() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("deposit cashier found no bank event manager");
        return;
    }
    // Held apart from the touch subscriptions: this one lasts from attempt to attempt, while those
    // end at each lift.
    _reachedCounter =
        hub->DepositCustomerReachedToCounter.Add([this](DepositCustomer& c) { OnDepositCustomerReachedToCounter(c); });
}

void DepositCashierController::OnDepositCustomerReachedToCounter(DepositCustomer& customer) {
    MoneyCountingMachine* machine = _machine.Get();
    if (!machine) {
        platform::Log::Error("deposit cashier has no counting machine");
        return;
    }
    // Set before touches are taken, so the first Run finds the new amount in place.
    machine->SetMachine(customer.Data().MoneyAmount);
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("deposit cashier found no input controller to take touches from");
        return;
    }
    // The three are taken and dropped together, which is why listening() can answer for all of
    // them from the first alone.
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
    _touch = input->Touch.Add([this](platform::Vec2 p) { OnTouch(p); });
}

void DepositCashierController::OnTouchBegan(platform::Vec2) {
    if (MoneyCountingMachine* machine = _machine.Get()) machine->Run();
}

// Also asks the machine to run, so a count does not depend on TouchBegan alone, which a finger
// already down at subscription would have missed.
void DepositCashierController::OnTouch(platform::Vec2) {
    if (MoneyCountingMachine* machine = _machine.Get()) machine->Run();
}

void DepositCashierController::OnTouchEnded(platform::Vec2) { StopCountingMoney(); }

// The touches are dropped even when the machine is gone, so listening() is false after a lift.
void DepositCashierController::StopCountingMoney() {
    if (MoneyCountingMachine* machine = _machine.Get()) machine->StopCounting();
    // One press, one attempt.
    DropTouches();
}

void DepositCashierController::DropTouches() {
    _touchBegan.Reset();
    _touchEnded.Reset();
    _touch.Reset();
}

// The handlers capture this object, so all four subscriptions have to end with it.
void DepositCashierController::OnDestroy() {
    DropTouches();
    _reachedCounter.Reset();
}

}  // namespace counter
