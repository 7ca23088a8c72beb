#include "minigames/counter/stamp/stamp_cards_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/ui/consent_dialogs.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace counter {

void StampCardsController::Init(bool tutorialRound) {
    _acceptSwipeInput = true;
    isTutorialRound = tutorialRound;
    _subscriptions.Clear();
    if (BankEventManager* hub = BankEventManager::Instance()) {
        _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
        _subscriptions += hub->StampApplied.Add([this](bool response) { OnStampApplied(response); });
    } else {
        platform::Log::Error("stamp cards found no bank event manager");
    }
    if (core::InputController* input = core::InputController::Instance()) {
        _subscriptions += input->Swipe.Add([this](core::SwipeDirection d) { OnSwipe(d); });
        _subscriptions += input->TouchEnded.Add([this](platform::Vec2) { OnTouchEnded(); });
    } else {
        platform::Log::Error("stamp cards found no input controller: swipes will not be heard");
    }
}

void StampCardsController::OnCustomerReachedToCounter(Customer& customer) { ShowCards(customer.Data()); }

void StampCardsController::ShowCards(const CustomerData& data) {
    if (platform::Visual* idName = _scene.idName.Get()) idName->SetLabel(data.Name);
    if (platform::Visual* checkName = _scene.checkName.Get()) {
        checkName->SetLabel(data.IsFraud ? data.FakeName : data.Name);
        const platform::Color colour = data.IsFraud ? CHECK_NAME_FRAUD : CHECK_NAME_GENUINE;
        checkName->SetColor(colour);
        checkName->SetLabelColor(colour);
    }
    if (platform::Visual* amount = _scene.checkAmount.Get()) amount->SetLabel("$" + std::to_string(data.MoneyAmount));
    if (platform::GameObject* parent = _scene.parent.Get()) {
        platform::KillTweensOf(*parent);
        platform::Scale(parent->transform(), 1.0f, CARDS_ANIM_DURATION).SetEase(platform::Ease::OutExpo);
    }
    const bool deposit = data.Type == ProcessType::Deposit;
    if (platform::Visual* check = _scene.rendererCheck.Get())
        check->SetMaterial(deposit ? _scene.matCheckDeposit : _scene.matCheckWithdraw);
    if (platform::Visual* mark = _scene.rendererStampResult.Get()) mark->gameObject().SetActive(false);
    if (platform::GameObject* d = _scene.letterD.Get()) d->SetActive(deposit);
    if (platform::GameObject* w = _scene.letterW.Get()) w->SetActive(!deposit);
    if (platform::Material* photo = platform::MaterialLibrary::Instance().Find(_scene.idPhoto))
        photo->SetMainTexture(data.IdPhoto ? data.IdPhoto->name() : std::string());
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Light);
}

void StampCardsController::HideCards() {
    if (platform::GameObject* parent = _scene.parent.Get()) {
        platform::KillTweensOf(*parent);
        platform::Scale(parent->transform(), 0.0f, CARDS_ANIM_DURATION).SetEase(platform::Ease::InExpo);
    }
}

void StampCardsController::OnSwipe(core::SwipeDirection direction) {
    if (direction == core::SwipeDirection::Up || direction == core::SwipeDirection::Down) return;
    // A swipe on the consent dialog is meant for it.
    if (core::IsGDPRWindowPresent()) return;
    StampCustomerController* queue = _scene.customers.Get();
    const bool isFraud = queue ? queue->CurrentCustomer()->IsFraud : false;
    const bool right = direction == core::SwipeDirection::Right;
    const bool wrong = (right && isFraud) || (!right && !isFraud);
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) return;
    if (isTutorialRound && wrong) {
        // The tutorial takes no wrong decision; one gesture shows the sign at most once.
        if (_acceptSwipeInput) {
            hub->TutorialWrongDecision.Raise();
            _acceptSwipeInput = false;
        }
        return;
    }
    hub->DecisionMade.Raise(right);
}

void StampCardsController::OnTouchEnded() { _acceptSwipeInput = true; }

void StampCardsController::OnStampApplied(bool response) { StartRoutine(ShowStampMark(response)); }

platform::Routine StampCardsController::ShowStampMark(bool response) {
    if (platform::Visual* mark = _scene.rendererStampResult.Get()) {
        mark->SetMaterial(response ? _scene.matApproved : _scene.matRejected);
        mark->SetLabel(response ? _scene.approvedText : _scene.rejectedText);
        mark->gameObject().SetActive(true);
    }
    if (platform::ParticleSystem* dust = _scene.dustEffect.Get()) dust->Play();
    co_await platform::Wait::Seconds(STAMP_MARK_DURATION);
    HideCards();
}

}  // namespace counter
