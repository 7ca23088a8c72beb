/*
 * Takes the Break task from waking to completion: it listens for the hub's TaskCompleted, sets up
 * the game and input on start, and finishes after a pause once the task is won.
 */
#include "minigames/puzzle/break/break_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "minigames/puzzle/break/break_game_controller.hpp"
#include "platform/log/log.hpp"

namespace puzzle {

void BreakController::OnAwake() {
    // Instance is null until the hub has woken, so the hub must be in the scene before this
    // controller.
    BreakEventManager* hub = BreakEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Break scene has no break event manager");
        return;
    }
    hubSubscriptions() += hub->TaskCompleted.Add([this] { OnTaskCompleted(); });
}

void BreakController::OnStartButtonPressed() {
    // The game is loaded once; a second start (none is raised by the flow) would build a second track.
    if (_started) return;
    _started = true;
    // The game is set up before input is enabled, so its touch listener is already in place.
    if (BreakGameController* game = _gameController.Get()) game->Init();
    else platform::Log::Error("the Break scene has no break game controller");
    ShowHint(HINT);
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}

void BreakController::OnTaskCompleted() {
    // Input goes off before the two second wait, not after it.
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    StartRoutine(CompleteAfterDelay());
}

platform::Routine BreakController::CompleteAfterDelay() {
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace puzzle
