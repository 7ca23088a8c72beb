/*
 * Checks the offer panel of the first visit and the button that opens links. Following opens the
 * profile link and arms the offer, which is then redeemed either by the great button or by coming
 * back to the app. Both routes can fire in one frame, and the panel lives until that frame ends,
 * so the tests check that one offer gives one result. The link tests build a small canvas of their
 * own and read what the recording opener received.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/edges/recording_url_opener.hpp"
#include "platform/ui/ui_builder.hpp"
#include "upgrade_fixture.hpp"
#include "upgrades/ui/url_button.hpp"

namespace {

using namespace upgradetest;

class Offer : public UpgradeSceneTest {
protected:
    // The base set-up must come first because it installs the preference store and resets the
    // edges. The offer is not marked as shown, so the launch opens the panel, and 0.6 seconds let
    // the fade finish.
    void SetUp() override {
        UpgradeSceneTest::SetUp();
        Launch();
        StepSeconds(0.6);
    }
    // Leaving and returning each get a frame of their own, unlike the test that packs both into
    // one.
    void LeaveAndComeBack() {
        auto& app = platform::Edges::appLifecycle();
        app.NotifyFocus(false);
        Step(1);
        app.NotifyFocus(true);
        Step(1);
    }
    bool PanelGone() const { return world->Find("OfferPanel", true) == nullptr; }
    const std::vector<std::string>& Opened() const { return platform::Edges::recordingUrlOpener()->opened(); }
};

TEST_F(Offer, GreatIsOfferedOnlyAfterFollowing) {
    EXPECT_TRUE(Shows("buttonFollow"));
    EXPECT_TRUE(Shows("buttonNoThanks"));
    EXPECT_FALSE(Shows("btnGreat"));
    TapButton("buttonFollow");
    EXPECT_TRUE(Shows("btnGreat"));
}

TEST_F(Offer, FollowOpensTheProfileLink) {
    TapButton("buttonFollow");
    EXPECT_EQ(Opened(), std::vector<std::string>{upgrades::PROFILE_LINK});
}

// Coming back counts only once the player has followed, so a plain switch between apps leaves the
// panel open.
TEST_F(Offer, LeavingTheAppWithoutFollowingRedeemsNothing) {
    LeaveAndComeBack();
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 0u);
    EXPECT_FALSE(PanelGone());
    EXPECT_EQ(room(LOBBY).itemIndex(), 0);
}

TEST_F(Offer, ComingBackAfterFollowingRedeemsOnce) {
    TapButton("buttonFollow");
    LeaveAndComeBack();
    EXPECT_TRUE(PanelGone());
    // By now the panel is gone, so a second return has nothing left to redeem.
    LeaveAndComeBack();
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 1u);
    EXPECT_EQ(room(LOBBY).itemIndex(), 1);
}

TEST_F(Offer, FollowThenGreatRedeemsOnceEvenWithAFocusReturnInTheSameFrame) {
    TapButton("buttonFollow");
    // The click and the focus return run in the same frame, while the panel still exists, so both
    // routes reach it and the second must find the offer already used.
    InFrame([this] {
        Pressable("btnGreat")->Click();
        platform::Edges::appLifecycle().NotifyFocus(false);
        platform::Edges::appLifecycle().NotifyFocus(true);
    });
    EXPECT_TRUE(PanelGone());
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 1u);
    EXPECT_EQ(recorder->Count("OfferRejected"), 0u);
    // The level rises only after the item has popped in, so it needs this wait.
    StepSeconds(1.5);
    EXPECT_EQ(room(LOBBY).itemIndex(), 1);
    EXPECT_EQ(Stored("Key_BankUpgradeLevel"), 2);
}

TEST_F(Offer, NoThanksRejectsOnceAndClosesThePanel) {
    // Looked up before the frame so that both clicks go to the same button, even though the first
    // one closes the panel.
    platform::Button* noThanks = Pressable("buttonNoThanks");
    ASSERT_NE(noThanks, nullptr);
    InFrame([noThanks] {
        noThanks->Click();
        noThanks->Click();  // still there until the end of the frame
    });
    EXPECT_TRUE(PanelGone());
    EXPECT_EQ(recorder->Count("OfferRejected"), 1u);
    EXPECT_EQ(recorder->Count("OfferRedeemed"), 0u);
    EXPECT_TRUE(Shows("pageButtons"));
}

TEST_F(Offer, ThePanelSwallowsTouchesMeantForTheButtonsBelow) {
    ASSERT_TRUE(Shows("buttonBack"));
    // The touch is aimed at a point on the screen so that whatever lies on top receives it; a
    // click from code would go past the panel.
    const platform::Vec2 back = world->Find("buttonBack")->GetComponent<platform::RectTransform>()->ScreenCenter();
    touches.Down(0, back);
    Step(1);
    touches.Up(0, back);
    Step(1);
    EXPECT_EQ(recorder->Count("UpgradeBackButtonPressed"), 0u);
}

struct LinkCase {
    const char* name;
    const char* label;
    const char* opened;  // null: refused
};

class Link : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override {
        // Starting from an empty log means that a line found after the click was written during
        // this test.
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
    }
    // The echo setting is shared by the whole program, so it is turned back on for later tests.
    void TearDown() override { platform::Log::SetEcho(true); }
    platform::World world;
};

TEST_P(Link, OnlyHttpAndHttpsLinksAreOpenedTrimmed) {
    const LinkCase& c = GetParam();
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "Canvas");
    platform::RectTransform& rt = platform::UiBuilder::CreateElement("buttonLink", canvas.gameObject());
    platform::Button& button = rt.gameObject().AddComponent<platform::Button>();
    // The address comes from a text on a child object here, while the test of disabling puts the
    // text on the button itself; both must work.
    platform::Text& label = platform::UiBuilder::CreateStretched("label", rt.gameObject()).gameObject().AddComponent<platform::Text>();
    label.SetText(c.label);
    rt.gameObject().AddComponent<upgrades::URLButton>();
    button.Click();
    const auto& opened = platform::Edges::recordingUrlOpener()->opened();
    if (c.opened) {
        EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(platform::Log::Lines().empty()) << "a refused link says why";
    }
}

// White space is cut from both ends first, so the padded address opens and three blanks count as
// an empty link. The other two are refused because their scheme is neither http nor https.
INSTANTIATE_TEST_SUITE_P(
    Labels, Link,
    ::testing::Values(LinkCase{"Https", "https://example.com/page", "https://example.com/page"},
                      LinkCase{"HttpPaddedWithWhiteSpace", "  \thttp://example.com/a \n", "http://example.com/a"},
                      LinkCase{"Script", "javascript:alert(1)", nullptr}, LinkCase{"File", "file:///etc/passwd", nullptr},
                      LinkCase{"Empty", "   ", nullptr}),
    [](const auto& info) { return info.param.name; });

TEST(URLButtonLife, ADisabledButtonOpensNothingAndReEnablingListensOnce) {
    platform::Edges::Reset();
    platform::World world;
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "Canvas");
    platform::RectTransform& rt = platform::UiBuilder::CreateElement("buttonLink", canvas.gameObject());
    platform::Button& button = rt.gameObject().AddComponent<platform::Button>();
    rt.gameObject().AddComponent<platform::Text>().SetText("https://example.com");
    upgrades::URLButton& link = rt.gameObject().AddComponent<upgrades::URLButton>();
    link.SetEnabled(false);
    button.Click();
    link.SetEnabled(true);
    button.Click();
    // One opening is the second click's alone. Two would mean that the disabled button still
    // reacted or that enabling added a second listener.
    EXPECT_EQ(platform::Edges::recordingUrlOpener()->opened().size(), 1u);
}

}  // namespace
