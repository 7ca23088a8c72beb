#include "minigames/counter/bank/bank_controller.hpp"

#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/bank/bank_cashier_controller.hpp"
#include "minigames/counter/bank/bank_ui_controller.hpp"
#include "minigames/counter/bank/cards_controller.hpp"
#include "minigames/counter/bank/customer_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/log/log.hpp"

namespace counter {

void BankController::OnAwake() {
    BankEventManager* hub = SceneHub("Bank");
    if (!hub) return;
    hubSubscriptions() += hub->AllCustomersHasBeenServed.Add([this] { OnLevelCompleted(); });
    hubSubscriptions() += hub->CustomerServed.Add([this](bool ok) { OnCustomerServed(ok); });
    InitControllers();
}

void BankController::InitControllers() {
    BankUIController* ui = _scene.ui.Get();
    BankCashierController* cashier = _scene.cashier.Get();
    CustomerController* customers = _scene.customers.Get();
    CardsController* cards = _scene.cards.Get();
    if (!ui || !cashier || !customers || !cards) {
        platform::Log::Error("the Bank scene is missing one of its controllers");
        return;
    }
    // In this order: on an arrival the icon turns yellow, the cashier listens for the
    // decision, the queue takes the customer, and then the cards come up.
    ui->Init();
    cashier->Init();
    customers->Init();
    cards->Init();
}

void BankController::OnPlayButtonPressed() {
    // The line is called once; a second start would send two customers to the counter.
    if (_started) {
        platform::Log::Warning("Bank: the start button was pressed again; the task is already on");
        return;
    }
    CustomerController* customers = _scene.customers.Get();
    if (!customers) {
        platform::Log::Error("the Bank scene has no customers to call");
        return;
    }
    _started = true;
    customers->CallNextCustomer();
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}

void BankController::OnCustomerServed(bool isSuccessful) {
    if (!isSuccessful) core::EventManager::Instance().CurrencyEarned.Raise(-1);
}

void BankController::OnLevelCompleted() { CompleteTask(); }

}  // namespace counter
