/*
 * Runs the task from awake to celebration. The interface is initialised on awake, and the start
 * button then sets up the cashier and the customers. When the hub reports that all customers have
 * been served, the closing routine runs.
 */
#include "minigames/counter/withdraw/withdraw_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"
#include "platform/log/log.hpp"

namespace counter {

void WithdrawController::OnAwake() {
    BankEventManager* hub = SceneHub("Withdraw");
    if (!hub) return;
    hubSubscriptions() += hub->AllCustomersHasBeenServed.Add([this] { OnAllCustomersHasBeenServed(); });
    if (WithdrawUIController* ui = _scene.ui.Get()) ui->Init();
    else platform::Log::Error("the Withdraw scene has no interface controller");
}

void WithdrawController::OnStartButtonPressed() {
    // The day's customers are made once; a second start would double them.
    if (_started) return;
    // Both are looked up before _started is set, so a failed start can be tried again.
    WithdrawCashierController* cashier = _scene.cashier.Get();
    WithdrawCustomerController* customers = _scene.customers.Get();
    if (!cashier || !customers) {
        platform::Log::Error("the Withdraw scene is missing its cashier or its customers");
        return;
    }
    _started = true;
    // customers->Init() already sends the first customer to the counter, so the cashier is set up
    // before it.
    cashier->Init();
    customers->Init();
    ShowHint(HINT);
}

void WithdrawController::OnAllCustomersHasBeenServed() {
    // A repeated event must not celebrate twice.
    if (_completing) return;
    _completing = true;
    StartRoutine(CelebrateAndComplete(_scene.withdrawConfetti));
}

}  // namespace counter
