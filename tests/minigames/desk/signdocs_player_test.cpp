/*
 * Lets the automatic player sign its way through the scene at four steps of the difficulty curve
 * and checks that it wins with one signature for each document. The player puts its touches into
 * the same scripted source that the tests use by hand.
 */
#include <string>

#include "minigames/desk/signdocs/sign_docs_player.hpp"
#include "signdocs_fixture.hpp"

using namespace signdocstest;

namespace {

// The label becomes part of the test's name, so it must be unique and free of spaces.
struct PlayCase {
    const char* label;
    int difficultyIndex;
    std::uint64_t seed;
    int documents;
};

class SignDocsAutoplay : public SignDocsTest, public ::testing::WithParamInterface<PlayCase> {};

// The player sees the pad come up and drags a signature across it, once per document.
TEST_P(SignDocsAutoplay, SignsEveryDocumentOnceAndWins) {
    const PlayCase& c = GetParam();
    // Replaces the fixture's seed, and does so before the scene is built.
    platform::Random::Seed(c.seed);
    Load(c.difficultyIndex);
    Start();
    auto player = desk::MakeSignDocsPlayer();
    // The player acts inside the condition, so its touch is set before the frame that reads it.
    const bool won = RunUntil([&] {
        player->Step(world, fingers);
        return Count("TaskCompleted") > 0;
    }, 60);
    ASSERT_TRUE(won);
    EXPECT_EQ(static_cast<desk::SignDocsPlayer&>(*player).signatures(), c.documents);
    const auto documents = Documents();
    ASSERT_EQ(static_cast<int>(documents.size()), c.documents);
    for (const desk::Document* d : documents) EXPECT_NE(d->signature(), nullptr);
    EXPECT_EQ(ui().currentDotIndex(), c.documents);
}

INSTANTIATE_TEST_SUITE_P(Curve, SignDocsAutoplay,
                         ::testing::Values(PlayCase{"difficulty_0_25", 0, 12345, 2},
                                           PlayCase{"difficulty_0_5", 1, 12345, 3},
                                           PlayCase{"difficulty_0_5_again", 2, 777, 3},
                                           PlayCase{"difficulty_0_75", 3, 4242, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
