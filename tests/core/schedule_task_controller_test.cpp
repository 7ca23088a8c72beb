/*
 * Tests the order in which tasks are handed out. A schedule is fourteen regular days and a closing
 * bonus day; the first loop has a fixed order, later schedules a shuffled one. Asking for the next
 * task also closes the day before, so the events and the stored progress of a day appear only with
 * the following call. The controller reads its stored progress in Init, so preferences are set
 * before that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/schedule/task_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"

namespace {

using core::GameType;
using core::TaskController;
using platform::PlayerPrefs;

class TaskControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        PlayerPrefs::Use(&store);
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
    }
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        platform::Log::SetEcho(true);
    }
    // Hands out the fifteen days of a schedule (each call closes the day before); returns the
    // regular days' tasks.
    std::vector<GameType> PlaySchedule(TaskController& tasks) {
        std::vector<GameType> played;
        while (played.size() < 15) played.push_back(tasks.GetNextTask());
        // The bonus task must come fifteenth. It is dropped from the result, so callers can
        // compare the remaining fourteen with the regular tasks.
        EXPECT_EQ(played.back(), GameType::LetItRain);
        played.pop_back();
        return played;
    }

    platform::World world;
    platform::PreferenceStore store;
    std::unique_ptr<core::EventRecorder> recorder;
};

TEST_F(TaskControllerTest, EveryRandomScheduleIsAPermutationOfTheRegularTasks) {
    // With the first loop marked as over, Init builds a shuffled schedule rather than the fixed
    // one.
    PlayerPrefs::SetInt("FirstLoop", 0);
    std::vector<GameType> regular = TaskController::RegularTasks();
    std::sort(regular.begin(), regular.end());
    for (std::uint64_t seed : {1u, 2u, 99u, 12345u}) {
        platform::Random::Seed(seed);
        // Progress is stored as days are played, so without this reset the next seed's controller
        // would not start at day zero.
        PlayerPrefs::SetInt("DayIndex", 0);
        TaskController tasks;
        tasks.Init();
        for (int schedule = 0; schedule < 3; ++schedule) {
            std::vector<GameType> played = PlaySchedule(tasks);
            std::sort(played.begin(), played.end());
            // Both lists are sorted, so this fails on a missing or a repeated task but not on a
            // different order.
            EXPECT_EQ(played, regular) << "seed " << seed << ", schedule " << schedule;
        }
    }
    for (const auto& e : recorder->entries()) {
        if (e.name == "ScheduleCreated") {
            EXPECT_EQ(e.payload, core::EventRecorder::Payload(14));
        }
    }
}

TEST_F(TaskControllerTest, ClosingTheBonusDayEndsTheScheduleAndStartsTheNextAtIndexZero) {
    TaskController tasks;
    tasks.Init();
    PlaySchedule(tasks);
    EXPECT_TRUE(tasks.IsScheduleCompleted());
    EXPECT_TRUE(tasks.IsDayCompleted());
    // Leaves only the events of the sixteenth call, which closes the bonus day and opens the next
    // schedule.
    recorder->Clear();
    tasks.GetNextTask();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"DayCompleted", "ScheduleCompleted", "ScheduleCreated"}));
    EXPECT_EQ(tasks.DayIndex(), 0);
    EXPECT_EQ(tasks.TaskIndex(), 0);
    EXPECT_FALSE(tasks.FirstLoop());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLoop", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DayIndex", -1), 0);
}

TEST_F(TaskControllerTest, TheStoredDayIndexPicksTheDayWithinTheFirstLoop) {
    const auto& firstLoop = TaskController::FirstLoopTasks();
    for (int index = 0; index < 14; ++index) {
        PlayerPrefs::SetInt("DayIndex", index);
        // A new controller for each index, since the stored value is picked up in Init.
        TaskController tasks;
        tasks.Init();
        EXPECT_EQ(tasks.GetNextTask(), firstLoop[static_cast<std::size_t>(index)]) << index;
    }
    PlayerPrefs::SetInt("DayIndex", 14);
    TaskController bonus;
    bonus.Init();
    EXPECT_EQ(bonus.GetNextTask(), GameType::LetItRain);
}

TEST_F(TaskControllerTest, AStoredDayIndexOutsideTheScheduleStartsAtDayZeroWithALogLine) {
    // Valid indices run from 0 to 14, so -1 and 15 are the nearest values outside on either side.
    for (int bad : {-1, 15, 1000}) {
        platform::Log::Clear();
        PlayerPrefs::SetInt("DayIndex", bad);
        TaskController tasks;
        tasks.Init();
        EXPECT_EQ(tasks.DayIndex(), 0);
        EXPECT_EQ(tasks.GetNextTask(), GameType::Stamp);
        EXPECT_EQ(platform::Log::Lines().size(), 1u) << bad;
    }
}

}  // namespace
