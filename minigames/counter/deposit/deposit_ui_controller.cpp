/*
 * Shows the player the course of a deposit by turning bank events into changes of the interface.
 * An arriving customer sets the target amount and brings up the bar and the hint, each machine
 * update moves the bar, and the finished count is praised against the same target. A failed
 * customer opens the failure page, and its retry button closes it and announces the retry to the
 * rest of the game. SetSceneData has to run before Init, which takes the retry button from the
 * scene data.
 */
#include "minigames/counter/deposit/deposit_ui_controller.hpp"

#include <string>

#include "core/events/event_manager.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/deposit_customer.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace counter {

namespace {
// Running tweens are stopped first, otherwise a button still growing would overwrite this scale on
// its next step.
void SetScale(platform::GameObject& g, float s) {
    platform::KillTweensOf(g);
    g.transform().SetLocalScale({s, s, s});
}
}  // namespace

void DepositUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

// May run again: the old subscriptions go first, so that no event is handled twice. Without a hub
// it stops early, and the retry button is not connected either.
void DepositUIController::Init() {
    _subscriptions.Clear();
    _iconBar.Reset();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("deposit interface found no bank event manager");
        return;
    }
    _subscriptions += hub->MachineScreenUpdated.Add([this](int counted) { OnMachineScreenUpdated(counted); });
    _subscriptions += hub->CountingMoneyCompleted.Add([this](int amount) { OnCountingMoneyCompleted(amount); });
    _subscriptions += hub->CashierTaskCompleted.Add([this](bool success) { OnCashierTaskCompleted(success); });
    _subscriptions += hub->CustomerSpawned.Add([this] { OnCustomerSpawned(); });
    _subscriptions += hub->CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
    _subscriptions += hub->DepositCustomerReachedToCounter.Add(
        [this](DepositCustomer& customer) { OnDepositCustomerReachedToCounter(customer); });
    if (platform::Button* retry = _scene.buttonRetry.Get())
        _retryClicked = retry->onClick.Add([this] { OnRetryButtonPressed(); });
    else
        platform::Log::Error("deposit interface has no retry button");
}

void DepositUIController::SetProgressBar(int amount) { _scene.SetTarget(amount); }

void DepositUIController::ShowTapAndHoldHint() {
    if (platform::GameObject* hint = _scene.hintTapAndHold.Get()) hint->SetActive(true);
}

void DepositUIController::ShowProgressBarText(platform::Text& target) { CountingBar::ShowPraise(target); }

void DepositUIController::ShowTaskFailedScreen() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(true);
    // The button grows from the scale it has now; OnRetryButtonPressed puts it back to 0 so that
    // the next failure can show the growth again.
    if (platform::Button* retry = _scene.buttonRetry.Get())
        platform::Scale(retry->transform(), RETRY_SCALE, RETRY_SCALE_DURATION).SetEase(platform::Ease::OutExpo);
    core::EventManager::Instance().TaskFailedScreenShown.Raise();
}

// The page is closed before the retry is announced, so a page reopened by a handler of that event
// is not closed again here.
void DepositUIController::OnRetryButtonPressed() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(false);
    if (platform::Button* retry = _scene.buttonRetry.Get()) SetScale(retry->gameObject(), 0);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->DepositRetryButtonPressed.Raise();
    core::EventManager::Instance().TaskFailedScreenHidden.Raise();
}

void DepositUIController::OnMachineScreenUpdated(int counted) { _scene.Follow(counted); }

void DepositUIController::OnCountingMoneyCompleted(int finalAmount) { _scene.Praise(finalAmount, targetAmount); }

// The result is ignored: the bar closes after a good count and a bad one alike.
void DepositUIController::OnCashierTaskCompleted(bool) { _scene.Close(); }

void DepositUIController::OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }

void DepositUIController::OnCustomerServed(bool success) {
    // A failed depositor keeps its icon: it is counted again after the retry.
    _iconBar.OnCustomerServed(success, false);
    if (!success) ShowTaskFailedScreen();
}

void DepositUIController::OnDepositCustomerReachedToCounter(DepositCustomer& customer) {
    _iconBar.OnCustomerReachedToCounter();
    const int amount = customer.Data().MoneyAmount;
    SetProgressBar(amount);
    // Kept for the end of the count: with 40 declared and 47 counted, OnCountingMoneyCompleted
    // passes 47 and 40 to the praise.
    targetAmount = amount;
    if (platform::GameObject* bar = _scene.progressBar.Get()) bar->SetActive(true);
    ShowTapAndHoldHint();
}

// The handlers capture this object, so they must be dropped before it goes.
void DepositUIController::OnDestroy() {
    _subscriptions.Clear();
    _retryClicked.Reset();
}

}  // namespace counter
