// What a player sees on the real game's frames after driver scripts: the depositor in view,
// nothing of the scene through the start page's plate, the check's name clear of the stamp,
// and the state telling a scene's own failure page.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/photo_capture.hpp"
#include "minigames/counter/kit/desk_customer.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "sdl_game_fixture.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;
using namespace render_test;

namespace {

// Day 1 is played out, then sixty frames pass on day 2's start page before the checks look at it.
constexpr const char* DAY_TWO_START = "autoplay 1\nframes 60\n";
// Day 3's first depositor at the counter, the machine filled.
constexpr const char* DEPOSITOR_AT_COUNTER = "autoplay 2\nframes 60\npress buttonStart\nframes 180\n";
// Day 1's first customer approved: the stamp lands on the check.
constexpr const char* STAMPED = "frames 400\ndrag 300 900 900 900 0.2\nframes 50\n";
// Repainting an object in this colour between two draws makes the pixels that change its visible
// part.
constexpr Color MARKER{0.9f, 0.1f, 0.8f, 1};

// Judges the picture by comparison: draw, keep Pixels(), change one object, draw again, and the
// pixels that differ are where that object is seen. The world must not be stepped between the two
// draws, or whatever moves on its own would be counted as well.
struct FramingTest : GameFixture {
    // Declared ahead of the renderer, so it is constructed before it and destroyed after it.
    SdlLibrary library{SdlLibrary::Use::Drawing};
    SoftwareRenderer renderer;
    FrameBuffer frame{540, 960};

    void Draw(app::Session& s) {
        app::PhotoCapture(renderer).Update(s.world());
        renderer.Render(s.world(), frame);
    }
    // A copy, because the next Draw goes into the same frame buffer and would overwrite the
    // picture to compare with.
    std::vector<Pixel> Pixels() const { return {frame.pixels(), frame.pixels() + frame.width() * frame.height()}; }
    // The reference-screen point of a frame pixel's centre.
    Vec2 ScreenOf(int x, int y) const {
        // Frame rows count down from the top while screen y grows upwards, hence height minus y;
        // the half aims at the pixel's middle. On a 1080 by 1920 screen the frame's pixel (0, 0)
        // lands at (1, 1919).
        return {(static_cast<float>(x) + 0.5f) * Screen::width() / static_cast<float>(frame.width()),
                (static_cast<float>(frame.height() - y) - 0.5f) * Screen::height() / static_cast<float>(frame.height())};
    }
    // Frame pixels that changed since `before`.
    template <class F>
    void ForEachChanged(const std::vector<Pixel>& before, F&& f) const {
        // Both pictures are read row by row at this frame's width, so `before` has to come from
        // Pixels() of a frame of the same size.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (before[static_cast<std::size_t>(y) * frame.width() + x] != frame.At(x, y)) f(x, y);
    }
    // The screen rect a flat visual covers, from the corners of its box.
    static Rect ScreenRectOf(const Visual& v) {
        // The box is taken as centred on the transform, at local z 0, and a main camera must
        // exist. The limits start at the far ends of the float range, so the first corner sets all
        // four.
        const Vec3 h = v.size() * 0.5f;
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                // Each corner is projected by itself, and the result is the upright rectangle
                // around the four. For a visual turned on the screen it is therefore larger than
                // the visual.
                const Vec3 s = Camera::main()->WorldToScreenPoint(v.transform().TransformPoint({sx * h.x, sy * h.y, 0}));
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            }
        // Rect takes a corner and a size, not two corners.
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(FramingTest, TheDepositorsHeadIsInsideTheFrameAndNothingLiesOverIt) {
    // The checks run inside a callback, and a failed ASSERT there leaves only the callback. The
    // flag is set at its end, so the test also fails if the callback never ran or stopped early.
    bool checked = false;
    Run(DEPOSITOR_AT_COUNTER, [&](app::Session& s) {
        // The depositor at the counter: the head standing above its counter spot.
        const Vec3 spot = counter::DeskCustomer::DESK_COUNTER_POSITION;
        Visual* head = nullptr;
        // Other heads may stand in the scene, so the name is not enough: the one wanted lies
        // within 1 unit of the point 11 above the counter spot.
        for (GameObject* g : s.world().FindAll("Head", false))
            if (glm::length(g->transform().position() - (spot + Vec3(0, 11, 0))) < 1.0f) head = g->GetComponent<Visual>();
        ASSERT_NE(head, nullptr) << "a depositor at the counter";
        Draw(s);
        const std::vector<Pixel> before = Pixels();
        head->SetColor(MARKER);
        // The hair is a child with a visual of its own. It is marked too, so that the measured
        // extent takes in the hair and not just the face.
        head->transform().Find("Hair")->gameObject().GetComponent<Visual>()->SetColor(MARKER);
        Draw(s);
        // Each limit starts at the end opposite to where it will move, so the first changed pixel
        // replaces it.
        int count = 0, top = frame.height(), left = frame.width(), right = -1;
        ForEachChanged(before, [&](int x, int y) {
            ++count;
            top = std::min(top, y), left = std::min(left, x), right = std::max(right, x);
        });
        EXPECT_GT(count, 3000) << "the head fills a good part of the picture";
        // Rows count from the top of the 960-row frame, so a larger number is further down.
        EXPECT_GT(top, 110) << "below the customer bar, not cut off at the top";
        // A head cut off at a side would change pixels in column 0 or 539; staying strictly
        // between them means neither side is cropped.
        EXPECT_GT(left, 0);
        EXPECT_LT(right, frame.width() - 1);
        // Behind no pane: the head's centre shows its own colour.
        const Vec3 centre = Camera::main()->WorldToScreenPoint(head->transform().position());
        // A head behind a tinted pane would still change pixels when repainted, so the count
        // cannot rule a pane out. The colour found at its centre can.
        EXPECT_TRUE(SameHue(AtScreen(frame, {centre.x, centre.y}), MARKER, 0.4f, 0.05f));
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(FramingTest, NoDrawerLabelShowsThroughTheStartButtonsPlate) {
    bool checked = false;
    Run(DAY_TWO_START, [&](app::Session& s) {
        GameObject* plate = s.world().Find("panelStartButtons");
        ASSERT_NE(plate, nullptr);
        // The plate belongs to the UI and its rect is in screen units, which is why changed pixels
        // go through ScreenOf before they are compared with it.
        const Rect r = RectTransform::Of(*plate).screenRect();
        Draw(s);
        const std::vector<Pixel> before = Pixels();
        // The drawer's labels turn a colour seen nowhere else.
        int labels = 0;
        for (GameObject* g : s.world().FindAll("SlotLabel", false))
            if (Visual* v = g->GetComponent<Visual>()) {
                // Label colour and body colour are both changed, so whichever of them the visual
                // draws shows up as a difference.
                v->SetLabelColor(MARKER);
                v->SetColor(MARKER);
                ++labels;
            }
        // The exact count keeps the zero below meaningful: with no labels repainted, nothing would
        // change behind the plate either.
        ASSERT_EQ(labels, 6);
        Draw(s);
        int inside = 0, outside = 0;
        // The conditional yields one of the two counters itself, not a copy, so the addition lands
        // in the right one.
        ForEachChanged(before, [&](int x, int y) { (r.Contains(ScreenOf(x, y)) ? inside : outside) += 1; });
        // Guards the next check: it proves the repainting reached the picture at all.
        EXPECT_GT(outside, 50) << "the labels beside the plate still show";
        EXPECT_EQ(inside, 0) << "none through the plate";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(FramingTest, TheStampMarkLeavesTheNameOnTheCheckReadable) {
    bool checked = false;
    Run(STAMPED, [&](app::Session& s) {
        GameObject* mark = s.world().Find("StampMark");
        GameObject* name = s.world().Find("CheckName");
        ASSERT_NE(mark, nullptr) << "the stamp has landed";
        ASSERT_NE(name, nullptr);
        const Rect nameRect = ScreenRectOf(*name->GetComponent<Visual>());
        // These rectangles are upright boxes around the visuals. The pixel comparison below covers
        // what boxes cannot tell, such as anything drawn beyond its own box.
        EXPECT_FALSE(nameRect.Overlaps(ScreenRectOf(*mark->GetComponent<Visual>())));
        // And on the picture: taking the mark away changes nothing over the name.
        Draw(s);
        const std::vector<Pixel> with = Pixels();
        // Here the object is hidden instead of repainted, so the pixels that change are the ones
        // the mark had covered.
        mark->SetActive(false);
        Draw(s);
        int overName = 0, elsewhere = 0;
        ForEachChanged(with, [&](int x, int y) { (nameRect.Contains(ScreenOf(x, y)) ? overName : elsewhere) += 1; });
        // Without this a mark that was never drawn would pass as one that leaves the name alone.
        EXPECT_GT(elsewhere, 500) << "the mark was drawn";
        EXPECT_EQ(overName, 0);
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(FramingTest, TheStateReportsTheDepositsOwnFailurePage) {
    // The state is asked for three times: with the depositor waiting, after one tap and half a
    // second, and after the retry. The callback is empty because the printed answers hold all that
    // is checked.
    const std::string out =
        Run(std::string(DEPOSITOR_AT_COUNTER) + "state\ntap 540 900\nframes 30\nstate\npress buttonRetry\nframes 5\nstate\n",
            [](app::Session&) {});
    std::vector<bool> failPages;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const app::Json answer = app::Json::parse(line);
        // Answers without this field belong to other commands and are passed over, which leaves
        // the states in script order.
        if (answer.contains("failPage")) failPages.push_back(answer["failPage"].get<bool>());
    }
    EXPECT_EQ(failPages, (std::vector<bool>{false, true, false})) << "counting one bill is a wrong count";
}

// A scene's top-band display stays whole over the game-end page: clear of its ribbon and of the money.
struct TopBandCase {
    // Used twice: as the practice scene to load and as the suffix of the test's name.
    const char* scene;
    std::vector<const char*> parts;  // every object of these names
};

class TopBandFramingTest : public GameFixture, public ::testing::WithParamInterface<TopBandCase> {};

TEST_P(TopBandFramingTest, ClearOfTheRibbonAndTheMoneyOnTheGameEndPage) {
    const TopBandCase c = GetParam();
    app::SessionConfig config = Config();
    // Set before the driver is built, since the driver is given the config in its constructor.
    config.practiceScene = c.scene;
    std::ostringstream out, progress;
    app::ScriptDriver driver(config, Game(), out, progress);
    bool checked = false;
    // Has to be registered before Run, which plays the script and then calls it on the world as
    // the script left it.
    driver.SetBeforeFinish([&](app::Session& s) {
        GameObject* ribbon = s.world().Find("ribbon");
        GameObject* money = s.world().Find("currency");
        ASSERT_NE(ribbon, nullptr) << "the game-end page shows";
        ASSERT_NE(money, nullptr);
        for (const char* name : c.parts) {
            // A name such as ProgressDot can belong to several objects, so all of them are
            // fetched. An empty list must fail, because the loop below would then pass without
            // comparing anything.
            const std::vector<GameObject*> parts = s.world().FindAll(name, false);
            ASSERT_FALSE(parts.empty()) << name << " shows";
            for (GameObject* part : parts) {
                const Rect r = RectTransform::Of(*part).screenRect();
                EXPECT_FALSE(r.Overlaps(RectTransform::Of(*ribbon).screenRect())) << name;
                EXPECT_FALSE(r.Overlaps(RectTransform::Of(*money).screenRect())) << name;
            }
        }
        checked = true;
    });
    // Two seconds of play, the autoplayer to the end of the task, then one second on the game-end
    // page.
    std::istringstream in("frames 120\nautoplay\nframes 60\n");
    driver.Run(in);
    EXPECT_EQ(driver.exitStatus(), 0) << out.str();
    EXPECT_TRUE(checked);
}

// The last argument names each case after its scene. GoogleTest wants such names unique and made
// of letters, digits and underscores, so a second case for the same scene would need another
// naming rule.
INSTANTIATE_TEST_SUITE_P(Scenes, TopBandFramingTest,
                         ::testing::Values(TopBandCase{"SignDocs", {"progressBar", "ProgressDot"}},
                                           TopBandCase{"LetItRain", {"timerPanel"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(FramingTest, TheLockScreensPromptClearsTheSkipButton) {
    app::SessionConfig config = Config();
    config.practiceScene = "PatternDrawing";
    std::ostringstream out, progress;
    app::ScriptDriver driver(config, Game(), out, progress);
    bool checked = false;
    driver.SetBeforeFinish([&](app::Session& s) {
        GameObject* skip = s.world().Find("buttonSkip");
        GameObject* prompt = s.world().Find("textLockPrompt");
        ASSERT_NE(skip, nullptr) << "the skip button shows";
        ASSERT_NE(prompt, nullptr);
        const Rect skipRect = RectTransform::Of(*skip).screenRect();
        // The button slides in from beyond the right edge. While part of it is still outside, its
        // rect is only a place it passes through, and comparing the prompt with that would prove
        // nothing.
        ASSERT_LE(skipRect.xMax(), static_cast<float>(Screen::width())) << "slid in";
        EXPECT_FALSE(RectTransform::Of(*prompt).screenRect().Overlaps(skipRect));
        checked = true;
    });
    std::istringstream in("frames 600\n");
    driver.Run(in);
    EXPECT_EQ(driver.exitStatus(), 0) << out.str();
    EXPECT_TRUE(checked);
}

TEST_F(FramingTest, TheRobberyBankSignIsWholeAndClearOfTheMoney) {
    app::SessionConfig config = Config();
    config.practiceScene = "Robbery";
    std::ostringstream out, progress;
    app::ScriptDriver driver(config, Game(), out, progress);
    bool checked = false;
    driver.SetBeforeFinish([&](app::Session& s) {
        GameObject* sign = s.world().Find("BankSign");
        GameObject* money = s.world().Find("currency");
        ASSERT_NE(sign, nullptr);
        ASSERT_NE(money, nullptr);
        // The sign stands in the scene and is projected through the camera, while the money has a
        // UI rect. Both end up in screen units, so they can be compared.
        const Rect r = ScreenRectOf(*sign->GetComponent<Visual>());
        // Screen y grows upwards, so yMax is the sign's upper edge.
        EXPECT_LE(r.yMax(), static_cast<float>(Screen::height())) << "under the top edge";
        EXPECT_FALSE(r.Overlaps(RectTransform::Of(*money).screenRect()));
        checked = true;
    });
    std::istringstream in("frames 300\n");
    driver.Run(in);
    EXPECT_EQ(driver.exitStatus(), 0) << out.str();
    EXPECT_TRUE(checked);
}

// A scene's texts and displays behind the day-start page: none half hidden by its day label,
// its settings button or its button plate.
struct DayStartCase {
    // Days the autoplayer finishes first; the page examined is that of the day after. With 6 it is
    // day 7's start page, with 13 day 14's.
    int daysBefore;
    const char* part;
};

class DayStartFramingTest : public GameFixture, public ::testing::WithParamInterface<DayStartCase> {};

TEST_P(DayStartFramingTest, ThePagesElementsCoverNoneOfTheScenesDisplay) {
    const DayStartCase c = GetParam();
    bool checked = false;
    Run("autoplay " + std::to_string(c.daysBefore) + "\nframes 60\n", [&](app::Session& s) {
        GameObject* part = s.world().Find(c.part);
        ASSERT_NE(part, nullptr) << c.part << " shows";
        const Rect r = RectTransform::Of(*part).screenRect();
        // Each of the three must be found, so an element that is renamed or not shown fails the
        // test and does not count as clear.
        for (const char* name : {"dayLabel", "buttonSettings", "panelStartButtons"}) {
            GameObject* over = s.world().Find(name);
            ASSERT_NE(over, nullptr) << "the day-start page shows its " << name;
            EXPECT_FALSE(r.Overlaps(RectTransform::Of(*over).screenRect())) << c.part << " under " << name;
        }
        checked = true;
    });
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Days, DayStartFramingTest,
                         ::testing::Values(DayStartCase{6, "textWallpaper"}, DayStartCase{13, "textLockPrompt"},
                                           DayStartCase{14, "timerPanel"}),
                         [](const auto& info) { return std::string(info.param.part); });

// A scene's own hint line shows while it is played and steps aside under the game-end page.
struct HintCase {
    const char* scene;
    const char* hint;
    bool shownAtStart;  // the Inbox comes only after the lock screen
};

class SceneHintFramingTest : public GameFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SceneHintFramingTest, TheHintShowsInPlayAndNotUnderTheGameEndPage) {
    const HintCase c = GetParam();
    app::SessionConfig config = Config();
    config.practiceScene = c.scene;
    std::ostringstream out, progress;
    app::ScriptDriver driver(config, Game(), out, progress);
    // A hint that does not exist would also be missing from the end page's texts. This flag tells
    // a hint that stepped aside from one that was never there.
    bool hintExists = false;
    driver.SetBeforeFinish([&](app::Session& s) {
        // With true the search takes in inactive objects, which the hint is expected to be by now.
        const GameObject* hint = s.world().Find(c.hint, true);
        hintExists = hint != nullptr;
        if (hint) {
            EXPECT_FALSE(hint->activeInHierarchy());
        }
    });
    std::istringstream in("frames 300\nstate\nautoplay\nframes 60\nstate\n");
    driver.Run(in);
    ASSERT_EQ(driver.exitStatus(), 0) << out.str();
    std::vector<app::Json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const app::Json answer = app::Json::parse(line);
        // Keeps the answers that list texts and drops those of the other commands. The script asks
        // for two states, the first in play and the second on the end page.
        if (answer.contains("texts")) states.push_back(answer);
    }
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["texts"].contains(c.hint), c.shownAtStart);
    EXPECT_EQ(states[1]["page"], "GameEnd");
    EXPECT_FALSE(states[1]["texts"].contains(c.hint));
    EXPECT_TRUE(hintExists) << c.hint;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneHintFramingTest,
                         ::testing::Values(HintCase{"Break", "jumpHelp", true}, HintCase{"CoinSort", "textHoldArea", true},
                                           HintCase{"PatternDrawing", "textInboxHelp", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
