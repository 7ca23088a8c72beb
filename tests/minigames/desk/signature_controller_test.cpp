/*
 * Opens the pad by raising a paper on the scene hub, signs it with scripted touches, and checks
 * what the controller shows, what ends up on the paper and how many light impacts are played. A
 * signature runs from Down through Move to Up; the lift hands the drawing to the paper, wipes and
 * hides the pad, and raises the hub's completion event. Paper and canvas are compared as sets of
 * inked pixels.
 */
#include "signature_fixture.hpp"

#include "platform/edges/recording_haptics.hpp"

using namespace signtest;

namespace {

// The recorder's list keeps growing during a test, so callers take a count beforehand and compare
// differences. Each match adds 1, and the preset is read only for records of the Preset kind.
int LightImpacts() {
    int n = 0;
    for (const auto& r : platform::Edges::recordingHaptics()->records())
        n += r.kind == platform::RecordingHaptics::Record::Kind::Preset && r.preset == platform::HapticPreset::Light;
    return n;
}

TEST_F(SignaturePadTest, ThePadIsHiddenUntilAPaperIsReadyAndThenShowsASampleToTrace) {
    EXPECT_FALSE(pad.data.signArea->activeInHierarchy());
    EXPECT_FALSE(controller->isOpen());
    ASSERT_EQ(pad.data.signTemplates.size(), static_cast<std::size_t>(desk::SignaturePadParts::SAMPLE_COUNT));

    desk::Document& paper = Open();
    EXPECT_TRUE(pad.data.signArea->activeInHierarchy());
    EXPECT_TRUE(controller->isOpen());
    EXPECT_EQ(controller->currentPaper(), &paper);
    // This check has to stop the test: a negative index cast to size_t below would read far past
    // the list.
    ASSERT_GE(controller->templateIndex(), 0);
    EXPECT_EQ(pad.data.signTemplate->sprite(), pad.data.signTemplates[static_cast<std::size_t>(controller->templateIndex())]);
    EXPECT_TRUE(Clean());
}

TEST_F(SignaturePadTest, ACompletedSignatureGoesOnThePaperAndLeavesThePadCleanAndHidden) {
    desk::Document& paper = Open();
    const int impactsBefore = LightImpacts();
    Down(ScreenOf(80, 60));
    Move(ScreenOf(200, 110));
    Move(ScreenOf(320, 70));
    // Taken before the lift, since the lift wipes the canvas and leaves nothing to compare with.
    const Pixels drawn = Inked();
    Up(ScreenOf(320, 70));

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LightImpacts() - impactsBefore, 4) << "one light tap for every touch event";
    ASSERT_NE(paper.signature(), nullptr);
    EXPECT_EQ(Inked(*paper.signature()->texture()), drawn) << "the paper shows what was drawn";
    EXPECT_NE(paper.signature()->texture(), canvas().texture()) << "a copy, kept after the wipe";
    EXPECT_EQ(paper.signSprite()->sprite(), paper.signature());
    EXPECT_TRUE(Clean());
    EXPECT_FALSE(pad.data.signArea->activeInHierarchy());
    EXPECT_FALSE(controller->isOpen());

    // Touches after that are not the pad's.
    Down(ScreenOf(200, 80));
    Up(ScreenOf(200, 80));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LightImpacts() - impactsBefore, 4);
    EXPECT_EQ(Inked(*paper.signature()->texture()), drawn);
}

TEST_F(SignaturePadTest, EachTouchWhileOpenPlaysALightImpactOnTheCanvasOrNot) {
    Open();
    const int before = LightImpacts();
    Down(OffCanvas());
    Move(OffCanvas() + platform::Vec2(30, 0));
    Up(OffCanvas() + platform::Vec2(30, 0));
    EXPECT_EQ(LightImpacts() - before, 3);
}

TEST_F(SignaturePadTest, ThePadOpensAgainForTheNextPaperAndEachKeepsItsOwnSignature) {
    desk::Document& first = Open();
    Down(ScreenOf(100, 80));
    Up(ScreenOf(100, 80));
    desk::Document& second = Paper("Document2");
    hub->PaperReady.Raise(second);
    EXPECT_TRUE(controller->isOpen());
    EXPECT_TRUE(Clean());
    Down(ScreenOf(300, 80));
    Up(ScreenOf(300, 80));

    EXPECT_EQ(completions, 2);
    // Both papers are read after the second signature, so a texture shared between them would show
    // up here.
    EXPECT_EQ(Inked(*first.signature()->texture()), Square(100, 80));
    EXPECT_EQ(Inked(*second.signature()->texture()), Square(300, 80));
}

TEST_F(SignaturePadTest, AControllerWithoutItsSceneHubSaysSo) {
    world.Destroy(hub->gameObject());
    // The frame passes before the new controller's Init, so that it looks for a hub once the old
    // one is gone.
    Frame();
    auto& lost = world.CreateObject("Lost").AddComponent<PadSignController>();
    lost.Init();
    EXPECT_TRUE(platform::Log::Contains("found no scene hub"));
}

}  // namespace
