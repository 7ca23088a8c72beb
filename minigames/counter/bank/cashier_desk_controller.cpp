/*
 * Counts the money laid on the table against the amount owed and repaints the remainder after each
 * change. SetMoneyDrawer starts a count, MoneyDroppedOnTable events add to it, and reaching the
 * total starts a routine that ends by raising CashierTaskCompleted. The total, the processed
 * amount and the completing flag describe one withdrawal and are reset together.
 */
#include "minigames/counter/bank/cashier_desk_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"

namespace counter {

void CashierDeskController::SetSceneData(platform::Visual& drawerScreen, platform::ParticleSystem& withdrawConfetti) {
    _drawerScreen = &drawerScreen;
    _withdrawConfetti = &withdrawConfetti;
}

void CashierDeskController::Init() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the bank's cash drawer found no bank event manager");
        return;
    }
    _moneyDropped = hub->MoneyDroppedOnTable.Add([this](int amount) { OnMoneyDroppedOnTable(amount); });
}

void CashierDeskController::SetMoneyDrawer(int amount) { StartRoutine(SetMoneyDrawerRoutine(amount)); }

platform::Routine CashierDeskController::SetMoneyDrawerRoutine(int amount) {
    // Both amounts are set before the repaint, or the screen would mix the old withdrawal with the
    // new. Lowering the flag lets this withdrawal complete in its turn.
    _totalAmount = amount;
    _processedAmount = 0;
    _completing = false;
    UpdateDrawerScreen();
    co_await platform::Wait::Seconds(DRAWER_SETUP_DURATION);
}

void CashierDeskController::OnMoneyDroppedOnTable(int droppedAmount) {
    // With 150 owed, drops of 100 and 50 leave balances of 50 and 0, and the second makes the sums
    // equal. Only an exact match completes.
    _processedAmount += droppedAmount;
    UpdateDrawerScreen();
    // Once: the cashier refuses every bill after this, but a count is never finished twice.
    if (_processedAmount == _totalAmount && !_completing) {
        // Raised before the routine, which takes 1.5 seconds in all: a drop of 0 in that time
        // would match the total again.
        _completing = true;
        StartRoutine(CompleteWithdrawal());
    }
}

platform::Routine CashierDeskController::CompleteWithdrawal() {
    co_await platform::Wait::Seconds(CONFETTI_DELAY);
    // Looked up after the wait, since the confetti may have gone meanwhile. Its absence does not
    // hold back the completion event.
    if (platform::ParticleSystem* confetti = _withdrawConfetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CashierTaskCompleted.Raise(true);
}

void CashierDeskController::UpdateDrawerScreen() {
    platform::Visual* screen = _drawerScreen.Get();
    if (!screen) {
        platform::Log::Warning("the bank's cash drawer has no screen to show the balance on");
        return;
    }
    screen->SetLabel(WithdrawDeskController::ScreenText(GetRemainingBalance()));
}

}  // namespace counter
