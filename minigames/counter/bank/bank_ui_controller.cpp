/*
 * Turns the events of the bank event manager into what the player sees. Init subscribes one
 * handler for each event it follows; the handlers pass customer events to the icon bar and the
 * machine's count to the counting bar held in the scene data. A deposit stores its declared amount
 * first, so that the final count can be judged against it later. A failed service also plays the
 * oops sign.
 */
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

// The icon bar is set up only when the scene gives a customer bar object; the rest of the data is
// kept either way.
void BankUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

// Icons and old subscriptions are dropped first, so that a repeated Init does not handle an event
// twice. Without an event manager it logs an error and stays unsubscribed.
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

void BankUIController::SetProgressBar(int amount) { _scene.SetTarget(amount); }

// A withdrawal returns early and leaves the previous target in place. A deposit of 60 sets both
// the stored target and the bar's mark to 60.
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

void BankUIController::OnMachineScreenUpdated(int counted) { _scene.Follow(counted); }

void BankUIController::ShowProgressBarText(platform::Text& target) { CountingBar::ShowPraise(target); }

void BankUIController::OnCountingMoneyCompleted(int finalAmount) { _scene.Praise(finalAmount, _targetAmount); }

// The result is ignored: the bar closes after a failed task as well.
void BankUIController::OnCashierTaskCompleted(bool) { _scene.Close(); }

void BankUIController::OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }

void BankUIController::OnCustomerReachedToCounter(Customer&) { _iconBar.OnCustomerReachedToCounter(); }

void BankUIController::OnCustomerServed(bool success) {
    _iconBar.OnCustomerServed(success);
    if (!success) ShowOopsSign();
}

void BankUIController::ShowOopsSign() {
    // An oops still under way plays on: this one runs beside it.
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    // Counted before the sign is looked up, so the total rises even when the scene has no sign.
    ++_oopsShown;
    platform::Image* oops = _scene.oopsSign.Get();
    if (!oops) return;
    oops->gameObject().SetActive(true);
    platform::Sequence sequence = platform::NewSequence(*this)
                                      .Append(platform::Scale(oops->transform(), 1.0f, OOPS_SCALE_DURATION)
                                                  .SetEase(platform::Ease::OutBounce))
                                      .Append(platform::Fade(*oops, 0.0f, OOPS_FADE_DURATION));
    // Join runs the text's fade beside the sign's: after the 0.5 s bounce, both fade until 0.9 s.
    if (platform::Text* text = _scene.oopsText.Get()) sequence.Join(platform::Fade(*text, 0.0f, OOPS_FADE_DURATION));
    // The callback captures references instead of raw pointers and looks them up again, since the
    // objects may be gone by then.
    sequence.OnComplete([sign = _scene.oopsSign, text = _scene.oopsText] {
        platform::Image* image = sign.Get();
        if (!image) return;
        // Back to zero scale and full opacity, so the next showing can grow from nothing and be
        // visible.
        image->transform().SetLocalScale({0, 0, 0});
        platform::Fade(*image, 1.0f, OOPS_RESET_DURATION);
        if (platform::Text* t = text.Get()) platform::Fade(*t, 1.0f, OOPS_RESET_DURATION);
        image->gameObject().SetActive(false);
    });
}

}  // namespace counter
