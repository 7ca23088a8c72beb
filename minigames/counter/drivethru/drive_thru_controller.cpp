/*
 * Starts the drive-thru scene and ends it. The start button sets up the interface, the cashier and
 * the lane of cars, and the hub's AllCustomersServed later brings control back here for the
 * celebration that completes the task.
 */
#include "minigames/counter/drivethru/drive_thru_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drive_thru_ui_controller.hpp"
#include "platform/log/log.hpp"

namespace counter {

void DriveThruController::OnAwake() {
    DriveThruEventManager* hub = DriveThruEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the DriveThru scene has no drive-thru event manager");
        return;
    }
    _allServed = hub->AllCustomersServed.Add([this] { OnAllCustomersServed(); });
}

void DriveThruController::OnStartButtonPressed() {
    // The day's cars are made once; a second start would double them.
    if (_started) return;
    Init();
}

void DriveThruController::Init() {
    DriveThruUIController* ui = _scene.ui.Get();
    DriveThruCashierController* cashier = _scene.cashier.Get();
    DriveThruCustomerController* customers = _scene.customers.Get();
    if (!ui || !cashier || !customers) {
        platform::Log::Error("the DriveThru scene is missing its interface, cashier or cars");
        return;
    }
    // Set only once all three controllers are found, so a start that failed above can be tried
    // again.
    _started = true;
    ui->Init();
    cashier->Init();
    // The lane comes last because its Init already sends the first car towards the window.
    customers->Init();
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void DriveThruController::OnAllCustomersServed() {
    // A repeated event must not start a second celebration.
    if (_completing) return;
    _completing = true;
    StartRoutine(CelebrateAndComplete(_scene.confetti));
}

}  // namespace counter
