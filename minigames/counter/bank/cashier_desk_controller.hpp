#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
class Visual;
}  // namespace platform

namespace counter {

// The Bank counter game's cash drawer: the amount the customer withdraws, what has been laid
// on the table so far, the screen showing what is still owed, and the confetti once it is all
// there. When the amount is complete it tells the cashier, who carries the bills over.
class CashierDeskController final : public platform::Component {
public:
    static constexpr double DRAWER_SETUP_DURATION = 0.5;
    static constexpr double CONFETTI_DELAY = 0.5;
    static constexpr double COMPLETION_DELAY = 1.0;

    // Scene data: the text on the drawer's screen and the confetti of a complete withdrawal.
    void SetSceneData(platform::Visual& drawerScreen, platform::ParticleSystem& withdrawConfetti);

    void Init();
    void SetMoneyDrawer(int amount);
    int GetRemainingBalance() const { return _totalAmount - _processedAmount; }
    void OnMoneyDroppedOnTable(int droppedAmount);
    void UpdateDrawerScreen();

    int totalAmount() const { return _totalAmount; }
    int processedAmount() const { return _processedAmount; }
    bool completing() const { return _completing; }

private:
    platform::Routine SetMoneyDrawerRoutine(int amount);
    platform::Routine CompleteWithdrawal();

    int _totalAmount = 0;
    int _processedAmount = 0;
    bool _completing = false;
    platform::Ref<platform::Visual> _drawerScreen;
    platform::Ref<platform::ParticleSystem> _withdrawConfetti;
    platform::Subscription _moneyDropped;
};

}  // namespace counter
