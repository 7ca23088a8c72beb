/*
 * Checks that tweens on interface properties pass through the right values, end exactly on target
 * and stop when their object's tweens are killed or their component goes. Each test starts tweens,
 * advances the world by a fixed number of eighth-second steps and reads the properties back. End
 * values are mostly compared for exact equality, so a tween that merely comes close fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_tweens.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

constexpr double UI_TWEEN_DT = 0.125;  // exact in binary, so four steps are half a second

struct UiTweensTest : UiFixture {
    // Eight steps make one second, the longest duration used here.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(UI_TWEEN_DT);
    }
};

TEST_F(UiTweensTest, AnchoredMovesReachTheirEndAndOneAxisLeavesTheOther) {
    RectTransform& skip = UiBuilder::CreateElement("skip", root(), {200, 50});
    AnchorMoveX(skip, -25, 0.5f).SetEase(Ease::Linear);
    AnchorMoveY(skip, 150, 1.0f).SetEase(Ease::Linear);
    // A quarter of a second: x is halfway along its 225 units, and y is a quarter of the way from
    // 50 to 150.
    Steps(2);
    EXPECT_FLOAT_EQ(skip.anchoredPosition().x, 200 - 112.5f);
    EXPECT_FLOAT_EQ(skip.anchoredPosition().y, 75);
    Steps(6);
    EXPECT_EQ(skip.anchoredPosition(), Vec2(-25, 150));

    // Starts from where the earlier moves ended.
    AnchorMove(skip, {0, 0}, 0.5f);
    Steps(4);
    EXPECT_EQ(skip.anchoredPosition(), Vec2(0, 0));
}

TEST_F(UiTweensTest, FadesColoursFillsAndSliderValuesArriveExactly) {
    Image& black = MakeImage("imageBlack", root(), {0, 0}, {10, 10});
    Text& label = MakeText("label", root(), "ON");
    CanvasGroup& hint = MakePanel("hint", root());
    Image& fill = MakeImage("fill", root(), {0, 0}, {10, 10});
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetFillAmount(0);
    RectTransform& bar = UiBuilder::CreateElement("bar", root());
    Slider& slider = bar.gameObject().AddComponent<Slider>();
    // Raises the range so that the target of 30 is not clamped.
    slider.SetMaxValue(420);
    std::vector<float> heard;
    // Declared after the list it fills, so it is destroyed first.
    Subscription sub = slider.onValueChanged.Add([&](float v) { heard.push_back(v); });

    Fade(black, 0, 1);
    ColorTo(label, Color::White(), 0.5f);
    Fade(hint, 0, 0.25f);
    FillTo(fill, 0.5f, 0.5f);
    SliderTo(slider, 30, 0.5f).SetEase(Ease::Linear);
    Steps(8);

    EXPECT_EQ(black.alpha(), 0);
    EXPECT_EQ(label.color(), Color::White());
    EXPECT_EQ(hint.alpha(), 0);
    EXPECT_EQ(fill.fillAmount(), 0.5f);
    EXPECT_EQ(slider.value(), 30);
    // Four linear steps of 30 / 4 = 7.5. The slider's tween ends after half a second, and the
    // remaining steps report nothing.
    EXPECT_EQ(heard, (std::vector<float>{7.5f, 15, 22.5f, 30}));
}

TEST_F(UiTweensTest, PunchScaleShakesAndReturnsToItsStart) {
    RectTransform& b = UiBuilder::CreateElement("b", root());
    b.transform().SetLocalScale({0.8f, 0.8f, 1});
    PunchScale(b.transform(), {0.2f, 0.2f, 0}, 1.0f, 2);
    Steps(1);
    EXPECT_NE(b.transform().localScale().x, 0.8f);
    // The punch has no z part, so z stays at 1 during the shake.
    EXPECT_EQ(b.transform().localScale().z, 1);
    Steps(7);
    EXPECT_EQ(b.transform().localScale(), Vec3(0.8f, 0.8f, 1));
}

// Covers two ways to end early: killing tweens through the object, and losing the component being
// written.
TEST_F(UiTweensTest, TweensStopWithTheirObjectOrAMissingComponent) {
    RectTransform& row = UiBuilder::CreateElement("row", root(), {0, 0}, {400, 100});
    Image& img = row.gameObject().AddComponent<Image>();
    SizeTo(row, {400, 0}, 1);
    Fade(img, 0, 1);
    Steps(2);
    // One call stops both tweens, though one drives the transform and the other the image.
    KillTweensOf(row.gameObject());
    // Taken partway through the resize, so any further write would change it.
    Vec2 held = row.sizeDelta();
    Steps(8);
    EXPECT_EQ(row.sizeDelta(), held);
    EXPECT_FALSE(IsTweening(row.gameObject()));

    Fade(img, 0, 1);
    world.Destroy(&img);
    Steps(8);  // the object lives on; the tween writes nowhere
    // Looked up through the row, because img refers to a destroyed component by now.
    EXPECT_EQ(row.gameObject().GetComponent<Image>(), nullptr);
}

}  // namespace
