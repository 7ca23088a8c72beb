/*
 * Shows the player how the round is going, through the icon bar, the swipe overlay and the oops
 * sign. SetSceneData has to come before Init, since it sets up the bar that Init resets. After
 * that the bank event manager drives everything: a customer's arrival may bring up the overlay,
 * the served event hides it and marks the icon bar, and a wrong decision shows the sign.
 */
#include "minigames/counter/stamp/stamp_ui_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace counter {

void StampUIController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    if (platform::GameObject* bar = _scene.customerBar.Get())
        _iconBar.SetBar(*bar, _scene.customerIconPrefab, _scene.iconSpacing);
}

void StampUIController::Init(bool tutorialRound) {
    isTutorialRound = tutorialRound;
    _iconBar.Reset();
    // Dropping the old subscriptions keeps a second Init from handling each event twice.
    _subscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("stamp interface found no bank event manager");
        return;
    }
    _subscriptions += hub->CustomerSpawned.Add([this] { OnCustomerSpawned(); });
    _subscriptions += hub->CustomerServed.Add([this](bool ok) { OnCustomerServed(ok); });
    _subscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
    _subscriptions += hub->TutorialWrongDecision.Add([this] { OnTutorialWrongDecision(); });
}

void StampUIController::OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }

void StampUIController::OnCustomerReachedToCounter(Customer& customer) {
    _iconBar.OnCustomerReachedToCounter();
    // The bar is told first because its index is read here; indexes below 2 get the overlay, and
    // later tutorial customers are left to the player.
    if (isTutorialRound && _iconBar.customerIndex() < TUTORIAL_SHOWN_FOR) ShowTutorial(customer);
}

void StampUIController::ShowTutorial(Customer& customer) {
    // Switched on before the trigger, because the animator sits under the overlay and does not run
    // while it is inactive.
    if (platform::GameObject* overlay = _scene.tutorial.Get()) overlay->SetActive(true);
    if (platform::Animator* a = _scene.tutorialAnimator.Get())
        a->SetTrigger(customer.Data().IsFraud ? TRIGGER_TUTORIAL_REJECT : TRIGGER_TUTORIAL_APPROVE);
}

void StampUIController::OnCustomerServed(bool isSuccessful) {
    platform::GameObject* overlay = _scene.tutorial.Get();
    if (isTutorialRound && overlay) overlay->SetActive(false);
    _iconBar.OnCustomerServed(isSuccessful);
    if (!isSuccessful) ShowOopsSign();
}

void StampUIController::OnTutorialWrongDecision() { ShowOopsSign(); }

void StampUIController::ShowOopsSign() {
    // A second mistake may come while the sign still shows; two sequences would then drive the
    // same scale and fade.
    _oopsSequence.Kill();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    ++_oopsShown;
    platform::Text* oops = _scene.oopsSign.Get();
    if (!oops) return;
    oops->gameObject().SetActive(true);
    platform::Transform& t = oops->transform();
    // The steps run one after the other: 0.5 seconds to grow and 0.4 to fade, 0.9 in all.
    _oopsSequence = platform::NewSequence(*this)
                        .Append(platform::Scale(t, 1.0f, OOPS_SCALE_DURATION).SetEase(platform::Ease::OutBounce))
                        .Append(platform::Fade(*oops, 0.0f, OOPS_FADE_DURATION));
    // Captures the reference to the sign and asks it again, as the text may be gone by then. Scale
    // zero lets the next showing grow from nothing.
    _oopsSequence.OnComplete([sign = _scene.oopsSign] {
        platform::Text* text = sign.Get();
        if (!text) return;
        text->transform().SetLocalScale({0, 0, 0});
        platform::Fade(*text, 1.0f, OOPS_RESET_DURATION);
        text->gameObject().SetActive(false);
    });
}

}  // namespace counter
