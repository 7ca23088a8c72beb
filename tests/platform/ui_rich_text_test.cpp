/*
 * Checks how marked-up text is split into runs, each a piece of text with its style, and how the
 * text component uses that parser. Tags are taken out and change the style of what follows;
 * anything that is not a valid tag stays in the text as written. Most cases start from BASE at
 * size 40, so expected sizes and colours can be worked out from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/rich_text.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/text.hpp"

using namespace platform;

namespace {

// Size, colour, bold, italic.
const TextStyle BASE{40, Color::Black(), false, false};
const Color RICH_RED{1, 0, 0, 1};

TextStyle Sized(float size) { return {size, BASE.color, false, false}; }
TextStyle Coloured(Color c, float size = BASE.size) { return {size, c, false, false}; }

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

// A closing tag brings back the style that held before its opening tag, and an unclosed tag lasts
// to the end of the text. A signed size adds to the current one, 20 + 10 = 30, and a percentage
// scales it, half of 40 being 20. Tag and colour names ignore case, and a pair of tags with
// nothing between them adds no run.
TEST(RichTextTest, ParsesTagsIntoRuns) {
    const TextStyle bold{40, BASE.color, true, false};
    const TextStyle boldItalic{40, BASE.color, true, true};
    const RichCase cases[] = {
        {"DAY 1", {{"DAY 1", BASE}}},
        {"", {}},
        {"<size=80>TASK\n<size=110>COMPLETE", {{"TASK\n", Sized(80)}, {"COMPLETE", Sized(110)}}},
        {"a<color=#FF0000>b</color>c", {{"a", BASE}, {"b", Coloured(RICH_RED)}, {"c", BASE}}},
        {"<color=#FF000080>x", {{"x", Coloured({1, 0, 0, 128 / 255.0f})}}},
        {"<color=red>x</color>", {{"x", Coloured(RICH_RED)}}},
        {"<COLOR=\"Red\">x", {{"x", Coloured(RICH_RED)}}},
        {"<b>x<i>y</i></b>z", {{"x", bold}, {"y", boldItalic}, {"z", BASE}}},
        {"<size=50><color=#00FF00>g</color>s</size>e",
         {{"g", Coloured({0, 1, 0, 1}, 50)}, {"s", Sized(50)}, {"e", BASE}}},
        {"<size=20>a<size=+10>b</size>c</size>", {{"a", Sized(20)}, {"b", Sized(30)}, {"c", Sized(20)}}},
        {"<size=50%>h", {{"h", Sized(20)}}},
        {"<b></b>same", {{"same", BASE}}},
    };
    std::vector<TextRun> reused;  // parsed into over and over, as a changing text is
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, BASE), c.runs);
        // The list still holds the runs of the case before, so Parse has to replace them and not
        // append.
        RichText::Parse(c.text, BASE, reused);
        EXPECT_EQ(reused, c.runs);
    }
}

// A rejected tag must not split the text either: each string has to come back as one run. In the
// second case the size would be 40 - 50 = -10.
TEST(RichTextTest, KeepsWhatIsNotATagAsText) {
    const char* kept[] = {
        "a<size=abc>b",   // bad size
        "a<size=-50>b",   // no size left
        "x</b>",          // closes nothing
        "1 < 2 > 0",      // not a tag at all
        "<unknown>tag",
        "<color=#GGHHII>z",
        "<color=#12345>z",  // five digits
        "<color=teal-ish>z",
        "open <b",
    };
    for (const char* text : kept) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RichText::Parse(text, BASE), (std::vector<TextRun>{{text, BASE}}));
    }
    // A bad tag next to a good one: only the good one is taken out.
    EXPECT_EQ(RichText::Parse("<<b>x", BASE),
              (std::vector<TextRun>{{"<", BASE}, {"x", {40, BASE.color, true, false}}}));
}

TEST(RichTextTest, PlainTextIsWhatAReaderSees) {
    EXPECT_EQ(RichText::Strip("<size=80>TASK\n<size=110>COMPLETE"), "TASK\nCOMPLETE");
    // The closing tag comes before anything is open, so it stays as text, while the valid opening
    // tag after it is removed.
    EXPECT_EQ(RichText::Strip("x</b><b>y"), "x</b>y");

    World world;
    GameObject& g = world.CreateObject("t");
    Text& t = g.AddComponent<Text>();
    t.SetText("<b>BONUS</b>");
    EXPECT_EQ(t.PlainText(), "BONUS");
    // With rich text off, tags are ordinary characters and the whole string becomes one run.
    t.SetRichText(false);
    EXPECT_EQ(t.PlainText(), "<b>BONUS</b>");
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].text, "<b>BONUS</b>");
    // Filled with unrelated runs, to show that the overload taking a list discards what was there.
    std::vector<TextRun> runs{{"stale", BASE}, {"more", BASE}};
    t.Runs(runs);
    EXPECT_EQ(runs, t.Runs());
    t.SetText("");
    t.Runs(runs);
    EXPECT_TRUE(runs.empty());
}

// The colour tag changes the colour alone; the second run keeps the component's size of 60.
TEST(RichTextTest, TextRunsStartFromTheTextsOwnStyle) {
    World world;
    Text& t = world.CreateObject("t").AddComponent<Text>();
    t.SetFontSize(60);
    t.SetColor(Color::White());
    t.SetText("$<color=#000000>5");
    auto runs = t.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].style, (TextStyle{60, Color::White(), false, false}));
    EXPECT_EQ(runs[1].style, (TextStyle{60, Color::Black(), false, false}));
}

// Three digits give an opaque colour, and a fourth sets alpha. A # with no digits gives no colour
// at all.
TEST(RichTextTest, ParsesColourForms) {
    EXPECT_EQ(RichText::ParseColor("#FFF"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(RichText::ParseColor("#0000"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(RichText::ParseColor("white"), Color::White());
    EXPECT_EQ(RichText::ParseColor("#"), std::nullopt);
    EXPECT_EQ(RichText::ParseColor(""), std::nullopt);
}

}  // namespace
