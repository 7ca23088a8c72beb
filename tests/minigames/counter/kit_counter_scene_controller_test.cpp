// A counter scene's root controller made without the scene's hub names the scene in its error
// and survives a start press without the controllers it would start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/events/event_manager.hpp"
#include "minigames/counter/deposit/deposit_controller.hpp"
#include "minigames/counter/withdraw/withdraw_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

namespace {

// One scene per case: `error` is the log text expected after the first step, `missing` the text
// expected after the start press, and `name` becomes the suffix of the test's name.
struct MissingHubCase {
    const char* name;
    std::function<counter::CounterSceneController&(platform::GameObject&)> make;
    const char* error;
    const char* missing;
};

class CounterSceneControllerWithoutHub : public ::testing::TestWithParam<MissingHubCase> {
protected:
    void SetUp() override {
        // The log is static and shared by the tests of this program, so a line left by an earlier
        // one could satisfy Contains below.
        platform::Log::Clear();
        platform::Log::SetEcho(false);
    }
    void TearDown() override { platform::Log::SetEcho(true); }
    platform::World world;
};

TEST_P(CounterSceneControllerWithoutHub, NamesTheSceneAndSurvivesAStartPress) {
    counter::CounterSceneController& controller = GetParam().make(world.CreateObject("Root"));
    // The first step lets the controller look for its hub; the press must come after it, so the
    // two log texts are checked separately.
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(platform::Log::Contains(GetParam().error));
    core::EventManager::Instance().StartButtonPressed.Raise();
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(platform::Log::Contains(GetParam().missing));
    // The reference is used after both steps, so the controller has to outlive them.
    EXPECT_FALSE(controller.taskCompleted());
}

// Each lambda names its reference return type. With a deduced one it would return a copy, not the
// component that lives on the object.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CounterSceneControllerWithoutHub,
    ::testing::Values(
        MissingHubCase{"Withdraw",
                       [](platform::GameObject& g) -> counter::CounterSceneController& {
                           return g.AddComponent<counter::WithdrawController>(counter::WithdrawController::SceneData{});
                       },
                       "the Withdraw scene has no bank event manager", "the Withdraw scene is missing its cashier or its customers"},
        MissingHubCase{"Deposit",
                       [](platform::GameObject& g) -> counter::CounterSceneController& {
                           return g.AddComponent<counter::DepositController>(counter::DepositController::SceneData{});
                       },
                       "the Deposit scene has no bank event manager", "the Deposit scene is missing one of its controllers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
