/*
 * Runs the game loop: chooses the current task, loads its scene, and reacts to wins, retries,
 * rewarded videos and trips to the upgrade scene. Init prepares data, difficulty and UI, then
 * StartNewDay loads the first scene. Hub events drive the rest: a win sets _taskCompleted,
 * SetCurrentDay closes the day and moves _currentGame to the next task, and UITaskCompleted loads
 * it. LoadSceneRoutine reopens the per-task flags for each accepted load, and those flags keep a
 * win, a claim or a day's close from counting twice.
 */
#include "core/flow/game_controller.hpp"

#include <cstdio>

#include "core/data/data_controller.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/app_controller.hpp"
#include "core/flow/main_ui.hpp"
#include "core/flow/practice_play.hpp"
#include "core/flow/service_hooks.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/time/time.hpp"

namespace core {

using platform::PlayerPrefs;

// Upgrade is the one type whose scene name differs from its enumerator. A type missing here makes
// SceneNameOf return null, and LoadGameScene then logs an error and loads nothing.
const std::map<GameType, std::string>& GameController::DefaultGameType2SceneName() {
    static const std::map<GameType, std::string> names{
        {GameType::Bank, "Bank"},
        {GameType::VaultUnlock, "VaultUnlock"},
        {GameType::Sorting, "Sorting"},
        {GameType::SignDocs, "SignDocs"},
        {GameType::CoinSort, "CoinSort"},
        {GameType::LoginToAccount, "LoginToAccount"},
        {GameType::PatternDrawing, "PatternDrawing"},
        {GameType::Stamp, "Stamp"},
        {GameType::Withdraw, "Withdraw"},
        {GameType::Deposit, "Deposit"},
        {GameType::CountSort, "CountSort"},
        {GameType::ATM, "ATM"},
        {GameType::Break, "Break"},
        {GameType::DriveThru, "DriveThru"},
        {GameType::Robbery, "Robbery"},
        {GameType::Upgrade, "UpgradeNew"},
        {GameType::LetItRain, "LetItRain"},
    };
    return names;
}

GameController::GameController() : _gameType2SceneName(DefaultGameType2SceneName()) {}

GameController::~GameController() {
    // Clears the pointer only if it is still this object, so a controller initialised later keeps
    // its place.
    if (_instance == this) _instance = nullptr;
}

const std::string* GameController::SceneNameOf(GameType type) const {
    auto it = _gameType2SceneName.find(type);
    return it == _gameType2SceneName.end() ? nullptr : &it->second;
}

void GameController::Init() {
    _rewardedVideoRequest = RewardedVideoRequestType::None;
    _instance = this;
    // Runs before LoadData, so a reset day index is already in the preferences when the data is
    // loaded.
    CreatePatch_1_47();
    SubscribeEvents();

    DataController* data = DataController::Instance();
    if (data) {
        data->SubscribeEvents();
        data->LoadData();
    } else {
        platform::Log::Error("GameController: no DataController in the main scene; progress is not kept");
    }

    DifficultyController& difficulty = DifficultyController::Instance();
    difficulty.InitCurve();
    difficulty.SetIndex(data ? data->LastDifficultyIndex() : 0);
    const PracticePlay* practice = PracticePlay::Find();
    // A practice index, when set, replaces the saved one.
    if (practice && practice->difficultyIndex()) difficulty.SetIndex(*practice->difficultyIndex());
    difficulty.SubscribeEvents();

    // The schedule raises ScheduleCreated, which the main UI answers: it must be ready first.
    if (MainUi* ui = FindMainUi()) ui->Init();

    _taskController = std::make_unique<TaskController>();
    _taskController->Init();
    StartNewDay();
}

// Runs its check once per set of preferences, guarded by the stored flag. A day index of 15 goes
// back to 0, while 14 is left alone.
void GameController::CreatePatch_1_47() {
    if (PlayerPrefs::GetInt(prefs::KEY_PATCH_1_47, prefs::DEFAULT_PATCH_1_47) == 1) return;
    PlayerPrefs::SetInt(prefs::KEY_PATCH_1_47, 1);
    if (PlayerPrefs::GetInt(prefs::KEY_DAY_INDEX, prefs::DEFAULT_DAY_INDEX) > 14) {
        PlayerPrefs::SetInt(prefs::KEY_DAY_INDEX, 0);
        PlayerPrefs::Save();
    }
}

void GameController::SubscribeEvents() {
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.TaskCompleted.Add([this] { OnTaskCompleted(); });
    _subscriptions += hub.UITaskCompleted.Add([this] { LoadGameScene(); });
    // Records what the video is for and freezes the game. RewardedDismissed or RewardedCompleted
    // sets the time scale back to 1.
    _subscriptions += hub.SkipButtonPressed.Add([this] {
        _rewardedVideoRequest = RewardedVideoRequestType::SkipLevel;
        platform::Time::SetTimeScale(0);
    });
    _subscriptions += hub.ClaimRewardedButtonPressed.Add([this](int multiplier) {
        _rewardedVideoRequest = RewardedVideoRequestType::ExtraReward;
        _scoreMultiplier = multiplier;
    });
    // Forgets the request, so a RewardedCompleted raised after this would match no branch and
    // grant nothing. For a reward to count, completion has to come first.
    _subscriptions += hub.RewardedDismissed.Add([this](bool) {
        _rewardedVideoRequest = RewardedVideoRequestType::None;
        platform::Time::SetTimeScale(1);
    });
    _subscriptions += hub.RewardedCompleted.Add([this] { OnRewardedCompleted(); });
    _subscriptions += hub.RewardClaimed.Add([this](int) { _rewardClaimed = true; });
    _subscriptions += hub.ScheduleCompleted.Add([] { EventManager::Instance().Progression.Raise(); });
    _subscriptions += hub.StartTaskButtonPressed.Add([] {
        EventManager& h = EventManager::Instance();
        if (h.TaskStarted.ListenerCount() > 0) h.TaskStarted.Raise();
    });
    _subscriptions += hub.RetryButtonPressed.Add([this] { OnRetryButtonPressed(); });
    _subscriptions += hub.UpgradeButtonPressed.Add([this] { OnUpgradeButtonPressed(); });
    _subscriptions += hub.UpgradeBackButtonPressed.Add([this] { OnUpgradeBackButtonPressed(); });
    _subscriptions += hub.ItemUpgradeWithRewardedRequested.Add(
        [this] { _rewardedVideoRequest = RewardedVideoRequestType::ItemUpgrade; });
    _subscriptions += hub.OfflineRewardsUpgradeRequested.Add(
        [this] { _rewardedVideoRequest = RewardedVideoRequestType::OfflineReward; });
    _subscriptions += hub.OfflineRewardsClaimDoubleRequested.Add(
        [this] { _rewardedVideoRequest = RewardedVideoRequestType::OfflineRewardDouble; });
}

// Takes the first win of a scene and flags any later one, for example a skip video ending after
// the player has already won. Listeners that run after this one can read the duplicate flag during
// the same raise, as AppController does.
void GameController::OnTaskCompleted() {
    if (_taskCompleted) {
        _duplicateTaskCompleted = true;
        platform::Log::Warning("TaskCompleted again for " + GameTypeName(_currentGame) + ": ignored");
        return;
    }
    _duplicateTaskCompleted = false;
    _taskCompleted = true;
    if (auto* input = InputController::Instance()) input->DisableInput();
}

void GameController::OnRetryButtonPressed() {
    // A failure page can still be reached once the task is won (a skip video ending under it):
    // replaying then would close the day a second time and reopen the claims already paid.
    if (_taskCompleted) {
        platform::Log::Warning("retry pressed after the task was completed: ignored");
        return;
    }
    LoadGameScene();
}

// Grants what the stored request asked for. Only the claim and skip requests are handled here; the
// other kinds are just cleared.
void GameController::OnRewardedCompleted() {
    platform::Time::SetTimeScale(1);
    if (_rewardedVideoRequest == RewardedVideoRequestType::ExtraReward) {
        // With a multiplier of 3, the first video raises RewardClaimed(3), whose listener sets
        // _rewardClaimed, so a second video pays nothing. The _taskCompleted test covers a video
        // that ends after the next load has begun, when _rewardClaimed has already been cleared.
        if (_rewardClaimed || !_taskCompleted)
            platform::Log::Warning("a claim video ended after the reward was claimed: nothing more paid");
        else EventManager::Instance().RewardClaimed.Raise(_scoreMultiplier);
    } else if (_rewardedVideoRequest == RewardedVideoRequestType::SkipLevel) {
        EventManager::Instance().TaskCompleted.Raise();
    }
    _rewardedVideoRequest = RewardedVideoRequestType::None;
}

void GameController::OnUpgradeButtonPressed() {
    if (_currentGame == GameType::Upgrade) {
        // A second press would make the upgrade scene its own way back.
        platform::Log::Warning("UpgradeButtonPressed while in the upgrade scene: ignored");
        return;
    }
    // Remembered so the back button can load that task's scene again.
    _previousGame = _currentGame;
    _currentGame = GameType::Upgrade;
    LoadGameScene();
}

void GameController::OnUpgradeBackButtonPressed() {
    if (_currentGame != GameType::Upgrade) {
        platform::Log::Warning("UpgradeBackButtonPressed outside the upgrade scene: ignored");
        return;
    }
    _currentGame = _previousGame;
    LoadGameScene();
}

void GameController::StartNewDay() {
    const PracticePlay* practice = PracticePlay::Find();
    _currentGame = practice ? practice->task() : _taskController->GetNextTask();
    LoadGameScene();
}

void GameController::SetCurrentDay() {
    if (_dayClosed) {
        platform::Log::Warning("SetCurrentDay again before the next scene: the day is already closed");
        return;
    }
    // Set before the practice check, so the completion event is sent once per scene in practice
    // too.
    _dayClosed = true;
    // Must come before GetNextTask, which replaces the _currentGame being reported.
    if (auto* analytics = FindService<AnalyticsHooks>())
        analytics->ProgressionEvent(ProgressionStatus::Complete, GameTypeName(_currentGame), DifficultyScore());
    // Practice plays the same task again and never closes a day.
    if (PracticePlay::Find()) return;
    // The day's close is one commit: the day number, the schedule position (and at a
    // schedule's end the promotion and difficulty) and the reward still to be claimed.
    platform::PlayerPrefs::SaveBatch batch;
    if (DataController* data = DataController::Instance()) data->OweTaskReward();
    // LoadGameScene plays whatever _currentGame holds, so the day must be closed before
    // UITaskCompleted for the next task to load. Without that, the same scene would be loaded
    // again, which is what a retry relies on.
    _currentGame = _taskController->GetNextTask();
}

int GameController::DifficultyScore() const {
    // The cast drops the fraction: a difficulty of 0.256 gives 25.
    return static_cast<int>(DifficultyController::Instance().Difficulty() * 100.0f);
}

// Loads the scene for _currentGame. Input is reset and the open page hidden before the checks, so
// both happen even when no load follows. The routine runs on AppController, which outlives the
// scene being replaced.
void GameController::LoadGameScene() {
    if (auto* input = InputController::Instance()) input->Reset();
    if (MainUi* ui = FindMainUi()) ui->HideCurrentPage();
    const std::string* scene = SceneNameOf(_currentGame);
    if (!scene) {
        platform::Log::Error("no scene plays " + GameTypeName(_currentGame));
        return;
    }
    AppController* app = AppController::Instance();
    if (!app) {
        platform::Log::Error("GameController: no AppController to load \"" + *scene + "\" on");
        return;
    }
    // The latest request wins; a half-done load is not finished twice.
    app->StopRoutine(_loadRoutine);
    // Set before the routine starts, because the routine clears it itself when the load is
    // refused.
    _loadingScene = true;
    _loadRoutine = app->StartRoutine(LoadSceneRoutine(*scene));
}

// The name is taken by value so that the coroutine keeps its own copy while it is suspended.
platform::Routine GameController::LoadSceneRoutine(std::string sceneName) {
    EventManager::Instance().LoadingSceneStarted.Raise();
    auto op = platform::World::Get().scenes().LoadSceneAsync(sceneName);
    if (!op) {  // the engine has said why; the old scene stays, and so does its state
        _loadingScene = false;
        co_return;
    }
    // A new task: its completion and its day are still open.
    _taskCompleted = false;
    _duplicateTaskCompleted = false;
    _dayClosed = false;
    _rewardClaimed = false;
    // The frame keeps `op` alive; the predicate captures only a plain pointer, because g++ 12
    // may destroy a temporary of a co_await expression twice, which would release a captured
    // shared_ptr once too often.
    const platform::SceneLoadOperation* load = op.get();
    co_await platform::Wait::Until([load] { return load->isDone; });
    // Dropped before OnGameSceneLoaded: if a listener there asks for another scene, LoadGameScene
    // must not stop the routine that is still running this code.
    _loadRoutine = {};
    OnGameSceneLoaded();
    _loadingScene = false;
}

// Announces the new scene. Input comes back first, since the previous win disabled it, and
// GameSceneLoaded is raised before DayStarted.
void GameController::OnGameSceneLoaded() {
    if (auto* input = InputController::Instance()) input->EnableInput();
    if (MainUi* ui = FindMainUi())
        ui->SetSkipButton(_currentGame != GameType::Upgrade && _currentGame != GameType::LetItRain);
    AnalyticsHooks* analytics = FindService<AnalyticsHooks>();
    bool analyticsUp = analytics && analytics->HasAnalyticsInitialized();
    if (analyticsUp) analytics->ProgressionEvent(ProgressionStatus::Start, GameTypeName(_currentGame), DifficultyScore());

    EventManager& hub = EventManager::Instance();
    hub.GameSceneLoaded.Raise();
    // Without a DataController the day is reported as 1.
    int day = DataController::Instance() ? DataController::Instance()->Day() : 1;
    hub.DayStarted.Raise(day);

    const std::string name = DayProgressionName(day);
    if (analyticsUp) analytics->ProgressionEvent(ProgressionStatus::Start, name, std::nullopt);
    if (auto* appAnalytics = FindService<AppAnalyticsHooks>()) appAnalytics->OnLevelStartedEvent(name);
}

}  // namespace core
