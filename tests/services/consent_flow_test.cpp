#include <stdexcept>

#include "platform/ui/text.hpp"
#include "services/consent/connect_problem_panel.hpp"
#include "services/consent/local_application_identity.hpp"
#include "services/consent/local_consent_flow.hpp"
#include "tests/services/consent_fixture.hpp"

namespace consenttest {
namespace {

using services::ConsentState;
using services::LocalConsentFlow;

struct AnswerCase {
    bool agree;
    ConsentState state;
};

class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<AnswerCase> {};

// The driver's answer and the player's tap on the dialog reach the services alike.
TEST_P(ConsentAnswerTest, TheAnswerIsStoredAndVerifiedFourSecondsAfterMainLoads) {
    const AnswerCase c = GetParam();
    for (bool interactive : {false, true}) {
        SCOPED_TRACE(interactive ? "tapped on the dialog" : "told by the driver");
        // Without this the dialog pass would find the answer left by the driver's pass, and the
        // dialog would not open.
        store.DeleteAll();
        // Set before the launch, because the flow takes the answer during the first frames.
        if (!interactive) backend->nextConsentAnswer = c.agree;
        Launch(interactive);
        Step(10);
        if (interactive) {
            ASSERT_FALSE(mainLoaded()) << "the dialog waits for the player";
            EXPECT_TRUE(manager().IsGDPRWindowPresent());
            ASSERT_NE(Button(c.agree ? "buttonConsentAgree" : "buttonConsentDecline"), nullptr);
            Button(c.agree ? "buttonConsentAgree" : "buttonConsentDecline")->Click();
        }
        Step(3);
        ASSERT_TRUE(mainLoaded());
        EXPECT_FALSE(manager().IsGDPRWindowPresent());
        EXPECT_EQ(LocalConsentFlow::StoredAnswer(), c.agree);
        EXPECT_TRUE(verified.empty());
        StepSeconds(4.2);
        ASSERT_EQ(verified.size(), 1u);
        // Time moves in whole frames, so the announcement can land slightly off 4.0; two frames
        // either way are allowed.
        EXPECT_NEAR(verified[0].time - *mainLoadedAt, 4.0, 2 * FRAME);
        const services::ConsentInfo& info = verified[0].info;
        EXPECT_EQ(info.consentState, c.state);
        EXPECT_TRUE(info.consentVerified);
        EXPECT_EQ(info.analyticsConsentGiven, c.agree);
        EXPECT_EQ(info.advertiseConsentGiven, c.agree);
        EXPECT_FALSE(manager().UserId().empty());
        EXPECT_EQ(ErrorLines(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(AnswerCase{true, ConsentState::Applies},
                                           AnswerCase{false, ConsentState::DoesNotApply}));

// Three launches share one store. The headless one loads main and stores nothing, which leaves the
// question open for the interactive one. That one stores a decline, and the third finds it and
// goes straight to main. A decline therefore counts as an answer, and it also makes the settings
// button needed, which it was not after the first launch.
TEST_F(ConsentTest, AnAnswerIsNeverAskedForAgainAndHeadlessAsksNothing) {
    Launch(/*interactive=*/false);
    Step(10);
    EXPECT_TRUE(mainLoaded()) << "headless, told nothing: nothing is asked";
    EXPECT_FALSE(LocalConsentFlow::StoredAnswer()) << "and nothing is stored, so a window asks later";
    EXPECT_FALSE(manager().IsConsentSettingsButtonNeeded());

    Launch(/*interactive=*/true);
    Step(10);
    ASSERT_NE(Button("buttonConsentDecline"), nullptr);
    Button("buttonConsentDecline")->Click();
    Step(3);
    ASSERT_TRUE(mainLoaded());

    Launch(/*interactive=*/true);
    Step(10);
    EXPECT_TRUE(mainLoaded()) << "answered once: the flow ends at once";
    EXPECT_EQ(Button("buttonConsentAgree"), nullptr);
    EXPECT_TRUE(manager().IsConsentSettingsButtonNeeded());
}

// ShowPrivacyDialog and ShowConsentSettings both lead to the same buttons. The answers run agree,
// decline, agree, so each differs from the one it replaces and a write that did not happen would
// show.
TEST_F(ConsentTest, TheSettingsButtonsOpenTheDialogAgainAndTheNewAnswerIsStored) {
    backend->nextConsentAnswer = true;
    Launch();
    Step(10);
    ASSERT_TRUE(mainLoaded());
    manager().ShowPrivacyDialog();
    Step(1);
    EXPECT_TRUE(manager().IsGDPRWindowPresent()) << "the dialog is on screen again";
    ASSERT_NE(Button("buttonConsentDecline"), nullptr);
    Button("buttonConsentDecline")->Click();
    Step(1);
    EXPECT_EQ(LocalConsentFlow::StoredAnswer(), false);
    EXPECT_FALSE(manager().IsGDPRWindowPresent());

    manager().ShowConsentSettings();
    Step(1);
    ASSERT_NE(Button("buttonConsentAgree"), nullptr);
    Button("buttonConsentAgree")->Click();
    Step(1);
    EXPECT_EQ(LocalConsentFlow::StoredAnswer(), true);
}

TEST_F(ConsentTest, TheUserIdIsMadeOnceAndKept) {
    Launch();
    Step(10);
    const std::string id = manager().UserId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(platform::PlayerPrefs::GetString(services::LocalApplicationIdentity::KEY_APPLICATION_USER_ID, ""), id);
    EXPECT_TRUE(platform::Log::Contains("Application Id : " + id));
    // With the generator reseeded between the launches, a matching id points to the stored one and
    // not to a repeated draw.
    platform::Random::Seed(99);
    Launch();
    Step(10);
    EXPECT_EQ(manager().UserId(), id);
}

// The identity request and the consent dialog run side by side. The failure costs the user id,
// which stays empty, and shows the problem panel for showTime seconds, but the dialog still takes
// its answer, main still loads and the verified announcement still carries that answer.
TEST_F(ConsentTest, AFailedIdentityRequestIsOneErrorLineAndTheFlowGoesOn) {
    backend->nextIdentityFailure = "no network";
    Launch(/*interactive=*/true);
    Step(10);
    auto* panel = world->FindObjectOfType<services::ConnectProblemPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelText->text(), services::ConnectProblemPanel::PROBLEM_TEXT) << "shown behind the dialog";
    StepSeconds(panel->showTime + 0.1);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "and hidden after its time";
    ASSERT_NE(Button("buttonConsentAgree"), nullptr) << "the consent flow still runs";
    Button("buttonConsentAgree")->Click();
    Step(3);
    EXPECT_TRUE(mainLoaded());
    EXPECT_TRUE(manager().UserId().empty());
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(platform::Log::Contains("Can't get application Id : no network"));
    StepSeconds(4.2);
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].info.consentState, ConsentState::Applies);
}

// Stand-ins that fail the way an outside package may.
class ThrowingIdentity final : public services::ApplicationIdentity {
public:
    // Throws instead of handing over a failed result, so the callback is never called and the
    // caller has to catch.
    void RequestAsync(std::function<void(const services::OperationResult<std::string>&)>) override {
        throw std::runtime_error("identity package not ready");
    }
};
// StartFlow throws without calling its callback, so loading main cannot wait for that call.
// GdprConsent still answers true, which lets the test tell a consent that was given from one
// merely read off a broken package.
class ThrowingConsent final : public services::UserConsentManager {
public:
    void StartFlow(std::function<void()>) override { throw std::runtime_error("consent package broken"); }
    bool GdprConsent() const override { return true; }
    void OpenPrivacyDialog(bool) override {}
    void ShowCmpFromSettings() override {}
    bool NeedShowCmpButton() const override { return false; }
    bool IsDialogShown() const override { return false; }
};

TEST_F(ConsentTest, APackageThatThrowsNeverStrandsThePlayerOnTheFirstScene) {
    ThrowingIdentity identity;
    ThrowingConsent consent;
    Launch();
    Step(1);  // the first scene is built; its manager starts on the next frame
    manager().SetIdentity(&identity);
    manager().SetConsentManager(&consent);
    Step(10);
    EXPECT_TRUE(mainLoaded());
    EXPECT_EQ(ErrorLines(), 2u) << "one line for each failure";
    EXPECT_TRUE(platform::Log::Contains("identity package not ready"));
    EXPECT_TRUE(platform::Log::Contains("consent package broken"));
    StepSeconds(4.2);
    ASSERT_EQ(verified.size(), 1u);
    // GdprConsent would say true, yet the announcement goes out with both consents false and
    // unverified, so a flow that broke is not taken for agreement.
    EXPECT_FALSE(verified[0].info.analyticsConsentGiven);
    EXPECT_FALSE(verified[0].info.advertiseConsentGiven);
    EXPECT_FALSE(verified[0].info.consentVerified);
    EXPECT_FALSE(manager().IsGDPRWindowPresent());
}

TEST_F(ConsentTest, TheLoadingPanelCountsItsDotsEverySecond) {
    Launch(/*interactive=*/true);  // the dialog waits for the player: the panel stays behind it
    Step(1);
    auto* panel = world->FindObjectOfType<services::ConnectProblemPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> seen;
    platform::GameObject& object = panel->gameObject();
    // Switching the panel off and on restarts its count, so the first reading is the bare word
    // whatever the earlier frame did. The readings then fall at 0, 1, 2, 3 and 4 seconds: no dots,
    // one, two, three, and none again.
    object.SetActive(false);
    object.SetActive(true);
    for (int second = 0; second < 5; ++second) {
        seen.push_back(panel->panelText->text());
        StepSeconds(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}));
}

}  // namespace
}  // namespace consenttest
