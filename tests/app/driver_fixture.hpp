/*
 * Feeds a script to the driver through string streams and hands back what it printed, as raw text
 * or as parsed JSON. The calls stack up: Last uses Answers, which uses Run, which uses RunWith,
 * where the driver is built and run. Each call makes a new driver on the same data folder, so a
 * second run within one test meets what the first one saved.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_driver.hpp"
#include "example_scene.hpp"
#include "platform/clock/local_date_time.hpp"

// Runs scripts in-process against the example scene, each test on a fresh data folder.
struct DriverFixture : ::testing::Test {
    std::filesystem::path dataDir;
    // Stays -1 until a script has run, and is then overwritten by each run.
    int status = -1;

    DriverFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would turn the folder name into
        // nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir = std::filesystem::temp_directory_path() / ("bankgame_" + std::to_string(::getpid()) + "_" + name);
        // Clears what an earlier process with the same id may have left, since the destructor does
        // not run after a crash.
        std::filesystem::remove_all(dataDir);
    }
    ~DriverFixture() override { std::filesystem::remove_all(dataDir); }

    // A fixed seed and start time keep answers repeatable. A test can alter the returned copy and
    // pass it to RunWith.
    app::SessionConfig Config(std::uint64_t seed = 7) const {
        app::SessionConfig config;
        config.dataDir = dataDir;
        config.seed = seed;
        config.clockStart = *platform::LocalDateTime::ParseText("2024-05-01 09:00:00");
        return config;
    }

    // The whole standard output of the script; `status` keeps the exit status.
    std::string Run(const std::string& script, std::uint64_t seed = 7) {
        return RunWith(Config(seed), script);
    }
    // The autoplayer's progress lines go to a separate stream that is dropped, so they cannot mix
    // with the JSON answers.
    std::string RunWith(const app::SessionConfig& config, const std::string& script) {
        std::ostringstream out, progress;
        app::ScriptDriver driver(config, [] { return std::make_unique<example::ExampleHooks>(); }, out, progress);
        std::istringstream in(script);
        driver.Run(in);
        status = driver.exitStatus();
        return out.str();
    }

    // One parsed answer per output line.
    std::vector<app::Json> Answers(const std::string& script, std::uint64_t seed = 7) {
        std::vector<app::Json> answers;
        std::istringstream lines(Run(script, seed));
        for (std::string line; std::getline(lines, line);) answers.push_back(app::Json::parse(line));
        return answers;
    }
    // The answer to the last command of the script.
    app::Json Last(const std::string& script) {
        auto all = Answers(script);
        return all.empty() ? app::Json() : all.back();
    }
};
