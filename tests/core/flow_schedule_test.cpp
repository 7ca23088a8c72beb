/*
 * Plays the flow through whole schedules of 14 regular tasks and a bonus day, and checks what is
 * played, paid and stored along the way. The tests look at the order of tasks, the steps in
 * difficulty and promotion at a schedule's end, and the point at which a day is stored. Two
 * relaunch tests then start from stored values, one written by hand and one left by play. The
 * zero-based "DayIndex" gives the place in the schedule, while the day in the player's record
 * counts from 1 and goes on across schedules.
 */
#include <algorithm>
#include <set>

#include "core/schedule/difficulty_controller.hpp"
#include "core/schedule/task_controller.hpp"
#include "tests/core/flow_fixture.hpp"

namespace flowtest {
namespace {

using core::GameType;

class ScheduleFlowTest : public FlowTest {
protected:
    // Plays whole days, collecting the task played on each.
    std::vector<GameType> PlayDays(int days) {
        // The task is noted before the day is played, because closing the day already moves
        // CurrentGame on to the next one.
        std::vector<GameType> played;
        for (int i = 0; i < days; ++i) {
            played.push_back(game().CurrentGame());
            PlayCurrentDay();
            // A fatal failure inside PlayCurrentDay ends only that call, so the loop has to stop
            // itself; the list then comes back short.
            if (HasFatalFailure()) break;
        }
        return played;
    }
};

TEST_F(ScheduleFlowTest, TheFirstLoopPlaysInItsFixedOrderThenTheBonusDayThenARandomSchedule) {
    Boot();
    std::vector<GameType> firstLoop = PlayDays(14);
    EXPECT_EQ(firstLoop, core::TaskController::FirstLoopTasks());
    EXPECT_EQ(game().CurrentGame(), GameType::LetItRain);
    EXPECT_EQ(scene(), "LetItRain");
    EXPECT_EQ(data().Day(), 15);
    EXPECT_FALSE(ui().skipButton) << "no skip on the bonus day";
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("FirstLoop")) << "absent reads as 1";

    PlayDays(1);  // the bonus day closes the schedule
    EXPECT_EQ(data().Day(), 16);
    EXPECT_EQ(data().PromotionLevel(), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("FirstLoop", -1), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), 0);
    // Once at boot and once when the bonus day ended the first schedule.
    EXPECT_EQ(recorder->Count("ScheduleCreated"), 2u);
    EXPECT_TRUE(ui().skipButton);

    // The bonus day's page closes the schedule before its claim, so that claim already pays 60.
    EXPECT_EQ(data().Currency(), 14 * 30 + 60);
    std::vector<GameType> second = PlayDays(14);
    // 420 + 60 + 840 = 1320: at promotion level 2 each plain claim pays 60.
    EXPECT_EQ(data().Currency(), 14 * 30 + 60 + 14 * 60);
    // Sorted copies compare which tasks are there; the unsorted list is kept for the comparison of
    // order below.
    std::vector<GameType> sorted = second, regular = core::TaskController::RegularTasks();
    std::sort(sorted.begin(), sorted.end());
    std::sort(regular.begin(), regular.end());
    EXPECT_EQ(sorted, regular) << "a random schedule holds each regular task once";
    EXPECT_NE(second, core::TaskController::FirstLoopTasks());
    EXPECT_EQ(game().CurrentGame(), GameType::LetItRain);
}

TEST_F(ScheduleFlowTest, DifficultyStepsAlongTheCurveOncePerScheduleAndStaysAtTheEnd) {
    Boot();
    // Holds the starting value too, so five schedules give six entries.
    std::vector<float> seen{core::DifficultyController::Instance().Difficulty()};
    for (int schedule = 0; schedule < 5; ++schedule) {
        PlayDays(15);
        ASSERT_FALSE(HasFatalFailure());
        seen.push_back(core::DifficultyController::Instance().Difficulty());
    }
    // The index goes 0, 1, 2, 3 and then stays at 3. Steps 1 and 2 share the value 0.5, so an
    // unchanged difficulty does not mean an unchanged index.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(data().LastDifficultyIndex(), 3);
    // Promotion has no such stop here: 1 + 5 schedules = 6.
    EXPECT_EQ(data().PromotionLevel(), 6);
    EXPECT_EQ(recorder->Count("DifficultyIndexUpdated"), 5u) << "raised at the last step too";
}

TEST_F(ScheduleFlowTest, ScheduleEndAdvancesTheDifficultyBeforeThePromotion) {
    Boot();
    int promotionWhenIndexArrived = -1;
    // Reads the level at the moment the event arrives; -1 would show that it never did.
    auto probe = hub().DifficultyIndexUpdated.Add([&](int) { promotionWhenIndexArrived = data().PromotionLevel(); });
    PlayDays(15);
    EXPECT_EQ(promotionWhenIndexArrived, 1);
    EXPECT_EQ(data().PromotionLevel(), 2);
}

TEST_F(ScheduleFlowTest, TheDayIsClosedAndStoredBeforeTheClaim) {
    Boot();
    // Ten frames are enough for day 1 to start by itself, so Win meets a running task.
    StepFrames(10);
    task()->Win();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DayIndex", -1), 1);
    EXPECT_EQ(data().Day(), 2);
    EXPECT_EQ(game().CurrentGame(), GameType::Withdraw) << "already the next task on the game-end page";
    // Only the position has moved on; the scene stays until the claim is made.
    EXPECT_EQ(scene(), "Stamp");
    EXPECT_EQ(core::PlayerData::FromJson(platform::PlayerPrefs::GetString("KEY_UserData")).data.Day, 2);
}

TEST_F(ScheduleFlowTest, RelaunchContinuesAtTheStoredDayOfTheFirstLoop) {
    // Index 5 is the sixth task, which matches day 6 in the record.
    platform::PlayerPrefs::SetInt("DayIndex", 5);
    platform::PlayerPrefs::SetString("KEY_UserData",
                                     R"({"Day":6,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":150})");
    Boot();
    EXPECT_EQ(game().CurrentGame(), GameType::DriveThru);
    EXPECT_EQ(scene(), "DriveThru");
    EXPECT_EQ(recorder->entries().back().payload, core::EventRecorder::Payload(6));
}

TEST_F(ScheduleFlowTest, RelaunchKeepsProgressAndCurrency) {
    Boot();
    PlayDays(3);
    // Ends the running game while the preferences stay, so the second Boot has only stored values
    // to go by.
    world.reset();
    Boot();
    EXPECT_EQ(data().Day(), 4);
    EXPECT_EQ(data().Currency(), 90);
    EXPECT_EQ(game().CurrentGame(), GameType::ATM);
}

}  // namespace
}  // namespace flowtest
