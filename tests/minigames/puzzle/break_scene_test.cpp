/*
 * Drives the jumper scene frame by frame with simulated touches and checks the track layout, the
 * jump, scoring, the end on a monster and the end at the flag. A test loads the scene, spends the
 * first tap in BeginRun to start the run, and from then on uses taps as jumps. Results are read
 * from positions, page visibility, animator states and recorded haptics, and from counters hooked
 * to the hub's events. Many waits are chosen to fall just before and just after a moment in the
 * game, so changing a duration in the game means recalculating them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "break_fixture.hpp"
#include "minigames/puzzle/break/break_game_controller.hpp"
#include "platform/ui/image.hpp"

using namespace breaktest;
using puzzle::JumperGameController;
using Avatar = puzzle::JumperGameAvatarController;
using RunState = JumperGameController::RunState;

namespace {

constexpr float SPEED = JumperGameController::DEFAULT_MOVEMENT_SPEED;
// Width of one background tile. Obstacles also keep between half a tile and a whole tile from each
// other, which is 540 to 1080 units.
constexpr float TILE = 1080;
// Tap this far before a monster reaches the runner and the runner is highest above it.
constexpr float JUMP_AHEAD = 130;

struct TrackCase {
    const char* label;
    int completedRuns;
    // Monsters expected on the track, not counting the flag.
    std::size_t enemies;
};

class BreakTrack : public BreakTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(BreakTrack, HoldsThreeEnemiesPlusOnePerCompletedRunUpToFiveThenTheFlag) {
    const TrackCase& c = GetParam();
    Load(c.completedRuns);
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), c.enemies);
    EXPECT_EQ(jumper().enemyCount(), static_cast<int>(c.enemies));
    // Starting from zero holds the first monster to the same gap from the path's origin as later
    // ones keep from each other. With three monsters the flag therefore lies between 4 x 540 =
    // 2160 and 4 x 1080 = 4320.
    float previous = 0;
    for (const platform::RectTransform* enemy : enemies) {
        const platform::Vec2 at = enemy->anchoredPosition();
        EXPECT_GE(at.x - previous, TILE / 2);
        EXPECT_LE(at.x - previous, TILE);
        EXPECT_EQ(at.y, 0);
        previous = at.x;
    }
    ASSERT_EQ(world.FindAll("Flag").size(), 1u);
    EXPECT_GE(Flag().anchoredPosition().x - previous, TILE / 2);
    EXPECT_LE(Flag().anchoredPosition().x - previous, TILE);
    EXPECT_EQ(Flag().anchoredPosition().y, JumperGameController::FLAG_HEIGHT);
}

// Two won runs give 3 + 2 = 5 monsters, seven are capped at 3 + 5 = 8, and a stored count below
// zero is treated as no runs.
INSTANTIATE_TEST_SUITE_P(Runs, BreakTrack,
                         ::testing::Values(TrackCase{"new_player", 0, 3}, TrackCase{"two_runs_won", 2, 5},
                                           TrackCase{"seven_runs_won", 7, 8},
                                           TrackCase{"damaged_negative_count", -4, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BreakTest, TheSameSeedLaysTheSameTrackAndAnotherSeedAnotherOne) {
    // Looks the objects up again on each call, so after Reload it reads the new scene and not the
    // old one.
    auto positions = [&] {
        std::vector<float> xs;
        for (const platform::RectTransform* e : Enemies()) xs.push_back(e->anchoredPosition().x);
        xs.push_back(Flag().anchoredPosition().x);
        return xs;
    };
    platform::Random::Seed(99);
    Load();
    const std::vector<float> first = positions();
    // The first Load has used up random numbers, so the seed must be set again before the same
    // track can come out.
    platform::Random::Seed(99);
    Reload();
    EXPECT_EQ(positions(), first);
    platform::Random::Seed(100);
    Reload();
    EXPECT_NE(positions(), first);
}

TEST_F(BreakTest, TheStartShowsTheHintAndTheFirstTapStartsTheRunWithoutAJump) {
    Load();
    EXPECT_EQ(mainUi->hints, (std::vector<std::string>{"Take a Break"}));
    EXPECT_TRUE(Shown("pageStart"));
    EXPECT_FALSE(Shown("pageInGame"));
    const float x = PathX();
    Seconds(1);
    EXPECT_EQ(PathX(), x) << "nothing scrolls before the first tap";
    EXPECT_TRUE(AvatarAnimator().IsInState("Idle"));

    BeginRun();
    EXPECT_FALSE(Shown("pageStart"));
    EXPECT_TRUE(Shown("pageInGame"));
    EXPECT_EQ(TextOf("textScore"), "0");
    EXPECT_TRUE(avatar().gameStarted());
    EXPECT_TRUE(avatar().canJump());
    // Read after BeginRun, so that any scrolling during that call stays out of the measured
    // second. The tolerance of 0.5 is well below one frame's 250 / 60 = 4.2 units, so a single
    // frame too many or too few would show.
    const float afterTap = PathX();
    Seconds(1);
    EXPECT_NEAR(afterTap - PathX(), SPEED, 0.5f) << "the track runs left at 250 units a second";
    EXPECT_EQ(AvatarY(), avatar().playerStartHeight()) << "the first tap did not jump";
    EXPECT_TRUE(AvatarAnimator().IsInState("Run"));
    // A jump gives a Heavy pulse, so an empty record is a second proof that the starting tap did
    // not jump.
    EXPECT_TRUE(Haptics().empty());
}

TEST_F(BreakTest, TheBackgroundTilesTakeTurnsInFront) {
    Load();
    BeginRun();
    // One and a half tiles later the first tile has gone round behind the second.
    Seconds(1.5 * TILE / SPEED);
    // The second tile has to stand less than one tile left of zero, or on it, with the first
    // exactly one tile to its right. Together they then cover a full tile's width from zero on
    // without a gap.
    const float bg1 = Rect("bg1").anchoredPosition().x, bg2 = Rect("bg2").anchoredPosition().x;
    EXPECT_NEAR(bg1 - bg2, TILE, 0.01f);
    EXPECT_GT(bg2, -TILE);
    EXPECT_LE(bg2, 0);
}

TEST_F(BreakTest, AJumpLastsOnePointOneSecondsAndPressesInTheAirAreIgnored) {
    Load();
    BeginRun();
    const float ground = avatar().playerStartHeight();
    const platform::Vec2 pad = Rect("JumpPad").ScreenCenter();
    fingers.Down(0, pad);
    // The frame runs while the finger is still down, so the jump starts on the press and does not
    // wait for the release.
    Frame();
    fingers.Up(0, pad);
    EXPECT_FALSE(avatar().canJump());
    EXPECT_TRUE(AvatarAnimator().IsInState("JumpOff"));
    // Starts at one because the frame that took the press already belongs to the jump.
    int frames = 1;
    float highest = ground;
    bool tappedInAir = false;
    // The limit of 200 frames ends the loop if the avatar never lands; the frame count below then
    // fails instead of the test hanging.
    while (!avatar().canJump() && frames < 200) {
        Frame();
        ++frames;
        highest = std::max(highest, AvatarY());
        if (frames == 30) {
            EXPECT_TRUE(AvatarAnimator().IsInState("InAir"));
        }
        // Frame 36 is 0.6 s into the jump, well before the landing at 1.1 s. The extra frame run
        // for this press is counted as well, or the measured length would come out one short.
        if (frames == 36 && !tappedInAir) {
            tappedInAir = true;
            fingers.Down(0, pad);
            Frame();
            fingers.Up(0, pad);
            ++frames;
        }
    }
    EXPECT_NEAR(frames, 66, 1) << "1.1 s on the 1/60 s frame";
    EXPECT_NEAR(highest, ground + Avatar::JUMP_HEIGHT, 0.5f);
    EXPECT_EQ(AvatarY(), ground);
    EXPECT_EQ(Haptics(), (std::vector<platform::HapticPreset>{platform::HapticPreset::Heavy}))
        << "the press in the air did nothing";
    // The animator needs one more frame after the landing to get back to running.
    Frame();
    EXPECT_TRUE(AvatarAnimator().IsInState("Run"));

    // Straight after landing a press jumps again.
    Tap();
    EXPECT_GT(AvatarY(), ground);
    EXPECT_EQ(Haptics().size(), 2u);
}

TEST_F(BreakTest, JumpingOverAnEnemyScoresOnce) {
    Load();
    BeginRun();
    int passed = 0;
    platform::Subscription counting = hub().EnemyPassed.Add([&] { ++passed; });
    const auto enemies = Enemies();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntilAhead(*enemies[static_cast<std::size_t>(i)], JUMP_AHEAD));
        Tap();
        // The landing comes 1.1 s after the tap, when the track has moved 275 units. The monster
        // that was 130 ahead is then 145 behind and must have been counted exactly once. The next
        // one is still at least 540 - 145 = 395 away, which leaves room for the next approach.
        ASSERT_TRUE(RunUntil([&] { return avatar().canJump(); }, 2));
        EXPECT_EQ(passed, i + 1);
        EXPECT_EQ(jumper().score(), i + 1);
        EXPECT_EQ(TextOf("textScore"), std::to_string(i + 1));
    }
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
    EXPECT_EQ(jumper().runState(), RunState::Running);
}

// Fixture for runs that end on a monster. Tests assert the helper's result first, since false
// means that no hit came within ten seconds and the later checks would have nothing to stand on.
class BreakFailure : public BreakTest {
protected:
    // Runs into the first enemy without jumping; true once the avatar has touched it.
    bool RunIntoTheFirstEnemy() {
        Load();
        BeginRun();
        // The handle is kept in a member, not in a local variable, so that it outlives this helper
        // and lasts for the rest of the test.
        _gameOver = hub().GameOver.Add([this] { ++gameOvers; });
        return RunUntil([&] { return gameOvers > 0; }, 10);
    }
    int gameOvers = 0;

private:
    platform::Subscription _gameOver;
};

TEST_F(BreakFailure, TouchingAnEnemyEndsTheRunAndTheFallEndsOnTheFailurePage) {
    ASSERT_TRUE(RunIntoTheFirstEnemy());
    EXPECT_FALSE(jumper().isGameRunning());
    EXPECT_TRUE(Shown("pageGameOver"));
    EXPECT_FALSE(Shown("pageInGame"));
    EXPECT_EQ(Haptics().back(), platform::HapticPreset::Failure);
    Frame();
    EXPECT_TRUE(AvatarAnimator().IsInState("Dead"));
    const float x = PathX();
    Seconds(0.9);
    EXPECT_EQ(PathX(), x) << "the scrolling stopped";
    EXPECT_EQ(mainUi->failPages, 0) << "the page comes at the end of the fall";
    // With the single frame and the 0.9 s before it, this brings the time since the hit to about
    // 1.07 s. The fall must thus end between 0.92 s and 1.07 s.
    Seconds(0.15);
    EXPECT_EQ(mainUi->failPages, 1);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
    EXPECT_EQ(AvatarY(), avatar().playerStartHeight() - Avatar::DEATH_DROP);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    // The key must be missing altogether: a lost run does not even write a zero.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(JumperGameController::KEY_COMPLETED_GAME_COUNT))
        << "only the flag counts a run";
}

// The button handler used to start a run whenever none was running, so a tap during the fall
// or under the failure page began a new one.
TEST_F(BreakFailure, AfterAnEnemyTheActionButtonStartsNothing) {
    ASSERT_TRUE(RunIntoTheFirstEnemy());
    // These values are taken after the hit, so the failure pulse is already included and any later
    // difference comes from the taps.
    const int score = jumper().score();
    const std::size_t haptics = Haptics().size();
    const float x = PathX();
    Tap();  // during the fall
    // Longer than the fall of about one second, so that the failure page is up before the next
    // taps.
    Seconds(1.2);
    ASSERT_EQ(mainUi->failPages, 1);
    for (int i = 0; i < 3; ++i) Tap();  // under the failure page
    Seconds(1);
    EXPECT_EQ(jumper().runState(), RunState::Over);
    EXPECT_FALSE(jumper().isGameRunning());
    EXPECT_EQ(PathX(), x);
    EXPECT_EQ(jumper().score(), score);
    EXPECT_TRUE(Shown("pageGameOver"));
    EXPECT_FALSE(Shown("pageInGame"));
    EXPECT_FALSE(Shown("pageStart"));
    EXPECT_FALSE(avatar().canJump());
    EXPECT_EQ(Haptics().size(), haptics) << "no jump either";
    EXPECT_EQ(AvatarY(), avatar().playerStartHeight() - Avatar::DEATH_DROP);
    EXPECT_TRUE(AvatarAnimator().IsInState("Dead"));
    EXPECT_EQ(Count("TaskFailedScreenShown"), 1);
}

// The fall used to leave a jump in progress running beside it, both tweening the height.
TEST_F(BreakFailure, AnEnemyMetInTheAirStopsTheJump) {
    Load();
    BeginRun();
    int hits = 0;
    platform::Subscription hit = hub().GameOver.Add([&] { ++hits; });
    Tap();
    // About a third of the way through the 1.1 s jump, so its movement is still under way when the
    // hit comes.
    Seconds(0.35);
    // A monster right where the avatar is, near the top of its jump.
    const float ground = avatar().playerStartHeight();
    platform::RectTransform& enemy = *Enemies().front();
    // A monster's position is relative to the scrolling path and its height to the ground, so both
    // offsets are taken off the avatar's position to put the two on the same spot.
    enemy.SetAnchoredPosition({Rect("Avatar").anchoredPosition().x - PathX(), AvatarY() - ground});
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 0.2));
    std::vector<float> heights;
    // 70 frames are about 1.17 s, enough for the whole fall.
    for (int i = 0; i < 70; ++i) {
        Frame();
        heights.push_back(AvatarY());
    }
    // Down to 200 over the ground, then one steady drop to 300 under it.
    EXPECT_NEAR(heights[22], ground + Avatar::DEATH_RISE, 3);
    // Starts a few frames after the turn to leave some slack. A jump still moving the avatar would
    // push some height above the one before it. Equal heights are allowed because the avatar rests
    // once the fall is over.
    for (std::size_t i = 25; i < heights.size(); ++i) EXPECT_LE(heights[i], heights[i - 1]) << "frame " << i;
    EXPECT_EQ(heights.back(), ground - Avatar::DEATH_DROP);
    EXPECT_FALSE(AvatarAnimator().GetBool(Avatar::TRIGGER_GROUNDED)) << "the jump never landed";
    EXPECT_FALSE(AvatarAnimator().GetBool(Avatar::TRIGGER_LANDING));
    EXPECT_TRUE(AvatarAnimator().IsInState("Dead"));
    EXPECT_FALSE(avatar().canJump());
}

TEST_F(BreakTest, ReachingTheFlagCountsTheRunAndCompletesTheTaskTwoSecondsLater) {
    // Two earlier runs give 3 + 2 = 5 monsters, hence the high score of 5 and the stored count of
    // 3 further down.
    Load(2);
    BeginRun();
    for (platform::RectTransform* enemy : Enemies()) {
        // Monsters stand at least 540 units apart, or 2.16 s at this speed, so each 1.1 s jump is
        // over before the next tap is due.
        ASSERT_TRUE(RunUntilAhead(*enemy, JUMP_AHEAD));
        Tap();
    }
    int finished = 0;
    platform::Subscription flag = hub().LevelCompleted.Add([&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 10));
    // The run is stored as soon as the flag is reached, about two seconds before the task
    // completes.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(JumperGameController::KEY_COMPLETED_GAME_COUNT, 0), 3);
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_FALSE(jumper().isGameRunning());
    EXPECT_EQ(Haptics().back(), platform::HapticPreset::Success);
    EXPECT_EQ(Count("TaskCompleted"), 0);

    Seconds(0.75);
    EXPECT_EQ(Rect("Avatar").anchoredPosition().x, 0) << "the avatar walked to the centre";
    EXPECT_TRUE(Shown("pageLevelUp"));
    EXPECT_FALSE(Shown("pageInGame"));
    EXPECT_EQ(TextOf("textNewHighScore"), "HIGH SCORE:5");
    EXPECT_TRUE(AvatarAnimator().IsInState("Idle"));
    // 0.75 + 1.2 = 1.95 s since the flag, just short of the two seconds; the next 0.1 s goes past
    // them.
    Seconds(1.2);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.1);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    // A further wait shows that neither the completion nor the stored run is counted a second
    // time.
    Seconds(3);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(JumperGameController::KEY_COMPLETED_GAME_COUNT, 0), 3);
    EXPECT_EQ(Count("TaskFailedScreenShown"), 0);
}

TEST_F(BreakTest, EveryTouchFlashesTheScreen) {
    Load();
    platform::Image& tilt = *world.Find("buttonTilt")->GetComponent<platform::Image>();
    EXPECT_EQ(tilt.transform().GetSiblingIndex(), static_cast<int>(tilt.transform().parent()->children().size()) - 1)
        << "in front of everything";
    Tap();
    // The flash is close to its full strength 0.15 s after the touch and must be gone completely
    // at 0.4 s.
    Seconds(0.15);
    EXPECT_NEAR(tilt.alpha(), puzzle::BreakGameController::TILT_ALPHA, 0.02f);
    Seconds(0.25);
    EXPECT_EQ(tilt.alpha(), 0);
}

}  // namespace
