/*
 * Tests the automatic sorter first on what it reads off the scene, then on whole games it plays
 * with the scripted fingers. The reading test checks its colour matches against compartments the
 * fixture finds by type, and the autoplay test runs it until the task completes.
 */
#include <memory>
#include <string>
#include <vector>

#include "minigames/counter/kit/currency_templates.hpp"
#include "minigames/desk/sorting/sorting_player.hpp"
#include "sorting_fixture.hpp"

using namespace sortingtest;
using desk::SortingPlayer;

namespace {

TEST_F(SortingTest, ThePlayerSeesEachStacksColourAndFindsTheCompartmentOfThatColour) {
    BuildAndOpen(3);
    const std::vector<SortingPlayer::ColourView> compartments = SortingPlayer::ReadCompartments(world);
    ASSERT_EQ(compartments.size(), 3u);
    const std::vector<SortingPlayer::ColourView> stacks = SortingPlayer::ReadStacks(world);
    ASSERT_EQ(stacks.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const std::optional<SortingPlayer::ColourView> match = SortingPlayer::Match(stacks[static_cast<std::size_t>(i)].colour, compartments);
        ASSERT_TRUE(match.has_value());
        // The match carries only a screen position, so it is compared with the projected
        // compartment, to within half a pixel.
        EXPECT_NEAR(glm::distance(match->screen, CompartmentPoint(slot(i).Type())), 0, 0.5f);
    }
    // A stack in flight into the drawer is no longer in the case.
    DragToCompartment(0, slot(0).Type());
    EXPECT_EQ(SortingPlayer::ReadStacks(world).size(), 6u);
}

class SortingAutoplay : public SortingTest, public ::testing::WithParamInterface<int> {};

TEST_P(SortingAutoplay, AFixedSeedsPlayerWinsTheTaskByTouchAlone) {
    // Seeded before the scene is built and started, so that what is drawn from this generator
    // repeats.
    platform::Random::Seed(777);
    Build(GetParam());
    Start();
    std::unique_ptr<core::TaskPlayer> player = desk::MakeSortingPlayer();
    auto& sortingPlayer = static_cast<SortingPlayer&>(*player);
    // The condition does the playing: each time it is polled the player takes a step, then the
    // completion count is read.
    const bool won = RunUntil(
        [&] {
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        60);
    ASSERT_TRUE(won);
    // At difficulty 0.75, for example, this gives 7 stacks.
    const int stacks = desk::SortingGameController::StackAmount(core::DifficultyController::Instance().Difficulty());
    EXPECT_EQ(placed, stacks);
    // Every stack went where it belongs at the first try.
    EXPECT_EQ(sortingPlayer.stacksDragged(), stacks);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DifficultySteps, SortingAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
