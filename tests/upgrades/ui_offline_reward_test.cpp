/*
 * Checks the money earned while away: how it is shown, claimed, doubled by a video, and how a
 * video raises the rate when nothing is waiting. Tests store how long ago the app was left, and
 * the launch turns that into minutes times rate. A claim pays at the press, but the page stays
 * open until the main UI's routine ends, so the tests look both during and after that animation to
 * show that nothing is paid twice.
 */
#include <gtest/gtest.h>

#include "upgrade_fixture.hpp"

namespace {

using namespace upgradetest;

class OfflineReward : public UpgradeSceneTest {
protected:
    // Long enough for the main UI's claim routine to fly the money in and end.
    void FinishClaim() { StepSeconds(3); }
};

TEST_F(OfflineReward, TheClaimedRewardTurnsTheVideoIntoAPrice) {
    StoreCurrency(100);
    StoreAway(20);  // 20 minutes at 5 a minute
    LaunchShown();
    EXPECT_TRUE(Shows("imageUpgradeWithAd"));
    EXPECT_EQ(TextOf("textUpgradeButton"), "<hidden>");
    EXPECT_EQ(TextOf("textOfflineRewardsMultiplier"), "$100");
    EXPECT_EQ(TextOf("textOfflineRewardsClaim"), "CLAIM");
    EXPECT_TRUE(Shows("imageOfflineRewardExclamationMark"));
    EXPECT_FALSE(Shows("imageOfflineRewardFree"));

    TapButton("buttonOfflineRewards");
    EXPECT_FALSE(Shows("pageButtons"));
    EXPECT_EQ(TextOf("textOfflineReward"), "+$100");
    EXPECT_EQ(TextOf("textClaimButtonOfflineReward"), "$100");

    // Cleared so that the list of names below holds just the events of this claim, in the order
    // they were raised.
    recorder->Clear();
    TapButton("buttonClaim");
    // 100 + 20 × 5 = 200 at the press; the flying money is display only.
    EXPECT_EQ(currency(), 200);
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"BonusCurrencyEarned", "OfflineRewardsClaimed"}));
    EXPECT_TRUE(Shows("pageReward")) << "the page stays while the money flies in";
    FinishClaim();
    EXPECT_EQ(recorder->Count("OfflineRewardsClaimCompleted"), 1u);
    EXPECT_FALSE(Shows("pageReward"));
    EXPECT_TRUE(Shows("pageButtons"));
    // 200 now covers the 166 item, so the price takes the place of the video.
    EXPECT_EQ(TextOf("textUpgradeButton"), "$166");
    EXPECT_FALSE(Shows("imageUpgradeWithAd"));
    EXPECT_EQ(TextOf("textOfflineRewardsMultiplier"), "$5/min");
    EXPECT_TRUE(Shows("imageOfflineRewardFree"));
    EXPECT_FALSE(Shows("imageOfflineRewardExclamationMark"));
}

// The waiting reward is 8 × 5 = 40 in both cases; the double claim pays 2 × 40 = 80.
struct ClaimCase {
    const char* name;
    bool twice;  // claim double through a watched video
    int paid;
};

class PaysOnce : public OfflineReward, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(PaysOnce, PressesAndVideosDuringTheClaimAnimationAddNothing) {
    const ClaimCase& c = GetParam();
    StoreCurrency(10);
    StoreAway(8);  // 40
    LaunchShown();
    TapButton("buttonOfflineRewards");
    if (c.twice) {
        TapButton("buttonClaimDouble");
        EXPECT_EQ(recorder->Count("OfflineRewardsClaimDoubleRequested"), 1u);
        FinishVideo(true);
    } else {
        TapButton("buttonClaim");
    }
    EXPECT_EQ(currency(), 10 + c.paid);
    // Two frames in, the claim animation is still running, which is when a second press could pay
    // again.
    Step(2);
    // Click does nothing when the button is not pressable, where TapButton would fail the test, so
    // this works whether or not the scene has disabled it.
    Click("buttonClaim");
    Click("buttonClaimDouble");
    // A video that ends during the animation was not asked for by a new claim and must not pay
    // either.
    FinishVideo(true);
    Click("buttonClaim");
    EXPECT_EQ(currency(), 10 + c.paid);
    FinishClaim();
    EXPECT_EQ(currency(), 10 + c.paid);
    EXPECT_EQ(recorder->Count("BonusCurrencyEarned"), 1u);
    EXPECT_EQ(recorder->Count("OfflineRewardsClaimed"), 1u);
    EXPECT_EQ(recorder->Count("OfflineRewardsClaimCompleted"), 1u);
    EXPECT_FALSE(Shows("pageReward"));
}

INSTANTIATE_TEST_SUITE_P(Claims, PaysOnce,
                         ::testing::Values(ClaimCase{"Claim", false, 40}, ClaimCase{"ClaimDouble", true, 80}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OfflineReward, AClosedDoubleVideoLeavesThePageOpenAndThePlainClaimStillPays) {
    StoreAway(8);
    LaunchShown();
    TapButton("buttonOfflineRewards");
    TapButton("buttonClaimDouble");
    FinishVideo(false);
    // No currency was stored, so the balance starts at 0 and the closed video has added nothing.
    EXPECT_EQ(currency(), 0);
    EXPECT_TRUE(Shows("pageReward"));
    EXPECT_TRUE(Shows("pageButtons"));
    // The closed video must leave the reward unclaimed, so the plain claim still pays the full 40.
    TapButton("buttonClaim");
    EXPECT_EQ(currency(), 40);
}

struct RateCase {
    const char* name;
    bool watched;
    const char* text;
    int stored;
};

class IncomeVideo : public OfflineReward, public ::testing::WithParamInterface<RateCase> {};

TEST_P(IncomeVideo, AWatchedVideoRaisesTheIncomeByFive) {
    const RateCase& c = GetParam();
    // No time away is stored, so no reward waits and the same button asks for the income video
    // instead of opening the reward page.
    LaunchShown();
    ASSERT_EQ(TextOf("textOfflineRewardsMultiplier"), "$5/min");
    EXPECT_FALSE(Shows("textOfflineRewardsClaim"));
    TapButton("buttonOfflineRewards");
    EXPECT_EQ(recorder->Count("OfflineRewardsUpgradeRequested"), 1u);
    EXPECT_TRUE(Shows("pageButtons")) << "the buttons stay while the video plays";
    EXPECT_FALSE(Shows("pageReward"));
    FinishVideo(c.watched);
    EXPECT_EQ(TextOf("textOfflineRewardsMultiplier"), c.text);
    // The fallback of 5 lets the closed case pass even if the rate was never written; the watched
    // case needs 5 + 5 = 10 to be stored.
    EXPECT_EQ(Stored("Key_OfflineRewardMultiplier", 5), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, IncomeVideo,
                         ::testing::Values(RateCase{"Watched", true, "$10/min", 10},
                                           RateCase{"Closed", false, "$5/min", 5}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
