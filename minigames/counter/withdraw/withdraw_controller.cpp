#include "minigames/counter/withdraw/withdraw_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"

namespace counter {

void WithdrawController::OnAwake() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Withdraw scene has no bank event manager");
        return;
    }
    hubSubscriptions() += hub->AllCustomersHasBeenServed.Add([this] { OnAllCustomersHasBeenServed(); });
    if (WithdrawUIController* ui = _scene.ui.Get()) ui->Init();
    else platform::Log::Error("the Withdraw scene has no interface controller");
}

void WithdrawController::OnStartButtonPressed() {
    // The day's customers are made once; a second start would double them.
    if (_started) return;
    WithdrawCashierController* cashier = _scene.cashier.Get();
    WithdrawCustomerController* customers = _scene.customers.Get();
    if (!cashier || !customers) {
        platform::Log::Error("the Withdraw scene is missing its cashier or its customers");
        return;
    }
    _started = true;
    cashier->Init();
    customers->Init();
    ShowHint(HINT);
}

void WithdrawController::OnAllCustomersHasBeenServed() {
    if (_completing) return;
    _completing = true;
    StartRoutine(Complete());
}

platform::Routine WithdrawController::Complete() {
    if (platform::ParticleSystem* confetti = _scene.withdrawConfetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace counter
