/*
 * Builds small UI scenes, renders them with the software renderer into a 540 by 960 frame and
 * checks the colours that come out. Elements go in through the fixture's helpers, Draw steps the
 * world once and renders it, and the checks then sample single points or count pixels that differ
 * from the background. World, renderer and frame live for one test, so elements stay from one draw
 * to the next and a change shows in the frame only after another draw. Coordinates are reference
 * units, two to a frame pixel, with y pointing up.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;
using namespace render_test;

namespace {


// A canvas with nothing behind it (no camera), drawn at half the reference size. Element
// positions are from the screen's centre, (540, 960) on the reference screen.
struct UiRenderTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the library is up before the
    // renderer exists and goes down after it.
    SdlLibrary library{SdlLibrary::Use::Drawing};
    World world;
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};
    GameObject* canvas = nullptr;
    // What the renderer leaves where nothing is drawn; the checks for untouched areas compare
    // against it.
    const Color empty = SoftwareRenderer::NO_CAMERA_BACKGROUND;

    UiRenderTest() { canvas = &UiBuilder::CreateCanvas(world, "Canvas").gameObject(); }

    Image& AddImage(const std::string& name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
        RectTransform& rt = UiBuilder::CreateElement(name, parent ? *parent : *canvas, position, size);
        Image& image = rt.gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    Text& AddText(const std::string& name, Vec2 position, Vec2 size, const std::string& text, float fontSize = 60) {
        RectTransform& rt = UiBuilder::CreateElement(name, *canvas, position, size);
        Text& t = rt.gameObject().AddComponent<Text>();
        t.SetText(text);
        t.SetFontSize(fontSize);
        t.SetColor(Color::White());
        return t;
    }
    void Draw() {
        world.Step(1.0 / 60);
        renderer.Render(world, frame);
    }
    // Moves the origin from the centre to the bottom left corner: {100, -200} is looked up at
    // (640, 760).
    Pixel At(Vec2 fromCentre) { return AtScreen(frame, fromCentre + Vec2(540, 960)); }
    // Rows of the frame holding pixels unlike the background inside a reference box from the centre.
    int InkRows(Vec2 centre, Vec2 size) {
        // Frame rows per reference unit, 960 / 1920 = 0.5. The loop therefore advances 2 units,
        // one frame row, at a time, and a box 300 units high is read as 150 strips. A strip counts
        // once however many of its pixels are inked, so the result measures height, not area.
        const float sy = static_cast<float>(frame.height()) / Screen::height();
        int rows = 0;
        for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 1 / sy)
            if (CountDiffering(frame, 540 + centre.x - size.x / 2, 960 + y, 540 + centre.x + size.x / 2, 960 + y + 1 / sy,
                               empty) > 0)
                ++rows;
        return rows;
    }
};

TEST_F(UiRenderTest, AnImageFillsItsRectInItsColourAndNothingElse) {
    // The rect spans x from -100 to 300 and y from -350 to -50. The inside corner point is 5 units
    // in from the left and top edges, the outside points are 10 units beyond the left and bottom
    // ones.
    AddImage("panel", {100, -200}, {400, 300}, BLUE);
    Draw();
    EXPECT_TRUE(Near(At({100, -200}), BLUE));
    EXPECT_TRUE(Near(At({-95, -55}), BLUE)) << "just inside a corner";
    EXPECT_TRUE(Near(At({-110, -200}), empty)) << "just left of it";
    EXPECT_TRUE(Near(At({100, -360}), empty)) << "just below it";
}

TEST_F(UiRenderTest, ButtonsAreTintedByTheirState) {
    Image& look = AddImage("button", {0, 0}, {300, 120}, GREEN);
    Button& button = look.gameObject().AddComponent<Button>();
    Draw();
    const Pixel normal = At({0, 0});
    EXPECT_TRUE(Near(normal, GREEN));

    // The pointer position is in screen coordinates, so {540, 960} is the middle of the button.
    button.PointerDown({0, {540, 960}, {540, 960}});
    Draw();
    const Pixel pressed = At({0, 0});
    EXPECT_TRUE(SameHue(pressed, GREEN)) << "the same colour";
    EXPECT_LT(Brightness(pressed), Brightness(normal) - 0.1f) << "but darker while held";
    // The press is ended first, so that the next frame shows the disabled look alone.
    button.PointerUp({0, {540, 960}, {540, 960}}, false);

    button.SetInteractable(false);
    Draw();
    const Color disabled = ColorOf(At({0, 0}));
    // The two limits together ask for a partly faded button: clearly weaker than full green, yet
    // still visible against the background.
    EXPECT_LT(disabled.g, GREEN.g * 0.6f) << "faded towards what lies behind";
    EXPECT_GT(disabled.g, empty.g + 0.1f);
}

TEST_F(UiRenderTest, AGroupFadesEverythingUnderIt) {
    // Sits on the canvas itself and not under the group, so it keeps its full colour and shows
    // through whatever the group fades.
    AddImage("back", {0, 0}, {600, 600}, RED);
    GameObject& panel = UiBuilder::CreateElement("panel", *canvas, {0, 0}, {400, 400}).gameObject();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // The alpha is set on the panel while the image is its child, so the fade has to be passed
    // down to be seen at all.
    AddImage("front", {0, 0}, {400, 400}, BLUE, &panel);
    group.SetAlpha(0.5f);
    Draw();
    const Color half = ColorOf(At({0, 0}));
    // At alpha 0.5 the result is half the front colour plus half the back colour, which is the
    // mean of the two in each channel.
    EXPECT_NEAR(half.r, (RED.r + BLUE.r) / 2, 0.03f);
    EXPECT_NEAR(half.b, (RED.b + BLUE.b) / 2, 0.03f);
    group.SetAlpha(0);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), RED)) << "a group at alpha 0 hides all of it";
}

TEST_F(UiRenderTest, FillsShowOnlyTheirPart) {
    struct Case {
        const char* label;
        Image::FillMethod method;
        int origin;
        float amount;
        // Offsets from the centre: the first must show the bar's colour, the second the bare
        // background.
        Vec2 filledPoint, emptyPoint;
    };
    // The bar spans -200 to 200 both ways. A quarter from the left covers x from -200 to -100, so
    // -150 is filled and 50 is not; half from the bottom covers y from -200 to 0. A quarter
    // clockwise from the top is the upper right quadrant, which holds {70, 70} but not {-70, 70}.
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, Image::ORIGIN_LEFT, 0.25f, {-150, 0}, {50, 0}},
        {"horizontal from the right", Image::FillMethod::Horizontal, Image::ORIGIN_RIGHT, 0.25f, {150, 0}, {-50, 0}},
        {"vertical from the bottom", Image::FillMethod::Vertical, Image::ORIGIN_BOTTOM, 0.5f, {0, -100}, {0, 100}},
        // Clockwise from the bottom, half way round passes the left side.
        {"radial half from the bottom", Image::FillMethod::Radial360, Image::RADIAL_BOTTOM, 0.5f, {-100, 0}, {100, 0}},
        {"radial quarter from the top", Image::FillMethod::Radial360, Image::RADIAL_TOP, 0.25f, {70, 70}, {-70, 70}},
    };
    for (const Case& c : cases) {
        // A new world per case keeps earlier bars out of the picture, but renderer and frame are
        // reused. The last case's empty point was green in the case before it, so it also needs
        // the frame to be repainted.
        World local;
        GameObject& root = UiBuilder::CreateCanvas(local, "Canvas").gameObject();
        Image& bar = UiBuilder::CreateElement("bar", root, {0, 0}, {400, 400}).gameObject().AddComponent<Image>();
        bar.SetColor(GREEN);
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        bar.SetFillAmount(c.amount);
        local.Step(1.0 / 60);
        renderer.Render(local, frame);
        EXPECT_TRUE(Near(At(c.filledPoint), GREEN)) << c.label;
        EXPECT_TRUE(Near(At(c.emptyPoint), empty)) << c.label;
    }
}

TEST_F(UiRenderTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    AddImage("first", {0, 0}, {300, 300}, RED);
    AddImage("second", {100, 0}, {300, 300}, GREEN);
    // The last argument puts this canvas above the fixture's, which was made without one.
    Canvas& overlay = UiBuilder::CreateCanvas(world, "Overlay", 5);
    Image& top = UiBuilder::CreateElement("top", overlay.gameObject(), {-100, 0}, {100, 100}).gameObject().AddComponent<Image>();
    top.SetColor(BLUE);
    Draw();
    // Each point picks one overlap. {-100, 0} lies in both "first" and "top", {0, 0} in both
    // "first" and "second", and {-140, 100} in "first" alone, being above "top" and left of
    // "second".
    EXPECT_TRUE(Near(At({-100, 0}), BLUE));
    EXPECT_TRUE(Near(At({0, 0}), GREEN));
    EXPECT_TRUE(Near(At({-140, 100}), RED));
}

TEST_F(UiRenderTest, RoundSpritesLeaveTheCornersOfTheirBox) {
    Image& icon = AddImage("icon", {0, 0}, {200, 200}, RED);
    icon.SetSprite("customer_icon");
    Draw();
    // In a box of 200 the round has a radius of 100. This point is about 134 from the centre, so
    // it is inside the box but outside the round.
    EXPECT_TRUE(Near(At({-95, 95}), empty)) << "corner of the box";
    EXPECT_TRUE(Near(At({-80, 0}), RED)) << "inside the round";
    EXPECT_FALSE(Near(At({0, 35}), RED)) << "the figure drawn on it";
}

// An image half off the right edge is cut there; nothing of it spills onto the start of the
// rows below (the frame is one run of rows in memory).
TEST_F(UiRenderTest, AnImageRunningOffTheRightEdgeIsCutThere) {
    // Centred on the right edge, so it covers 240 to 840 from the centre and only 240 to 540 is on
    // screen. The 300 units cut off are 150 pixels that would otherwise land at the left of the
    // next rows. The count below stops at x = 760, 20 units short of the visible part at 780.
    AddImage("offEdge", {540, 0}, {600, 200}, RED);
    Draw();
    EXPECT_TRUE(Near(At({500, 0}), RED));
    EXPECT_EQ(CountDiffering(frame, 0, 960 - 120, 760, 960 + 120, empty), 0) << "the left of the same rows stays empty";
    // Off the bottom right corner: the last rows of the frame must not write past its end.
    AddImage("corner", {540, -960}, {600, 200}, GREEN);
    Draw();
    EXPECT_TRUE(Near(At({520, -950}), GREEN));
    EXPECT_TRUE(Near(At({-520, -950}), empty));
}

TEST_F(UiRenderTest, ASkullSpriteIsARoundWithTheSymbolOnIt) {
    Image& skull = AddImage("skull", {0, 0}, {200, 200}, BLUE);
    skull.SetSprite("skull");
    Draw();
    EXPECT_TRUE(Near(At({-95, 95}), empty)) << "corner of the box";
    EXPECT_TRUE(Near(At({-85, 0}), BLUE)) << "inside the round";
    int light = 0;
    // Samples the middle 120 by 120 units every 2 units, one sample per frame pixel and 3600 in
    // all. The red channel separates the light symbol from the blue round.
    for (int y = 960 - 60; y < 960 + 60; y += 2)
        for (int x = 540 - 60; x < 540 + 60; x += 2)
            if (ColorOf(AtScreen(frame, {static_cast<float>(x), static_cast<float>(y)})).r > 0.8f) ++light;
    EXPECT_GT(light, 100) << "the light symbol stands out on the blue round";
}

TEST_F(UiRenderTest, ATextDrawsInsideItsRect) {
    AddText("textDay", {0, 300}, {600, 150}, "DAY 12", 96);
    Draw();
    // The rect reaches from 225 to 375 above the centre. The two counts after this one cover the
    // full width of the screen and leave a gap of 5 units at the rect's edges.
    EXPECT_GT(CountDiffering(frame, 540 - 300, 960 + 225, 540 + 300, 960 + 375, empty), 400);
    EXPECT_EQ(CountDiffering(frame, 0, 0, 1080, 960 + 220, empty), 0) << "nothing below the rect";
    EXPECT_EQ(CountDiffering(frame, 0, 960 + 380, 1080, 1920, empty), 0) << "nothing above it";
}

TEST_F(UiRenderTest, RichTextTagsSetTheColourAndSizeOfTheirRuns) {
    AddText("mixed", {0, 200}, {900, 200}, "<color=#FF2020>RED</color> plain");
    // A single capital letter is used because its inked height grows in step with the font size.
    // The two rects lie side by side without overlapping, and below "mixed", so each height is
    // measured alone.
    AddText("small", {-200, -200}, {300, 300}, "H", 40);
    AddText("large", {200, -200}, {300, 300}, "<size=120>H</size>", 40);
    Draw();
    int red = 0, white = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color c = ColorOf(frame.At(x, y));
            // The tag's #FF2020 has green at 0x20 / 255, about 0.13, well under the limit; the
            // plain run keeps the text's own white.
            if (c.r > 0.8f && c.g < 0.3f) ++red;
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
    const int small = InkRows({-200, -200}, {300, 300});
    const int large = InkRows({200, -200}, {300, 300});
    EXPECT_GT(small, 5);
    // The tag replaces the base size of 40, so the expected ratio is 120 / 40 = 3. The cast
    // matters: integer division would turn 2.9 into 2.
    EXPECT_NEAR(static_cast<double>(large) / small, 3.0, 0.4) << small << " rows against " << large;
}

TEST_F(UiRenderTest, LongTextsWrapToTheWidthOfTheirRect) {
    Text& one = AddText("one", {0, 400}, {900, 400}, "Serve every customer");
    Draw();
    const int oneLine = InkRows({0, 400}, {900, 400});
    // The same box of 900 is measured before and after; only the rect gets narrower, so additional
    // rows can come only from wrapping.
    one.rectTransform().SetSizeDelta({300, 400});
    Draw();
    EXPECT_GT(InkRows({0, 400}, {900, 400}), oneLine * 2) << "three short lines";
    // The narrowed rect starts 150 left of the centre. The strip checked runs from 450 to 180 left
    // of it, where the single long line had room before.
    EXPECT_EQ(CountDiffering(frame, 540 - 450, 960 + 200, 540 - 180, 960 + 600, empty), 0) << "none beyond its width";
}

// A text changed after it was drawn is laid out again into the same pieces: the frame is the
// one a renderer that only ever saw the new text draws.
TEST_F(UiRenderTest, AChangedTextIsDrawnAsIfItWereNew) {
    struct Change {
        const char* before;
        const char* after;
    };
    const Change changes[] = {
        {"12.3", "12.4"},                                           // a clock's next tenth
        {"<color=#FF2020>RED</color> and <b>bold</b> words", "one"},  // fewer runs
        {"x", "<size=+30>big</size> <color=#20FF20>green</color> plain"},  // more runs
        {"Serve every customer before the doors close", "Short"},    // wrapped lines to one
        {"<b>A</b>", "A"},                                          // same letters, other weight
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        Text& text = AddText("changing", {0, 0}, {500, 400}, c.before);
        // Drawing the old text first matters: without it the renderer would have nothing from
        // before to update, and the comparison would prove nothing.
        Draw();
        text.SetText(c.after);
        Draw();

        World freshWorld;
        SoftwareRenderer freshRenderer;
        FrameBuffer freshFrame{540, 960};
        GameObject& freshCanvas = UiBuilder::CreateCanvas(freshWorld, "Canvas").gameObject();
        Text& alone = UiBuilder::CreateElement("changing", freshCanvas, {0, 0}, {500, 400})
                          .gameObject()
                          .AddComponent<Text>();
        alone.SetText(c.after);
        // Size and colour repeat what AddText sets, since both frames must differ in nothing but
        // the history of the text.
        alone.SetFontSize(60);
        alone.SetColor(Color::White());
        freshWorld.Step(1.0 / 60);
        freshRenderer.Render(freshWorld, freshFrame);
        int differing = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) differing += frame.At(x, y) != freshFrame.At(x, y);
        // Pixels are compared exactly, with no tolerance, so a shift of one pixel or a different
        // edge shade fails.
        EXPECT_EQ(differing, 0);
        // The world is kept for the next case, so this text has to be hidden or it would be drawn
        // there too and be absent from the fresh frame.
        text.gameObject().SetActive(false);
    }
}

}  // namespace
