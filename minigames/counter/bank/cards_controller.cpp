/*
 * Connects the customer's papers to bank events. An arrival shows the papers and hands them a
 * callback that brings up the two buttons; a press raises DecisionMade and shrinks the buttons.
 * The press itself puts no mark on the check: that waits for StampApplied, whose routine marks it,
 * pauses and hides the papers. SetSceneData must come before Init, because the press handlers go
 * onto the buttons found at that moment.
 */
#include "minigames/counter/bank/cards_controller.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/button.hpp"

namespace counter {

void CardsController::Init() {
    // Cleared first so that a second Init replaces the handlers; with two sets, one press would
    // raise the decision twice.
    _subscriptions.Clear();
    if (BankEventManager* hub = BankEventManager::Instance()) {
        _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { ShowCards(c.Data()); });
        _subscriptions += hub->StampApplied.Add([this](bool response) { OnStampApplied(response); });
    } else {
        platform::Log::Error("the bank's cards found no bank event manager");
    }
    platform::Button* approve = _scene.buttonApprove.Get();
    platform::Button* reject = _scene.buttonReject.Get();
    // With either button missing, neither press is wired. The hub subscriptions made above stay,
    // so papers still show and stamps still mark them.
    if (!approve || !reject) {
        platform::Log::Error("the bank's cards have no approve or reject button: no decision can be made");
        return;
    }
    _subscriptions += approve->onClick.Add([this] { OnApproveButtonPressed(); });
    _subscriptions += reject->onClick.Add([this] { OnRejectButtonPressed(); });
}

void CardsController::ShowCards(const CustomerData& data) {
    _scene.Show(data, [this] { ShowDecisionButtons(); });
}

void CardsController::HideCards() { _scene.Hide(); }

void CardsController::ShowDecisionButtons() {
    for (platform::Button* button : {_scene.buttonApprove.Get(), _scene.buttonReject.Get()})
        if (button) {
            // A hide can start within the 0.3 seconds of a show. Ending the running tween first
            // leaves a single target, so the scale is not pulled towards 1 and 0 at once.
            platform::KillTweensOf(button->gameObject());
            platform::Scale(button->transform(), 1.0f, BUTTONS_ANIM_DURATION).SetEase(platform::Ease::OutExpo);
        }
}

void CardsController::HideDecisionButtons() {
    for (platform::Button* button : {_scene.buttonApprove.Get(), _scene.buttonReject.Get()})
        if (button) {
            platform::KillTweensOf(button->gameObject());
            platform::Scale(button->transform(), 0.0f, BUTTONS_ANIM_DURATION).SetEase(platform::Ease::InBack);
        }
}

void CardsController::OnApproveButtonPressed() { Decide(true); }

void CardsController::OnRejectButtonPressed() { Decide(false); }

void CardsController::Decide(bool approve) {
    BankEventManager* hub = BankEventManager::Instance();
    // Without a hub or a listener nothing is raised, and the buttons shrink all the same.
    if (hub && hub->DecisionMade.ListenerCount() > 0) hub->DecisionMade.Raise(approve);
    HideDecisionButtons();
}

void CardsController::OnStampApplied(bool response) { StartRoutine(ShowStampMark(response)); }

platform::Routine CardsController::ShowStampMark(bool response) {
    _scene.Mark(response);
    co_await platform::Wait::Seconds(CheckCards::MARK_DURATION);
    HideCards();
}

}  // namespace counter
