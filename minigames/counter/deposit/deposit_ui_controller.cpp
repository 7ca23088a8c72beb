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

void DepositUIController::SetProgressBar(int amount) {
    if (platform::RectTransform* marker = _scene.targetArea.Get())
        marker->SetAnchoredPosition(
            {static_cast<float>(amount) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE * SIZE_OF_PROGRESSBAR, TARGET_AREA_Y});
    if (platform::Text* value = _scene.targetValue.Get()) value->SetText(std::to_string(amount));
    if (platform::Slider* slider = _scene.countingMachineProgressBar.Get()) slider->SetValue(0);
}

void DepositUIController::ShowTapAndHoldHint() {
    if (platform::GameObject* hint = _scene.hintTapAndHold.Get()) hint->SetActive(true);
}

void DepositUIController::ShowProgressBarText(platform::Text& target) {
    platform::Scale(target.transform(), 1.0f, PRAISE_SCALE_DURATION).SetEase(platform::Ease::OutElastic);
}

void DepositUIController::HidePraise() {
    if (platform::Text* good = _scene.good.Get()) SetScale(good->gameObject(), 0);
    if (platform::Text* amazing = _scene.amazing.Get()) SetScale(amazing->gameObject(), 0);
}

void DepositUIController::ShowTaskFailedScreen() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(true);
    if (platform::Button* retry = _scene.buttonRetry.Get())
        platform::Scale(retry->transform(), RETRY_SCALE, RETRY_SCALE_DURATION).SetEase(platform::Ease::OutExpo);
    core::EventManager::Instance().TaskFailedScreenShown.Raise();
}

void DepositUIController::OnRetryButtonPressed() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(false);
    if (platform::Button* retry = _scene.buttonRetry.Get()) SetScale(retry->gameObject(), 0);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->DepositRetryButtonPressed.Raise();
    core::EventManager::Instance().TaskFailedScreenHidden.Raise();
}

void DepositUIController::OnMachineScreenUpdated(int counted) {
    if (platform::Slider* slider = _scene.countingMachineProgressBar.Get())
        slider->SetValue(static_cast<float>(counted) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE);
}

void DepositUIController::OnCountingMoneyCompleted(int finalAmount) {
    const int diff = finalAmount > targetAmount ? finalAmount - targetAmount : targetAmount - finalAmount;
    if (diff <= MoneyCountingMachine::PERFECT_THRESHOLD) {
        if (platform::Text* amazing = _scene.amazing.Get()) ShowProgressBarText(*amazing);
    } else if (diff <= MoneyCountingMachine::GOOD_THRESHOLD) {
        if (platform::Text* good = _scene.good.Get()) ShowProgressBarText(*good);
    }
}

void DepositUIController::OnCashierTaskCompleted(bool) {
    if (platform::GameObject* bar = _scene.progressBar.Get()) bar->SetActive(false);
    HidePraise();
}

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
    targetAmount = amount;
    if (platform::GameObject* bar = _scene.progressBar.Get()) bar->SetActive(true);
    ShowTapAndHoldHint();
}

void DepositUIController::OnDestroy() {
    _subscriptions.Clear();
    _retryClicked.Reset();
}

}  // namespace counter
