/*
 * Keeps the account of one withdrawal and shows the balance on the drawer's screen.
 * SetMoneyDrawer() opens the account, each MoneyDroppedOnTable event adds to it, and
 * CustomerServed is raised when the paid sum meets the total. Init() has to run first, or those
 * events go unheard.
 */
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/render/visual.hpp"

namespace counter {

void WithdrawDeskController::SetDrawerScreen(platform::Visual& screen) { _drawerScreen = &screen; }

void WithdrawDeskController::Init() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("withdraw drawer found no bank event manager");
        return;
    }
    _moneyDropped = hub->MoneyDroppedOnTable.Add([this](int amount) { OnMoneyDroppedOnTable(amount); });
}

void WithdrawDeskController::SetMoneyDrawer(int amount) { StartRoutine(SetMoneyDrawerRoutine(amount)); }

platform::Routine WithdrawDeskController::SetMoneyDrawerRoutine(int amount) {
    _totalAmount = amount;
    _processedAmount = 0;
    UpdateDrawerScreen();
    co_await platform::Wait::Seconds(DRAWER_SETUP_DURATION);
}

void WithdrawDeskController::OnMoneyDroppedOnTable(int droppedAmount) {
    _processedAmount += droppedAmount;
    UpdateDrawerScreen();
    // Only an exact match counts: with a total of 30, drops of 20 and 10 serve the customer, while
    // a sum of 40 would not. The screen already reads $0 when listeners hear of it.
    if (_totalAmount == _processedAmount)
        if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerServed.Raise(true);
}

std::string WithdrawDeskController::ScreenText(int balance) { return "$" + std::to_string(balance); }

void WithdrawDeskController::UpdateDrawerScreen() {
    platform::Visual* screen = _drawerScreen.Get();
    if (!screen) {
        platform::Log::Warning("withdraw drawer has no screen to show the balance on");
        return;
    }
    screen->SetLabel(ScreenText(GetRemainingBalance()));
}

}  // namespace counter
