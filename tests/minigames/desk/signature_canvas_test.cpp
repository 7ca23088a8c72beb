#include "signature_fixture.hpp"

#include <cmath>

using namespace signtest;

namespace {

TEST_F(SignaturePadTest, ATapOnACleanCanvasPaintsThePenSquareUnderTheFingerCutAtTheEdges) {
    struct Case {
        const char* label;
        int x, y;
    };
    const Case cases[] = {
        {"in the middle", 200, 80}, {"at the left edge", 2, 80},        {"in the bottom left corner", 1, 1},
        {"at the top right", 398, 158}, {"near the bottom right", 396, 3},
    };
    for (const Case& c : cases) {
        Open();
        Down(ScreenOf(c.x, c.y));
        EXPECT_EQ(Inked(), Square(c.x, c.y)) << c.label;
        Up(ScreenOf(c.x, c.y));
        EXPECT_TRUE(Clean()) << c.label << ": the canvas is wiped once the signature is taken";
    }
    EXPECT_EQ(Square(200, 80).size(), 121u);
}

// The pixel under the finger is the same whatever the canvas's scale, also when it differs
// between the axes: the inverse placement already undoes the scale.
TEST_F(SignaturePadTest, ThePixelPaintedIsTheOneUnderTheFingerWhateverTheCanvasScale) {
    const platform::Vec3 scales[] = {{1, 1, 1}, {2, 2, 1}, {0.5f, 1.5f, 1}, {3, 0.75f, 1}};
    for (const platform::Vec3& scale : scales) {
        canvasTransform().SetLocalScale(scale);
        Open();
        canvas().Sign(ScreenOf(300, 40));
        EXPECT_EQ(Inked(), Square(300, 40)) << "scale " << scale.x << " x " << scale.y;
        canvas().EndSigning(ScreenOf(300, 40));
    }
    EXPECT_EQ(completions, 4);
}

TEST_F(SignaturePadTest, ADragPaintsAConnectedLine) {
    Open();
    Down(ScreenOf(40, 30));
    Move(ScreenOf(360, 130));
    const Pixels inked = Inked();
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        const Pixel p{static_cast<int>(std::lround(40 + 320 * t)), static_cast<int>(std::lround(30 + 100 * t))};
        ASSERT_TRUE(inked.count(p)) << "a hole at " << p.first << ", " << p.second;
    }
    for (const Pixel& p : Square(360, 130)) EXPECT_TRUE(inked.count(p)) << "the finger's own square";
    EXPECT_EQ(canvas().previousDragPosition(), desk::Drawable::PixelPoint(360, 130));
}

TEST_F(SignaturePadTest, AZeroLengthSegmentMarksOneSquare) {
    Open();
    canvas().ColourBetween({120, 60}, {120, 60}, desk::Drawable::Pen_Colour);
    EXPECT_EQ(Inked(), Square(120, 60));

    // The same through strokes: a second point on the same pixel.
    canvas().ResetCanvas();
    canvas().Sign(ScreenOf(50, 50));
    canvas().ResetCanvas();
    canvas().Sign(ScreenOf(50, 50));
    EXPECT_EQ(Inked(), Square(50, 50));
}

TEST_F(SignaturePadTest, AStrokeThatLeavesTheCanvasAndComesBackLeavesAGap) {
    Open();
    Down(ScreenOf(60, 80));
    Move(OffCanvas());
    EXPECT_FALSE(canvas().previousDragPosition().has_value());
    Move(ScreenOf(340, 80));
    const Pixels inked = Inked();
    EXPECT_TRUE(inked.count({60, 80}));
    EXPECT_TRUE(inked.count({340, 80}));
    EXPECT_FALSE(inked.count({200, 80})) << "no line joins the exit to the re-entry";
}

TEST_F(SignaturePadTest, AStrokeStartedOutsidePaintsFromItsFirstPointOnTheCanvasAndItsLiftCompletes) {
    desk::Document& paper = Open();
    Down(OffCanvas());
    EXPECT_TRUE(Clean());
    Move(ScreenOf(100, 80));
    Move(ScreenOf(150, 80));
    Up(ScreenOf(150, 80));
    EXPECT_EQ(completions, 1);
    ASSERT_NE(paper.signature(), nullptr);
    const Pixels signed_ = Inked(*paper.signature()->texture());
    EXPECT_TRUE(signed_.count({100, 80}));
    EXPECT_TRUE(signed_.count({125, 80}));
    EXPECT_FALSE(signed_.count({94, 80})) << "nothing before the stroke reached the canvas";
}

TEST_F(SignaturePadTest, LiftingAfterAStrokeOutsideTheCanvasCompletesNothing) {
    desk::Document& paper = Open();
    Down(OffCanvas());
    Move(OffCanvas() + platform::Vec2(0, 200));
    Up(OffCanvas() + platform::Vec2(0, 200));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(controller->isOpen()) << "the pad stays up until a stroke touches it";
    EXPECT_EQ(paper.signature(), nullptr);
    EXPECT_TRUE(Clean());
}

// Only the loaded scene's hub hears a completed signature. Two hubs never live together in
// the game; here the older one stands in for a scene that is not the current one.
TEST_F(SignaturePadTest, ACompletedSignatureReachesTheCurrentSceneHubOnly) {
    platform::GameObject& otherObject = world.CreateObject("OtherHub");
    OtherHub& other = otherObject.AddComponent<OtherHub>();
    int otherHeard = 0;
    platform::Subscription counted = other.SignCompleted.Add([&] { ++otherHeard; });
    // A later scene's hub woke after the pad's own.
    pad.data.signArea->SetActive(true);
    canvas().Sign(ScreenOf(200, 80));
    canvas().EndSigning(ScreenOf(200, 80));
    EXPECT_EQ(otherHeard, 1);
    EXPECT_EQ(completions, 0);

    // That scene is unloaded: its hub is gone, the remaining one is current.
    world.Destroy(otherObject);
    Frame();
    pad.data.signArea->SetActive(true);
    canvas().Sign(ScreenOf(200, 80));
    canvas().EndSigning(ScreenOf(200, 80));
    EXPECT_EQ(completions, 1);

    // With no signing scene loaded the signature is heard by nobody, and said so.
    world.Destroy(hub->gameObject());
    Frame();
    EXPECT_EQ(desk::SignHub::Current(), nullptr);
    EXPECT_EQ(PadHub::Instance(), nullptr);
    pad.data.signArea->SetActive(true);
    canvas().Sign(ScreenOf(200, 80));
    canvas().EndSigning(ScreenOf(200, 80));
    EXPECT_TRUE(platform::Log::Contains("no scene hub hears it"));
    EXPECT_EQ(otherHeard, 1);
}

}  // namespace
