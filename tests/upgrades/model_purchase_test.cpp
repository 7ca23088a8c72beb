/*
 * Buys upgrades in the running scene and checks what each route changes: paying the price,
 * watching a video, redeeming the offer, or asking the purchase manager directly. Launching loads
 * the stored player data, so tests store currency and item indices first. Taps and raised events
 * then drive the scene, and the results are read back from the preferences, the screen and the
 * event recorder. The stored index and the level change at different moments, so tests step 1.5
 * seconds before they expect a raised level.
 */
#include <gtest/gtest.h>

#include "platform/particles/particle_system.hpp"
#include "upgrade_fixture.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"
#include "upgrades/model/purchase_manager.hpp"

namespace {

using namespace upgradetest;

class Purchases : public UpgradeSceneTest {
protected:
    // Item i is the one gained when the room's index goes from i to i + 1, so a stored index of 1
    // means item 0 is owned.
    upgrades::UpgradableItem& LobbyItem(int i) { return *room(LOBBY).items()[static_cast<std::size_t>(i)].Get(); }
    // The fallback of 1 makes a profile with no stored level read as level 1.
    int Level() { return Stored("Key_BankUpgradeLevel", 1); }
    int BurstsPlayed() {
        // Adds up the Play records of all the particle systems found, so one burst built from two
        // systems counts as 2.
        int plays = 0;
        for (auto* p : world->FindObjectsOfType<platform::ParticleSystem>(true))
            for (const auto& r : p->records()) plays += r.action == platform::ParticleAction::Play ? 1 : 0;
        return plays;
    }
};

TEST_F(Purchases, TheIndexIsStoredBeforeTheItemPopsInAndTheLevelAfter) {
    StoreCurrency(200);
    LaunchShown();
    ASSERT_EQ(TextOf("textUpgradeButton"), "$166");
    TapButton("buttonUpgrade");

    // 200 - 166 = 34: the money goes at the press, before the animation starts.
    EXPECT_EQ(currency(), 34);
    EXPECT_EQ(recorder->Count("PurchaseCompleted"), 1u);
    // Between the press and the pop-in the index is already 1 while the level is still 1, so the
    // two must not be assumed to move together.
    EXPECT_EQ(Stored("KEY_ITEM_INDEX_Lobby"), 1);
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(Shows("pageButtons"));
    EXPECT_EQ(TextOf("textUpgradeLevel"), "Level 1");

    StepSeconds(1.5);  // the camera turns, the item pops in
    EXPECT_TRUE(LobbyItem(0).gameObject().activeSelf());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(TextOf("textUpgradeLevel"), "Level 2");
    EXPECT_TRUE(Shows("pageButtons"));
    EXPECT_EQ(BurstsPlayed(), 2) << "both effects of the burst play once";
    // 34 left against the next item's 332: the video is offered.
    EXPECT_TRUE(Shows("imageUpgradeWithAd"));
    // The price and the video picture replace each other on the button; TextOf gives "<hidden>"
    // when no text of that name is visible.
    EXPECT_EQ(TextOf("textUpgradeButton"), "<hidden>");
}

TEST_F(Purchases, TheBurstGoesOffJustAboveTheItem) {
    StoreCurrency(200);
    LaunchShown();
    TapButton("buttonUpgrade");
    StepSeconds(1.5);
    const platform::Vec3 item = LobbyItem(0).transform().position();
    const platform::Vec3 burst = world->Find("UpgradeParticles")->transform().position();
    EXPECT_NEAR(burst.x, item.x, 1e-4);
    EXPECT_NEAR(burst.y, item.y + 0.25f, 1e-4);
    EXPECT_NEAR(burst.z, item.z, 1e-4);
}

// Index and level move together here: a watched video ends at 1 and 2, a closed one stays at 0 and
// 1.
struct VideoCase {
    const char* name;
    bool watched;
    int index;  // the Lobby's stored index afterwards
    int level;
};

class UpgradeVideo : public Purchases, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(UpgradeVideo, AWatchedVideoGivesTheItemAndAClosedOneOnlyTheButtons) {
    const VideoCase& c = GetParam();
    StoreCurrency(100);
    LaunchShown();
    ASSERT_TRUE(Shows("imageUpgradeWithAd")) << "100 does not cover the 166 item";
    TapButton("buttonUpgrade");
    EXPECT_EQ(recorder->Count("ItemUpgradeWithRewardedRequested"), 1u);
    EXPECT_FALSE(Shows("pageButtons"));
    // Both outcomes raise RewardedDismissed, but only a watched video raises RewardedCompleted
    // before it.
    FinishVideo(c.watched);
    StepSeconds(1.5);
    // Stored falls back to -1 for a missing key, so the closed case also proves that an index of 0
    // was written.
    EXPECT_EQ(Stored("KEY_ITEM_INDEX_Lobby"), c.index);
    EXPECT_EQ(Level(), c.level);
    EXPECT_EQ(currency(), 100) << "a video costs nothing";
    EXPECT_TRUE(Shows("pageButtons"));
    EXPECT_TRUE(Shows("buttonBack"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UpgradeVideo,
                         ::testing::Values(VideoCase{"Watched", true, 1, 2}, VideoCase{"Closed", false, 0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Purchases, APurchaseThatFailsBringsTheButtonsBackWithTheVideoOffered) {
    StoreCurrency(200);
    LaunchShown();
    ASSERT_EQ(TextOf("textUpgradeButton"), "$166");
    // 200 - 150 leaves 50, below the 166 that the button went on offering.
    hub().CurrencyEarned.Raise(-150);  // the money goes between the price check and the press
    TapButton("buttonUpgrade");

    EXPECT_EQ(recorder->Count("PurchaseCompleted"), 0u);
    EXPECT_EQ(currency(), 50);
    EXPECT_EQ(room(LOBBY).itemIndex(), 0);
    EXPECT_TRUE(Shows("pageButtons"));
    EXPECT_TRUE(Shows("buttonBack"));
    EXPECT_TRUE(Shows("buttonUpgrade"));
    EXPECT_TRUE(Shows("imageUpgradeWithAd"));
    EXPECT_TRUE(ui().upgradeWithAd());
    for (const auto& r : rooms().rooms()) EXPECT_TRUE(r->cam()->canMove()) << "drags turn the cameras again";

    // The next press asks for the video instead.
    TapButton("buttonUpgrade");
    EXPECT_EQ(recorder->Count("ItemUpgradeWithRewardedRequested"), 1u);
}

TEST_F(Purchases, TheRedeemedOfferGivesTheFirstRoomsNextItemForFree) {
    StoreCurrency(50);
    // LaunchShown would mark the offer as already shown, and there would be no panel to redeem.
    Launch();
    StepSeconds(0.6);
    TapButton("buttonFollow");
    TapButton("btnGreat");
    StepSeconds(1.5);
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 1u);
    EXPECT_EQ(room(LOBBY).itemIndex(), 1);
    EXPECT_TRUE(LobbyItem(0).gameObject().activeSelf());
    EXPECT_EQ(Level(), 2);
    // The item costs 166 and the player has 50, so an unchanged balance shows that nothing was
    // charged.
    EXPECT_EQ(currency(), 50);
    EXPECT_TRUE(Shows("pageButtons"));
}

TEST_F(Purchases, ARedeemedOfferWithNothingLeftToBuyGivesNothingAndFailsNothing) {
    StoreItemIndices(10, 0, 0);  // the first room, shown with the offer, is complete
    Launch();
    StepSeconds(0.6);
    TapButton("buttonFollow");
    TapButton("btnGreat");
    StepSeconds(1.5);
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 1u);
    EXPECT_EQ(room(LOBBY).itemIndex(), 10);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(recorder->Count("PurchaseCompleted"), 0u);
    EXPECT_TRUE(platform::Log::Contains("no next item to give"));
    EXPECT_TRUE(Shows("pageButtons")) << "the buttons come back";
    EXPECT_FALSE(Shows("buttonUpgrade"));
    EXPECT_TRUE(Shows("buttonBack"));
}

TEST_F(Purchases, BackLeavesOnceHoweverOftenItIsPressed) {
    LaunchShown();
    TapButton("buttonBack");
    // Called directly because TapButton fails the test when the button is no longer pressable.
    ui().OnBackButtonPressed();
    EXPECT_EQ(recorder->Count("UpgradeBackButtonPressed"), 1u);
}

TEST_F(Purchases, PurchaseManagerSpendsOnlyWhatThePlayerHas) {
    StoreCurrency(166);
    LaunchShown();
    // Before each call the result holds the opposite of the expected answer, so a callback that
    // never ran would be noticed. It is read with no frame in between, so the callback has to run
    // inside PurchaseItem.
    bool result = true;
    upgrades::PurchaseManager::Instance().PurchaseItem(167, [&](bool bought) { result = bought; });
    EXPECT_FALSE(result);
    EXPECT_EQ(currency(), 166);
    // The exact balance is enough: 166 against 166 buys, while 167 was refused.
    upgrades::PurchaseManager::Instance().PurchaseItem(166, [&](bool bought) {
        result = bought;
        EXPECT_EQ(currency(), 0) << "the money is taken before the callback runs";
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(recorder->Count("PurchaseCompleted"), 1u);
    // The balance is now 0, and -5 is below it, so comparing price with balance alone would let
    // this through and add money.
    upgrades::PurchaseManager::Instance().PurchaseItem(-5, [&](bool bought) { result = bought; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(platform::Log::Contains("a price of -5"));
}

}  // namespace
