/*
 * Pins down three ways to reach a single component: one registers itself and removes later copies,
 * one creates itself when asked for, and one only finds what is already there. Each test builds
 * its own World, because the instance is reached through static calls and has to follow the world
 * that holds it.
 */
#include <gtest/gtest.h>

#include "core/helpers/singleton.hpp"
#include "platform/object/world.hpp"

namespace {

class Persistent final : public core::PersistentSingleton<Persistent> {
public:
    // Counts setups, which shows whether a duplicate ran its own.
    int awakened = 0;

protected:
    void SingletonAwake() override { ++awakened; }
};

// Two different templates share the name Singleton: the wexmoor one creates a missing instance,
// the utilities one returns null.
class Made final : public core::wexmoor::Singleton<Made> {};
class Found final : public core::utilities::Singleton<Found> {};

constexpr double FRAME = 1.0 / 60.0;

TEST(PersistentSingleton, TheFirstIsTheInstanceSurvivesLoadsAndASecondDestroysItself) {
    platform::World world;
    // An empty scene is enough, since only the load itself matters.
    world.scenes().Register("Other", [](platform::World&) {});
    platform::GameObject& first = world.CreateObject("First");
    Persistent& instance = first.AddComponent<Persistent>();
    platform::GameObject& second = world.CreateObject("Second");
    Persistent& duplicate = second.AddComponent<Persistent>();
    EXPECT_EQ(Persistent::Instance(), &instance);
    EXPECT_EQ(instance.awakened, 1);
    EXPECT_EQ(duplicate.awakened, 0) << "a duplicate does not set itself up";
    // The duplicate's object is switched off at once but destroyed later, so second and duplicate
    // must not be used after the steps below.
    EXPECT_FALSE(second.activeSelf());
    world.scenes().LoadScene("Other");
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_EQ(world.Find("Second", true), nullptr);
    EXPECT_NE(world.Find("First"), nullptr);
    EXPECT_EQ(Persistent::Instance(), &instance);
}

TEST(PersistentSingleton, TheInstanceIsGoneWithItsWorld) {
    {
        // The inner scope destroys the world, after which the static instance must not point at
        // the dead component.
        platform::World world;
        world.CreateObject("P").AddComponent<Persistent>();
        EXPECT_TRUE(Persistent::HasInstance());
    }
    EXPECT_EQ(Persistent::Instance(), nullptr);
    platform::World next;
    Persistent& fresh = next.CreateObject("P").AddComponent<Persistent>();
    EXPECT_EQ(Persistent::Instance(), &fresh) << "a new world registers its own";
}

TEST(CreatingSingleton, FindsAnExistingOneOrMakesAnObjectNamedAfterTheType) {
    platform::World world;
    Made* made = Made::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Made");
    EXPECT_EQ(Made::Instance(), made);
    // The second call found the first object and made no other.
    EXPECT_EQ(world.FindAll("Made").size(), 1u);
}

TEST(CreatingSingleton, TakesTheComponentAlreadyInTheScene) {
    platform::World world;
    Made& placed = world.CreateObject("Placed").AddComponent<Made>();
    EXPECT_EQ(Made::Instance(), &placed);
    // An object of this name would mean that a second one had been created.
    EXPECT_EQ(world.Find("Made"), nullptr);
}

TEST(FindingSingleton, NeverCreatesAndMarksWhatItFindsToSurvive) {
    platform::World world;
    EXPECT_EQ(Found::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
    platform::GameObject& holder = world.CreateObject("Holder");
    Found& found = holder.AddComponent<Found>();
    // The earlier null is not remembered: the lookup runs again and finds the new component.
    EXPECT_EQ(Found::Instance(), &found);
    EXPECT_TRUE(holder.persistent());
}

}  // namespace
