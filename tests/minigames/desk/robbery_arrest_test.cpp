/*
 * Plays the robbery from the presses to the end of the task and checks the robber's animator
 * states, the police and crowd at the arrest, the spawning of the crowd, and a win by the
 * autoplayer. Most presses go through PressRaised, which sweeps the gaze over the raised button,
 * taps it and runs the world until ButtonPressed fires. Animator states are read from a StateLog,
 * which has to exist before the press under study because it records nothing entered earlier.
 * Timings are measured in world time from the moment a hub event or a press was seen.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/input/input_controller.hpp"
#include "platform/particles/particle_system.hpp"
#include "robbery_fixture.hpp"

using namespace robberytest;
using platform::HapticPreset;

namespace {

TEST_F(RobberyTest, TheRobberRagesAtTheFirstTwoPressesOnlyAndTurnsSadAtTheAlarm) {
    BuildAndStart();
    StateLog log(robberAnimator());
    PressRaised();
    EXPECT_EQ(log.Count("Angry"), 1);
    EXPECT_TRUE(robber().angry());
    // A second press during the rage starts it over: one calming down, after the second.
    Seconds(1);
    PressRaised();
    EXPECT_EQ(log.Count("Angry"), 2);
    // Counted from the second press: the delay before the emoji, its share of 1.2 s, the calming
    // down and 0.2 s of slack. A calming down left running from the first press would also fall
    // due in this time and make the count of IdleRight two.
    Seconds(desk::RobberController::ANGER_EMOJI_DELAY + 1.2 * desk::RobberController::EMOJI_SHARE +
            desk::RobberController::ANGER_CALM_DOWN + 0.2);
    EXPECT_EQ(log.Count("IdleRight"), 1);
    EXPECT_EQ(robber().lastUsedTrigger(), "IdleRight");
    EXPECT_FALSE(robber().angry());

    int alarms = 0;
    platform::Subscription s = robberyHub().AlarmGoesOff.Add([&] { ++alarms; });
    PressRaised();
    EXPECT_EQ(alarms, 1);
    // The alarm is counted as soon as the press is through, but the animator is given a frame to
    // enter its new state before the log is read.
    Frame();
    EXPECT_EQ(log.states.back(), "Sad");
    EXPECT_EQ(log.Count("Angry"), 2) << "the third press goes unseen";
    EXPECT_EQ(world.Find("LineOfSight"), nullptr) << "he no longer looks at the desk";
    EXPECT_NE(world.Find("AlarmLight"), nullptr);
    EXPECT_FALSE(input->IsInputEnabled());
}

// A desk of one or two buttons: the last press sets the alarm off before the robber hears of
// the press, and the arrest must not be played over by a rage or an idle.
class RobberySmallDesk : public RobberyTest, public ::testing::WithParamInterface<int> {};

TEST_P(RobberySmallDesk, NoRageOrIdleLandsDuringTheArrest) {
    Build();
    // The list has to be cut between Build and Start, before the first button is raised, so
    // BuildAndStart cannot be used here.
    KeepButtons(GetParam());
    Start();
    Frame();
    StateLog log(robberAnimator());
    for (int i = 0; i < GetParam(); ++i) PressRaised();
    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 15));
    // This stops the test if Sad is missing: After would then return an empty list and the loop
    // below would pass without checking anything.
    ASSERT_EQ(log.Count("Sad"), 1) << "the alarm made him sad";
    for (const std::string& state : log.After("Sad")) EXPECT_EQ(state, "Walk") << "only led away after the alarm";
    // With two buttons the first press angers him once; with one button the only press is the
    // last, so the count is zero.
    EXPECT_EQ(log.Count("Angry"), GetParam() - 1) << "angry at the presses before the last";
    EXPECT_EQ(world.Find("SpeechBubble"), nullptr);
    EXPECT_EQ(Count("TaskCompleted"), 1);
}

INSTANTIATE_TEST_SUITE_P(ButtonCounts, RobberySmallDesk, ::testing::Values(1, 2));

TEST_F(RobberyTest, AfterTheLastPressThePoliceTakeTheRobberTheCrowdCheersAndTheTaskEndsOnce) {
    BuildAndStart();
    for (int i = 0; i < 2; ++i) PressRaised();
    platform::Transform& officer = cop().transform();
    const platform::Vec3 spot = world.Find("ArrestSpot")->transform().position();
    // World time does not go below zero, so -1 stands for "not captured yet" in the wait below.
    double capturedAt = -1;
    platform::Subscription s = robberyHub().PoliceCapturedTheRobber.Add([&] { capturedAt = world.time().time; });
    PressRaised();
    // PressRaised returns once ButtonPressed has been seen, so this is the time of the last press,
    // give or take a frame; the 0.05 tolerances below absorb that.
    const double alarmAt = world.time().time;
    // Turned to the robber at once, at his side in 2 s, aiming, and the arrest a second later.
    const platform::Vec3 ahead = officer.forward();
    // A dot product above 0.99 means he faces within about 8 degrees of the spot. He must still be
    // away from it here, as a zero vector cannot be normalized.
    EXPECT_GT(glm::dot(glm::normalize(spot - officer.position()), ahead), 0.99f);
    Seconds(2.05);
    EXPECT_LT(glm::distance(officer.position(), spot), 0.05f);
    // About 2.05 s have passed since the alarm and the capture is due at 3.0 s, so it should come
    // roughly 0.95 s into this wait.
    ASSERT_TRUE(RunUntil([&] { return capturedAt >= 0; }, 2));
    EXPECT_NEAR(capturedAt - alarmAt, 3.0, 0.05);
    Frame();
    std::set<std::string> cheers;
    for (const auto& customer : crowd().customers()) {
        const std::string state = customer->animator()->currentStateName();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that accepts any variant of the cheer.
        EXPECT_EQ(state.rfind("Cheer", 0), 0u) << state;
        cheers.insert(state);
    }
    EXPECT_TRUE(world.Find("Confetti")->GetComponent<platform::ParticleSystem>()->isPlaying());
    EXPECT_EQ(Haptics().back(), HapticPreset::Heavy);

    ASSERT_TRUE(RunUntil([&] { return Count("TaskCompleted") > 0; }, 3));
    EXPECT_NEAR(world.time().time - capturedAt, desk::RobberyController::COMPLETION_DELAY, 0.05);
    // Both walk out through the door over 5.5 s.
    Seconds(4);
    EXPECT_LT(glm::distance(robber().transform().position(), world.Find("RobberExit")->transform().position()), 0.05f);
    EXPECT_LT(glm::distance(officer.position(), world.Find("PoliceExit")->transform().position()), 0.05f);
    // Read again after four more seconds, so that a second completion during the walk out would
    // show.
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(RobberyTest, TheCrowdStandsInItsAreaInSkinsOfItsOwn) {
    BuildAndStart();
    const platform::Vec3 centre = crowd().transform().position();
    ASSERT_EQ(crowd().customers().size(), 5u);
    const std::set<int> skins(crowd().usedSkins().begin(), crowd().usedSkins().end());
    // The set drops duplicates, so five entries for five customers mean that no skin was used
    // twice.
    EXPECT_EQ(skins.size(), 5u) << "more skins than customers: none twice";
    for (const auto& customer : crowd().customers()) {
        const platform::Vec3 p = customer->transform().position();
        EXPECT_NEAR(p.y, centre.y, 1e-4);
        EXPECT_LE(std::fabs(p.x - centre.x), 17.0f);
        EXPECT_LE(std::fabs(p.z - centre.z), 10.0f);
        const float yaw = customer->transform().localEulerAngles().y;
        // Yaw is drawn from 0 to 60 degrees. A rotation a hair below 0 reads back as nearly 360,
        // hence the second half of the condition.
        EXPECT_TRUE(yaw <= 60.01f || yaw >= 359.99f) << yaw;
        const float speed = customer->animator()->speed();
        EXPECT_GE(speed, 0.8f);
        EXPECT_LE(speed, 1.2f);
    }
}

struct CrowdCase {
    // Width runs along x and depth along z; depth is what the scene data calls the spawn area's
    // height.
    float width, depth;
    int amount;
    bool roomy;  // every customer finds a point 8 units from the others
};

class RobberyCrowd : public RobberyTest, public ::testing::WithParamInterface<CrowdCase> {};

// The crowd is set up again by hand with a pool of three skins and seven customers, so repeats are
// unavoidable. SetSceneData has to come before Init, which draws the skins and places from it.
TEST_P(RobberyCrowd, SkinsRepeatOnlyOnceAllAreWornAndCustomersStandApartWhereThereIsRoom) {
    Build();
    desk::RobberyCustomerController& c = crowd();
    desk::RobberyCustomerController::SceneData data;
    data.characterSkinPool = {"Bank/Prefabs/Customers/Skins/Skin_0", "Bank/Prefabs/Customers/Skins/Skin_1",
                              "Bank/Prefabs/Customers/Skins/Skin_2"};
    data.spawnAreaWidth = GetParam().width;
    data.spawnAreaHeight = GetParam().depth;
    data.customerAmount = GetParam().amount;
    c.SetSceneData(data);
    c.Init();
    const std::vector<int>& used = c.usedSkins();
    // Checked with an assertion that stops the test, because the next line reads the first three
    // entries.
    ASSERT_EQ(used.size(), static_cast<std::size_t>(GetParam().amount));
    EXPECT_EQ(std::set<int>(used.begin(), used.begin() + 3).size(), 3u) << "each of the three before any repeats";
    const auto& points = c.spawnPoints();
    const platform::Vec3 centre = c.transform().position();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The area is centred on the controller: a width of 10 lets x stray by at most 5 either
        // way, and a depth of 4 lets z stray by 2.
        EXPECT_LE(std::fabs(points[i].x - centre.x), GetParam().width * 0.5f);
        EXPECT_LE(std::fabs(points[i].z - centre.z), GetParam().depth * 0.5f);
        if (!GetParam().roomy) continue;
        // Starting at i + 1 compares a pair once and no point with itself; seven points give 21
        // pairs.
        for (std::size_t j = i + 1; j < points.size(); ++j)
            EXPECT_GT(glm::distance(points[i], points[j]), desk::RobberyCustomerController::MIN_DISTANCE_BETWEEN_CUSTOMERS);
    }
}

// A hall far bigger than the crowd, and one too small for anyone to stand 8 apart, where the
// twentieth draw is taken as it is.
INSTANTIATE_TEST_SUITE_P(Areas, RobberyCrowd,
                         ::testing::Values(CrowdCase{400, 400, 7, true}, CrowdCase{10, 4, 7, false}));

class RobberyAutoplay : public RobberyTest, public ::testing::WithParamInterface<int> {};

TEST_P(RobberyAutoplay, TheAutoplayerWatchesTheGazeAndWinsByTouchAlone) {
    // Seeded before Build so that random draws made while the scene is built repeat too; steps 0
    // to 3 use seeds 700 to 703.
    platform::Random::Seed(700 + static_cast<std::uint64_t>(GetParam()));
    Build(GetParam());
    Start();
    std::unique_ptr<core::TaskPlayer> player = desk::MakeRobberyPlayer();
    // The cast gives access to taps(), which the test needs from the concrete player, and relies
    // on MakeRobberyPlayer returning a RobberyPlayer.
    auto& robbery = static_cast<desk::RobberyPlayer&>(*player);
    int watchedTaps = 0;
    platform::Subscription touches = input->TouchBegan.Add([&](platform::Vec2) {
        // Counts a touch that begins while the cashier's button is raised but not enabled. Lowered
        // buttons are left out, since a button already pressed is no longer active.
        if (desk::RobberyButton* b = cashier().button(); b && !b->IsEnable() && b->active()) ++watchedTaps;
    });
    const bool won = RunUntil(
        [&] {
            player->Step(world, fingers);
            return Count("TaskCompleted") > 0;
        },
        90);
    ASSERT_TRUE(won);
    EXPECT_EQ(deskController().pressedButtonCount(), 3);
    EXPECT_EQ(robbery.taps(), 3) << "one tap a button, each while the gaze was elsewhere";
    EXPECT_EQ(watchedTaps, 0);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DifficultySteps, RobberyAutoplay, ::testing::Values(0, 1, 2, 3));

}  // namespace
