/*
 * Tests the controller that keeps the player's record, from loading it to saving it on hub events,
 * on pause and on quit. Each test gets its own store folder, Start optionally seeds a record and
 * brings up a world, an event recorder and the controller, and the test then raises events on the
 * shared hub. Results are read from the controller, the preferences, the recorder and the log, or
 * from the disk through a simulated crash. That crash closes the store, so it has to be a test's
 * last step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"

namespace {

using core::DataController;
using core::EventManager;
using core::PlayerData;
using platform::PlayerPrefs;

// A data controller on a store in a folder of its own, so that a test can "crash" (close the
// store without flushing) and read back what actually reached the disk.
class DataControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        // Process id and test name keep tests that run at the same time out of each other's
        // folders. The folder is still removed first, in case one with the same name was left
        // behind.
        dir = std::filesystem::temp_directory_path() /
              ("data_controller_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(store.Open(dir));
        PlayerPrefs::Use(&store);
    }
    void TearDown() override {
        // The world goes first, so the controller is destroyed while its store is still open. The
        // preferences let go of the store before it closes, and the folder is deleted last.
        world.reset();
        PlayerPrefs::Use(nullptr);
        store.Close();
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    DataController& Start(const std::string& stored = "") {
        if (!stored.empty()) {
            // The record has to be in place before LoadData runs below. An empty argument leaves
            // the store without a record, as for a new player.
            PlayerPrefs::SetString("KEY_UserData", stored);
            store.Flush();
        }
        world = std::make_unique<platform::World>();
        recorder = std::make_unique<core::EventRecorder>(EventManager::Instance());
        DataController& data = world->CreateObject("DataController").AddComponent<DataController>();
        data.SubscribeEvents();
        data.LoadData();
        return data;
    }
    // What a relaunch after a crash would read: only what was flushed.
    PlayerData OnDiskAfterCrash() {
        // Closing drops whatever was not flushed, and a second store then reads the same folder.
        // The preferences still point at the closed store afterwards.
        store.Close();
        platform::PreferenceStore reopened;
        EXPECT_TRUE(reopened.Open(dir));
        return PlayerData::FromJson(reopened.GetString("KEY_UserData", "")).data;
    }
    EventManager& hub() { return EventManager::Instance(); }

    std::filesystem::path dir;
    platform::PreferenceStore store;
    std::unique_ptr<platform::World> world;
    std::unique_ptr<core::EventRecorder> recorder;
};

TEST_F(DataControllerTest, ANewPlayerStartsAtDayOneWithNothingStored) {
    DataController& data = Start();
    EXPECT_EQ(data.Data(), PlayerData{});
    // Loading alone must not write the defaults.
    EXPECT_FALSE(PlayerPrefs::HasKey("KEY_UserData"));
}

// Each hub event changes the record as the table says, and reaches the disk at once.
struct HandlerCase {
    const char* name;
    std::function<void(EventManager&)> raise;
    // The whole record after the event, in the order day, difficulty index, promotion level,
    // currency, so a change to an unrelated field fails as well.
    PlayerData expected;
    // Event names in the order recorded, starting with the event the case raises itself.
    std::vector<std::string> raised;
};

// Inherits the fixture's setup, so each case runs on a fresh store.
class DataHandlerTest : public DataControllerTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(DataHandlerTest, ChangesTheRecordAndSavesIt) {
    const HandlerCase& c = GetParam();
    DataController& data = Start(R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":100})");
    // Drops anything recorded during start-up, leaving only what the case causes.
    recorder->Clear();
    c.raise(hub());
    EXPECT_EQ(data.Data(), c.expected);
    EXPECT_EQ(recorder->Names(), c.raised);
    EXPECT_EQ(OnDiskAfterCrash(), c.expected) << "not flushed: lost if the app is killed now";
}

// Cases start from {16, 1, 2, 100}. A claimed reward is the multiplier times 30 times the
// promotion level: 1 x 30 x 2 = 60 makes 160, and 5 x 30 x 2 = 300 makes 400. A penalty of 500
// stops at 0 instead of going to -400. Earning and purchasing also announce the new balance
// through CurrencyUpdated, while rewards and bonuses do not.
INSTANTIATE_TEST_SUITE_P(
    Events, DataHandlerTest,
    ::testing::Values(
        HandlerCase{"DayCompleted", [](EventManager& h) { h.DayCompleted.Raise(); }, {17, 1, 2, 100}, {"DayCompleted"}},
        HandlerCase{"DifficultyIndexUpdated", [](EventManager& h) { h.DifficultyIndexUpdated.Raise(2); }, {16, 2, 2, 100},
                    {"DifficultyIndexUpdated"}},
        HandlerCase{"ScheduleCompleted", [](EventManager& h) { h.ScheduleCompleted.Raise(); }, {16, 1, 3, 100},
                    {"ScheduleCompleted"}},
        HandlerCase{"CurrencyEarned", [](EventManager& h) { h.CurrencyEarned.Raise(25); }, {16, 1, 2, 125},
                    {"CurrencyEarned", "CurrencyUpdated"}},
        HandlerCase{"PenaltyBeyondTheBalance", [](EventManager& h) { h.CurrencyEarned.Raise(-500); }, {16, 1, 2, 0},
                    {"CurrencyEarned", "CurrencyUpdated"}},
        HandlerCase{"RewardClaimedAtPromotionTwo", [](EventManager& h) { h.RewardClaimed.Raise(1); }, {16, 1, 2, 160},
                    {"RewardClaimed"}},
        HandlerCase{"RewardClaimedTimesFive", [](EventManager& h) { h.RewardClaimed.Raise(5); }, {16, 1, 2, 400},
                    {"RewardClaimed"}},
        HandlerCase{"BonusCurrencyEarned", [](EventManager& h) { h.BonusCurrencyEarned.Raise(450); }, {16, 1, 2, 550},
                    {"BonusCurrencyEarned"}},
        HandlerCase{"PurchaseCompleted", [](EventManager& h) { h.PurchaseCompleted.Raise(55); }, {16, 1, 2, 45},
                    {"PurchaseCompleted", "CurrencyUpdated"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataControllerTest, APenaltyAtZeroKeepsZeroAndStillReportsIt) {
    DataController& data = Start();
    recorder->Clear();
    hub().CurrencyEarned.Raise(-1);
    EXPECT_EQ(data.Currency(), 0);
    ASSERT_EQ(recorder->entries().size(), 2u);
    // The second event carries the resulting balance, 0, and not the -1 that was asked for.
    EXPECT_EQ(recorder->entries()[1], (core::EventRecorder::Entry{"CurrencyUpdated", core::EventRecorder::Payload(0)}));
}

TEST_F(DataControllerTest, CurrencySaturatesInsteadOfWrapping) {
    constexpr int MAX = std::numeric_limits<std::int32_t>::max();
    // The balance starts 647 below the largest 32 bit value, 2,147,483,647. Adding the reward of
    // 300,000,000 would make 2,447,483,000, so the sum has to stop at the maximum.
    DataController& data = Start(R"({"Day":100,"LastDifficultyIndex":3,"PromotionLevel":2000000,"Currency":2147483000})");
    hub().RewardClaimed.Raise(5);  // 5 x 30 x 2,000,000 is far beyond 32 bits
    EXPECT_EQ(data.Currency(), MAX);
    hub().BonusCurrencyEarned.Raise(MAX);
    hub().CurrencyEarned.Raise(MAX);
    EXPECT_EQ(data.Currency(), MAX);
    // A purchase of the full amount lands exactly on 0, which confirms that the balance was at the
    // maximum and had not wrapped.
    hub().PurchaseCompleted.Raise(MAX);
    EXPECT_EQ(data.Currency(), 0);
}

TEST_F(DataControllerTest, BackgroundAndQuitWriteTheRecord) {
    DataController& data = Start();
    hub().RewardClaimed.Raise(1);
    // The claim has already saved the record. Deleting the key means that finding it again proves
    // a new write.
    PlayerPrefs::DeleteKey("KEY_UserData");
    platform::Edges::appLifecycle().NotifyPause(true);
    EXPECT_EQ(PlayerData::FromJson(PlayerPrefs::GetString("KEY_UserData")).data.Currency, 30);
    PlayerPrefs::DeleteKey("KEY_UserData");
    platform::Edges::appLifecycle().NotifyPause(false);  // coming back writes nothing
    EXPECT_FALSE(PlayerPrefs::HasKey("KEY_UserData"));
    data.OnApplicationQuit();
    // Reading from the disk shows that quitting flushes the record and does not merely set it.
    EXPECT_EQ(OnDiskAfterCrash().Currency, 30);
}

TEST_F(DataControllerTest, ADamagedRecordKeepsWhatItCanAndTheOriginalText) {
    const std::string damaged = R"({"Day":16,"LastDifficultyIndex":"x","PromotionLevel":2})";
    DataController& data = Start(damaged);
    // The readable fields, 16 and 2, survive; the text in place of a number and the missing
    // currency both fall back to 0.
    EXPECT_EQ(data.Data(), (PlayerData{16, 0, 2, 0}));
    EXPECT_EQ(PlayerPrefs::GetString("KEY_UserData_corrupt"), damaged);
    EXPECT_EQ(PlayerPrefs::GetString("KEY_UserData"), damaged) << "nothing is overwritten before the next save";
    std::size_t errors = 0;
    for (const auto& line : platform::Log::Lines()) errors += line.level == platform::Log::Level::Error;
    // Two fields are bad but only one error line is logged, and the checks below look for both
    // complaints in the log.
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(platform::Log::Contains("\"LastDifficultyIndex\" is not an integer"));
    EXPECT_TRUE(platform::Log::Contains("\"Currency\" is missing"));
}

TEST_F(DataControllerTest, AGoodRecordIsNeverTouched) {
    const std::string good = R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290})";
    DataController& data = Start(good);
    EXPECT_EQ(data.Data(), (PlayerData{16, 1, 2, 1290}));
    EXPECT_FALSE(PlayerPrefs::HasKey("KEY_UserData_corrupt"));
    // No line of any level is expected; SetUp cleared the log, so whatever is in it would come
    // from this test.
    EXPECT_TRUE(platform::Log::Lines().empty());
}

}  // namespace
