#include <set>
#include <string>

#include "minigames/puzzle/inbox/email_texts.hpp"
#include "minigames/puzzle/inbox/inbox_player.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_sounds.hpp"
#include "pattern_drawing_fixture.hpp"

using namespace patterntest;
using puzzle::EmailState;
using puzzle::InboxController;
using puzzle::SlidingEmail;

namespace {

class InboxTest : public PatternDrawingTest {
protected:
    std::vector<bool> results;  // every EmailDone, in order
    platform::Subscription resultsToken;

    // Unlocked, with the inbox up and settled, and a log of the hub's email results.
    void OpenInbox() {
        BuildAndStart();
        resultsToken = hub().EmailDone.Add([this](bool ok) { results.push_back(ok); });
        Unlock();
        Frame();
    }
    platform::Animator& Thumbs(const char* name) { return *Named(name)->GetComponent<platform::Animator>(); }
    bool Shown(const char* icon, const SlidingEmail& e) {
        return e.gameObject().transform().Find(icon)->gameObject().activeSelf();
    }
    platform::Color Background(const SlidingEmail& e) { return e.gameObject().GetComponent<platform::Image>()->color(); }
};

// ---- Filling the inbox -----------------------------------------------------------------------

// The count is uniform over 6 to 9 and each email is phishing with chance 0.35; every phishing
// email shows the skull, no genuine one does.
TEST_F(InboxTest, SixToNineEmailsWithAboutAThirdPhishing) {
    Build();
    std::set<int> counts;
    int emails = 0, phishing = 0;
    for (std::uint64_t seed = 1; seed <= 240; ++seed) {
        platform::Random::Seed(seed);
        inbox().Init();
        const int n = inbox().emailCount();
        ASSERT_GE(n, 6);
        ASSERT_LE(n, 9);
        counts.insert(n);
        for (SlidingEmail* e : Emails()) {
            const std::string picture = e->gameObject().transform().Find("slidingEmail/profileImage")
                                            ->gameObject().GetComponent<platform::Image>()->sprite();
            EXPECT_EQ(picture == "skull", e->isPhish());
            phishing += e->isPhish() ? 1 : 0;
            ++emails;
            world.Destroy(e->gameObject());
        }
        Frame();
    }
    EXPECT_EQ(counts, (std::set<int>{6, 7, 8, 9}));
    const double share = static_cast<double>(phishing) / emails;
    EXPECT_NEAR(share, 0.35, 0.04) << phishing << " of " << emails;
}

TEST_F(InboxTest, TheBadgeStartsAtTheCountAndTheRowsStackUnderTheHeader) {
    OpenInbox();
    const auto emails = Emails();
    EXPECT_EQ(Badge(), std::to_string(inbox().emailCount()));
    float above = 1920;
    for (SlidingEmail* e : emails) {
        const platform::Rect r = platform::RectTransform::Of(e->gameObject()).screenRect();
        EXPECT_NEAR(r.height, 170, 0.01f);
        EXPECT_LE(r.yMax(), above);
        EXPECT_GT(r.y, 0) << "every row fits on the screen";
        above = r.y;
    }
}

// A careful reader can tell every phishing text by its words alone, and no genuine one looks
// like phishing.
TEST(InboxTexts, EveryPhishingMailGivesItselfAwayAndNoGenuineOneDoes) {
    for (const auto& t : puzzle::EmailTexts::Phishing())
        EXPECT_TRUE(puzzle::InboxPlayer::ReadsLikePhishing(t.subject, t.body)) << t.subject;
    for (const auto& t : puzzle::EmailTexts::Genuine())
        EXPECT_FALSE(puzzle::InboxPlayer::ReadsLikePhishing(t.subject, t.body)) << t.subject;
}

// ---- Swipes ----------------------------------------------------------------------------------

struct WrongCase {
    const char* label;
    bool phishing;
};

class WrongSwipe : public InboxTest, public ::testing::WithParamInterface<WrongCase> {};

// Archiving phishing or deleting a genuine email: a red flash, a thumbs-down, a failure
// buzz; the email springs back, at rest again, and the badge stands still.
TEST_P(WrongSwipe, FlashesRedAndSpringsBack) {
    platform::Random::Seed(5);
    OpenInbox();
    SlidingEmail* e = nullptr;
    for (std::uint64_t seed = 6; !(e = FirstEmail(GetParam().phishing)); ++seed) {
        for (SlidingEmail* old : Emails()) world.Destroy(old->gameObject());
        Frame();
        platform::Random::Seed(seed);
        inbox().Init();
        Frame();
    }
    const std::string badge = Badge();
    ClearHaptics();
    Swipe(*e, GetParam().phishing ? 560.0f : -560.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(FlashImage().gameObject().activeSelf());
    EXPECT_EQ(FlashImage().color().r, 1.0f);
    EXPECT_NEAR(FlashImage().color().a, 0.8f, 0.1f);
    EXPECT_TRUE(Thumbs("thumbsDown").IsInState(InboxController::STATE_SHOW));
    EXPECT_EQ(HapticCount(HapticPreset::Failure), 1);
    EXPECT_EQ(Badge(), badge);
    EXPECT_EQ(e->state(), EmailState::Idle) << "at rest again, not still ready";

    Seconds(0.55);
    EXPECT_NEAR(e->offset(), 0.0f, 0.001f);
    EXPECT_FALSE(e->sliding());
    EXPECT_NEAR(Background(*e).a, 0.0f, 0.001f);
    EXPECT_FALSE(FlashImage().gameObject().activeSelf());
    EXPECT_FALSE(e->gameObject().destroyPending());
    EXPECT_EQ(inbox().processedEmail(), 0);

    // It can be swiped again, the right way this time.
    SwipeCorrectly(*e);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WrongSwipe,
                         ::testing::Values(WrongCase{"archiving_phishing", true}, WrongCase{"deleting_genuine", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// After a wrong swipe the row is Idle: a tap whose press and release reach it on the same
// frame (before any drag update) hints, and reports nothing again.
TEST_F(InboxTest, ASpringBackLeavesNoReadyStateForTheNextTap) {
    OpenInbox();
    SlidingEmail* e = Emails().front();
    Swipe(*e, e->isPhish() ? 560.0f : -560.0f);
    ASSERT_EQ(results, std::vector<bool>{false});
    Seconds(0.6);
    const Vec2 c = RowCentre(*e);
    e->PointerDown({0, c, c});
    e->PointerUp({0, c, c}, true);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(e->state(), EmailState::Idle);
    EXPECT_TRUE(Shown(e->isPhish() ? "trashIcon" : "archiveIcon", *e)) << "the tap hints";
}

struct TapCase {
    const char* label;
    bool phishing;
};

class TapHint : public InboxTest, public ::testing::WithParamInterface<TapCase> {};

// A tap shows the icon of the right way and nudges the row 5 units toward it, then it springs
// back; nothing is reported.
TEST_P(TapHint, ShowsTheRightWay) {
    OpenInbox();
    SlidingEmail* e = FirstEmail(GetParam().phishing);
    if (!e) GTEST_SKIP() << "no such email for this seed";
    Press({540, RowCentre(*e).y});
    Lift();
    const float way = GetParam().phishing ? -1.0f : 1.0f;
    EXPECT_TRUE(Shown(GetParam().phishing ? "trashIcon" : "archiveIcon", *e));
    EXPECT_FALSE(Shown(GetParam().phishing ? "archiveIcon" : "trashIcon", *e));
    float furthest = 0;
    for (int i = 0; i < 12; ++i) {
        furthest = std::max(furthest, way * e->offset());
        Frame();
    }
    EXPECT_NEAR(furthest, 5.0f, 0.01f);
    Seconds(0.6);
    EXPECT_NEAR(e->offset(), 0.0f, 0.001f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(e->state(), EmailState::Idle);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TapHint, ::testing::Values(TapCase{"phishing", true}, TapCase{"genuine", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Past the threshold and back before letting go: no result. The threshold buzz comes once per
// crossing, not on every frame beyond it.
TEST_F(InboxTest, DraggingBackFromTheThresholdReleasesNothing) {
    OpenInbox();
    SlidingEmail* e = Emails().front();
    ClearHaptics();
    Swipe(*e, 560, false);
    EXPECT_EQ(e->state(), EmailState::ReadyToArchive);
    EXPECT_EQ(HapticCount(HapticPreset::Medium), 1);
    GlideTo({400, RowCentre(*e).y}, 4);
    EXPECT_EQ(e->state(), EmailState::Idle);
    GlideTo({880, RowCentre(*e).y}, 4);
    EXPECT_EQ(HapticCount(HapticPreset::Medium), 2);
    GlideTo({500, RowCentre(*e).y}, 4);
    Lift();
    EXPECT_TRUE(results.empty());
    Seconds(0.6);
    EXPECT_NEAR(e->offset(), 0.0f, 0.001f);
    EXPECT_FALSE(e->gameObject().destroyPending());
}

// A correct swipe: green flash, the badge counts down, the row slides off and collapses so the
// ones below move up, and it is gone after a second.
TEST_F(InboxTest, ACorrectSwipeSlidesTheRowAwayAndTheListCloses) {
    OpenInbox();
    const auto emails = Emails();
    const int count = inbox().emailCount();
    SlidingEmail* first = emails[0];
    const float secondTop = platform::RectTransform::Of(emails[1]->gameObject()).screenRect().yMax();
    const float firstTop = platform::RectTransform::Of(first->gameObject()).screenRect().yMax();
    SwipeCorrectly(*first);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(FlashImage().color().g, 1.0f);
    EXPECT_NEAR(FlashImage().color().a, 0.4f, 0.05f);
    EXPECT_EQ(Badge(), std::to_string(count - 1));
    EXPECT_EQ(first->state(), EmailState::Ending);
    EXPECT_FALSE(Thumbs("thumbsDown").IsInState(InboxController::STATE_SHOW));

    // Pressing a row on its way out does nothing.
    const Vec2 c = RowCentre(*first);
    first->PointerDown({0, c, c});
    first->PointerUp({0, c, c}, true);
    EXPECT_EQ(results, std::vector<bool>{true});

    Seconds(0.5);
    EXPECT_GT(std::abs(first->offset()), 1080.0f) << "off the screen";
    EXPECT_LT(platform::RectTransform::Of(first->gameObject()).size().y, 10.0f);
    EXPECT_GT(platform::RectTransform::Of(emails[1]->gameObject()).screenRect().yMax(), secondTop + 150);
    Seconds(0.55);
    EXPECT_EQ(static_cast<int>(Emails().size()), count - 1);
    EXPECT_NEAR(platform::RectTransform::Of(emails[1]->gameObject()).screenRect().yMax(), firstTop, 0.5f);
}

// The badge counts down with each correct swipe; the last one shows the thumbs-up and the
// task is reported exactly a second later, once, whatever else ends it after.
TEST_F(InboxTest, TheLastCorrectSwipeEndsTheTaskOneSecondLater) {
    OpenInbox();
    const auto emails = Emails();
    for (std::size_t i = 0; i + 1 < emails.size(); ++i) {
        SwipeCorrectly(*emails[i]);
        Seconds(1.1);
        EXPECT_EQ(Badge(), std::to_string(emails.size() - i - 1));
        EXPECT_FALSE(Thumbs("thumbsUp").IsInState(InboxController::STATE_SHOW));
    }
    const int cheers = platform::Edges::recordingSounds()->count(platform::SoundCue::Success);
    SwipeCorrectly(*emails.back());
    EXPECT_EQ(platform::Edges::recordingSounds()->count(platform::SoundCue::Success), cheers + 1) << "the thumbs-up is heard";
    EXPECT_EQ(Badge(), "0");
    EXPECT_EQ(inbox().processedEmail(), inbox().emailCount());
    EXPECT_FALSE(Named("thumbsDown")->activeSelf());
    EXPECT_TRUE(Thumbs("thumbsUp").IsInState(InboxController::STATE_SHOW));
    Seconds(0.95);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    hub().TaskCompleted.Raise();
    Seconds(1.5);
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

// ---- The account page ------------------------------------------------------------------------

// Opened by a control of the scene, twice even: the balance counts up by the bonus, which is
// paid once, and the task ends a second after the count.
TEST_F(InboxTest, TheAccountPageBonusPaysOnceAndEndsTheTask) {
    BuildAndStart();
    const int before = data->Currency();
    ui().ShowAccountPage();
    ui().ShowAccountPage();
    EXPECT_TRUE(Named("pageAccount")->activeSelf());
    EXPECT_FALSE(Named("pagePattern")->activeSelf());
    Seconds(0.3);
    Seconds(1.0);
    EXPECT_NEAR(Named("placeholders")->transform().localPosition().y, -430.0f, 1.0f);
    EXPECT_NEAR(Named("depositActivityItem")->transform().localScale().x, 1.0f, 0.01f);
    ClearHaptics();
    Seconds(1.0);
    EXPECT_GT(HapticCount(HapticPreset::Soft), 30) << "a soft tick with every step of the count";
    EXPECT_EQ(Named("textAccountBalance")->GetComponent<platform::Text>()->text(), std::to_string(before + 500));
    EXPECT_EQ(data->Currency(), before + 500);
    Seconds(1.2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(data->Currency(), before + 500);
    EXPECT_EQ(Count("CurrencyEarned"), 1);
}

}  // namespace
