#pragma once
// The whole game driven by scripts in-process, as bankgame runs them, each test on a data folder
// of its own; saves that stand at a given day; and stand-in hooks that put a tap-to-win scene
// under the task scene names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "core/data/player_data.hpp"
#include "core/data/pref_keys.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "platform/clock/local_date_time.hpp"
#include "platform/prefs/preference_store.hpp"
#include "tests/core/flow_fixture.hpp"

namespace gametest {

// Taps the lower middle of the screen every few frames, as a player finding the task would.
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

// The real game with a tiny tap-to-win scene under every task's scene name, but for the `real`
// scenes, which are given with their builders and players, and the `missing` one, left out.
class StandInGameHooks final : public app::BankGameHooks {
public:
    explicit StandInGameHooks(std::vector<core::TaskSceneEntry> real = {}, std::string missing = "")
        : _real(std::move(real)), _missing(std::move(missing)) {}

protected:
    std::vector<core::TaskSceneEntry> Scenes() const override {
        std::vector<core::TaskSceneEntry> entries;
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName()) {
            if (type == core::GameType::Bank || name == _missing) continue;
            bool real = false;
            for (const core::TaskSceneEntry& entry : _real)
                if (entry.type == type) {
                    entries.push_back(entry);
                    real = true;
                }
            if (real) continue;
            entries.push_back({type,
                               [](platform::World& w) { w.CreateObject("FixtureTask").AddComponent<flowtest::FixtureTask>(); },
                               [] { return std::make_unique<TapPlayer>(); }});
        }
        return entries;
    }

private:
    std::vector<core::TaskSceneEntry> _real;
    std::string _missing;
};

class GameSessionTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    // The day lines the autoplayer prints.
    std::ostringstream progress;
    int status = -1;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("bankgame_session_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        for (const auto& [type, name] : core::GameController::DefaultGameType2SceneName())
            core::AutoplayRegistry::Unregister(name);
        std::filesystem::remove_all(dir);
    }

    // The script's answers, one parsed line each, from the game the hooks make (by default the
    // whole real one); `status` keeps the exit status.
    std::vector<app::Json> Run(
        const std::string& script, std::uint64_t seed,
        app::GameHooksFactory hooks = [] { return std::make_unique<app::BankGameHooks>(); }) {
        app::SessionConfig config;
        config.dataDir = dir;
        config.seed = seed;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        std::ostringstream out;
        app::ScriptDriver driver(config, std::move(hooks), out, progress);
        std::istringstream in(script);
        driver.Run(in);
        status = driver.exitStatus();
        std::vector<app::Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
        return answers;
    }

    // A save whose next task is `day` of the first loop, at a step of the difficulty curve,
    // with `more` stored beside it.
    void SaveAtDay(int day, int difficultyIndex, int currency = 0, const std::map<std::string, int>& more = {}) {
        platform::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt(core::prefs::KEY_DAY_INDEX, day - 1);
        for (const auto& [key, value] : more) store.SetInt(key, value);
        core::PlayerData data;
        data.Day = day;
        data.LastDifficultyIndex = difficultyIndex;
        data.Currency = currency;
        store.SetString(core::prefs::KEY_USER_DATA, data.ToJson());
        ASSERT_TRUE(store.Flush());
    }
};

}  // namespace gametest
