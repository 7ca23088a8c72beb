/*
 * Passes hub events on to the bar of customer icons. SetSceneData() gives the bar its object,
 * prefab and spacing, and has to come before Init(), which resets the bar and subscribes to
 * customers being made, reaching the counter and being served.
 */
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/log/log.hpp"

namespace counter {

void WithdrawUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

void WithdrawUIController::Init() {
    _iconBar.Reset();
    // Dropping the old listeners keeps a repeated Init() from counting each event twice.
    _subscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("withdraw interface found no bank event manager");
        return;
    }
    _subscriptions += hub->CustomerSpawned.Add([this] { OnCustomerSpawned(); });
    _subscriptions += hub->CustomerServed.Add([this](bool success) { OnCustomerServed(success); });
    _subscriptions += hub->WithdrawCustomerReachedToCounter.Add([this](WithdrawCustomer&) { OnWithdrawCustomerReachedToCounter(); });
}

void WithdrawUIController::OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }

void WithdrawUIController::OnWithdrawCustomerReachedToCounter() { _iconBar.OnCustomerReachedToCounter(); }

void WithdrawUIController::OnCustomerServed(bool success) { _iconBar.OnCustomerServed(success); }

}  // namespace counter
