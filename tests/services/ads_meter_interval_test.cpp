/*
 * Checks where the rewarded meter interval comes from and what it means for the days.
 * CurrentRewardedMeterInterval reads the preference store until an AdController has been
 * initialised, and that controller's value from then on. RewardedMeter::IsMeterDay then has to
 * cope with whatever number results.
 */
#include <gtest/gtest.h>

#include "core/currency/rewarded_meter.hpp"
#include "core/flow/rewarded_meter_interval.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "services/ads/ad_controller.hpp"

namespace {

using platform::PlayerPrefs;

class MeterIntervalTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(&store); }
    // The store is a member of the fixture, so PlayerPrefs lets go of it before it is destroyed.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
    platform::World world;
    platform::PreferenceStore store;
};

TEST_F(MeterIntervalTest, ComesFromTheStoreUntilTheVideoControllerHoldsIt) {
    EXPECT_EQ(core::CurrentRewardedMeterInterval(), 4.0f);
    // A stored zero counts as a real setting; only a missing key gives the 4 seen above.
    PlayerPrefs::SetInt("dooberometer_level_interval", 0);
    EXPECT_EQ(core::CurrentRewardedMeterInterval(), 0.0f);

    services::AdController& ads = world.CreateObject("Ads").AddComponent<services::AdController>();
    ads.Init(3);
    EXPECT_EQ(core::CurrentRewardedMeterInterval(), 3.0f);
    // Negative values pass through unchanged, so it is left to the meter check to deal with them.
    ads.UpdateAdConfigFromRemote(25, -2);
    EXPECT_EQ(core::CurrentRewardedMeterInterval(), -2.0f);
}

// Whatever the interval in force, asking whether a day offers the meter is safe.
TEST_F(MeterIntervalTest, AnIntervalOfZeroOrBelowNeverOffersTheMeter) {
    services::AdController& ads = world.CreateObject("Ads").AddComponent<services::AdController>();
    ads.Init(4);
    for (int interval : {0, -1, -4}) {
        ads.UpdateAdConfigFromRemote(25, interval);
        // Day 0 is in the list because it is a multiple of every interval and would slip through a
        // check on the remainder alone.
        for (int day : {0, 1, 4, 8, 12})
            EXPECT_FALSE(core::RewardedMeter::IsMeterDay(day, core::CurrentRewardedMeterInterval())) << interval << " " << day;
    }
    ads.UpdateAdConfigFromRemote(25, 4);
    // With an interval of 4, day 8 is a multiple and day 6 is not, which shows the meter comes
    // back after the values that turned it off.
    EXPECT_TRUE(core::RewardedMeter::IsMeterDay(8, core::CurrentRewardedMeterInterval()));
    EXPECT_FALSE(core::RewardedMeter::IsMeterDay(6, core::CurrentRewardedMeterInterval()));
}

}  // namespace
