/*
 * Lets the automatic player work through a visit of the upgrade scene and checks which buttons it
 * taps, in what order, until it leaves. The player acts before each frame through the fixture's
 * touch source, so its taps take the same path as a finger's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "upgrade_fixture.hpp"
#include "upgrades/scene/upgrade_player.hpp"

namespace {

using namespace upgradetest;

class Player : public UpgradeSceneTest {
protected:
    // Lets the player act before every frame until it has left; the names it tapped.
    std::vector<std::string> PlayUntilBack(int maxFrames = 1200) {
        upgrades::UpgradePlayer player;
        std::vector<std::string> tapped;
        // Stops at the back event or after maxFrames, 1200 being 20 seconds at 60 frames a second.
        // Both ends return normally, so the tests check the back event themselves.
        for (int i = 0; i < maxFrames && recorder->Count("UpgradeBackButtonPressed") == 0; ++i) {
            // Comparing the tap count, not the name, also catches two taps in a row on the same
            // button.
            const int before = player.taps();
            player.Step(*world, touches);
            if (player.taps() != before) tapped.push_back(player.lastTapped());
            Step(1);
        }
        return tapped;
    }
};

TEST_F(Player, DeclinesTheOfferCollectsTheRewardAndLeaves) {
    StoreCurrency(10);
    StoreAway(30);  // 150 waiting
    Launch();
    const std::vector<std::string> tapped = PlayUntilBack();
    EXPECT_EQ(tapped, (std::vector<std::string>{"buttonNoThanks", "buttonOfflineRewards", "buttonClaim", "buttonBack"}));
    EXPECT_EQ(recorder->Count("UpgradeBackButtonPressed"), 1u);
    EXPECT_EQ(recorder->Count("OfflineRewardsClaimed"), 1u);
    // 10 + 30 minutes at 5 a minute = 160.
    EXPECT_EQ(currency(), 160);
}

TEST_F(Player, WithNothingToDoItGoesStraightBack) {
    LaunchShown();
    EXPECT_EQ(PlayUntilBack(), std::vector<std::string>{"buttonBack"});
    EXPECT_EQ(recorder->Count("UpgradeBackButtonPressed"), 1u);
}

}  // namespace
