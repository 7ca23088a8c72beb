/*
 * Checks that a scene change waits for the world's step: the old objects go, the new scene's
 * builder runs, and objects marked as persistent stay. An unknown name is refused by the call
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

TEST(SceneTest, SingleSceneLoadKeepsPersistentObjectsAndCompletesNextFrame) {
    World world;
    world.scenes().Register("A", [](World& w) { w.CreateObject("a-thing"); });
    world.scenes().Register("B", [](World& w) { w.CreateObject("b-thing"); });
    auto& keeper = world.CreateObject("keeper");
    world.CreateObject("keeper-child", keeper);
    // Only the parent is marked, yet its child has to survive both loads too.
    world.DontDestroyOnLoad(keeper);
    world.CreateObject("loose");

    std::vector<std::string> loaded;
    auto sub = world.scenes().sceneLoaded.Add([&](const std::string& n) { loaded.push_back(n); });
    auto op = world.scenes().LoadSceneAsync("A");
    ASSERT_TRUE(op);
    EXPECT_NE(world.Find("loose"), nullptr);  // nothing happens before the end of the frame
    world.Step(1.0 / 60);
    EXPECT_EQ(world.Find("loose"), nullptr);
    EXPECT_NE(world.Find("a-thing"), nullptr);
    // The first step has already swapped the objects, but the operation is done and the event
    // raised only in the second, when the new scene's objects have been there for a frame.
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(loaded.empty());
    world.Step(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A"}));

    world.scenes().LoadScene("B");
    world.Step(1.0 / 60);
    EXPECT_EQ(world.Find("a-thing"), nullptr);
    EXPECT_NE(world.Find("b-thing"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("keeper-child"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "B");
}

TEST(SceneTest, UnknownSceneIsAClearErrorAndChangesNothing) {
    World world;
    world.CreateObject("stays");
    Log::Clear();
    EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(Log::Contains("\"Nowhere\""));
    // A step is run all the same, to show that the refused call left no change waiting.
    world.Step(1.0 / 60);
    EXPECT_NE(world.Find("stays"), nullptr);
}

}  // namespace
