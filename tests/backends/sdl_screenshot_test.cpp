/*
 * Plays the real game by script and compares the drawn frame with what the game's own objects
 * report about themselves, such as a button's rect and tint or a stand's position. Run hands the
 * session to a callback, which finds the objects, calls Draw and reads the pixels. Draw does not
 * step the world, so two pictures taken in one callback differ only by what the test changed
 * between them. The last test compares whole pictures from separate runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/photo_capture.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_query.hpp"
#include "sdl_game_fixture.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;
using namespace render_test;

namespace {

// Day 1 starts by itself; after it, day 2 waits on its start page.
constexpr const char* TO_DAY_TWO = "autoplay 1\nframes 60\n";
// Presses on from the start page and lets the day run, so that the stand is in view.
constexpr const char* INTO_DAY_TWO = "autoplay 1\nframes 60\npress buttonStart\nframes 180\n";

// Offscreen frames of the real game after driver scripts, drawn as the screenshot option does.
struct GameScreenshotTest : GameFixture {
    SdlLibrary library{SdlLibrary::Use::Drawing};
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};

    // Photos are taken first, with the same renderer, so that surfaces showing them have their
    // picture when the screen is drawn.
    void Draw(app::Session& session) {
        app::PhotoCapture(renderer).Update(session.world());
        renderer.Render(session.world(), frame);
    }
    std::vector<Pixel> Pixels() const { return {frame.pixels(), frame.pixels() + frame.width() * frame.height()}; }
    // The callback fills the shared frame, and Pixels copies it out, so a later Shot cannot alter
    // an earlier result.
    std::vector<Pixel> Shot(const std::string& script, std::uint64_t seed) {
        Run(script, [&](app::Session& s) { Draw(s); }, seed);
        return Pixels();
    }
};

TEST_F(GameScreenshotTest, TheStartButtonsColourFillsItsRectOnTheStartPageOfDayTwo) {
    // A failed ASSERT inside the callback leaves only the callback. The flag is set on its last
    // line, so the test also fails if the callback never ran.
    bool checked = false;
    Run(TO_DAY_TWO, [&](app::Session& s) {
        Button* start = UiQuery::FindButton(s.world(), "buttonStart");
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(UiQuery::IsVisible(start->gameObject())) << "the start page of day 2 shows";
        const auto* look = dynamic_cast<const Image*>(start->targetGraphic());
        ASSERT_NE(look, nullptr);
        const Color tint = start->CurrentTint();
        // An image is drawn in its own colour times the button's current tint, channel by channel.
        const Color want{look->color().r * tint.r, look->color().g * tint.g, look->color().b * tint.b, 1};
        Draw(s);
        // Inside the button, clear of its rounded corners: its colour, or its white label.
        const Rect r = start->rectTransform().screenRect();
        int colour = 0, label = 0, other = 0;
        // Samples every 4 reference units, which is every second frame pixel. The margins follow
        // the height: a button 100 high leaves out 20 at the top and bottom and 25 at each side.
        for (float y = r.y + r.height * 0.2f; y < r.yMax() - r.height * 0.2f; y += 4)
            for (float x = r.x + r.height * 0.25f; x < r.xMax() - r.height * 0.25f; x += 4) {
                const Pixel p = AtScreen(frame, {x, y});
                // Pixels brighter than the button count as label, which takes in the blended edges
                // of the letters; darker ones mean that something else lies over it.
                if (Near(p, want, 0.02f)) ++colour;
                else if (Brightness(p) > Brightness(PackColor(want))) ++label;
                else ++other;
            }
        EXPECT_GT(colour, 3 * label) << "mostly the button's own colour";
        EXPECT_GT(label, 20) << "with its label on it";
        EXPECT_LT(other, colour / 10) << "and nothing else over it";
        EXPECT_FALSE(Near(AtScreen(frame, {r.x - 12, r.center().y}), want, 0.02f)) << "the colour stops at its edge";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(GameScreenshotTest, AnObjectsColourShowsWhereWorldToScreenPointPutsIt) {
    bool checked = false;
    Run(INTO_DAY_TWO, [&](app::Session& s) {
        GameObject* stand = s.world().Find("ScreenStand");
        ASSERT_NE(stand, nullptr);
        Visual* look = stand->GetComponent<Visual>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(Camera::main(), nullptr);
        // Still right for both pictures below, as nothing steps the world in between.
        const Vec2 at(Camera::main()->WorldToScreenPoint(stand->transform().position()));
        Draw(s);
        EXPECT_TRUE(SameHue(AtScreen(frame, at), look->ResolvedColor(), 0.4f, 0.05f));
        // Painted another colour, the same point follows: it is this object that shows there.
        look->SetColor({0.9f, 0.1f, 0.8f, 1});
        Draw(s);
        EXPECT_TRUE(SameHue(AtScreen(frame, at), {0.9f, 0.1f, 0.8f, 1}));
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(GameScreenshotTest, ATextDrawsInsideItsRectAndNowhereElse) {
    bool checked = false;
    Run(TO_DAY_TWO, [&](app::Session& s) {
        const auto texts = UiQuery::VisibleTexts(s.world(), "textDay");
        ASSERT_EQ(texts.size(), 1u);
        Text& day = *texts.front();
        EXPECT_EQ(day.PlainText(), "DAY 2");
        Draw(s);
        const std::vector<Pixel> with = Pixels();
        // What the text drew is found by emptying it and drawing again: each pixel that changes
        // belongs to it.
        day.SetText("");
        Draw(s);
        const Rect r = day.rectTransform().screenRect();
        int inside = 0, outside = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (with[static_cast<std::size_t>(y) * frame.width() + x] == frame.At(x, y)) continue;
                // The pixel's centre in reference units, twice the frame's, with y turned upward:
                // row 0 gives (960 - 0.5) * 2 = 1919.
                const Vec2 p((x + 0.5f) * 2, (frame.height() - y - 0.5f) * 2);
                (r.Contains(p) ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 500);
        EXPECT_EQ(outside, 0);
        checked = true;
    });
    EXPECT_TRUE(checked);
}

// Exact equality catches any chance or clock time that reaches the picture without coming from the
// seed.
TEST_F(GameScreenshotTest, TheSameSeedAndScriptGiveTheSamePicture) {
    const std::vector<Pixel> first = Shot(INTO_DAY_TWO, 7);
    const std::vector<Pixel> again = Shot(INTO_DAY_TWO, 7);
    EXPECT_TRUE(first == again);
    const std::vector<Pixel> other = Shot(INTO_DAY_TWO, 8);
    EXPECT_FALSE(first == other) << "another seed brings other customers";
}

}  // namespace
