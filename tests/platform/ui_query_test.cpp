/*
 * Checks the queries that find texts and buttons by what a user could see or use. Each test fills
 * the canvas with one plain control and several that are hidden or unusable for different reasons,
 * then compares the names that come back. Names are compared as ordered lists, so a wrong order
 * fails as well as a wrong member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_query.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

// Accepts any range of component pointers and keeps its order.
std::vector<std::string> Names(const auto& items) {
    std::vector<std::string> out;
    for (auto* i : items) out.push_back(i->gameObject().name());
    return out;
}

using UiQueryTest = UiFixture;

TEST_F(UiQueryTest, VisibleTextsAreTheOnesAPersonCouldRead) {
    MakeText("textDay", root(), "DAY 1");
    CanvasGroup& hint = MakePanel("hint", root());
    MakeText("textHint", hint.gameObject(), "Tap!");
    Text& offscreen = MakeText("textAway", root(), "far");
    // Moves the text's centre to x 2540, far past the screen's right edge at 1080.
    offscreen.rectTransform().SetAnchoredPosition({2000, 0});
    Text& shrunk = MakeText("textShrunk", root(), "tiny");
    // Zero scale leaves the object active but with no area.
    shrunk.transform().SetLocalScale({0, 0, 1});
    Text& clear = MakeText("textClear", root(), "clear");
    clear.SetAlpha(0);
    Text& hidden = MakeText("textHidden", root(), "off");
    hidden.gameObject().SetActive(false);
    // Active and opaque, but with no canvas above it.
    world.CreateObject("notUi").AddComponent<Text>().SetText("outside any canvas");

    EXPECT_EQ(Names(UiQuery::VisibleTexts(world)), (std::vector<std::string>{"textDay", "textHint"}));
    // Fading the group hides the text inside it, although the text's own alpha is untouched.
    hint.SetAlpha(0);
    EXPECT_EQ(Names(UiQuery::VisibleTexts(world)), (std::vector<std::string>{"textDay"}));
    ASSERT_EQ(UiQuery::VisibleTexts(world, "textDay").size(), 1u);
    EXPECT_EQ(UiQuery::VisibleTexts(world, "textDay")[0]->PlainText(), "DAY 1");
}

// The excluded buttons each fail for one reason: not interactable, inactive, off screen or inside
// a faded group. The button at 800 spans x 1240 to 1440.
TEST_F(UiQueryTest, ListsVisibleInteractableButtons) {
    MakeButton("buttonStart");
    MakeButton("buttonLocked").SetInteractable(false);
    MakeButton("buttonGone").gameObject().SetActive(false);
    MakeButton("buttonSkip", {800, 0});  // slid out past the right edge
    CanvasGroup& faded = MakePanel("faded", root());
    faded.SetAlpha(0);
    MakeButton("buttonFaded", faded.gameObject());

    EXPECT_EQ(Names(UiQuery::VisibleInteractableButtons(world)), (std::vector<std::string>{"buttonStart"}));
}

// The two buttons share a name, so a bare name is ambiguous and is settled by which one is usable.
// A path narrows the search by its parents.
TEST_F(UiQueryTest, FindsButtonsByNameOrPathPreferringTheUsableOne) {
    RectTransform& shop = UiBuilder::CreateStretched("UpgradeUI", root());
    RectTransform& main = UiBuilder::CreateStretched("MainUI", root());
    Button& hiddenOne = MakeButton("buttonUpgrade", shop.gameObject());
    Button& shownOne = MakeButton("buttonUpgrade", main.gameObject());
    shop.gameObject().SetActive(false);

    EXPECT_EQ(UiQuery::FindButton(world, "buttonUpgrade"), &shownOne);
    // A path that names the inactive page still finds its button: being hidden lowers a match's
    // rank but does not rule it out.
    EXPECT_EQ(UiQuery::FindButton(world, "UpgradeUI/buttonUpgrade"), &hiddenOne);
    // Paths may start at the canvas or, as above, at a parent further down.
    EXPECT_EQ(UiQuery::FindButton(world, "Canvas/MainUI/buttonUpgrade"), &shownOne);
    EXPECT_EQ(UiQuery::FindButton(world, "Other/buttonUpgrade"), nullptr);
    EXPECT_EQ(UiQuery::FindButton(world, "buttonNone"), nullptr);

    // Swaps the roles: both pages are now active, but the button found before can no longer be
    // used.
    shownOne.SetInteractable(false);
    shop.gameObject().SetActive(true);
    EXPECT_EQ(UiQuery::FindButton(world, "buttonUpgrade"), &hiddenOne);
}

}  // namespace
