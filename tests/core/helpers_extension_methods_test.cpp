#include <gtest/gtest.h>

#include "core/helpers/extension_methods.hpp"
#include "platform/object/world.hpp"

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
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "target"), &directTarget.transform());
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&a.transform(), "target"), &deepTarget.transform());
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "only"), &only.transform());
}

TEST_F(FindChildTest, MissingNameOrParentGivesNothing) {
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "nobody"), nullptr);
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(nullptr, "target"), nullptr);
    // The parent itself is not one of its children.
    EXPECT_EQ(ExtensionMethods::FindChildByRecursion(&root.transform(), "root"), nullptr);
}

}  // namespace
