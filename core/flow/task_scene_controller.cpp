/*
 * Connects a scene's controller to the hub and the main UI: creation subscribes it, the start
 * press begins play, and completing or failing the task reports the end.
 */
#include "core/flow/task_scene_controller.hpp"

#include "core/events/event_manager.hpp"
#include "core/flow/game_controller.hpp"
#include "core/flow/main_ui.hpp"

namespace core {

void TaskSceneController::Awake() {
    _hubSubscriptions += EventManager::Instance().StartButtonPressed.Add([this] { OnStartButtonPressed(); });
    OnAwake();
}

void TaskSceneController::OnDestroy() { _hubSubscriptions.Clear(); }

void TaskSceneController::ShowHint(const std::string& text) {
    if (MainUi* ui = FindMainUi()) ui->ShowHint(text);
}

void TaskSceneController::CompleteTask() {
    if (_taskCompleted) return;
    // Set before the raise, so a listener that calls CompleteTask again during it returns at once.
    _taskCompleted = true;
    EventManager::Instance().TaskCompleted.Raise();
}

void TaskSceneController::FailTask() {
    // Without a main UI the event is raised directly, so its listeners still hear of the failure.
    if (MainUi* ui = FindMainUi()) ui->ShowTaskFailedScreen();
    else EventManager::Instance().TaskFailedScreenShown.Raise();
}

GameType TaskSceneController::CurrentGame() {
    GameController* game = GameController::Instance();
    return game ? game->CurrentGame() : GameType::Bank;
}

}  // namespace core
