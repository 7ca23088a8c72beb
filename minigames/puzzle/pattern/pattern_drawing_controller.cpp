/*
 * Runs the task from the start button to completion. OnAwake subscribes to the pattern event
 * manager, the start button sets up the pattern and inbox and turns input on, and the solved event
 * opens the inbox page. The completed event then ends the task after a short delay. Three flags
 * let each of these stages happen once.
 */
#include "minigames/puzzle/pattern/pattern_drawing_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/inbox/inbox_controller.hpp"
#include "minigames/puzzle/pattern/pattern_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_ui_controller.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "platform/log/log.hpp"

namespace puzzle {

void PatternDrawingController::OnAwake() {
    if (PatternDrawingUIController* ui = _scene.uiController.Get()) ui->Init();
    else platform::Log::Error("the PatternDrawing scene has no interface controller");
    PatternEventManager* hub = PatternEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the PatternDrawing scene has no pattern event manager");
        return;
    }
    // Subscribed before the start button can load a pattern, since one whose dots all start lit
    // raises PatternSolved during its Init.
    hubSubscriptions() += hub->PatternSolved.Add([this] { OnPatternSolved(); });
    hubSubscriptions() += hub->TaskCompleted.Add([this] { OnTaskCompleted(); });
}

void PatternDrawingController::OnStartButtonPressed() {
    if (_started) return;
    // Set before the checks below, so a press that finds a controller missing is not tried again.
    _started = true;
    PatternController* pattern = _scene.patternController.Get();
    InboxController* inbox = _scene.inbox.Get();
    if (!pattern || !inbox) {
        platform::Log::Error("the PatternDrawing scene is missing its pattern or inbox controller");
        return;
    }
    pattern->Init();
    inbox->Init();
    // Input is enabled only after the pattern has subscribed to it and the inbox is set up.
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void PatternDrawingController::OnPatternSolved() {
    // Stepping back and forth over the last dot must not open the inbox twice.
    if (_patternSolved) return;
    _patternSolved = true;
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Success);
    if (PatternDrawingUIController* ui = _scene.uiController.Get()) ui->ShowInboxPage();
}

void PatternDrawingController::OnTaskCompleted() {
    if (_completing) return;
    // Further events during the one-second wait start no second routine, so CompleteTask is not
    // called twice from here.
    _completing = true;
    StartRoutine(CompleteAfterDelay());
}

platform::Routine PatternDrawingController::CompleteAfterDelay() {
    co_await platform::Wait::Seconds(TASK_COMPLETED_DELAY);
    CompleteTask();
}

}  // namespace puzzle
