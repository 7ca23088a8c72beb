// The end of the first loop through the whole flow: the real main UI and the real Let it rain
// scene on day 15, with a tap-to-win stand-in under every other task's scene name; then the
// promotion, and a relaunch in the middle of the random schedule that follows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_scene.hpp"
#include "tests/core/flow_fixture.hpp"

namespace {

// Taps the lower middle of the screen every few frames.
class TapPlayer final : public core::TaskPlayer {
public:
    void Step(platform::World&, platform::ScriptedTouchSource& touches) override {
        if (++_frame % 6 != 0) return;
        if (_down) touches.Up(0, {540, 400});
        else touches.Down(0, {540, 400});
        _down = !_down;
    }

private:
    int _frame = 0;
    bool _down = false;
};

class BonusDayHooks final : public app::BankGameHooks {
protected:
    std::vector<core::TaskSceneEntry> Scenes() const override {
        std::vector<core::TaskSceneEntry> entries;
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName()) {
            if (type == core::GameType::Bank) continue;
            if (type == core::GameType::LetItRain) {
                entries.push_back({type, &puzzle::BuildLetItRainScene, &puzzle::MakeLetItRainPlayer});
                continue;
            }
            entries.push_back({type,
                               [](platform::World& w) { w.CreateObject("FixtureTask").AddComponent<flowtest::FixtureTask>(); },
                               [] { return std::make_unique<TapPlayer>(); }});
        }
        return entries;
    }
};

class BonusDayFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bonus_day_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName())
            core::AutoplayRegistry::Unregister(name);
        std::filesystem::remove_all(dir);
    }
    std::vector<app::Json> Run(const std::string& script) {
        app::SessionConfig config;
        config.dataDir = dir;
        config.seed = 5;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        std::ostringstream out;
        app::ScriptDriver driver(config, [] { return std::make_unique<BonusDayHooks>(); }, out, progress);
        std::istringstream in(script);
        driver.Run(in);
        status = driver.exitStatus();
        std::vector<app::Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
        return answers;
    }
    // What BonusCurrencyEarned carried in an `events` answer, or -1.
    static int BonusIn(const app::Json& events) {
        int bonus = -1;
        for (const auto& e : events["events"])
            if (e["name"] == "BonusCurrencyEarned") bonus = e["payload"].get<int>();
        return bonus;
    }
    static app::Json Record(const app::Json& prefs) {
        return app::Json::parse(prefs["prefs"]["KEY_UserData"].get<std::string>());
    }

    std::filesystem::path dir;
    std::ostringstream progress;
    int status = -1;
};

TEST_F(BonusDayFlowTest, TheBonusDayEndsTheFirstLoopWithItsOwnPageTheBonusAndThePromotion) {
    auto a = Run("autoplay 14\nstate\nevents\nautoplay\nevents\nstate\nprefs\nwait 3\nstate\npress buttonClaim\nwait 3\nstate\n");
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[0]["played"].size(), 14u);
    EXPECT_EQ(a[1]["scene"], "LetItRain");
    EXPECT_EQ(a[1]["day"], 15);
    EXPECT_EQ(a[1]["currency"], 14 * 30);
    EXPECT_EQ(a[3]["task"], "LetItRain");
    const int bonus = BonusIn(a[4]);
    ASSERT_GT(bonus, 0) << a[4].dump();

    // The game-end page of the bonus day, as it is built.
    const app::Json& page = a[5];
    EXPECT_EQ(page["page"], "GameEnd");
    EXPECT_EQ(page["scene"], "LetItRain") << "over the still-loaded scene";
    EXPECT_EQ(page["texts"]["textRibbon"], "BONUS\nCOMPLETE");
    EXPECT_EQ(page["texts"]["textBonusAmount"], "+$" + std::to_string(bonus));
    EXPECT_FALSE(page["texts"].contains("textPromotionBar")) << "no payday bar on the bonus day";
    EXPECT_EQ(page["texts"]["timerText"], "0.0");

    // Closing the bonus day closed the schedule: promoted, one step along the curve, and the
    // bonus is in the currency and on disk.
    EXPECT_EQ(page["day"], 16);
    EXPECT_EQ(page["promotion"], 2);
    EXPECT_EQ(page["difficulty"], 0.5);
    EXPECT_EQ(page["currency"], 14 * 30 + bonus);
    const app::Json& prefs = a[6]["prefs"];
    EXPECT_EQ(prefs["FirstLoop"], 0);
    EXPECT_EQ(prefs["DayIndex"], 0);
    const app::Json record = Record(a[6]);
    EXPECT_EQ(record["Day"], 16);
    EXPECT_EQ(record["PromotionLevel"], 2);
    EXPECT_EQ(record["LastDifficultyIndex"], 1);
    EXPECT_EQ(record["Currency"], 14 * 30 + bonus);

    // The bonus money has flown into the counter; then the plain claim, at the new level.
    EXPECT_EQ(a[8]["texts"]["textCurrency"], std::to_string(14 * 30 + bonus));
    EXPECT_EQ(a[9]["ok"], true);
    EXPECT_EQ(a[11]["currency"], 14 * 30 + bonus + 60);
    EXPECT_EQ(a[11]["page"], "DayStart");
    EXPECT_EQ(a[11]["day"], 16);
    EXPECT_NE(a[11]["scene"], "LetItRain");
    EXPECT_NE(progress.str().find("day 15: LetItRain won in"), std::string::npos) << progress.str();
    EXPECT_EQ(status, 0);
}

TEST_F(BonusDayFlowTest, ARelaunchInTheMiddleOfARandomScheduleKeepsItsPlaceAndEndsItWithTheBonusDay) {
    auto a = Run("autoplay 20\nstate\nprefs\nrelaunch\nwait 6\nstate\nprefs\nautoplay 9\nstate\nevents\nautoplay 1\nstate\nprefs\n");
    ASSERT_EQ(a.size(), 13u);
    ASSERT_EQ(a[0]["played"].size(), 20u);
    EXPECT_EQ(a[0]["played"][14], "LetItRain");
    std::set<std::string> fromSixteen;
    for (int i = 15; i < 20; ++i) fromSixteen.insert(a[0]["played"][i].get<std::string>());
    EXPECT_EQ(fromSixteen.size(), 5u) << "a random schedule repeats no task";
    EXPECT_EQ(fromSixteen.count("LetItRain"), 0u);

    // Day 21 is the sixth day of the second schedule.
    const app::Json& before = a[1];
    EXPECT_EQ(before["day"], 21);
    EXPECT_EQ(a[2]["prefs"]["DayIndex"], 5);
    EXPECT_EQ(a[2]["prefs"]["FirstLoop"], 0);

    const app::Json& after = a[5];
    EXPECT_EQ(after["day"], 21);
    EXPECT_EQ(after["promotion"], 2);
    EXPECT_EQ(after["difficulty"], 0.5);
    EXPECT_EQ(after["currency"], before["currency"]);
    EXPECT_EQ(after["page"], "DayStart");
    EXPECT_NE(after["scene"], "LetItRain");
    EXPECT_EQ(a[6]["prefs"]["DayIndex"], 5);
    EXPECT_EQ(Record(a[6]), Record(a[2]));

    // The nine regular days left, then the bonus day on day 30.
    EXPECT_EQ(a[7]["played"].size(), 9u);
    EXPECT_EQ(a[8]["day"], 30);
    EXPECT_EQ(a[8]["scene"], "LetItRain");
    EXPECT_EQ(a[10]["played"], (app::Json{"LetItRain"}));
    EXPECT_EQ(a[11]["day"], 31);
    EXPECT_EQ(a[11]["promotion"], 3);
    EXPECT_EQ(a[11]["difficulty"], 0.5) << "the curve's third step";
    EXPECT_EQ(Record(a[12])["LastDifficultyIndex"], 2);
    EXPECT_EQ(a[12]["prefs"]["DayIndex"], 0);
    EXPECT_EQ(status, 0);
}

}  // namespace
