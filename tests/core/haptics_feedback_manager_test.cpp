/*
 * Checks how a kind of impact becomes a haptic preset, and when it is held back. Requests go
 * through the static SetHapticImpact, which obeys the stored on/off preference, and the recording
 * haptics edge keeps what was played for Played() to read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/pref_keys.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"

using namespace core;
using platform::HapticPreset;

namespace {

// Preferences and edges are shared by the whole process, so they are set up before each test and
// put back after it. The destructor's body runs before the members are destroyed, so the
// preferences let go of the store while it still exists.
struct HapticsTest : ::testing::Test {
    platform::PreferenceStore store;
    HapticsTest() {
        platform::PlayerPrefs::Use(&store);
        platform::Edges::Reset();
    }
    ~HapticsTest() override {
        platform::PlayerPrefs::Use(nullptr);
        platform::Edges::Reset();
    }
    std::vector<HapticPreset> Played() const {
        std::vector<HapticPreset> out;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) out.push_back(r.preset);
        return out;
    }
    // The expected presets in EachKindPlaysItsPreset follow this order, so a kind added here needs
    // its preset at the same place there.
    static constexpr ImpactType ALL[] = {ImpactType::Heavy,   ImpactType::Medium,  ImpactType::Light,
                                         ImpactType::Success, ImpactType::Failure, ImpactType::Warning,
                                         ImpactType::Soft,    ImpactType::Selection, ImpactType::None};
};

TEST_F(HapticsTest, EachKindPlaysItsPreset) {
    platform::PlayerPrefs::SetInt(prefs::KEY_HAPTIC_ENABLED, 1);
    for (ImpactType type : ALL) HapticFeedbackManager::SetHapticImpact(type);
    // None is passed on and recorded as well; it is not dropped on the way.
    EXPECT_EQ(Played(), (std::vector<HapticPreset>{HapticPreset::Heavy, HapticPreset::Medium, HapticPreset::Light,
                                                   HapticPreset::Success, HapticPreset::Failure, HapticPreset::Warning,
                                                   HapticPreset::Soft, HapticPreset::Selection, HapticPreset::None}));
}

TEST_F(HapticsTest, StoredOffPlaysNothingForAnyKind) {
    platform::PlayerPrefs::SetInt(prefs::KEY_HAPTIC_ENABLED, 0);
    EXPECT_FALSE(HapticFeedbackManager::IsHapticFeedbackOn());
    for (ImpactType type : ALL) HapticFeedbackManager::SetHapticImpact(type);
    EXPECT_TRUE(Played().empty());
}

TEST_F(HapticsTest, NeverStoredMeansOn) {
    // Confirms that the new store is empty; otherwise the test would only read back a stored
    // value.
    ASSERT_FALSE(platform::PlayerPrefs::HasKey(prefs::KEY_HAPTIC_ENABLED));
    EXPECT_TRUE(HapticFeedbackManager::IsHapticFeedbackOn());
    HapticFeedbackManager::SetHapticImpact(ImpactType::Heavy);
    EXPECT_EQ(Played(), std::vector<HapticPreset>{HapticPreset::Heavy});
}

TEST_F(HapticsTest, AnUnknownKindIsLoggedAndPlaysNothing) {
    // The log is shared too, and an older line would satisfy the check below.
    platform::Log::Clear();
    // Nothing is stored, so haptics are on, and the silence comes from the unknown kind and not
    // from the setting.
    HapticFeedbackManager::SetHapticImpact(static_cast<ImpactType>(42));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(platform::Log::Contains("unknown impact type 42"));
}

TEST(HapticsObject, SurvivesSceneLoads) {
    platform::World world;
    auto& host = world.CreateObject("HapticFeedbackManager");
    host.AddComponent<HapticFeedbackManager>();
    // The mark is there as soon as the component is added, before any step.
    EXPECT_TRUE(host.persistent());
}

}  // namespace
