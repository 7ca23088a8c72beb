// What the driver shows of the real game a player sees and feels: texts drawn in the scene,
// impacts and sounds, the ad network's retries, buttons behind overlays, and autoplay starting
// from wherever a player left the screen.
#include <string>
#include <vector>

#include "minigames/counter/stamp/stamp_player.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "tests/app/game_session_fixture.hpp"
#include "upgrades/scene/upgrade_player.hpp"
#include "upgrades/scene/upgrade_scene.hpp"

namespace {

using app::Json;

// Compares whole names, so "buttonBack" does not match a longer path that ends in it.
bool Lists(const Json& names, const std::string& name) {
    for (const auto& n : names)
        if (n == name) return true;
    return false;
}

class DriverSeesTest : public gametest::GameSessionTest {
protected:
    // The game with stand-in task scenes but for the real ones given.
    std::vector<Json> Run(const std::string& script, std::vector<core::TaskSceneEntry> real = {}) {
        // The seed is fixed at 11. The factory captures the list by value, so it can build hooks
        // whenever the driver asks, and an empty list leaves a tap-to-win scene under each task.
        return GameSessionTest::Run(script, 11, [real] { return std::make_unique<gametest::StandInGameHooks>(real); });
    }
};

TEST_F(DriverSeesTest, TheStampSceneShowsItsCardAndCheckTextsAndIsHeardAndFelt) {
    // There is one answer per command, so a[1] is the state before play and a[4] the haptics
    // answer after the task was played.
    auto a = Run("wait 8\nstate\nhaptics\nautoplay\nhaptics\n",
                 {{core::GameType::Stamp, &counter::BuildStampScene, &counter::MakeStampPlayer}});
    ASSERT_EQ(a.size(), 5u);
    const Json& texts = a[1]["texts3d"];
    EXPECT_EQ(texts["IdTitle"], "IDENTITY CARD") << texts.dump();
    ASSERT_TRUE(texts.contains("IdName")) << texts.dump();
    EXPECT_FALSE(texts["IdName"].get<std::string>().empty());
    EXPECT_TRUE(a[1]["rich3d"]["IdName"]["color"].is_string());
    EXPECT_EQ(a[3]["task"], "Stamp");
    const Json& felt = a[4];
    ASSERT_FALSE(felt["haptics"].empty()) << felt.dump();
    // The stamp's sound may come anywhere among the others, so the loop gathers it with |= while
    // checking that frame numbers do not fall. Equal frames are allowed, as two sounds can start
    // together.
    bool stamped = false;
    std::uint64_t last = 0;
    for (const auto& s : felt["sounds"]) {
        stamped |= s["kind"] == "Stamp";
        EXPECT_GE(s["frame"].get<std::uint64_t>(), last) << "oldest first";
        last = s["frame"].get<std::uint64_t>();
    }
    EXPECT_TRUE(stamped) << felt.dump();
}

TEST_F(DriverSeesTest, FailedAdLoadsAreRetriedAfterDoublingDelaysThatTheAdLogShows) {
    // Seven failures and the success after them make eight loads. The waits add up to 190 s and
    // the seven failed loads to 3.5 s, so the last load starts about 193.5 s after the first, well
    // within the 260 s.
    auto a = Run("ad loadfail 7\nwait 260\nad log\nad log\n");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0]["loadfail"], 7);
    std::vector<double> loads;
    for (const auto& call : a[2]["ads"])
        if (call["call"] == "LoadRewardedAd") loads.push_back(call["time"].get<double>());
    ASSERT_EQ(loads.size(), 8u) << a[2].dump();
    // The delay doubles up to 64 s and then stays there, which is why the last two are equal.
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    // Times are taken at the start of each load, so a gap is the 0.5 s load plus the delay: the
    // first is 2.5 s, the last 64.5 s. Eight loads have seven gaps, hence the bound i + 1.
    for (std::size_t i = 0; i + 1 < loads.size(); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], 0.5 + delays[i], 0.05) << "retry " << i + 1 << " after a 0.5 s load";
    EXPECT_TRUE(a[3]["ads"].empty()) << "each call is shown once";
}

TEST_F(DriverSeesTest, TheOfferPanelCoversTheUpgradeScreenUntilItIsAnswered) {
    // Day 1 is played first, then the upgrade screen is opened and given 60 frames. The back
    // button is pressed once under the offer and looked for again after the offer is refused.
    auto a = Run("autoplay 1\npress buttonUpgrade\nframes 60\nstate\npress buttonBack\npress buttonNoThanks\n"
                 "frames 60\nstate\n",
                 {{core::GameType::Upgrade, &upgrades::BuildUpgradeScene, &upgrades::MakeUpgradePlayer}});
    ASSERT_EQ(a.size(), 8u);
    // Comparing the dumped text fixes both the set and the order, so one extra touchable button
    // fails the test.
    EXPECT_EQ(a[3]["buttons"].dump(), R"(["buttonFollow","buttonNoThanks"])") << "only the offer can be touched";
    EXPECT_EQ(a[4]["error"], "press: button \"buttonBack\" is covered by \"UpgradeUI/OfferPanel\"");
    EXPECT_TRUE(Lists(a[7]["buttons"], "buttonBack")) << a[7]["buttons"].dump();
}

TEST_F(DriverSeesTest, NothingCanBePressedThroughTheClaimBlocker) {
    // Autoplay without a count leaves the claim page up, so the script can press buttonClaim
    // itself and look two frames later, while the animation is still running.
    auto a = Run("autoplay\nwait 2\nstate\npress buttonClaim\nframes 2\nstate\nfind blocker\n");
    ASSERT_EQ(a.size(), 7u);
    EXPECT_TRUE(Lists(a[2]["buttons"], "buttonClaim"));
    EXPECT_EQ(a[5]["buttons"].dump(), "[]") << "the claim animation runs under the blocker";
    EXPECT_EQ(a[6]["active"], true);
}

TEST_F(DriverSeesTest, AutoplayClosesTheSettingsTabLeftOpenAndReturnsWithTheFingerUp) {
    // The script leaves two obstacles for the second autoplay: an open settings tab and a finger
    // held down at 100, 100.
    auto a = Run("autoplay 1\nwait 1\npress buttonSettings\nstate\npress buttonStart\ndown 100 100\nautoplay 1\n"
                 "state\ndown 100 100\n");
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[3]["buttons"].dump(),
              R"(["buttonSettingsClose","buttonSettingsHaptic","buttonSettingsSound","buttonSettingsGDPR"])")
        << "the start page's buttons lie under the open tab";
    EXPECT_EQ(a[4]["error"], "press: button \"buttonStart\" is covered by \"UIController/tabSettings/settingsPanel\"");
    // The first autoplay used up day 1, so this one plays day 2, Withdraw, and the state then
    // stands at day 3.
    EXPECT_EQ(a[6]["played"], (Json{"Withdraw"})) << a[6].dump();
    EXPECT_EQ(a[7]["day"], 3);
    // The same finger can go down again only if it was lifted before.
    EXPECT_EQ(a[8]["ok"], true) << "the finger the script left down was lifted: " << a[8].dump();
}

}  // namespace
