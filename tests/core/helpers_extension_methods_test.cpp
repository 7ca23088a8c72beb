/*
 * Checks the child search and the two money movements on small object trees. The search tests
 * compare transform addresses, because two objects share a name. The movement tests step the world
 * by fixed frames and look at positions both on the way and after the end, so that the duration,
 * the hop and the single callback are all covered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/extension_methods.hpp"
#include "platform/object/world.hpp"
#include "platform/tween/tween_system.hpp"

using namespace core;
using platform::GameObject;
using platform::Transform;

namespace {

// root
//   a
//     target (deep, found first by a plain depth-first search)
//   target (direct child: preferred)
//   b
//     c
//       only
struct FindChildTest : ::testing::Test {
    // Members are initialised in the order they are declared, so a parent has to stand above its
    // children. That order also places a before the direct target.
    platform::World world;
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", root);
    GameObject& deepTarget = world.CreateObject("target", a);
    GameObject& directTarget = world.CreateObject("target", root);
    GameObject& b = world.CreateObject("b", root);
    GameObject& c = world.CreateObject("c", b);
    GameObject& only = world.CreateObject("only", c);
};

TEST_F(FindChildTest, PrefersADirectChildThenSearchesDepthFirst) {
    // Going down into a first would return deepTarget; the direct children are looked at before
    // any of them is entered.
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "target"), &directTarget.transform());
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&a.transform(), "target"), &deepTarget.transform());
    // Found two levels down, through b and c.
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "only"), &only.transform());
}

TEST_F(FindChildTest, MissingNameOrParentGivesNothing) {
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "nobody"), nullptr);
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(nullptr, "target"), nullptr);
    // The parent itself is not one of its children.
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "root"), nullptr);
}

constexpr double DT = 1.0 / 60;

// A bill: the moved root and its body, the first child, which hops.
struct MoveMoneyTest : ::testing::Test {
    platform::World world;
    // The body has to be created before the label, because the first child is the one that hops.
    GameObject& bill = world.CreateObject("bill");
    GameObject& body = world.CreateObject("body", bill);
    GameObject& label = world.CreateObject("label", bill);
    int arrived = 0;

    MoveMoneyTest() {
        bill.transform().SetPosition({0, 0, 0});
        // A resting height other than 0 shows that the hop is relative: up to 0.25 + 1 and back to
        // 0.25.
        body.transform().SetLocalPosition({0, 0.25f, 0});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(DT);
    }
};

TEST_F(MoveMoneyTest, MovesInWorldSpaceAndHopsTheFirstChild) {
    ExtensionMethods::MoveMoney(bill.transform(), {6, 0, 3}, 1.0f, [this] { ++arrived; });
    float highest = 0;
    // One second is 60 frames. After 40 the top of the hop has passed but the bill is still on its
    // way; 25 more make 65 and take it past the end.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        highest = std::max(highest, body.transform().localPosition().y);
    }
    EXPECT_NEAR(highest, 1.25f, 1e-3);  // one unit above where it rested
    EXPECT_EQ(arrived, 0);
    Frames(25);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(glm::distance(bill.transform().position(), platform::Vec3(6, 0, 3)), 0.0f, 1e-4);
    EXPECT_NEAR(body.transform().localPosition().y, 0.25f, 1e-4);
    // The label is the second child and keeps its local place, although the bill carries it along.
    EXPECT_EQ(label.transform().localPosition(), platform::Vec3(0, 0, 0));
    Frames(5);
    // Five frames after the end the callback has still run only once.
    EXPECT_EQ(arrived, 1);
}

TEST_F(MoveMoneyTest, PlainMoveLeavesTheChildrenAlone) {
    ExtensionMethods::Move(bill.transform(), {-2, 4, 0}, 0.5f, [this] { ++arrived; });
    // Half a second is 30 frames, so 16 is just past the middle, where a hop would show clearly.
    // With 20 more the move is over.
    Frames(16);
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 0.25f);
    Frames(20);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(glm::distance(bill.transform().position(), platform::Vec3(-2, 4, 0)), 0.0f, 1e-4);
}

TEST_F(MoveMoneyTest, AChildlessObjectStillMovesAndNoCallbackIsFine) {
    GameObject& coin = world.CreateObject("coin");
    // There is no child to hop and no callback to run. The move takes 12 frames, and the handle
    // can still be asked about it after it has ended.
    platform::Tween move = ExtensionMethods::MoveMoney(coin.transform(), {1, 1, 1}, 0.2f);
    Frames(20);
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(glm::distance(coin.transform().position(), platform::Vec3(1, 1, 1)), 0.0f, 1e-4);
}

}  // namespace
