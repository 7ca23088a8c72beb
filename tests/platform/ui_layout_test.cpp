/*
 * Checks how a vertical layout group places three rows inside a padded list, reading the result
 * back as screen edges. The fixture builds the list, the group and the rows, and the tests then
 * either call Rebuild() for an immediate result or step the world and let the layout run by
 * itself. Screen y grows upwards, so lower rows have smaller top values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/vertical_layout_group.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

// A 600 × 1000 list at the centre of the screen (top edge at y 1460) with three rows.
struct VerticalLayoutTest : UiFixture {
    RectTransform& list = UiBuilder::CreateElement("list", root(), {0, 0}, {600, 1000});
    VerticalLayoutGroup& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // Points at rows that live in the world, in the order they were added to the list.
    std::vector<RectTransform*> rows;

    VerticalLayoutTest() {
        layout.SetSpacing(10);
        // Left, right, top, bottom.
        layout.SetPadding({20, 20, 30, 0});
        for (int i = 0; i < 3; ++i)
            rows.push_back(&UiBuilder::CreateElement("row" + std::to_string(i), list.gameObject(), {0, 0}, {400, 100}));
    }
    float Top(int i) const { return rows[static_cast<std::size_t>(i)]->screenRect().yMax(); }
    float Left(int i) const { return rows[static_cast<std::size_t>(i)]->screenRect().xMin(); }
};

TEST_F(VerticalLayoutTest, StacksActiveChildrenTopToBottom) {
    layout.Rebuild();
    EXPECT_FLOAT_EQ(Top(0), 1460 - 30);
    EXPECT_FLOAT_EQ(Top(1), 1460 - 30 - 110);
    EXPECT_FLOAT_EQ(Top(2), 1460 - 30 - 220);
    EXPECT_FLOAT_EQ(Left(0), 240 + 20);
    // Top padding plus three rows of 100 and two gaps of 10.
    EXPECT_FLOAT_EQ(layout.contentHeight(), 30 + 320);

    // An inactive row gives up its gap as well as its height, so the last row rises by 110.
    rows[1]->gameObject().SetActive(false);
    layout.Rebuild();
    EXPECT_FLOAT_EQ(Top(2), 1460 - 30 - 110);
}

TEST_F(VerticalLayoutTest, CollapsingARowMovesTheRowsBelowUpOnTheNextFrame) {
    // Lets the layout settle, so that the later movement comes from the collapse alone.
    world.Step(FRAME);
    world.Step(FRAME);
    float below = Top(2);

    rows[0]->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 0);
    world.Step(FRAME);
    // A row of height 0 is still active and keeps its gap of 10, which is why the row below rises
    // by 100 and not 110.
    EXPECT_FLOAT_EQ(Top(1), 1460 - 30 - 10);
    EXPECT_FLOAT_EQ(Top(2), below + 100);
    EXPECT_FLOAT_EQ(rows[0]->size().y, 0);
}

TEST_F(VerticalLayoutTest, AlignsChildrenInsideThePadding) {
    // left0 and top0 are the expected screen edges of the first row.
    struct Case {
        Alignment alignment;
        float left0, top0;
    };
    // Inner box: x 260..820 (560 wide), y 460..1430 (970 high); the rows take 320.
    const Case cases[] = {
        {Alignment::UpperLeft, 260, 1430},
        {Alignment::UpperCenter, 260 + 80, 1430},
        {Alignment::MiddleRight, 260 + 160, 1430 - 325},
        {Alignment::LowerCenter, 260 + 80, 460 + 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout.SetChildAlignment(c.alignment);
        layout.Rebuild();
        EXPECT_FLOAT_EQ(Left(0), c.left0);
        EXPECT_FLOAT_EQ(Top(0), c.top0);
    }
    layout.SetChildControlWidth(true);
    layout.Rebuild();
    // Controlled width replaces the row's own 400 with the inner width, 600 - 20 - 20.
    EXPECT_FLOAT_EQ(rows[2]->size().x, 560);
}

}  // namespace
