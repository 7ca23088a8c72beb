/*
 * Checks what is typed on the keypad against the PIN and amount copied from the customer in Init,
 * and takes the screen from login through the customer's process to the pay-out. The hub drives
 * it: key presses, a full entry and an inserted check arrive as events, and wrong entries, the
 * start of the process and completion go out the same way. Login and withdrawal entries are both
 * confirmed in VerifyEntry, which decides by the page on show. Once _payingOut is set, neither a
 * full entry nor Enter has any further effect.
 */
#include "minigames/desk/atm/atm_machine_controller.hpp"

#include <string>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_controller.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/atm/atm_keyboard_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"

namespace desk {

void ATMMachineController::Init(ATMCustomerController& customer) {
    _currentProcess = customer.Process();
    _amount = customer.Amount();
    _pinCode = customer.PIN();
    _payingOut = false;
    ATMDisplayController* display = _scene.display.Get();
    ATMKeyboardController* keyboard = _scene.keyboard.Get();
    if (!display || !keyboard) {
        platform::Log::Error("the ATM has no screen or no keypad");
        return;
    }
    display->Init();
    display->ShowLoginPage(std::to_string(_pinCode));
    keyboard->Init();
    DisableEnterKey();
    // Dropping earlier subscriptions first keeps a repeated Init from handling one key press
    // twice.
    _subscriptions.Clear();
    ATMEventManager* hub = ATMEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the ATM found no ATM event manager");
        return;
    }
    _subscriptions += hub->KeyPadButtonPressed.Add([this](KeyPadType key) { OnKeyPadButtonPressed(key); });
    _subscriptions += hub->EntryCompleted.Add([this] { OnEntryCompleted(); });
    _subscriptions += hub->CheckInserted.Add([this] { OnCheckInserted(); });
}

void ATMMachineController::OnKeyPadButtonPressed(KeyPadType key) {
    // The screen takes the key before the entry is judged, so VerifyEntry reads the display as it
    // stands after this press.
    if (ATMDisplayController* display = _scene.display.Get()) display->ProcessInput(key);
    if (key == KeyPadType::Enter) VerifyEntry();
    else if (key == KeyPadType::Clear) DisableEnterKey();
}

void ATMMachineController::OnEntryCompleted() {
    // A full entry that has been accepted is not entered again.
    if (_payingOut) return;
    if (ATMKeyboardController* keyboard = _scene.keyboard.Get()) keyboard->EnableEnterKey();
}

void ATMMachineController::VerifyEntry() {
    ATMDisplayController* display = _scene.display.Get();
    // Once the amount is taken, Enter does nothing more: one pay-out, one completion.
    if (!display || _payingOut) return;
    switch (display->CurrentPage()) {
        case ATMDisplayPage::Login:
            if (display->GetCurrentPin() == _pinCode) StartProcess();
            else StartRoutine(InvalidEntry());
            return;
        case ATMDisplayPage::Withdraw:
            if (display->GetCurrentWithdrawAmount() == _amount) {
                // Set before the routine starts, so an Enter arriving during the pay-out returns
                // at the top of VerifyEntry and a late EntryCompleted cannot enable the key again.
                _payingOut = true;
                DisableEnterKey();
                StartRoutine(PayOut());
            } else {
                StartRoutine(InvalidEntry());
            }
            return;
        default: return;
    }
}

platform::Routine ATMMachineController::InvalidEntry() {
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->InvalidEntrySubmitted.Raise();
    co_await platform::Wait::Seconds(INVALID_ENTRY_DELAY);
    // The wrong entry is wiped by raising Clear as though it had been pressed:
    // OnKeyPadButtonPressed passes it to the screen and disables Enter. The hub is fetched again
    // because it may have gone during the wait.
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->KeyPadButtonPressed.Raise(KeyPadType::Clear);
}

void ATMMachineController::StartProcess() {
    ATMDisplayController* display = _scene.display.Get();
    if (!display) return;
    switch (_currentProcess) {
        case ATMProcessType::Check: display->ShowCheckPage(_amount); break;
        case ATMProcessType::Deposit: display->ShowDepositPage(_amount); break;
        case ATMProcessType::Withdraw: display->ShowWithdrawPage(_amount); break;
    }
    DisableEnterKey();
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->ProcessStarted.Raise(_currentProcess);
}

void ATMMachineController::OnCheckInserted() {
    // The check is cashed like a withdrawal of its amount.
    if (ATMDisplayController* display = _scene.display.Get()) display->ShowWithdrawPage(_amount);
    DisableEnterKey();
}

platform::Routine ATMMachineController::PayOut() {
    platform::ParticleSystem* cash = _scene.cashParticles.Get();
    if (cash) cash->Play();
    // 2.0 seconds in steps of 0.05 give 40 pulses, each followed by its wait. Repeated subtraction
    // can leave a tiny remainder, and the 1e-9 tolerance below keeps that from adding one more
    // pulse.
    double timer = PAY_OUT_DURATION;
    do {
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
        timer -= PAY_OUT_STEP;
        co_await platform::Wait::Seconds(PAY_OUT_STEP);
    } while (timer > 1e-9);
    if (platform::ParticleSystem* effect = _scene.cashParticles.Get()) effect->Stop();
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->TaskCompleted.Raise();
}

void ATMMachineController::DisableEnterKey() {
    if (ATMKeyboardController* keyboard = _scene.keyboard.Get()) keyboard->DisableEnterKey();
}

}  // namespace desk
