/*
 * Runs the Sorting task from the start button to its completion. On waking it subscribes to the
 * scene's hub; the start button then fills the case and switches on the opening animations. The
 * hub's opened event lets the player touch, and its placed events count the stacks down until the
 * last one starts the closing routine.
 */
#include "minigames/desk/sorting/sorting_game_controller.hpp"

#include <cmath>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/sorting/money_case_controller.hpp"
#include "minigames/desk/sorting/sorting_cashier_controller.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"

namespace desk {

// Difficulty 0 gives 4 stacks, 0.3 gives floor(1.2) + 4 = 5, and 1 gives 8, as many as the scene's
// case has slots.
int SortingGameController::StackAmount(float difficulty) {
    return static_cast<int>(std::floor(difficulty * 4.0f)) + 4;
}

void SortingGameController::OnAwake() {
    SortingEventManager* hub = SortingEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Sorting scene has no sorting event manager");
        return;
    }
    _sceneHub += hub->MoneyStackPlacedInDrawer.Add([this] { OnMoneyStackPlacedInDrawer(); });
    _sceneHub += hub->MoneyCaseOpened.Add([this] { OnMoneyCaseOpened(); });
}

void SortingGameController::OnStartButtonPressed() {
    // The case is filled once; a second start would fill it again.
    if (_started) return;
    // Checked before _started is set, so a start that fails here can be tried again.
    MoneyCaseController* moneyCase = _scene.moneyCase.Get();
    SortingCashierController* cashier = _scene.cashier.Get();
    if (!moneyCase || !cashier) {
        platform::Log::Error("the Sorting scene is missing its money case or its cashier");
        return;
    }
    _started = true;
    if (platform::Animator* a = _scene.animatorMoneyCase.Get()) a->SetEnabled(true);
    else platform::Log::Error("the money case has no animator to open with");
    if (platform::Animator* a = _scene.animatorDrawer.Get()) a->SetEnabled(true);
    // Counted as filled, so that a slot that got no stack is not waited for.
    _activeSlotAmount = moneyCase->Init(StackAmount(core::DifficultyController::Instance().Difficulty()));
    cashier->Init();
    // With no stack no placed event would ever come, so the closing routine has to be started
    // here.
    if (_activeSlotAmount == 0) {
        platform::Log::Error("the money case holds no stack to sort");
        _completing = true;
        StartRoutine(Complete());
    }
}

void SortingGameController::OnMoneyCaseOpened() {
    ShowHint(HINT);
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}

void SortingGameController::OnMoneyStackPlacedInDrawer() {
    // Once the last stack is counted, a further event can neither start Complete twice nor take
    // the count below zero.
    if (_completing) return;
    _activeSlotAmount -= 1;
    if (_activeSlotAmount > 0) return;
    _completing = true;
    StartRoutine(Complete());
}

// Input goes off first, so nothing can be dragged during the one-second celebration before the
// task is completed.
platform::Routine SortingGameController::Complete() {
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk
