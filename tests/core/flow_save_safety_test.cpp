// What a kill, a second tap or damage may never do to the player's progress: split a day's
// close, lose a won reward or pay one twice.
#include <string>

#include "core/data/player_data.hpp"
#include "core/flow/game_controller.hpp"
#include "tests/core/flow_fixture.hpp"

namespace flowtest {
namespace {

using core::GameType;
using platform::PlayerPrefs;

class SaveSafetyTest : public FlowTest {
protected:
    // Wins the loaded task; the stand-in page closes the day as the real one does.
    void WinCurrentTask() {
        StepFrames(10);
        ASSERT_NE(task(), nullptr);
        if (!task()->started) hub().StartButtonPressed.Raise();
        task()->Win();
    }
    core::PlayerData StoredRecord() {
        return core::PlayerData::FromJson(PlayerPrefs::GetString("KEY_UserData", "")).data;
    }
};

TEST_F(SaveSafetyTest, ADaysCloseIsOneCommitHoldingTheDayItsPositionAndTheRewardOwed) {
    UseDiskStore();
    Boot();
    PlayCurrentDay();  // day 1 claimed; day 2 is on
    const int before = store.commitCount();
    WinCurrentTask();
    EXPECT_EQ(store.commitCount(), before + 1);
    task()->Win();  // a second win closes nothing more
    EXPECT_EQ(store.commitCount(), before + 1);

    CrashAndBoot();  // killed on the game-end page right after the close
    EXPECT_EQ(StoredRecord().Day, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("DayIndex", -1), 2);
    EXPECT_EQ(game().CurrentGame(), GameType::Deposit);
}

TEST_F(SaveSafetyTest, TheScheduleEndIsOneCommitToo) {
    UseDiskStore();
    PlayerPrefs::SetInt("DayIndex", 14);
    PlayerPrefs::SetString("KEY_UserData", R"({"Day":15,"LastDifficultyIndex":0,"PromotionLevel":1,"Currency":0})");
    PlayerPrefs::Save();
    Boot();
    ASSERT_EQ(game().CurrentGame(), GameType::LetItRain);
    const int before = store.commitCount();
    WinCurrentTask();
    EXPECT_EQ(store.commitCount(), before + 1) << "day, promotion, difficulty, first loop and position together";

    CrashAndBoot();
    const core::PlayerData record = StoredRecord();
    EXPECT_EQ(record.Day, 16);
    EXPECT_EQ(record.PromotionLevel, 2);
    EXPECT_EQ(record.LastDifficultyIndex, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLoop", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DayIndex", -1), 0);
    EXPECT_EQ(record.Currency, 60) << "the bonus day's plain claim, owed and paid at the promoted rate";
}

TEST_F(SaveSafetyTest, AWonTaskLeftUnclaimedIsPaidAtTheNextLaunchOnce) {
    UseDiskStore();
    Boot();
    WinCurrentTask();  // day 1 won; killed before the claim
    CrashAndBoot();
    EXPECT_EQ(data().Day(), 2);
    EXPECT_EQ(data().Currency(), 30);
    EXPECT_TRUE(platform::Log::Contains("paid the task reward left unclaimed"));
    CrashAndBoot();
    EXPECT_EQ(data().Currency(), 30) << "paid once";
    EXPECT_FALSE(PlayerPrefs::HasKey("UnclaimedTaskReward"));
}

TEST_F(SaveSafetyTest, AClaimedRewardIsNotOwedAgain) {
    UseDiskStore();
    Boot();
    WinCurrentTask();
    hub().RewardClaimed.Raise(2);  // claimed twice through a video, then killed mid-animation
    CrashAndBoot();
    EXPECT_EQ(data().Currency(), 60);
}

TEST_F(SaveSafetyTest, AVideoEndingAfterTheClaimPaysNothingMore) {
    Boot();
    WinCurrentTask();
    hub().ClaimRewardedButtonPressed.Raise(2);
    hub().RewardClaimed.Raise(1);  // the plain claim went first
    hub().RewardedCompleted.Raise();
    EXPECT_EQ(data().Currency(), 30);
}

TEST_F(SaveSafetyTest, ARetryUnderTheGameEndPageNeitherReplaysTheWonTaskNorReopensItsClaims) {
    Boot();
    WinCurrentTask();  // day 1 won and closed
    hub().ClaimRewardedButtonPressed.Raise(2);
    hub().RewardClaimed.Raise(1);  // the plain claim went first
    hub().RetryButtonPressed.Raise();  // a failure page's retry still under the game-end page
    StepFrames(10);
    hub().RewardedCompleted.Raise();
    EXPECT_EQ(data().Currency(), 30);
    EXPECT_EQ(data().Day(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("DayIndex", -1), 1);
    EXPECT_TRUE(platform::Log::Contains("retry pressed after the task was completed"));
}

// Stored values no version of the game writes: each is brought back into range, logged on one
// line, and nothing pays more than it should.
struct EdgeCase {
    const char* name;
    const char* record;
    int dayIndex;  // -1: not stored
    int expectDay;
    int expectPromotion;
    int expectDifficulty;
    int expectDayIndex;
    const char* expectLog;
};

class StoredEdgeTest : public SaveSafetyTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(StoredEdgeTest, IsClampedAndLogged) {
    const EdgeCase& c = GetParam();
    if (c.record) PlayerPrefs::SetString("KEY_UserData", c.record);
    if (c.dayIndex >= 0) PlayerPrefs::SetInt("DayIndex", c.dayIndex);
    Boot();
    EXPECT_EQ(data().Day(), c.expectDay);
    EXPECT_EQ(data().PromotionLevel(), c.expectPromotion);
    EXPECT_EQ(data().LastDifficultyIndex(), c.expectDifficulty);
    EXPECT_EQ(PlayerPrefs::GetInt("DayIndex", -1), c.expectDayIndex);
    EXPECT_TRUE(platform::Log::Contains(c.expectLog)) << "no line saying \"" << c.expectLog << "\"";
    // A claim at whatever level is now in force never wraps round.
    const int currency = data().Currency();
    hub().RewardClaimed.Raise(5);
    EXPECT_GE(data().Currency(), currency);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredEdgeTest,
    ::testing::Values(
        EdgeCase{"HugePromotion", R"({"Day":20,"LastDifficultyIndex":1,"PromotionLevel":71582789,"Currency":5})", 4, 20,
                 core::PlayerData::MAX_PROMOTION_LEVEL, 1, 4, "\"PromotionLevel\" 71582789 taken as 1000000"},
        EdgeCase{"DifficultyPastTheCurve", R"({"Day":20,"LastDifficultyIndex":9,"PromotionLevel":2,"Currency":5})", 4, 20, 2,
                 3, 4, "\"LastDifficultyIndex\" 9 taken as 3"},
        EdgeCase{"RecordNotJson", "{broken", 5, 1, 1, 0, 0, "the schedule starts again at its first day"},
        EdgeCase{"DayMissing", R"({"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":5})", 5, 1, 2, 1, 0,
                 "the schedule starts again at its first day"},
        EdgeCase{"NoRecordButAPosition", nullptr, 5, 1, 1, 0, 0, "no readable KEY_UserData"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSafetyTest, AValueOfTheWrongKindIsLoggedNotSilentlyDefaulted) {
    PlayerPrefs::SetInt("KEY_UserData", 7);
    PlayerPrefs::SetString("DayIndex", "3");
    Boot();
    EXPECT_TRUE(platform::Log::Contains("\"KEY_UserData\" holds an integer where a text belongs"));
    EXPECT_TRUE(platform::Log::Contains("\"DayIndex\" holds a text where an integer belongs"));
    EXPECT_EQ(data().Day(), 1);
}

}  // namespace
}  // namespace flowtest
