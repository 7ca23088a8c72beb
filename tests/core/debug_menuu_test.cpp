// The developer menu exists in debug builds only.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include "core/debug/debug_menuu.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_app_lifecycle.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/time/time.hpp"

namespace {

// Member order matters: the world must exist before the recorder asks for the event hub, which
// belongs to the current world, and before the menu is built in it. All of this happens before the
// constructor body installs the store.
struct DebugMenuTest : ::testing::Test {
    platform::PreferenceStore store;
    platform::World world;
    core::EventRecorder recorder{core::EventManager::Instance()};
    core::DebugMenuu& menu = core::BuildDebugMenu(world);

    DebugMenuTest() {
        platform::PlayerPrefs::Use(&store);
        platform::Edges::Reset();
        platform::Log::Clear();
    }
    // Runs before the members are destroyed, so the preferences stop pointing at the store while
    // it is still alive.
    ~DebugMenuTest() override { platform::PlayerPrefs::Use(nullptr); }
    platform::Button& ButtonNamed(const char* name) {
        // The name must belong to an object with a Button, since both lookups are dereferenced
        // directly.
        return *world.Find(name, true)->GetComponent<platform::Button>();
    }
};

TEST_F(DebugMenuTest, DeleteAllWipesTheStoreAndQuits) {
    // Two keys of different types are seeded so that the test shows a full wipe and not the
    // removal of one known key.
    platform::PlayerPrefs::SetInt("DayIndex", 7);
    platform::PlayerPrefs::SetString("KEY_UserData", "{}");
    menu.Show();
    world.Step(1.0 / 60);
    ASSERT_TRUE(ButtonNamed("buttonRefreshAb").Click());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("DayIndex"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("KEY_UserData"));
    EXPECT_TRUE(platform::Log::Contains("everythign deleted"));
    // The recording lifecycle counts the quit request, which lets the test process carry on.
    EXPECT_EQ(platform::Edges::recordingAppLifecycle()->quitRequests(), 1);
}

TEST_F(DebugMenuTest, NextLevelWinsTheTaskWithTimeRunning) {
    EXPECT_FALSE(menu.isShown());
    menu.Show();
    // Time is stopped first, so the scale of 1 after the click can only come from the button's
    // handler.
    platform::Time::SetTimeScale(0);
    world.Step(1.0 / 60);
    ASSERT_TRUE(ButtonNamed("buttonNextLevel").Click());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(recorder.Count("TaskCompleted"), 1u);
    EXPECT_FALSE(menu.isShown());
}

}  // namespace
#endif
