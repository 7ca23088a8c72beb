/*
 * Checks how anchors, pivot, anchored position and size delta combine into a screen rectangle, and
 * that the setters and getters agree with it. The screen is 1080 by 1920 with its origin at the
 * bottom left, and rectangles are given as x, y, width, height. Most tests set up an element and
 * compare its screen rectangle; others move, scale, resize or reparent it and check which values
 * change and which are kept.
 */
#include <gtest/gtest.h>

#include "ui_fixture.hpp"

using namespace uitest;

namespace {

// Compares with a small tolerance, because the values pass through several float steps.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The first five vectors are inputs, and screen is the rectangle they should give.
struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;
};

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ScreenRectFollowsAnchorsPivotAndPosition) {
    // Size is the anchor span plus the size delta, and the pivot lands on the anchor point plus
    // the anchored position. For the top-right corner, x is 1080 - 10 - 100 = 970 and y is 1920 -
    // 20 - 50 = 1850. For the stretched case with margins, the width is 1080 - 20 = 1060.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"pivot top-left at centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {540, 910, 100, 50}},
        {"bottom strip moved up", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 980, 80}},
        {"stretched, pivot on its left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {-100, 100}, {0, 910, 980, 100}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = UiBuilder::CreateElement(c.what, root());
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt.screenRect(), c.screen);
        // Reading the position back must give what was set, whatever the anchors and pivot.
        EXPECT_NEAR(rt.anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(rt.anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, NestedElementsComposeTheirParentsBoxes) {
    RectTransform& panel = UiBuilder::CreateElement("panel", root());
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({400, 300});
    panel.SetAnchoredPosition({100, 200});
    RectTransform& badge = UiBuilder::CreateElement("badge", panel.gameObject(), {0, 0}, {50, 50});
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetPivot({1, 0});
    badge.SetAnchoredPosition({0, 0});
    // The panel spans x 100 to 500, and the badge's right edge sits on its right edge: 500 - 50 =
    // 450.
    ExpectRect(badge.screenRect(), {450, 200, 50, 50});

    // Scaling the panel about its pivot scales the child with it.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    // The badge began 350 from the panel's pivot, and half of that is 175.
    ExpectRect(badge.screenRect(), {100 + 175, 200, 25, 25});
}

TEST_F(RectTransformTest, CanvasScaleFactorMapsCanvasUnitsToPixels) {
    canvas.SetScaleFactor(2);
    // The screen stays 1080 by 1920 pixels, so at a factor of 2 it holds half as many canvas units
    // each way.
    EXPECT_EQ(canvas.size(), Vec2(540, 960));
    RectTransform& rt = UiBuilder::CreateElement("e", root(), {0, 0}, {100, 100});
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({10, 10});
    ExpectRect(rt.screenRect(), {20, 20, 200, 200});
    // The points are in pixels, where the element spans 20 to 220. Read as canvas units, 10 to
    // 110, both answers would be reversed.
    EXPECT_TRUE(rt.ContainsScreenPoint({210, 210}));
    EXPECT_FALSE(rt.ContainsScreenPoint({15, 15}));
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
    RectTransform& panel = UiBuilder::CreateElement("panel", root(), {0, 0}, {400, 400});
    RectTransform& corner = UiBuilder::CreateElement("corner", panel.gameObject(), {0, 0}, {40, 40});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-5, -5});
    RectTransform& fill = UiBuilder::CreateStretched("fill", panel.gameObject());

    // Done after the children are placed, so they have to follow the new size.
    panel.SetSizeDelta({600, 200});

    Rect p = panel.screenRect();
    // The corner's pivot is 5 inside the panel's corner and its size is 40, so it starts 45 from
    // each far edge.
    ExpectRect(corner.screenRect(), {p.xMax() - 45, p.yMax() - 45, 40, 40});
    ExpectRect(fill.screenRect(), p);
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-5, -5));
}

TEST_F(RectTransformTest, TransformAndAnchoredPositionAreOnePosition) {
    RectTransform& rt = UiBuilder::CreateElement("e", root(), {0, 0}, {100, 100});
    // Under an overlay canvas a world position is a screen point.
    EXPECT_EQ(Vec2(rt.transform().position()), Vec2(540, 960));
    rt.transform().SetPosition({100, 100, 0});
    // The anchor is the screen's centre: 100 - 540 = -440, and below, 100 - 960 = -860.
    EXPECT_NEAR(rt.anchoredPosition().x, -440, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, -860, 1e-3f);
    EXPECT_EQ(rt.ScreenCenter(), Vec2(100, 100));

    // Reparenting keeps the screen position and rewrites the anchored one.
    RectTransform& panel = UiBuilder::CreateElement("panel", root(), {200, 0}, {300, 300});
    // The true argument asks for the world position to be kept.
    rt.transform().SetParent(&panel.transform(), true);
    EXPECT_EQ(rt.ScreenCenter(), Vec2(100, 100));
    // The panel's centre is at 540 + 200 = 740, and the anchored position is now measured from
    // there.
    EXPECT_NEAR(rt.anchoredPosition().x, 100 - 740, 1e-3f);
}

TEST_F(RectTransformTest, SizeAndOffsetSettersWorkWithStretchedAnchors) {
    RectTransform& row = UiBuilder::CreateElement("row", root());
    row.SetAnchors({0, 0.5f}, {1, 0.5f});
    row.SetSizeDelta({0, 100});
    row.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(row.size(), Vec2(500, 100));
    // The anchors already span the full 1080, so the delta is what must be added to reach 500. The
    // height is left alone.
    EXPECT_EQ(row.sizeDelta(), Vec2(500 - 1080, 100));

    RectTransform& inset = UiBuilder::CreateStretched("inset", root());
    inset.SetOffsetMin({10, 20});
    inset.SetOffsetMax({-30, -40});
    // The offsets move the lower-left and upper-right corners from their anchors: 10 + 30 comes
    // off the width, 20 + 40 off the height.
    ExpectRect(inset.screenRect(), {10, 20, 1080 - 40, 1920 - 60});
}

TEST_F(RectTransformTest, AnElementScaledToNothingContainsNoPoint) {
    RectTransform& rt = UiBuilder::CreateElement("e", root(), {0, 0}, {100, 100});
    EXPECT_TRUE(rt.ContainsScreenPoint(Centre()));
    rt.transform().SetLocalScale({0, 0, 1});
    // The centre is the very point the element shrinks to, so a plain bounds check that counts the
    // edges could still accept it.
    EXPECT_FALSE(rt.ContainsScreenPoint(Centre()));
}

}  // namespace
