#include "minigames/counter/bank/cards_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/button.hpp"

namespace counter {

void CardsController::Init() {
    _subscriptions.Clear();
    if (BankEventManager* hub = BankEventManager::Instance()) {
        _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { ShowCards(c.Data()); });
        _subscriptions += hub->StampApplied.Add([this](bool response) { OnStampApplied(response); });
    } else {
        platform::Log::Error("the bank's cards found no bank event manager");
    }
    platform::Button* approve = _scene.buttonApprove.Get();
    platform::Button* reject = _scene.buttonReject.Get();
    if (!approve || !reject) {
        platform::Log::Error("the bank's cards have no approve or reject button: no decision can be made");
        return;
    }
    _subscriptions += approve->onClick.Add([this] { OnApproveButtonPressed(); });
    _subscriptions += reject->onClick.Add([this] { OnRejectButtonPressed(); });
}

void CardsController::ShowCards(const CustomerData& data) {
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
        platform::Scale(parent->transform(), 1.0f, CARDS_ANIM_DURATION)
            .SetEase(platform::Ease::OutExpo)
            .OnComplete([this] { ShowDecisionButtons(); });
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

void CardsController::HideCards() {
    if (platform::GameObject* parent = _scene.parent.Get()) {
        platform::KillTweensOf(*parent);
        platform::Scale(parent->transform(), 0.0f, CARDS_ANIM_DURATION).SetEase(platform::Ease::InExpo);
    }
}

void CardsController::ShowDecisionButtons() {
    for (platform::Button* button : {_scene.buttonApprove.Get(), _scene.buttonReject.Get()})
        if (button) {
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
    if (hub && hub->DecisionMade.ListenerCount() > 0) hub->DecisionMade.Raise(approve);
    HideDecisionButtons();
}

void CardsController::OnStampApplied(bool response) { StartRoutine(ShowStampMark(response)); }

platform::Routine CardsController::ShowStampMark(bool response) {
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
