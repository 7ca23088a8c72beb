#pragma once
#include <string>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Visual;
}

namespace counter {

// The cash drawer: what the customer at the counter asked for, what has been paid so far,
// and the little screen that shows what is still owed.
class WithdrawDeskController final : public platform::Component {
public:
    static constexpr float DRAWER_SETUP_DURATION = 0.5f;

    // Scene data: the text on the drawer's screen.
    void SetDrawerScreen(platform::Visual& screen);

    void Init();
    void SetMoneyDrawer(int amount);
    int GetRemainingBalance() const { return _totalAmount - _processedAmount; }
    void OnMoneyDroppedOnTable(int droppedAmount);
    void UpdateDrawerScreen();

    int totalAmount() const { return _totalAmount; }
    int processedAmount() const { return _processedAmount; }
    // The screen's text for a balance ("$87").
    static std::string ScreenText(int balance);

private:
    platform::Routine SetMoneyDrawerRoutine(int amount);

    int _totalAmount = 0;
    int _processedAmount = 0;
    platform::Ref<platform::Visual> _drawerScreen;
    platform::Subscription _moneyDropped;
};

}  // namespace counter
