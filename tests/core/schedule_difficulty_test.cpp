/*
 * Tests how the difficulty follows an index along a curve. Each Progression event moves the index
 * one step, and at the last point it stays there; an index set from outside the curve is pulled to
 * the nearest end. Both tests work on the controller's shared instance, so each sets the index it
 * needs first.
 */
#include <gtest/gtest.h>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

namespace {

using core::DifficultyController;

struct StepCase {
    int start;
    std::vector<float> after;  // the difficulty after each Progression
};

class DifficultySteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(DifficultySteps, MovesOneStepPerProgressionAndStaysAtTheEnd) {
    platform::World world;
    core::EventRecorder recorder(core::EventManager::Instance());
    DifficultyController& difficulty = DifficultyController::Instance();
    difficulty.InitCurve();
    difficulty.SetIndex(GetParam().start);
    difficulty.SubscribeEvents();
    std::vector<float> seen;
    for (std::size_t i = 0; i < GetParam().after.size(); ++i) {
        core::EventManager::Instance().Progression.Raise();
        seen.push_back(difficulty.Difficulty());
    }
    EXPECT_EQ(seen, GetParam().after);
    // The event comes with each Progression, even when the index is already at the end and the
    // difficulty stays the same. Setting the start index adds none to the count.
    EXPECT_EQ(recorder.Count("DifficultyIndexUpdated"), GetParam().after.size());
}

INSTANTIATE_TEST_SUITE_P(Curve, DifficultySteps,
                         ::testing::Values(StepCase{0, {0.5f, 0.5f, 0.75f, 0.75f, 0.75f}}, StepCase{3, {0.75f, 0.75f}},
                                           StepCase{2, {0.75f}}));

TEST(Difficulty, AnIndexOffTheCurveIsClampedWithALogLine) {
    platform::World world;
    platform::Log::SetEcho(false);
    DifficultyController& difficulty = DifficultyController::Instance();
    // 7 lies past the end and gives the last value, 0.75; -2 lies before the start and gives the
    // first, 0.25.
    for (auto [index, expected] : {std::pair{7, 0.75f}, std::pair{-2, 0.25f}}) {
        platform::Log::Clear();
        difficulty.SetIndex(index);
        EXPECT_EQ(difficulty.Difficulty(), expected);
        EXPECT_EQ(platform::Log::Lines().size(), 1u);
    }
    platform::Log::SetEcho(true);
}

}  // namespace
