/*
 * Drives the ATM scene's signs and pages in answer to events from the ATM event manager and clicks
 * on the retry button. A wrong entry plays a sign that grows, fades and resets itself, while a
 * failed task opens the failure page, which stays until retry is pressed. Init has to run first,
 * since it makes the subscriptions that lead to these handlers. The failure page's opening and
 * closing are also announced through the core event manager.
 */
#include "minigames/desk/atm/atm_ui_controller.hpp"

#include "core/events/event_manager.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace desk {

void ATMUIController::Init() {
    // Dropping earlier subscriptions first keeps a second Init from handling each event twice.
    _subscriptions.Clear();
    if (platform::Button* retry = _scene.buttonRetry.Get())
        _retryClicked = retry->onClick.Add([this] { OnRetryButtonPressed(); });
    else
        platform::Log::Error("the ATM interface has no retry button");
    ATMEventManager* hub = ATMEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the ATM interface found no ATM event manager");
        return;
    }
    _subscriptions += hub->InvalidEntrySubmitted.Add([this] { OnInvalidEntrySubmitted(); });
    _subscriptions += hub->TaskFailed.Add([this] { OnTaskFailed(); });
}

void ATMUIController::ShowTutorial() {
    if (platform::GameObject* tutorial = _scene.tutorial.Get()) tutorial->SetActive(true);
}

void ATMUIController::HideTutorial() {
    if (platform::GameObject* tutorial = _scene.tutorial.Get()) tutorial->SetActive(false);
}

void ATMUIController::OnInvalidEntrySubmitted() {
    // A sign still showing ends at once, its own end included, before the next one.
    if (_invalidEntrySignSequence.IsActive()) _invalidEntrySignSequence.Complete();
    // Complete has already run the end callback here, so the sign is back at zero scale and hidden
    // before the next one grows.
    _invalidEntrySignSequence = {};
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    platform::Image* sign = _scene.invalidEntrySign.Get();
    if (!sign) return;
    // Counts signs really started: a wrong entry with no sign image still gives the haptic but
    // leaves the count alone.
    ++_signsShown;
    sign->gameObject().SetActive(true);
    _invalidEntrySignSequence = platform::NewSequence(*this)
                                    .Append(platform::Scale(sign->transform(), 1.0f, SIGN_SCALE_DURATION)
                                                .SetEase(platform::Ease::OutBounce))
                                    .Append(platform::Fade(*sign, 0.0f, SIGN_FADE_DURATION));
    // The callback holds the reference rather than the raw pointer, and looks the image up again
    // in case it is gone by then.
    _invalidEntrySignSequence.OnComplete([image = _scene.invalidEntrySign] {
        platform::Image* s = image.Get();
        if (!s) return;
        s->transform().SetLocalScale({0, 0, 0});
        platform::Fade(*s, 1.0f, SIGN_RESET_DURATION);
        s->gameObject().SetActive(false);
    });
}

void ATMUIController::OnTaskFailed() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(true);
    if (platform::Button* retry = _scene.buttonRetry.Get())
        platform::Scale(retry->transform(), RETRY_SCALE, RETRY_SCALE_DURATION).SetEase(platform::Ease::OutExpo);
    // Raised even when the page or the button is missing, so listeners still learn of the failure.
    core::EventManager::Instance().TaskFailedScreenShown.Raise();
}

void ATMUIController::OnRetryButtonPressed() {
    if (platform::GameObject* page = _scene.pageFail.Get()) page->SetActive(false);
    if (platform::Button* retry = _scene.buttonRetry.Get()) {
        // A press within the button's half-second growth would otherwise leave that tween running,
        // and it would overwrite the zero scale set next.
        platform::KillTweensOf(retry->gameObject());
        retry->transform().SetLocalScale({0, 0, 0});
    }
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->ATMRetryButtonPressed.Raise();
    core::EventManager::Instance().TaskFailedScreenHidden.Raise();
}

void ATMUIController::OnDestroy() {
    // The handlers capture this, so they must be detached before the component goes away.
    _subscriptions.Clear();
    _retryClicked.Reset();
}

}  // namespace desk
