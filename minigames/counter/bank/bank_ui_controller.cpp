#include "minigames/counter/bank/bank_ui_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer_data.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace counter {

namespace {
void SetScale(platform::GameObject& g, float s) {
    platform::KillTweensOf(g);
    g.transform().SetLocalScale({s, s, s});
}
}  // namespace

void BankUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

void BankUIController::Init() {
    _iconBar.Reset();
    _subscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the bank interface found no bank event manager");
        return;
    }
    _subscriptions += hub->MachineScreenUpdated.Add([this](int counted) { OnMachineScreenUpdated(counted); });
    _subscriptions += hub->CustomerProcessStarted.Add([this](CustomerData& data) { OnCustomerProcessStarted(data); });
    _subscriptions += hub->CashierReadyForTask.Add([this](ProcessType task) { OnCashierReadyForTask(task); });
    _subscriptions += hub->CountingMoneyCompleted.Add([this](int amount) { OnCountingMoneyCompleted(amount); });
    _subscriptions += hub->CashierTaskCompleted.Add([this](bool success) { OnCashierTaskCompleted(success); });
    _subscriptions += hub->CustomerSpawned.Add([this] { OnCustomerSpawned(); });
    _subscriptions += hub->CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
    _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
}

void BankUIController::SetProgressBar(int amount) {
    if (platform::RectTransform* marker = _scene.targetArea.Get())
        marker->SetAnchoredPosition(
            {static_cast<float>(amount) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE * SIZE_OF_PROGRESSBAR, TARGET_AREA_Y});
    if (platform::Text* value = _scene.targetValue.Get()) value->SetText(std::to_string(amount));
    if (platform::Slider* slider = _scene.countingMachineProgressBar.Get()) slider->SetValue(0);
}

void BankUIController::OnCustomerProcessStarted(CustomerData& data) {
    if (data.Type != ProcessType::Deposit) return;
    _targetAmount = data.MoneyAmount;
    SetProgressBar(data.MoneyAmount);
}

void BankUIController::OnCashierReadyForTask(ProcessType task) {
    if (task != ProcessType::Deposit) return;
    if (platform::GameObject* hint = _scene.hintTapAndHold.Get()) hint->SetActive(true);
    if (platform::GameObject* bar = _scene.progressBar.Get()) bar->SetActive(true);
}

void BankUIController::OnMachineScreenUpdated(int counted) {
    if (platform::Slider* slider = _scene.countingMachineProgressBar.Get())
        slider->SetValue(static_cast<float>(counted) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE);
}

void BankUIController::ShowProgressBarText(platform::Text& target) {
    platform::Scale(target.transform(), 1.0f, PRAISE_SCALE_DURATION).SetEase(platform::Ease::OutElastic);
}

void BankUIController::OnCountingMoneyCompleted(int finalAmount) {
    const int diff = finalAmount > _targetAmount ? finalAmount - _targetAmount : _targetAmount - finalAmount;
    if (diff <= MoneyCountingMachine::PERFECT_THRESHOLD) {
        if (platform::Text* amazing = _scene.amazing.Get()) ShowProgressBarText(*amazing);
    } else if (diff <= MoneyCountingMachine::GOOD_THRESHOLD) {
        if (platform::Text* good = _scene.good.Get()) ShowProgressBarText(*good);
    }
}

void BankUIController::OnCashierTaskCompleted(bool) {
    if (platform::GameObject* bar = _scene.progressBar.Get()) bar->SetActive(false);
    HidePraise();
}

void BankUIController::HidePraise() {
    if (platform::Text* good = _scene.good.Get()) SetScale(good->gameObject(), 0);
    if (platform::Text* amazing = _scene.amazing.Get()) SetScale(amazing->gameObject(), 0);
}

void BankUIController::OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }

void BankUIController::OnCustomerReachedToCounter(Customer&) { _iconBar.OnCustomerReachedToCounter(); }

void BankUIController::OnCustomerServed(bool success) {
    _iconBar.OnCustomerServed(success);
    if (!success) ShowOopsSign();
}

void BankUIController::ShowOopsSign() {
    // An oops still under way plays on: this one runs beside it.
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    ++_oopsShown;
    platform::Image* oops = _scene.oopsSign.Get();
    if (!oops) return;
    oops->gameObject().SetActive(true);
    platform::Sequence sequence = platform::NewSequence(*this)
                                      .Append(platform::Scale(oops->transform(), 1.0f, OOPS_SCALE_DURATION)
                                                  .SetEase(platform::Ease::OutBounce))
                                      .Append(platform::Fade(*oops, 0.0f, OOPS_FADE_DURATION));
    if (platform::Text* text = _scene.oopsText.Get()) sequence.Join(platform::Fade(*text, 0.0f, OOPS_FADE_DURATION));
    sequence.OnComplete([sign = _scene.oopsSign, text = _scene.oopsText] {
        platform::Image* image = sign.Get();
        if (!image) return;
        image->transform().SetLocalScale({0, 0, 0});
        platform::Fade(*image, 1.0f, OOPS_RESET_DURATION);
        if (platform::Text* t = text.Get()) platform::Fade(*t, 1.0f, OOPS_RESET_DURATION);
        image->gameObject().SetActive(false);
    });
}

}  // namespace counter
