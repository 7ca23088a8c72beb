#pragma once
#include <vector>

#include "core/flow/game_type.hpp"
#include "core/schedule/day.hpp"

namespace core {

// Builds the fifteen-day schedule (the fixed first loop, later random orders of the fourteen
// regular tasks, each ended by the bonus day), hands out the next task, and closes days and
// schedules. The position in the schedule is kept in the preference store; the schedule
// itself is rebuilt at every launch.
class TaskController {
public:
    static constexpr int TASK_REWARD = 30;
    // Days of a schedule: the first loop and every later one.
    static constexpr int SCHEDULE_DAYS = 15;
    static constexpr const char* PREF_DAY_INDEX = "DayIndex";

    // The fixed order of the very first schedule's regular days.
    static const std::vector<GameType>& FirstLoopTasks();
    // The pool random days are drawn from.
    static const std::vector<GameType>& RegularTasks();

    void Init();
    // Closes the current day once its tasks are all handed out, then hands out the next task.
    GameType GetNextTask();
    bool IsDayCompleted() const;
    bool IsScheduleCompleted() const;

    const std::vector<Day>& Days() const { return _days; }
    int DayIndex() const { return _dayIndex; }
    int TaskIndex() const { return _taskIndex; }
    bool FirstLoop() const { return _firstLoop; }
    int DayCount() const { return _dayCount; }

private:
    void RefreshTaskList();
    void CreateSchedule();
    GameType GetRandomTask();
    void OnDayCompleted();
    void OnScheduleCompleted();

    std::vector<Day> _days;
    int _dayIndex = 0;
    int _taskIndex = -1;
    std::vector<GameType> _availableTasks;
    int _dayCount = 0;
    bool _firstLoop = true;
};

}  // namespace core
