/*
 * Exercises the interactive controls and images of the UI without drawing: sliders, toggles,
 * buttons, canvas groups and partly filled images. Controls are built in a small hierarchy,
 * changed through their setters or by clicks from code, and then judged by the listeners they
 * notify and by their computed rectangles, tints and alphas. Several results depend on ancestors
 * as well as on the control itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

// The listener held by sub writes into changes, so changes is declared first, which makes it built
// earlier and destroyed later.
struct SliderTest : UiFixture {
    RectTransform& bar = UiBuilder::CreateElement("bar", root(), {0, 0}, {1000, 40});
    Slider& slider = bar.gameObject().AddComponent<Slider>();
    RectTransform& fill = UiBuilder::CreateStretched("fill", bar.gameObject());
    RectTransform& handle = UiBuilder::CreateElement("handle", bar.gameObject(), {0, 0}, {20, 40});
    std::vector<float> changes;
    Subscription sub = slider.onValueChanged.Add([this](float v) { changes.push_back(v); });

    SliderTest() {
        slider.SetFillRect(&fill);
        slider.SetHandleRect(&handle);
    }
};

TEST_F(SliderTest, ClampsRoundsAndReportsOnlyChanges) {
    slider.SetMaxValue(420);
    slider.SetValue(210);
    slider.SetValue(210);
    slider.SetValue(1000);
    slider.SetValue(-3);
    // The second 210 is silent because nothing changed. 1000 is clamped to 420 and -3 to 0, and
    // listeners receive the clamped values.
    EXPECT_EQ(changes, (std::vector<float>{210, 420, 0}));

    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    slider.SetValueWithoutNotify(100);
    // The value is now 100 although the last report is still 3, so changes can lag behind the
    // slider.
    EXPECT_EQ(changes.back(), 3);

    // Lowering the maximum below the value pulls the value down with it.
    slider.SetMaxValue(50);
    EXPECT_FLOAT_EQ(slider.value(), 50);
    EXPECT_EQ(changes.back(), 50);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider.SetMaxValue(200);
    slider.SetValue(50);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    // A quarter of the 1000 wide bar is 250. The bar's left edge is at 40, so the handle is
    // centred on the fill's end at 290.
    EXPECT_FLOAT_EQ(fill.screenRect().width, 250);
    EXPECT_FLOAT_EQ(fill.screenRect().xMin(), 40);
    EXPECT_FLOAT_EQ(handle.ScreenCenter().x, 40 + 250);

    slider.SetDirection(Slider::Direction::RightToLeft);
    // Reversing the direction pins the fill to the right edge, 40 + 1000 = 1040, and leaves its
    // width as it was.
    EXPECT_FLOAT_EQ(fill.screenRect().xMax(), 1040);
    EXPECT_FLOAT_EQ(fill.screenRect().width, 250);
}

TEST(ToggleTest, ClickFlipsItAndShowsItsCheckOnlyWhileOn) {
    World world;
    GameObject& g = world.CreateObject("toggle");
    Toggle& toggle = g.AddComponent<Toggle>();
    Image& check = world.CreateObject("check", g).AddComponent<Image>();
    toggle.SetGraphic(&check);
    std::vector<bool> seen;
    Subscription sub = toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });

    // Attaching the graphic already brings it in line with the toggle, which starts off.
    EXPECT_FALSE(check.enabled());
    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    toggle.SetInteractable(false);
    // A refused click returns false and leaves listeners uncalled, so seen keeps its single entry.
    EXPECT_FALSE(toggle.Click());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

using ButtonTest = UiFixture;

TEST_F(ButtonTest, ClickFromCodeNeedsAnActiveInteractableButton) {
    CanvasGroup& page = MakePanel("page", root());
    Button& b = MakeButton("b", page.gameObject());
    int clicks = 0;
    Subscription sub = b.onClick.Add([&] { ++clicks; });

    EXPECT_TRUE(b.Click());
    // Hiding or disabling an ancestor is enough to refuse the click, though nothing was set on the
    // button itself.
    page.gameObject().SetActive(false);
    EXPECT_FALSE(b.Click());
    page.gameObject().SetActive(true);
    page.SetInteractable(false);
    EXPECT_FALSE(b.Click());
    EXPECT_EQ(b.state(), Selectable::State::Disabled);
    EXPECT_EQ(b.CurrentTint(), b.disabledColor());
    page.SetInteractable(true);
    // The tint returns to normal as soon as the group allows input again, without a step in
    // between.
    EXPECT_EQ(b.CurrentTint(), b.normalColor());
    EXPECT_EQ(clicks, 1);
}

TEST(CanvasGroupTest, AlphaMultipliesDownToAGroupThatIgnoresItsParents) {
    World world;
    GameObject& outer = world.CreateObject("outer");
    GameObject& middle = world.CreateObject("middle", outer);
    GameObject& inner = world.CreateObject("inner", middle);
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    CanvasGroup& mid = middle.AddComponent<CanvasGroup>();
    mid.SetAlpha(0.5f);
    Image& image = inner.AddComponent<Image>();
    image.SetAlpha(0.5f);

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.25f);
    // The image's own alpha comes on top of the groups: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.125f);
    mid.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f);
    // Disabling drops the middle group's alpha and its ignore flag together, so the 0.5 now comes
    // from the outer group.
    mid.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f) << "a disabled group counts for nothing";
}

TEST_F(ButtonTest, ImageFillsShowThePartTheyFill) {
    Image& img = MakeImage("bar", root(), {0, 0}, {200, 100});
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect local;
    };
    // The rectangles are relative to the image's centre, with y pointing up. A quarter of 200 by
    // 100 is 50 wide or 25 high, placed against the edge named by the origin, and without a fill
    // method the amount is ignored.
    const Case cases[] = {
        {Image::FillMethod::None, 0, {-100, -50, 200, 100}},
        {Image::FillMethod::Horizontal, Image::ORIGIN_LEFT, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, Image::ORIGIN_RIGHT, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, Image::ORIGIN_TOP, {-100, 25, 200, 25}},
    };
    img.SetFillAmount(0.25f);
    for (const Case& c : cases) {
        img.SetFillMethod(c.method);
        img.SetFillOrigin(c.origin);
        EXPECT_EQ(img.FilledRect(), c.local);
    }
    img.SetFillMethod(Image::FillMethod::Radial360);
    img.SetFillOrigin(Image::RADIAL_TOP);
    EXPECT_FLOAT_EQ(img.RadialSector().startDegrees, 90);
    // A quarter of the circle is 90 degrees, and the minus sign makes it run clockwise from the
    // top.
    EXPECT_FLOAT_EQ(img.RadialSector().sweepDegrees, -90);
    // Amounts above 1 are clamped without complaint, while an unknown origin is logged.
    img.SetFillAmount(7);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1);
    img.SetFillOrigin(9);
    EXPECT_TRUE(Log::Contains("fill origin 9"));
}

}  // namespace
