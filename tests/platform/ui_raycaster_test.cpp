/*
 * Checks which graphic a screen point hits when panels, groups, siblings and canvases overlap.
 * Hits come back topmost first, while the draw order runs the other way, from the bottom up. Most
 * tests place overlapping images, cast at a point whose coverage is known, then change one
 * property and cast again. A default button covers x 440 to 640 and y 910 to 1010, which is what
 * the chosen points rely on.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_raycaster.hpp"
#include "ui_fixture.hpp"

using namespace uitest;

namespace {

using UiRaycasterTest = UiFixture;

// Turns a miss into nullptr, so tests can compare objects directly for hits and misses alike.
GameObject* Top(Vec2 p) {
    Graphic* g = UiRaycaster::Raycast(p);
    return g ? &g->gameObject() : nullptr;
}

TEST_F(UiRaycasterTest, ABlockingFullScreenPanelHidesWhatIsUnderIt) {
    Button& button = MakeButton("button");
    CanvasGroup& blocker = MakePanel("blocker", root());

    EXPECT_EQ(Top(Centre()), &blocker.gameObject());
    // The panel covers the whole screen, the button only the centre.
    EXPECT_EQ(Top({5, 5}), &blocker.gameObject());

    // With blocking off the panel's image no longer counts, so the corner, where the button does
    // not reach, has no hit at all.
    blocker.SetBlocksRaycasts(false);
    EXPECT_EQ(Top(Centre()), &button.gameObject());
    EXPECT_EQ(Top({5, 5}), nullptr);
    EXPECT_FALSE(UiRaycaster::IsPointerOverUi({5, 5}));
}

TEST_F(UiRaycasterTest, AGroupThatLetsTouchesThroughDoesSoForItsWholeSubtree) {
    Button& under = MakeButton("under");
    CanvasGroup& panel = MakePanel("panel", root());
    // Centred at y 960 + 300 = 1260, clear of the button under the panel.
    Button& inside = MakeButton("inside", panel.gameObject(), {0, 300});
    panel.SetBlocksRaycasts(false);
    // Neither the panel's image nor the button inside it is hit, although the button itself was
    // not changed.
    EXPECT_EQ(Top({540, 1260}), nullptr);
    EXPECT_EQ(Top(Centre()), &under.gameObject());

    // A group below that ignores its parents decides for itself.
    auto& own = inside.gameObject().AddComponent<CanvasGroup>();
    // The new group blocks by default; ignoring its parents is what keeps the panel's setting from
    // reaching it.
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(Top({540, 1260}), &inside.gameObject());
}

// At y 960 the first button spans x 440 to 640, the second 490 to 690 and the badge 530 to 550. So
// 450 meets the first alone, the centre meets all three, and 600 meets both buttons but not the
// badge.
TEST_F(UiRaycasterTest, TheLaterOfOverlappingElementsIsOnTop) {
    Button& first = MakeButton("first", {0, 0});
    Button& second = MakeButton("second", {50, 0});
    Image& badge = MakeImage("badge", first.gameObject(), {0, 0}, {20, 20});

    EXPECT_EQ(Top(Centre()), &second.gameObject());
    EXPECT_EQ(Top({450, 960}), &first.gameObject());
    auto all = UiRaycaster::RaycastAll(Centre());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->gameObject(), &second.gameObject());
    // The badge was made last, but as a child of the first button it stays below the second
    // button. It still lies above its own parent.
    EXPECT_EQ(&all[1]->gameObject(), &badge.gameObject());
    EXPECT_EQ(&all[2]->gameObject(), &first.gameObject());

    // Sibling order is draw order: moving the first to the end brings it and its child on top.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(Top(Centre()), &badge.gameObject());
    EXPECT_EQ(Top({600, 960}), &first.gameObject());
}

TEST_F(UiRaycasterTest, SkipsInactiveDisabledAndNonTargetGraphics) {
    Button& button = MakeButton("button");
    // Cover and label are later siblings of the button, so the button is hit only while both are
    // out of the way.
    Image& cover = MakeImage("cover", root(), {0, 0}, {400, 400});
    Text& label = MakeText("label", root(), "over the button");

    cover.gameObject().SetActive(false);
    EXPECT_EQ(Top(Centre()), &button.gameObject()) << "inactive cover and a text (no target by default)";
    // Each switch is restored before the next one is tried, so one cause at a time is tested.
    cover.gameObject().SetActive(true);
    cover.SetEnabled(false);
    EXPECT_EQ(Top(Centre()), &button.gameObject());
    cover.SetEnabled(true);
    cover.SetRaycastTarget(false);
    EXPECT_EQ(Top(Centre()), &button.gameObject());

    label.SetRaycastTarget(true);
    EXPECT_EQ(Top(Centre()), &label.gameObject());
}

// The popup is older than the canvas with order 1, and the base image is the newest of all, so age
// would give a different answer from sort order.
TEST_F(UiRaycasterTest, ACanvasWithAHigherSortOrderIsOnTopWhateverItsAge) {
    Canvas& popup = UiBuilder::CreateCanvas(world, "Popup", 5);
    Image& popupImage = MakeImage("popupImage", popup.gameObject(), {0, 0}, {300, 300});
    Canvas& later = UiBuilder::CreateCanvas(world, "Later", 1);
    MakeImage("laterImage", later.gameObject(), {0, 0}, {300, 300});
    MakeImage("base", root(), {0, 0}, {300, 300});

    EXPECT_EQ(Top(Centre()), &popupImage.gameObject());
    popup.gameObject().SetActive(false);
    EXPECT_EQ(Top(Centre())->name(), "laterImage");
}

// A child comes straight after its parent and before the parent's next sibling, so the walk is
// depth first.
TEST_F(UiRaycasterTest, DrawOrderListsParentsBeforeChildrenAndSiblingsInOrder) {
    Image& a = MakeImage("a", root(), {0, 0}, {10, 10});
    Image& a1 = MakeImage("a1", a.gameObject(), {0, 0}, {10, 10});
    Image& b = MakeImage("b", root(), {0, 0}, {10, 10});
    auto order = UiRaycaster::DrawOrder(world);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &a);
    EXPECT_EQ(order[1], &a1);
    EXPECT_EQ(order[2], &b);
}

// A caller that casts every frame keeps its lists: the answers are the plain cast's, canvases
// in sort order included, and the lists are not grown again once they fit.
TEST_F(UiRaycasterTest, TheCastIntoKeptListsAnswersLikeThePlainOneAndReusesThem) {
    // Orders 5 and -1 put one canvas above and one below the fixture's own.
    Canvas& popup = UiBuilder::CreateCanvas(world, "Popup", 5);
    MakeImage("popupImage", popup.gameObject(), {0, 0}, {300, 300});
    Canvas& under = UiBuilder::CreateCanvas(world, "Under", -1);
    MakeImage("underImage", under.gameObject(), {0, 0}, {300, 300});
    Button& button = MakeButton("button");
    MakeImage("badge", button.gameObject(), {0, 0}, {20, 20});

    std::vector<Graphic*> hits;
    UiRaycaster::Scratch scratch;
    // The points hit four, no and three graphics in turn, so leftovers from an earlier cast would
    // show up in the comparison.
    for (Vec2 p : {Centre(), Vec2{5, 5}, Vec2{450, 960}}) {
        UiRaycaster::RaycastAll(world, p, hits, scratch);
        EXPECT_EQ(hits, UiRaycaster::RaycastAll(world, p));
    }
    UiRaycaster::RaycastAll(world, Centre(), hits, scratch);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits.front()->gameObject().name(), "popupImage");
    EXPECT_EQ(hits.back()->gameObject().name(), "underImage");

    // The buffer addresses stay the same as long as neither vector has to reallocate.
    const Graphic* const* kept = hits.data();
    const Graphic* const* order = scratch.order.data();
    for (int i = 0; i < 10; ++i) UiRaycaster::RaycastAll(world, Centre(), hits, scratch);
    EXPECT_EQ(hits.data(), kept);
    EXPECT_EQ(scratch.order.data(), order);
    EXPECT_TRUE(scratch.order.empty()) << "no graphic is kept past the call";
}

}  // namespace
