/*
 * Builds the schedule and walks through it with a day index and a task index. Init must run first,
 * since the other steps read _days without checking that it holds anything. GetNextTask drives the
 * rest: it closes a day whose tasks are all handed out, and closing the last day builds the next
 * schedule before a task is returned. The day index is stored at each close, but the task index
 * and the drawn order are not, so a launch starts the stored day from its first task.
 */
#include "core/schedule/task_controller.hpp"

#include <cstdio>
#include <string>

#include "core/data/data_controller.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/flow/service_hooks.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"

namespace core {

using platform::PlayerPrefs;

const std::vector<GameType>& TaskController::FirstLoopTasks() {
    static const std::vector<GameType> tasks{
        GameType::Stamp,     GameType::Withdraw,  GameType::Deposit,     GameType::ATM,
        GameType::Sorting,   GameType::DriveThru, GameType::LoginToAccount, GameType::Break,
        GameType::SignDocs,  GameType::CountSort, GameType::CoinSort,    GameType::VaultUnlock,
        GameType::Robbery,   GameType::PatternDrawing,
    };
    return tasks;
}

const std::vector<GameType>& TaskController::RegularTasks() {
    static const std::vector<GameType> tasks{
        GameType::Stamp,          GameType::Withdraw,       GameType::Deposit,   GameType::SignDocs,
        GameType::Sorting,        GameType::VaultUnlock,    GameType::CoinSort,  GameType::LoginToAccount,
        GameType::PatternDrawing, GameType::CountSort,      GameType::ATM,       GameType::Break,
        GameType::DriveThru,      GameType::Robbery,
    };
    return tasks;
}

void TaskController::Init() {
    RefreshTaskList();
    _days.clear();
    _firstLoop = PlayerPrefs::GetInt(prefs::KEY_FIRST_LOOP, prefs::DEFAULT_FIRST_LOOP) == 1;
    CreateSchedule();
}

void TaskController::RefreshTaskList() {
    _availableTasks = RegularTasks();
    // 14 regular tasks and the bonus day make 15, so valid day indices are 0 to 14.
    _dayCount = static_cast<int>(_availableTasks.size()) + 1;
}

void TaskController::CreateSchedule() {
    _days.clear();
    _dayIndex = PlayerPrefs::GetInt(PREF_DAY_INDEX, prefs::DEFAULT_DAY_INDEX);
    // Earlier versions could leave an index past the bonus day; the 1.47 patch mends that
    // once, and anything else out of range would index past the schedule.
    if (_dayIndex < 0 || _dayIndex >= _dayCount) {
        platform::Log::Warning("stored DayIndex " + std::to_string(_dayIndex) + " is outside the schedule; starting at 0");
        _dayIndex = 0;
    }
    _taskIndex = -1;
    if (_firstLoop) {
        for (GameType t : FirstLoopTasks()) _days.push_back(Day{{t}});
    } else {
        for (int i = 0; i < _dayCount - 1; ++i) _days.push_back(Day{{GetRandomTask()}});
    }
    _days.push_back(Day{{GameType::LetItRain}});
    EventManager::Instance().ScheduleCreated.Raise(_dayCount - 1);
}

GameType TaskController::GetRandomTask() {
    // The pool is full after Init, and a random schedule empties it with 14 draws. Each regular
    // task therefore comes once per schedule, and the refill happens at the first draw of the
    // next.
    if (_availableTasks.empty()) RefreshTaskList();
    int index = platform::Random::Range(0, static_cast<int>(_availableTasks.size()));
    GameType task = _availableTasks[static_cast<std::size_t>(index)];
    _availableTasks.erase(_availableTasks.begin() + index);
    return task;
}

bool TaskController::IsDayCompleted() const {
    // For a day with one task, -1 + 1 is 0 and the day is still open; once that task is handed
    // out, 0 + 1 equals 1 and the day is complete.
    return _taskIndex + 1 == static_cast<int>(_days[static_cast<std::size_t>(_dayIndex)].Tasks.size());
}

bool TaskController::IsScheduleCompleted() const { return _dayIndex + 1 == static_cast<int>(_days.size()); }

GameType TaskController::GetNextTask() {
    if (IsDayCompleted()) OnDayCompleted();
    _taskIndex += 1;
    return _days[static_cast<std::size_t>(_dayIndex)].Tasks[static_cast<std::size_t>(_taskIndex)];
}

void TaskController::OnDayCompleted() {
    PlayerPrefs::SaveBatch batch;
    // Read before DayCompleted is raised, so the name is made from the number as it was before its
    // listeners ran.
    int day = DataController::Instance() ? DataController::Instance()->Day() : 0;
    const std::string name = DayProgressionName(day);
    if (auto* analytics = FindService<AnalyticsHooks>())
        analytics->ProgressionEvent(ProgressionStatus::Complete, name, std::nullopt);
    if (auto* appAnalytics = FindService<AppAnalyticsHooks>()) appAnalytics->OnLevelCompletedEvent(name);
    EventManager::Instance().DayCompleted.Raise();
    if (IsScheduleCompleted()) {
        OnScheduleCompleted();
    } else {
        _dayIndex += 1;
        _taskIndex = -1;
    }
    PlayerPrefs::SetInt(PREF_DAY_INDEX, _dayIndex);
    // The day number and its index go to the file together: in the game-end page's batch,
    // and alone in one commit when nothing holds the saves back.
    PlayerPrefs::Save();
}

void TaskController::OnScheduleCompleted() {
    if (_firstLoop) {
        PlayerPrefs::SetInt(prefs::KEY_FIRST_LOOP, 0);
        // Cleared before CreateSchedule, or the fixed order would be built again.
        _firstLoop = false;
    }
    EventManager::Instance().ScheduleCompleted.Raise();
    // Has to come before CreateSchedule, which reads its day index from here; with the old value
    // of 14 the new schedule would begin at its bonus day.
    PlayerPrefs::SetInt(PREF_DAY_INDEX, 0);
    CreateSchedule();
}

}  // namespace core
