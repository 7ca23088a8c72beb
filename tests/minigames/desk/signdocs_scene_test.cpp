/*
 * Plays the scene by hand and checks its counts, positions and timing. The start sends a document,
 * its landing brings up the pad, and a signature moves the bar and its dot and sends the next
 * document or, after the last, leads to the confetti and the completed task. Time passes in whole
 * frames, so a moment is checked by looking shortly before it is due and again shortly after.
 */
#include <string>

#include "minigames/desk/signature/drawable.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture_2d.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "signdocs_fixture.hpp"

using namespace signdocstest;
using desk::SignDocsController;

namespace {

constexpr platform::Color GREEN{0, 1, 0, 1};

// Looks the bar up by name on each call, so the scene has to be loaded first.
float BarValue(platform::World& world) { return world.Find("progressBar")->GetComponent<platform::Slider>()->value(); }

struct StepCase {
    const char* label;
    int difficultyIndex;
    int documents;
};

class SignDocsSteps : public SignDocsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SignDocsSteps, TheDocumentCountFollowsTheDifficultyWithOneNumberedDotEach) {
    const StepCase& c = GetParam();
    Load(c.difficultyIndex);
    Start();
    EXPECT_EQ(controller().documentCount(), c.documents);
    const auto& dots = ui().dots();
    ASSERT_EQ(static_cast<int>(dots.size()), c.documents);
    const float width = platform::RectTransform::Of(*world.Find("progressBar")).size().x;
    for (int i = 0; i < c.documents; ++i) {
        platform::GameObject& dot = *dots[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(dot.GetComponentInChildren<platform::Text>()->text(), std::to_string(i + 1));
        // The dots divide the bar evenly and none stands at its start: with 3 documents they sit
        // at 1/3, 2/3 and the full width.
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(dot).anchoredPosition().x,
                        static_cast<float>(i + 1) / static_cast<float>(c.documents) * width);
    }
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*dots.back().Get()).anchoredPosition().x, width) << "at the bar's end";
    EXPECT_EQ(BarValue(world), 0);
}

INSTANTIATE_TEST_SUITE_P(Curve, SignDocsSteps,
                         ::testing::Values(StepCase{"difficulty_0_25", 0, 2}, StepCase{"difficulty_0_5", 1, 3},
                                           StepCase{"difficulty_0_5_again", 2, 3}, StepCase{"difficulty_0_75", 3, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

// Worked through: 0.25 gives 0.5 + 2 = 2.5, so 2; 0.5 gives exactly 3; 0.75 gives 3.5, so 3 again;
// 1.0 gives 4. That is why the middle steps of the curve share a count.
TEST(SignDocsCount, IsTwiceTheDifficultyRoundedDownPlusTwo) {
    EXPECT_EQ(SignDocsController::DocumentCountFor(0.25f), 2);
    EXPECT_EQ(SignDocsController::DocumentCountFor(0.5f), 3);
    EXPECT_EQ(SignDocsController::DocumentCountFor(0.75f), 3);
    EXPECT_EQ(SignDocsController::DocumentCountFor(1.0f), 4);
}

TEST_F(SignDocsTest, NothingHappensBeforeTheStartButton) {
    Load();
    // Longer than a document's 0.8 second slide, so one sent too early would have landed and
    // brought up the pad by now.
    Seconds(2);
    EXPECT_TRUE(Documents().empty());
    EXPECT_FALSE(Pad());
    EXPECT_TRUE(mainUi->hints.empty());
}

TEST_F(SignDocsTest, TheStartShowsTheHintSwitchesInputOnAndSendsTheFirstDocument) {
    Load();
    // Switched off first, so that the check below proves the start turned it on.
    input->DisableInput();
    Start();
    EXPECT_EQ(mainUi->hints, (std::vector<std::string>{"Sign The Documents"}));
    EXPECT_TRUE(input->IsInputEnabled());
    ASSERT_EQ(Documents().size(), 1u);
    // The count goes up when a document is sent, not when it lands: only one frame has passed
    // since the start.
    EXPECT_EQ(controller().spawnedDocumentCount(), 1);
}

TEST_F(SignDocsTest, EachDocumentSlidesInForPointEightSecondsAndLandsOnTopOfTheOneBefore) {
    Load(1);
    // Declared before the subscription that writes to it by reference, so it outlives it.
    int landed = 0;
    platform::Subscription counting = hub().DocumentReachedToTable.Add([&](desk::Document&) { ++landed; });
    Start();
    const platform::Vec3 table = world.Find("DocTablePosition")->transform().position();
    for (int k = 1; k <= 3; ++k) {
        // Stops just short of the landing. For the first document, Start has stepped one frame and
        // this adds 45, while 0.8 seconds takes 48.
        Seconds(0.75);
        EXPECT_EQ(landed, k - 1) << "still sliding";
        EXPECT_FALSE(Pad());
        ASSERT_TRUE(AwaitPad());
        EXPECT_EQ(landed, k);
        desk::Document& top = *Documents().back();
        const platform::Vec3 at = top.transform().position();
        EXPECT_NEAR(at.x, table.x, 1e-4f);
        EXPECT_NEAR(at.z, table.z, 1e-4f);
        // The first paper already lies one thickness above the table point, and the third lies
        // three above it, so no two share a height.
        EXPECT_NEAR(at.y, table.y + SignDocsController::DOCUMENT_THICKNESS * static_cast<float>(k), 1e-4f);
        SignOnPad();
    }
}

TEST_F(SignDocsTest, EachSignatureGoesOnItsOwnDocumentAndTurnsTheNextDotGreen) {
    Load(1);
    Start();
    const auto& dots = ui().dots();
    auto colour = [&](int i) { return dots[static_cast<std::size_t>(i)]->GetComponent<platform::Image>()->color(); };
    auto scale = [&](int i) { return dots[static_cast<std::size_t>(i)]->transform().localScale().x; };
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(AwaitPad());
        // Taken before signing, because afterwards the newest document may already be the next
        // one.
        desk::Document& paper = *Documents().back();
        EXPECT_EQ(paper.signature(), nullptr);
        SignOnPad();
        EXPECT_EQ(controller().completedDocumentCount(), k + 1);
        EXPECT_FALSE(Pad()) << "the pad goes once the signature is on the paper";
        ASSERT_NE(paper.signature(), nullptr);
        // A copy: what the finger drew, in the pen's red, kept after the canvas is wiped.
        const platform::Texture2D& ink = *paper.signature()->texture();
        int red = 0;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x) red += ink.GetPixel(x, y) == desk::Drawable::Pen_Colour ? 1 : 0;
        EXPECT_GT(red, 100);
        // Papers still unsigned are passed over; those signed earlier must each hold a signature
        // object different from this one.
        for (desk::Document* other : Documents())
            if (other != &paper && other->signature()) {
                EXPECT_NE(other->signature(), paper.signature());
            }
        EXPECT_EQ(ui().currentDotIndex(), k) << "the dot waits for the bar";
        // Two waits of 33 frames each. In the first the bar reaches its new value, 2/3 after the
        // second of three signatures, and the dot index moves on; in the second the dot finishes
        // turning green and growing.
        Seconds(0.55);
        EXPECT_NEAR(BarValue(world), static_cast<float>(k + 1) / 3.0f, 1e-5f);
        EXPECT_EQ(ui().currentDotIndex(), k + 1);
        Seconds(0.55);
        EXPECT_EQ(colour(k), GREEN);
        EXPECT_NEAR(scale(k), desk::SignDocsUIController::DOT_SIGNED_SCALE, 1e-4f);
        // The last dot has no neighbour, and reading one would run past the end of the list.
        if (k + 1 < 3) {
            EXPECT_NE(colour(k + 1), GREEN);
            EXPECT_EQ(scale(k + 1), 1.0f);
        }
    }
    EXPECT_EQ(BarValue(world), 1.0f) << "the bar's end with the last signature";
    EXPECT_EQ(Documents().size(), 3u);
}

TEST_F(SignDocsTest, TheLastSignatureBringsConfettiAfterASecondAndTheTaskASecondLater) {
    Load(0);
    Start();
    platform::ParticleSystem& confetti = *world.Find("Confetti")->GetComponent<platform::ParticleSystem>();
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(AwaitPad());
        EXPECT_EQ(Count("TaskCompleted"), 0);
        SignOnPad();
    }
    // Taken after the last lift, so the impacts of the strokes are already in it and only those of
    // the ending would add to it.
    const std::size_t haptics = platform::Edges::recordingHaptics()->records().size();
    EXPECT_EQ(Documents().size(), 2u) << "no third document";
    // Counted from the last signature, the waits end at 0.95, 1.05, 1.90 and 2.00 seconds. The
    // confetti must therefore start between the first two and the task complete between the last
    // two.
    Seconds(0.95);
    EXPECT_FALSE(confetti.isPlaying());
    Seconds(0.1);
    EXPECT_TRUE(confetti.isPlaying());
    Seconds(0.85);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().size(), haptics) << "no impact at the end";

    // A stray completion afterwards changes nothing.
    hub().SignCompleted.Raise();
    Seconds(3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(controller().completedDocumentCount(), 2);
    EXPECT_EQ(Documents().size(), 2u);
}

TEST_F(SignDocsTest, AStrokeOffThePadSignsNothing) {
    Load();
    Start();
    ASSERT_TRUE(AwaitPad());
    // A whole gesture at fixed screen points away from the pad, lift included, so the checks cover
    // a finished stroke and not one still in progress.
    fingers.Down(0, {540, 1500});
    Frame();
    fingers.Move(0, {700, 1450});
    Frame();
    fingers.Up(0, {700, 1450});
    Frame();
    // The pad stays up for the same unsigned paper, so the player can still sign it.
    EXPECT_TRUE(Pad());
    EXPECT_EQ(controller().completedDocumentCount(), 0);
    EXPECT_EQ(Documents().back()->signature(), nullptr);
}

}  // namespace
