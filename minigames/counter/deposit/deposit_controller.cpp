#include "minigames/counter/deposit/deposit_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_customer_controller.hpp"
#include "minigames/counter/deposit/deposit_ui_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/log/log.hpp"

namespace counter {

void DepositController::OnAwake() {
    BankEventManager* hub = SceneHub("Deposit");
    if (!hub) return;
    hubSubscriptions() += hub->AllCustomersHasBeenServed.Add([this] { OnAllCustomersHasBeenServed(); });
}

void DepositController::OnStartButtonPressed() {
    // The day's customers are made once; a second press would queue a second day's worth.
    if (_started) {
        platform::Log::Warning("Deposit: the start button was pressed again; the task is already on");
        return;
    }
    _started = true;
    InitControllers();
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void DepositController::InitControllers() {
    DepositUIController* ui = _scene.ui.Get();
    DepositCashierController* cashier = _scene.cashier.Get();
    DepositCustomerController* customers = _scene.customers.Get();
    if (!ui || !cashier || !customers) {
        platform::Log::Error("the Deposit scene is missing one of its controllers");
        return;
    }
    // In this order: on an arrival the interface shows the amount, then the cashier sets the
    // machine, then the queue takes the customer.
    ui->Init();
    cashier->SubscribeEvents();
    customers->Init();
}

void DepositController::OnAllCustomersHasBeenServed() { StartRoutine(CelebrateAndComplete(_scene.confetti)); }

}  // namespace counter
