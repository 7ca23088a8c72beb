/*
 * Directs the ATM task by turning hub events into calls on the customer, the machine and the
 * interface. The start button sets up the customer and the interface; the inserted card makes the
 * customer turn, and the finished turn hands the customer to the machine. A retry restarts only
 * the machine's process, and completion runs the celebration before the task is closed.
 */
#include "minigames/desk/atm/atm_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/atm/atm_machine_controller.hpp"
#include "minigames/desk/atm/atm_ui_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace desk {

void ATMController::OnAwake() {
    // A value of 0 means the tutorial has not been dealt with yet; with nothing stored, the
    // default decides.
    _showTutorial = platform::PlayerPrefs::GetInt(KEY_TUTORIAL, core::prefs::DEFAULT_ATM_TUTORIAL) == 0;
    ATMEventManager* hub = ATMEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the ATM scene has no ATM event manager");
        return;
    }
    platform::Subscriptions& s = hubSubscriptions();
    s += hub->CardInserted.Add([this] { OnCardInserted(); });
    s += hub->CustomerTurnedToAtm.Add([this] { OnCustomerTurnedToAtm(); });
    s += hub->TaskCompleted.Add([this] { OnTaskCompleted(); });
    s += hub->ATMRetryButtonPressed.Add([this] { OnATMRetryButtonPressed(); });
    s += hub->InsertingStarted.Add([this] { OnInsertingStarted(); });
    s += hub->CheckReadyForInsert.Add([this] { OnCheckReadyForInsert(); });
}

void ATMController::OnStartButtonPressed() {
    // One customer a task: a second start would draw a second request.
    if (_started) {
        platform::Log::Warning("ATM: the start button was pressed again; the task is already on");
        return;
    }
    ATMCustomerController* customer = _scene.customer.Get();
    ATMUIController* ui = _scene.ui.Get();
    // The machine is not used until the customer has turned, but a missing one is caught here,
    // before the task can get stuck after the card.
    if (!customer || !ui || !_scene.machine.Get()) {
        platform::Log::Error("the ATM scene is missing one of its controllers");
        return;
    }
    _started = true;
    customer->Init();
    ui->Init();
    if (_showTutorial) ui->ShowTutorial();
    ShowHint(HINT_INSERT_CARD);
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}

void ATMController::OnInsertingStarted() {
    // This event comes with the card and again with the check. Writing 1 each time does no harm,
    // and the next awake finds the tutorial done.
    platform::PlayerPrefs::SetInt(KEY_TUTORIAL, 1);
    if (ATMUIController* ui = _scene.ui.Get()) ui->HideTutorial();
}

void ATMController::OnCardInserted() {
    if (ATMCustomerController* customer = _scene.customer.Get()) customer->TurnToAtm();
    ShowHint(HINT_DEPOSIT);
}

void ATMController::OnCustomerTurnedToAtm() {
    ATMMachineController* machine = _scene.machine.Get();
    ATMCustomerController* customer = _scene.customer.Get();
    if (machine && customer) machine->Init(*customer);
}

void ATMController::OnCheckReadyForInsert() {
    // _showTutorial is not asked here, so the check's swipe is shown even to a player who has
    // already learned the card's.
    if (ATMUIController* ui = _scene.ui.Get()) ui->ShowTutorial();
}

void ATMController::OnATMRetryButtonPressed() {
    if (ATMMachineController* machine = _scene.machine.Get()) machine->StartProcess();
}

void ATMController::OnTaskCompleted() {
    // The machine's pay-out and the deposit each end the task once.
    if (_completing) return;
    _completing = true;
    StartRoutine(CelebrateAndComplete());
}

platform::Routine ATMController::CelebrateAndComplete() {
    // Input stays off through the wait, so the player cannot go on working the machine behind the
    // confetti.
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk
