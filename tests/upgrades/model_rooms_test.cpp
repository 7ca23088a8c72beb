/*
 * Checks which room the upgrade scene opens on, how the player moves between rooms, and what is
 * stored for the next visit. At the start and at the end of a visit the scene compares the rooms'
 * next prices, then stores the lowest price and its room. The first visit differs: it opens on the
 * first room behind the offer panel and turns to the cheapest room once the offer is declined.
 * Tests set item indices and the last room in the preferences before launching, then compare the
 * current room, its camera, its title and the stored values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "upgrade_fixture.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"

namespace {

using namespace upgradetest;

class Rooms : public UpgradeSceneTest {
protected:
    // Reads the camera object's own active flag, so a test can show that one room's camera is on
    // and the others are off.
    bool CameraOn(int index) { return room(index).cam()->gameObject().activeSelf(); }
};

struct CheapestCase {
    const char* name;
    int lobby, vault, office;  // stored next-item indices
    int storedRoom;            // "LastUpgradedRoom" before the visit
    int cheapest;              // "CheapestUpgrade" after it starts
    int room;                  // "LastUpgradedRoom" after it starts
};

class CheapestUpgrade : public Rooms, public ::testing::WithParamInterface<CheapestCase> {};

TEST_P(CheapestUpgrade, NamesTheRoomWithTheCheapestNextItem) {
    const CheapestCase& c = GetParam();
    StoreItemIndices(c.lobby, c.vault, c.office);
    PlayerPrefs::SetInt("LastUpgradedRoom", c.storedRoom);
    LaunchShown();
    // A missing key would read as -1, so INT_MAX in the all-complete case has to have been written
    // by the scene.
    EXPECT_EQ(Stored("CheapestUpgrade"), c.cheapest);
    EXPECT_EQ(Stored("LastUpgradedRoom"), c.room);
    EXPECT_EQ(currentRoomIndex(), c.room);
}

// Indices 10, 11 and 12 mark the Lobby, Vault and Office as complete. In the second case the Lobby
// asks 750 while Vault and Office both ask 166, so the Vault wins by coming first. In the last
// case the stored Lobby gives way to the Office, the one room that still has a price.
INSTANTIATE_TEST_SUITE_P(
    Visits, CheapestUpgrade,
    ::testing::Values(
        // Lobby 332 (second Tier1), Vault 666, Office 332: the tie keeps the earlier room.
        CheapestCase{"TieKeepsTheEarlierRoom", 1, 1, 1, 2, 332, LOBBY},
        CheapestCase{"ALaterRoomStrictlyCheaper", 2, 0, 0, 0, 166, VAULT},
        // Every room complete: nothing to name, the stored room stays.
        CheapestCase{"EveryRoomComplete", 10, 11, 12, 2, INT_MAX, OFFICE},
        CheapestCase{"OnlyTheOfficeLeft", 10, 11, 3, 0, 832, OFFICE}),
    [](const auto& info) { return info.param.name; });

TEST_F(Rooms, LeavingStoresTheCheapestNextItemOfThatMoment) {
    StoreCurrency(1000);
    // With no indices stored, all three rooms start at 166 and the tie opens the Lobby, which is
    // where the purchase lands.
    LaunchShown();
    TapButton("buttonUpgrade");
    StepSeconds(2);
    ASSERT_EQ(room(LOBBY).itemIndex(), 1);
    // The preference store belongs to the fixture and outlives the world, so what the scene writes
    // while ending can still be read.
    world.reset();  // the scene ends
    EXPECT_EQ(Stored("CheapestUpgrade"), 166);  // the Vault's first item beats the Lobby's 332
    EXPECT_EQ(Stored("LastUpgradedRoom"), VAULT);
}

TEST_F(Rooms, TheTitleNamesTheShownRoom) {
    // The Lobby's next item costs 750, the Vault's 666 and the Office's 166.
    StoreItemIndices(2, 1, 0);  // the Office's 166 is the cheapest
    LaunchShown();
    EXPECT_EQ(currentRoomIndex(), OFFICE);
    EXPECT_EQ(TextOf("textRoomName"), "OFFICE");
    EXPECT_TRUE(CameraOn(OFFICE));
    EXPECT_FALSE(CameraOn(LOBBY));
    EXPECT_FALSE(CameraOn(VAULT));
}

TEST_F(Rooms, ChangingFromTheLastRoomShowsTheFirstAndStoresZero) {
    StoreItemIndices(2, 1, 0);
    LaunchShown();
    ASSERT_EQ(currentRoomIndex(), OFFICE);
    TapButton("buttonChangeRoom");
    EXPECT_FALSE(Shows("pageButtons")) << "buttons hide while the screen fades out";
    EXPECT_TRUE(Shows("imageFade"));
    // The two waits bracket the change: 0.4 seconds after the tap the Office is still current, and
    // 0.2 seconds later the Lobby is.
    StepSeconds(0.4);
    EXPECT_EQ(currentRoomIndex(), OFFICE) << "the room changes once the fade has covered the screen";
    StepSeconds(0.2);
    EXPECT_EQ(currentRoomIndex(), LOBBY);
    // The start of the visit had stored 2 for the Office, so 0 comes from the change itself,
    // wrapping from the last index to the first.
    EXPECT_EQ(Stored("LastUpgradedRoom"), 0);
    EXPECT_EQ(TextOf("textRoomName"), "LOBBY");
    EXPECT_TRUE(CameraOn(LOBBY));
    EXPECT_FALSE(CameraOn(OFFICE));
    EXPECT_FALSE(Shows("pageButtons"));
    StepSeconds(0.6);
    EXPECT_TRUE(Shows("pageButtons"));
    EXPECT_FALSE(Shows("imageFade"));
    EXPECT_EQ(TextOf("textUpgradeButton"), "<hidden>") << "the Lobby's 750 is more than the player has";
    EXPECT_TRUE(Shows("imageUpgradeWithAd"));
}

TEST_F(Rooms, ACompleteRoomStaysBrowsableWithoutAnUpgradeButton) {
    StoreItemIndices(10, 11, 12);
    PlayerPrefs::SetInt("LastUpgradedRoom", LOBBY);
    LaunchShown();
    ASSERT_EQ(currentRoomIndex(), LOBBY);
    ASSERT_TRUE(room(LOBBY).IsComplete());
    EXPECT_TRUE(Shows("buttonBack"));
    EXPECT_TRUE(Shows("buttonChangeRoom"));
    EXPECT_FALSE(Shows("buttonUpgrade"));
    EXPECT_FALSE(ui().upgradeAvailable());
}

TEST_F(Rooms, TheFirstVisitShowsTheFirstRoomAndMarksTheOfferShownAtOnce) {
    StoreItemIndices(2, 1, 0);  // the Office would be the cheapest
    PlayerPrefs::SetInt("LastUpgradedRoom", OFFICE);
    Launch();
    // The mark is written within the launch's single frame, so closing the app with the panel
    // still open cannot bring the offer back.
    EXPECT_EQ(Stored("KEY_UpgradeOfferAvailable"), 0);
    // The first visit ignores both the stored room and the cheapest one, which are the Office
    // here.
    EXPECT_EQ(currentRoomIndex(), LOBBY);
    EXPECT_TRUE(CameraOn(LOBBY));
    EXPECT_TRUE(Shows("OfferPanel"));
    EXPECT_EQ(TextOf("textRoomName"), "LOBBY");
}

TEST_F(Rooms, DecliningTheOfferShowsTheCheapestRoomAlone) {
    StoreItemIndices(2, 1, 0);
    Launch();
    StepSeconds(0.6);
    TapButton("buttonNoThanks");
    Step(1);  // the panel goes at the end of the frame
    EXPECT_FALSE(Shows("OfferPanel"));
    EXPECT_EQ(currentRoomIndex(), OFFICE);
    EXPECT_TRUE(CameraOn(OFFICE));
    EXPECT_FALSE(CameraOn(LOBBY));
    EXPECT_EQ(recorder->Count("OfferRejected"), 1u);
    StepSeconds(0.6);
    EXPECT_EQ(TextOf("textRoomName"), "OFFICE");
    EXPECT_TRUE(Shows("pageButtons"));
}

TEST_F(Rooms, TheOfferIsNeverShownTwice) {
    Launch();
    ASSERT_TRUE(Shows("OfferPanel"));
    world.reset();  // the app closes with the panel open
    Launch();
    EXPECT_FALSE(Shows("OfferPanel"));
    // The object itself is absent, not merely hidden.
    EXPECT_EQ(world->Find("OfferPanel", true), nullptr);
}

TEST_F(Rooms, AStoredRoomOutsideTheListFallsBackToTheFirst) {
    StoreItemIndices(10, 11, 12);  // cheapest info leaves the stored room alone
    // Valid rooms are 0 to 2. All rooms are complete, so the start does not overwrite the 7 before
    // it is read.
    PlayerPrefs::SetInt("LastUpgradedRoom", 7);
    LaunchShown();
    EXPECT_EQ(currentRoomIndex(), LOBBY);
    EXPECT_TRUE(platform::Log::Contains("stored room 7"));
}

}  // namespace
