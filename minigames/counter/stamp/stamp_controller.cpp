/*
 * Starts the other controllers of the Stamp scene, then turns events of the bank event manager
 * into the task's results. OnAwake reads the tutorial flag first, because each Init call takes it,
 * and subscribes afterwards. The start button calls the first customer and enables input. From
 * then on a wrong decision raises a currency change of -1, and the end of the line completes the
 * task.
 */
#include "minigames/counter/stamp/stamp_controller.hpp"

#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/stamp/stamp_cards_controller.hpp"
#include "minigames/counter/stamp/stamp_cashier_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_ui_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace counter {

void StampController::OnAwake() {
    // A key that was never written reads as 0, so the first run is a tutorial round.
    isTutorialRound = platform::PlayerPrefs::GetInt(PREFKEY_TUTORIAL, 0) == 0;
    InitControllers();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Stamp scene has no bank event manager");
        return;
    }
    hubSubscriptions() += hub->AllCustomersHasBeenServed.Add([this] { OnLevelCompleted(); });
    hubSubscriptions() += hub->CustomerServed.Add([this](bool ok) { OnCustomerServed(ok); });
}

void StampController::InitControllers() {
    StampUIController* ui = _scene.ui.Get();
    StampCashierController* cashier = _scene.cashier.Get();
    StampCustomerController* customers = _scene.customers.Get();
    StampCardsController* cards = _scene.cards.Get();
    // All four are checked before the first Init, so a missing one leaves none of them started.
    if (!ui || !cashier || !customers || !cards) {
        platform::Log::Error("the Stamp scene is missing one of its controllers");
        return;
    }
    ui->Init(isTutorialRound);
    cashier->Init(isTutorialRound);
    customers->Init(isTutorialRound);
    cards->Init(isTutorialRound);
}

void StampController::OnStartButtonPressed() {
    if (StampCustomerController* customers = _scene.customers.Get()) customers->CallNextCustomer();
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void StampController::OnCustomerServed(bool isSuccessful) {
    if (!isSuccessful) core::EventManager::Instance().CurrencyEarned.Raise(-1);
}

void StampController::OnLevelCompleted() {
    // Stored only once the whole line has been served, so a tutorial left halfway is played again.
    if (isTutorialRound) platform::PlayerPrefs::SetInt(PREFKEY_TUTORIAL, 1);
    if (platform::ParticleSystem* effect = _scene.completionEffect.Get()) effect->Play();
    CompleteTask();
}

}  // namespace counter
