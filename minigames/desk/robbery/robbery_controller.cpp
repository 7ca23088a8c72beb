/*
 * Runs the task from start to finish. The start button readies the cashier, the crowd, the robber
 * and the police officer, then opens the input. From there the hub drives it: AlarmGoesOff closes
 * the input, and PoliceCapturedTheRobber starts the closing routine that ends the task.
 */
#include "minigames/desk/robbery/robbery_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/robbery/robber_controller.hpp"
#include "minigames/desk/robbery/robbery_cashier_controller.hpp"
#include "minigames/desk/robbery/robbery_customer_controller.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "minigames/desk/robbery/robbery_police_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"

namespace desk {

void RobberyController::OnAwake() {
    RobberyEventManager* hub = RobberyEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Robbery scene has no robbery event manager");
        return;
    }
    hubSubscriptions() += hub->AlarmGoesOff.Add([this] { OnAlarmGoesOff(); });
    hubSubscriptions() += hub->PoliceCapturedTheRobber.Add([this] { OnPoliceCapturedTheRobber(); });
}

void RobberyController::OnStartButtonPressed() {
    // The hold-up starts once: a second start would raise a second button.
    if (_started) return;
    RobberyCashierController* cashier = _scene.cashier.Get();
    RobberController* robber = _scene.robber.Get();
    RobberyPoliceController* cop = _scene.cop.Get();
    // Checked before _started is set, so a failed start changes nothing and can be tried again.
    // The crowd is not required.
    if (!cashier || !robber || !cop) {
        platform::Log::Error("the Robbery scene is missing its cashier, robber or police officer");
        return;
    }
    _started = true;
    cashier->Init();
    if (RobberyCustomerController* customers = _scene.customers.Get()) customers->Init();
    robber->gameObject().SetActive(true);
    robber->Init();
    cop->Init();
    // Opened after the cashier's Init, so its touch handler is in place before the first tap.
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void RobberyController::OnAlarmGoesOff() {
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
}

void RobberyController::OnPoliceCapturedTheRobber() {
    // A repeated capture event must not start a second routine, which would complete the task
    // twice.
    if (_completing) return;
    _completing = true;
    StartRoutine(Complete());
}

// Confetti and haptics come at once; the task completes two seconds later, leaving time for the
// cheering to be seen.
platform::Routine RobberyController::Complete() {
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk
