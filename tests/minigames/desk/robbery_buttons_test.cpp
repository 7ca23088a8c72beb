/*
 * Follows an alarm button through its states: lowered, raised, enabled once the gaze has passed
 * over and left, and pressed, after which the next one rises. The gaze is posed by hand and a
 * frame is run after each pose so that the buttons can notice it. A tap does not press at once but
 * sends the hand, so the tests subscribe to the hub's events and run the world until the press or
 * the landing arrives.
 */
#include <string>
#include <vector>

#include "minigames/desk/robbery/robbery_animator_controllers.hpp"
#include "robbery_fixture.hpp"

using namespace robberytest;
using desk::RobberyButton;
using platform::HapticPreset;

namespace {

// The button's look follows its state: DISABLED is worn both when lowered and when raised but not
// yet passed over, ENABLED once it can be pressed, PRESSED afterwards. Caps are compared with
// these exactly, so a change of colour in the scene has to be repeated here.
const platform::Color ENABLED{0.15f, 0.85f, 0.25f, 1};
const platform::Color DISABLED{0.85f, 0.12f, 0.10f, 1};
const platform::Color PRESSED{0.45f, 0.45f, 0.48f, 1};

TEST_F(RobberyTest, StartRaisesOneButtonAndTheRobberStepsInMasked) {
    Build();
    for (RobberyButton* b : Buttons()) {
        EXPECT_FALSE(b->active());
        EXPECT_FALSE(b->IsEnable());
        EXPECT_EQ(Cap(*b).ResolvedColor(), DISABLED);
    }
    EXPECT_FALSE(robber().gameObject().activeSelf());
    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Save The Bank"});
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_TRUE(robber().gameObject().activeSelf());
    int masks = 0;
    // Which mask he wears is left open; the sum only requires that one of the three is in the
    // scene.
    for (const char* mask : {"Balaclava", "Bandana", "EyeMask"}) masks += world.Find(mask) != nullptr ? 1 : 0;
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(deskController().buttonCount(), 3);
    ASSERT_NE(Raised(), nullptr);
    // Gives the cap time to finish rising before its height is compared.
    Seconds(0.3);
    EXPECT_NEAR(Cap(*Raised()).transform().localPosition().y, RobberyButton::BUTTON_ACTIVE_POS_Y, 1e-4);
    EXPECT_EQ(Cap(*Raised()).ResolvedColor(), DISABLED) << "raised, but not yet passed over";
    // The evil grin: a warning tap and the speech bubble for most of the burst.
    EXPECT_EQ(Haptics().front(), HapticPreset::Warning);
    EXPECT_NE(world.Find("SpeechBubble"), nullptr);
    Seconds(1.2);
    EXPECT_EQ(world.Find("SpeechBubble"), nullptr);

    // A second start raises no second button.
    Start();
    // Raised() returns the first active button it finds and would hide a second one, so all of
    // them are counted.
    int raised = 0;
    for (RobberyButton* b : Buttons()) raised += b->active() ? 1 : 0;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(RobberyTest, AButtonUnderTheGazeCannotBePressedAndCanOnceTheGazeLeaves) {
    BuildAndStart();
    // Kept as a reference because Raised() will return a different button once this one has been
    // pressed.
    RobberyButton& button = *Raised();
    int pressed = 0;
    platform::Subscription s = robberyHub().ButtonPressed.Add([&] { ++pressed; });
    platform::Animator& hand = *world.Find("HandModel")->GetComponent<platform::Animator>();

    LookAtDeskX(WorldX(button));
    Frame();
    Tap(button);
    // Long enough for a hand set off by mistake to be noticed.
    Seconds(1);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(hand.IsInState("Rest")) << "the hand does not move for a watched button";
    EXPECT_EQ(cashier().button(), &button) << "the touch is remembered all the same";
    EXPECT_TRUE(button.active());

    // Moves the gaze to the far side: a button at x = 2 sends it to -11, one at -2 to -7.
    // LookAtDeskX clamps the sine, so a spot beyond the gaze's reach still gives a valid angle.
    LookAtDeskX(-WorldX(button) - AWAY);
    Frame();
    EXPECT_TRUE(button.IsEnable());
    EXPECT_EQ(Cap(button).ResolvedColor(), ENABLED);
    Tap(button);
    EXPECT_TRUE(hand.IsInState("PressButton"));
    ASSERT_TRUE(RunUntil([&] { return pressed > 0; }, 2));
    EXPECT_EQ(Cap(button).ResolvedColor(), PRESSED);
    EXPECT_FALSE(button.active());
    EXPECT_EQ(deskController().pressedButtonCount(), 1);
    ASSERT_NE(Raised(), nullptr) << "the next button rises";
    EXPECT_NE(Raised(), &button);
    EXPECT_EQ(pressed, 1);
    const std::vector<HapticPreset> haptics = Haptics();
    // Counted over the whole test, so the earlier tap under the gaze must not have caused a Heavy
    // either.
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), HapticPreset::Heavy), 1) << "the press";
}

TEST_F(RobberyTest, APressUnderWayCountsEvenIfTheGazeComesBackBeforeTheFingerLands) {
    BuildAndStart();
    RobberyButton& button = *Raised();
    SweepOver(button);
    Tap(button);
    LookAtDeskX(WorldX(button));
    Frame();
    // The button is closed to new taps again, yet the press must go through: what counts is its
    // state when the hand was sent, not when the finger lands.
    EXPECT_FALSE(button.IsEnable());
    // Subscribing this late works because the hand is still on its way after the two frames of Tap
    // and the one above.
    int pressed = 0;
    platform::Subscription s = robberyHub().ButtonPressed.Add([&] { ++pressed; });
    ASSERT_TRUE(RunUntil([&] { return pressed > 0; }, 2));
    EXPECT_EQ(Cap(button).ResolvedColor(), PRESSED);
}

TEST_F(RobberyTest, TapsBesideTheButtonsOrOnALoweredOneDoNothing) {
    BuildAndStart();
    RobberyButton& raised = *Raised();
    // The raised button is made pressable first, so that nothing happening is due to where the
    // taps fall and not to the gaze.
    SweepOver(raised);
    for (RobberyButton* b : Buttons())
        if (b != &raised) Tap(*b);
    Tap({540, 1700});
    Seconds(1);
    EXPECT_TRUE(world.Find("HandModel")->GetComponent<platform::Animator>()->IsInState("Rest"));
    EXPECT_EQ(deskController().pressedButtonCount(), 0);
    EXPECT_TRUE(raised.active());
}

struct AimCase {
    // The button's local x on the desk, followed by the hand's expected local rotation in degrees.
    float x;
    platform::Vec3 euler;
};

class RobberyAim : public RobberyTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(RobberyAim, TheHandTurnsByTheButtonsPlaceOnTheDesk) {
    BuildAndStart();
    RobberyButton& button = *Raised();
    // The others out of the way, so that only this one is under the finger.
    for (RobberyButton* other : Buttons())
        if (other != &button) other->transform().SetLocalPosition({3, 0, 0});
    // Placed before SweepOver, which reads the button's world x to aim the gaze.
    button.transform().SetLocalPosition({GetParam().x, 0, 0});
    platform::Transform& hand = world.Find("Hand")->transform();
    // A yaw of 40 matches none of the aims for the other places, so the case at 0.1 can tell a
    // hand left alone from one that was turned.
    hand.SetLocalEulerAngles({0, 40, 0});
    SweepOver(button);
    Tap(button);
    const platform::Vec3 expected = GetParam().euler;
    // Comparing rotations instead of angles avoids a mismatch between -11.5 and 348.5 degrees. Tap
    // runs just two frames, so the aim has to be in place almost at once.
    EXPECT_LT(platform::AngleBetween(hand.localRotation(), platform::EulerToQuat(expected)), 0.1f);
}

// At exactly 0.1 the hand keeps whatever aim it had.
INSTANTIATE_TEST_SUITE_P(ButtonPlaces, RobberyAim,
                         ::testing::Values(AimCase{0.0f, {0, 0, 0}}, AimCase{-0.289f, {0, 13, 0}}, AimCase{0.05f, {0, 13, 0}},
                                           AimCase{0.254f, {0, -11.5f, 0}}, AimCase{0.1f, {0, 40, 0}}));

TEST_F(RobberyTest, TheAimedHandReachesTheButtonItWasSentTo) {
    BuildAndStart();
    // Each button in turn: at the moment the finger lands it is over the cap.
    for (int press = 0; press < 3; ++press) {
        RobberyButton& button = *Raised();
        SweepOver(button);
        platform::Transform& finger = world.Find("Finger")->transform();
        const float fingerHalf = finger.gameObject().GetComponent<platform::Visual>()->size().z * 0.5f;
        // A distance no landing could give, which marks that the finger has not landed yet.
        float landedAt = 1e9f;
        platform::Subscription s = robberyHub().HandLandedOnButton.Add([&] {
            // The finger's position is taken as its middle, so half its length along its forward
            // axis leads to the tip.
            const platform::Vec3 tip = finger.position() + finger.forward() * fingerHalf;
            // Height is left out: only the offset across the desk is measured.
            landedAt = glm::distance(glm::vec2(tip.x, tip.z),
                                     glm::vec2(button.transform().position().x, button.transform().position().z));
        });
        Tap(button);
        ASSERT_TRUE(RunUntil([&] { return landedAt < 1e9f; }, 1));
        EXPECT_LT(landedAt, 0.6f) << "press " << press;
        // Lets the press finish and the next button rise before the loop dereferences Raised()
        // again.
        Seconds(1);
    }
}

}  // namespace
