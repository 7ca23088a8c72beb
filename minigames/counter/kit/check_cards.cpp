/*
 * Fills in and animates one customer's papers through references that are each checked before use,
 * so a missing part skips its own step only. Show rewrites what the last customer left behind and
 * scales the shared parent up, Mark reveals the stamp, and Hide scales the parent back down. The
 * mark stays active through Hide and is cleared by the next Show.
 */
#include "minigames/counter/kit/check_cards.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace counter {

void CheckCards::Show(const CustomerData& data, std::function<void()> onShown) const {
    if (platform::Visual* name = idName.Get()) name->SetLabel(data.Name);
    if (platform::Visual* name = checkName.Get()) {
        // The ID keeps the real name even for a fraud; only the check carries FakeName, in red, so
        // the two cards disagree.
        name->SetLabel(data.IsFraud ? data.FakeName : data.Name);
        const platform::Color colour = data.IsFraud ? NAME_FRAUD : NAME_GENUINE;
        name->SetColor(colour);
        name->SetLabelColor(colour);
    }
    if (platform::Visual* amount = checkAmount.Get()) amount->SetLabel("$" + std::to_string(data.MoneyAmount));
    if (platform::GameObject* cards = parent.Get()) {
        // Ends a Hide still running, which would otherwise pull the same scale towards 0.
        platform::KillTweensOf(*cards);
        platform::Tween up = platform::Scale(cards->transform(), 1.0f, ANIM_DURATION).SetEase(platform::Ease::OutExpo);
        // The callback hangs on this tween, so without a parent object it never runs.
        if (onShown) up.OnComplete(std::move(onShown));
    }
    // Any type other than Deposit gets the withdrawal check and the W.
    const bool deposit = data.Type == ProcessType::Deposit;
    if (platform::Visual* check = rendererCheck.Get()) check->SetMaterial(deposit ? matCheckDeposit : matCheckWithdraw);
    if (platform::Visual* mark = rendererStampResult.Get()) mark->gameObject().SetActive(false);
    if (platform::GameObject* d = letterD.Get()) d->SetActive(deposit);
    if (platform::GameObject* w = letterW.Get()) w->SetActive(!deposit);
    // The photo is changed on the named material, not on a visual of the card.
    if (platform::Material* photo = platform::MaterialLibrary::Instance().Find(idPhoto))
        photo->SetMainTexture(data.IdPhoto ? data.IdPhoto->name() : std::string());
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Light);
}

void CheckCards::Hide() const {
    if (platform::GameObject* cards = parent.Get()) {
        platform::KillTweensOf(*cards);
        platform::Scale(cards->transform(), 0.0f, ANIM_DURATION).SetEase(platform::Ease::InExpo);
    }
}

void CheckCards::Mark(bool approved) const {
    if (platform::Visual* mark = rendererStampResult.Get()) {
        mark->SetMaterial(approved ? matApproved : matRejected);
        mark->SetLabel(approved ? approvedText : rejectedText);
        mark->gameObject().SetActive(true);
    }
    // Plays even when the mark's visual is missing.
    if (platform::ParticleSystem* dust = dustEffect.Get()) dust->Play();
}

}  // namespace counter
