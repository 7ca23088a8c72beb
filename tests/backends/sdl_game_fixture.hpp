/*
 * Gives each test a data folder of its own under the system's temporary directory and plays
 * scripts there through an app::ScriptDriver. Run empties the folder before it builds the driver,
 * so a second Run in the same test does not find what the first one stored, and it returns the
 * text the driver wrote to its main output.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/bank_game_hooks.hpp"
#include "app/script_driver.hpp"
#include "platform/clock/local_date_time.hpp"

// Runs driver scripts on the real game, each test on a fresh data folder.
struct GameFixture : ::testing::Test {
    std::filesystem::path dataDir;

    GameFixture() {
        // GoogleTest builds the fixture while its test is current, so the test's names can be read
        // here already.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("bankgame_sdl_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dataDir);
    }
    ~GameFixture() override { std::filesystem::remove_all(dataDir); }

    app::SessionConfig Config(std::uint64_t seed = 7) const {
        app::SessionConfig config;
        config.dataDir = dataDir;
        config.seed = seed;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        return config;
    }
    static app::GameHooksFactory Game() {
        return [] { return std::make_unique<app::BankGameHooks>(); };
    }

    // Runs the script, then calls `atEnd` with the live session before the final quit.
    std::string Run(const std::string& script, const std::function<void(app::Session&)>& atEnd, std::uint64_t seed = 7) {
        std::filesystem::remove_all(dataDir);
        std::ostringstream out, progress;
        app::ScriptDriver driver(Config(seed), Game(), out, progress);
        driver.SetBeforeFinish(atEnd);
        std::istringstream in(script);
        driver.Run(in);
        // EXPECT rather than ASSERT, which needs a function returning void.
        EXPECT_EQ(driver.exitStatus(), 0) << out.str();
        return out.str();
    }
};
