#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/flow/game_type.hpp"
#include "core/flow/rewarded_video_request_type.hpp"
#include "core/schedule/task_controller.hpp"
#include "platform/event/subscription.hpp"
#include "platform/routine/routine.hpp"

namespace core {

// The game-flow controller: which task is current, loading its scene, and moving from task
// to task (day-start page, play, game-end page, claim, next task), into the upgrade scene
// and back, retries, and what a rewarded video's outcome does. Made once by AppController.
class GameController {
public:
    GameController();
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    static GameController* Instance() { return _instance; }

    void Init();
    GameType CurrentGame() const { return _currentGame; }
    GameType PreviousGame() const { return _previousGame; }
    RewardedVideoRequestType RewardedVideoRequest() const { return _rewardedVideoRequest; }
    const std::map<GameType, std::string>& GameType2SceneName() const { return _gameType2SceneName; }
    // The scene that plays `type`, or null for a kind without one.
    const std::string* SceneNameOf(GameType type) const;
    TaskController& taskController() { return *_taskController; }

    void LoadGameScene();
    // Called by the main UI while it builds the game-end page: reports the finished task and
    // picks the next one, closing the day (and the schedule). Closes a task at most once:
    // later calls before the next scene load only log.
    void SetCurrentDay();

    // True inside a TaskCompleted raise that repeats one already received for this task
    // (a skip video ending while the scene completes, a double press). Listeners after the
    // flow's own, like the main UI and the review counter, skip such a raise.
    bool IsDuplicateTaskCompleted() const { return _duplicateTaskCompleted; }
    // The current task has completed (from its first TaskCompleted until the next load).
    bool TaskClosed() const { return _taskCompleted; }
    bool DayClosed() const { return _dayClosed; }
    // From LoadGameScene until the scene has loaded and DayStarted has been raised.
    bool IsLoadingScene() const { return _loadingScene; }

    // The data patch for players coming from before 1.47: runs once per installation.
    static void CreatePatch_1_47();

    static const std::map<GameType, std::string>& DefaultGameType2SceneName();

private:
    void SubscribeEvents();
    void StartNewDay();
    platform::Routine LoadSceneRoutine(std::string sceneName);
    void OnGameSceneLoaded();
    int DifficultyScore() const;

    void OnTaskCompleted();
    void OnRewardedCompleted();
    void OnRetryButtonPressed();
    void OnUpgradeButtonPressed();
    void OnUpgradeBackButtonPressed();

    inline static GameController* _instance = nullptr;

    GameType _currentGame = GameType::Bank;
    GameType _previousGame = GameType::Bank;
    std::unique_ptr<TaskController> _taskController;
    RewardedVideoRequestType _rewardedVideoRequest = RewardedVideoRequestType::None;
    std::map<GameType, std::string> _gameType2SceneName;
    int _scoreMultiplier = 1;

    bool _taskCompleted = false;
    bool _duplicateTaskCompleted = false;
    bool _dayClosed = false;
    // The current task's reward has been claimed: a video ending later pays nothing more.
    bool _rewardClaimed = false;
    bool _loadingScene = false;
    platform::RoutineId _loadRoutine;
    platform::Subscriptions _subscriptions;
};

}  // namespace core
