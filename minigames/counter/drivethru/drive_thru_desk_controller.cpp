/*
 * Keeps the account of one withdrawal at a time and lights its screen. SetMoneyDrawer starts a new
 * amount, each MoneyPlacedToTube event adds to what has been paid, and the screen shows the
 * difference. When the two sums meet, CashierTaskCompleted is raised; CustomerServed later dims
 * the screen.
 */
#include "minigames/counter/drivethru/drive_thru_desk_controller.hpp"

#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/render/material.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/tweens.hpp"

namespace counter {

void DriveThruDeskController::SetDrawerScreen(platform::Visual& screen) { _drawerScreen = &screen; }

void DriveThruDeskController::SetDrawerScreenBacklight(platform::Material& backlight) { _drawerScreenBacklight = &backlight; }

void DriveThruDeskController::Init() {
    if (platform::Material* backlight = _drawerScreenBacklight.Get()) backlight->SetColor(BACKLIGHT_OFF);
    else platform::Log::Warning("the drive-thru drawer's screen has no backlight");
    _subscriptions.Clear();
    DriveThruEventManager* hub = DriveThruEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the drive-thru drawer found no drive-thru event manager");
        return;
    }
    _subscriptions += hub->MoneyPlacedToTube.Add([this](int amount) { OnMoneyPlacedToTube(amount); });
    _subscriptions += hub->CustomerServed.Add([this] { OnCustomerServed(); });
}

void DriveThruDeskController::SetMoneyDrawer(int amount) {
    // Stops a set-up still waiting out its delay, so that only the latest one goes on to light the
    // screen.
    StopRoutine(_setUp);
    _setUp = StartRoutine(SetMoneyDrawerRoutine(amount));
}

platform::Routine DriveThruDeskController::SetMoneyDrawerRoutine(int amount) {
    _totalAmount = amount;
    _processedAmount = 0;
    UpdateDrawerScreen();
    // The sums and the text are set before the wait, so the new balance is already there when the
    // light comes up.
    co_await platform::Wait::Seconds(BACKLIGHT_DELAY);
    TweenBacklight(BACKLIGHT_ON);
}

void DriveThruDeskController::TweenBacklight(const platform::Color& to) {
    platform::Material* backlight = _drawerScreenBacklight.Get();
    if (!backlight) return;
    // A running fade is ended first; otherwise lighting and dimming could both write the colour at
    // once.
    platform::KillTweensOf(*backlight);
    platform::To(
        *backlight, [backlight] { return backlight->color(); }, [backlight](platform::Color c) { backlight->SetColor(c); },
        to, BACKLIGHT_DURATION)
        .SetEase(platform::Ease::OutExpo);
}

void DriveThruDeskController::OnMoneyPlacedToTube(int droppedAmount) {
    _processedAmount += droppedAmount;
    UpdateDrawerScreen();
    // For a check of 87, bills of 50, 20, 10, 5, 1 and 1 bring the balance to $0, and only the
    // last raises the event. The test is for equality, so it counts on no bill exceeding the
    // balance.
    if (_processedAmount == _totalAmount)
        if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->CashierTaskCompleted.Raise();
}

std::string DriveThruDeskController::ScreenText(int balance) { return "$" + std::to_string(balance); }

void DriveThruDeskController::UpdateDrawerScreen() {
    platform::Visual* screen = _drawerScreen.Get();
    if (!screen) {
        platform::Log::Warning("the drive-thru drawer has no screen to show the balance on");
        return;
    }
    screen->SetLabel(ScreenText(GetRemainingBalance()));
}

void DriveThruDeskController::OnCustomerServed() { TweenBacklight(BACKLIGHT_OFF); }

}  // namespace counter
