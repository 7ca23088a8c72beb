/*
 * Drives the review prompt through its counter, its buttons and the back key. Each finished task
 * raises a stored counter; at ten, the next day start resets it to zero and requests the prompt.
 * Rate passes the project page to the URL opener, which only records it here, while the other ways
 * out open nothing. Tests either play the tenth task or store a 10 and launch.
 */
#include "platform/edges/recording_url_opener.hpp"
#include "platform/input/back_key.hpp"
#include "platform/ui/button.hpp"
#include "services/review/local_review_flow.hpp"
#include "services/review/review_page.hpp"
#include "tests/core/flow_fixture.hpp"

namespace {

using platform::PlayerPrefs;

class ReviewPromptTest : public flowtest::FlowTest {
protected:
    bool PromptShown() const { return world->Find(services::ReviewPage::ROOT_NAME) != nullptr; }
    // The extra frames let the click take effect before the caller looks at the prompt again.
    void Press(const char* name) {
        platform::GameObject* g = world->Find(name);
        ASSERT_NE(g, nullptr) << name;
        g->GetComponent<platform::Button>()->Click();
        StepFrames(2);
    }
    // Nine tasks done; the tenth is won and claimed.
    void ReachTheTenthTask() {
        // Starting from 9 makes a single win reach ten without playing the nine tasks before it.
        PlayerPrefs::SetInt("ReviewNagCounter", 9);
        Boot();
        StepFrames(10);
        EXPECT_FALSE(PromptShown());
        task()->Win();
        StepFrames(3);
        EXPECT_EQ(PlayerPrefs::GetInt("ReviewNagCounter", -1), 10);
        EXPECT_FALSE(PromptShown()) << "the tenth task does not prompt at once";
        // Both events are raised by hand in place of the reward screen, so that the game moves on
        // to the next day.
        hub().RewardClaimed.Raise(1);
        hub().UITaskCompleted.Raise();
        ASSERT_TRUE(StepUntilNextDayStarted());
        StepFrames(3);
    }
    const std::vector<std::string>& opened() { return platform::Edges::recordingUrlOpener()->opened(); }
};

TEST_F(ReviewPromptTest, TheNextDayStartAfterTheTenthTaskPromptsAndRateOpensTheProjectPage) {
    ReachTheTenthTask();
    EXPECT_EQ(PlayerPrefs::GetInt("ReviewNagCounter", -1), 0);
    ASSERT_TRUE(PromptShown());
    Press("buttonReviewRate");
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(opened(), std::vector<std::string>{services::ReviewSettings{}.projectPageUrl});
}

TEST_F(ReviewPromptTest, NotNowClosesWithoutOpeningAnything) {
    ReachTheTenthTask();
    ASSERT_TRUE(PromptShown());
    Press("buttonReviewNotNow");
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(opened().empty());
}

TEST_F(ReviewPromptTest, TheBackKeyIsNotNow) {
    ReachTheTenthTask();
    ASSERT_TRUE(PromptShown());
    EXPECT_TRUE(platform::BackKey::Press());
    StepFrames(2);
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(opened().empty());
}

TEST_F(ReviewPromptTest, AProjectPageThatIsNotHttpIsNeverOpened) {
    PlayerPrefs::SetInt("ReviewNagCounter", 10);
    Launch();
    // Settings are changed after the launch, when the flow exists, and before the day start that
    // shows the prompt. The address is checked when Rate is pressed: the prompt still appears and
    // closes, but only a log line follows.
    services::LocalReviewFlow::Of(*world).SetSettings({"file:///etc/passwd"});
    ASSERT_TRUE(StepUntil([this] { return PromptShown(); }, 600));
    Press("buttonReviewRate");
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(platform::Log::Contains("not an http or https address"));
}

// The counter is back at zero although no prompt was seen, so a failed request uses up the ten
// tasks and the next day start does not try again. The error text stays out of the log.
TEST_F(ReviewPromptTest, ARequestThatFailsIsDroppedSilentlyAndTheCounterStaysReset) {
    PlayerPrefs::SetInt("ReviewNagCounter", 10);
    Launch();
    services::LocalReviewFlow::Of(*world).FailNextRequest("store unavailable");
    ASSERT_TRUE(StepUntil([this] { return recorder->Count("DayStarted") > 0; }, 600));
    StepFrames(5);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(PlayerPrefs::GetInt("ReviewNagCounter", -1), 0);
    EXPECT_FALSE(platform::Log::Contains("store unavailable"));
}

}  // namespace
