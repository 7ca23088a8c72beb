/*
 * Exercises the suction tube from the finger on the hold area to the coins inside it. The fixture
 * builds the two-slot bowl, starts the task, selects gold and parks the tube over the silver slot;
 * Hold and Let then press and lift the finger, each followed by one frame so the scene can react.
 * The tests look at the spots coins are stacked in, the movement and its limits, catching and
 * dropping, a full tube, a change of kind during a hold, and input being off.
 */
#include <cmath>
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/vacuum.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/physics/trigger_volume.hpp"
#include "platform/render/visual.hpp"
#include "coinsort_fixture.hpp"

using namespace coinsorttest;
using puzzle::CollectibleObject;
using puzzle::TubeController;
using T = puzzle::CollectibleType;

namespace {

// The tube in the two-slot bowl, gold selected, the task started.
class CoinSortTubeTest : public CoinSortTest {
protected:
    void SetUp() override {
        CoinSortTest::SetUp();
        Build(0);
        Start();
        Select(T::Gold);
        // Over the silver slot, clear of the border, where gold coins lie astray.
        tubeTransform().SetPosition({0.5f, puzzle::CoinSortLayout::TUBE_BOTTOM_Y, -0.2f});
        Frame();
    }
    platform::Vec2 HoldPoint() { return ButtonPoint("holdArea"); }
    platform::Transform& tubeTransform() { return world.Find("Tube")->transform(); }
    // A coin of the kind lying flat under the tube's mouth.
    CollectibleObject& UnderTheTube(T kind, int which = 0) {
        CollectibleObject& coin = *CoinsOf(kind)[static_cast<std::size_t>(which)];
        const platform::Vec3 t = tubeTransform().position();
        // Indices 0, 1 and 2 lie 0, 0.05 and 0.1 to the side, so coins put down together do not
        // share one position; index 3 would be back at 0.
        Place(coin, {t.x + 0.05f * static_cast<float>(which % 3), 0.02f, t.z});
        return coin;
    }
    void Hold() {
        fingers.Down(0, HoldPoint());
        Frame();
    }
    void Let() {
        fingers.Up(0, HoldPoint());
        Frame();
    }
};

TEST_F(CoinSortTubeTest, TheTubeHasRingsOfSixSpotsTallEnoughForEveryCoinOfAKind) {
    EXPECT_FLOAT_EQ(tube().tubeHeight(), 0.85f * world.Find("InsideTrigger")->GetComponent<platform::TriggerVolume>()->shape().height);
    EXPECT_EQ(tube().spotLevelCount(), static_cast<int>(std::ceil(tube().tubeHeight() / TubeController::COLLECTIBLE_HEIGHT)));
    EXPECT_EQ(tube().capacity(), 6u * static_cast<std::size_t>(tube().spotLevelCount()));
    // 102 coins at six a level need at least 17 levels.
    EXPECT_GE(tube().capacity(), 102u);
    const std::vector<platform::Vec3> spots = tube().vacuumedObjectSpots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const platform::Vec3& s = spots[i];
        EXPECT_NEAR(std::hypot(s.x, s.z), 0.12669825f, 1e-5f) << i;
        // The integer division gives the level: spots 0 to 5 lie at height 0, spots 6 to 11 at
        // -0.03, and so on downwards.
        EXPECT_NEAR(s.y, -0.03f * static_cast<float>(i / 6), 1e-6f) << i;
        if (i % 6 != 0) {  // 60 degrees on from the spot before, round the same level
            const platform::Vec3& p = spots[i - 1];
            // The arctangent of cross and dot product is the signed angle between neighbours, so
            // the direction of turning is checked along with its size. The first spot of a level
            // is skipped, as levels may be turned against each other.
            EXPECT_NEAR(std::atan2(p.x * s.z - p.z * s.x, p.x * s.x + p.z * s.z) * platform::kRad2Deg, -60.0f, 1e-2f) << i;
        }
    }
    // Each suction start turns the levels afresh.
    Hold();
    EXPECT_NE(tube().vacuumedObjectSpots(), spots);
    // Compared with the held count instead of zero, because coins may be caught in the very frame
    // the hold begins.
    EXPECT_EQ(tube().spotIndex(), static_cast<int>(tube().heldCount()));
}

TEST_F(CoinSortTubeTest, HoldingSwitchesTheSuctionOnAndTheTubeFollowsTheFingersMovesWithinItsLimits) {
    platform::GameObject* bottom = world.Find("TubeBottom", true);
    const auto* solid = world.Find("TubeCollider")->GetComponent<platform::RigidBody>();
    EXPECT_FALSE(tube().sucking());
    EXPECT_FALSE(bottom->activeSelf());
    EXPECT_FALSE(solid->enabled());
    // Moving a finger without holding the bowl leaves the tube where it is.
    const platform::Vec3 start = tubeTransform().position();
    fingers.Down(0, ButtonPoint("buttonGold"));
    Frame();
    fingers.Move(0, ButtonPoint("buttonGold") + platform::Vec2(200, 0));
    Frame();
    fingers.Up(0, ButtonPoint("buttonGold") + platform::Vec2(200, 0));
    Frame();
    EXPECT_EQ(tubeTransform().position(), start);

    Hold();
    EXPECT_TRUE(tube().sucking());
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_TRUE(solid->enabled());
    fingers.Move(0, HoldPoint() + platform::Vec2(60, 0));
    Frame();
    fingers.Move(0, HoldPoint() + platform::Vec2(60, 100));
    Frame();
    // Screen y drives world z. A move of 60 across shifts the tube by 60 * 0.155 / 60 = 0.155, and
    // 100 up shifts it by about 0.258.
    const float step = 0.155f / 60.0f;  // scene data speed times the frame
    EXPECT_NEAR(tubeTransform().position().x, start.x + 60 * step, 1e-4f);
    EXPECT_NEAR(tubeTransform().position().z, start.z + 100 * step, 1e-4f);
    EXPECT_EQ(tubeTransform().position().y, start.y);
    // Far to the right and down the screen: held at x = 1 and z = -2.3.
    fingers.Move(0, {1075, 5});
    Frame();
    EXPECT_FLOAT_EQ(tubeTransform().position().x, TubeController::MOVEMENT_LIMIT_X);
    EXPECT_FLOAT_EQ(tubeTransform().position().z, -TubeController::MOVEMENT_LIMIT_Z);
    Let();
    EXPECT_FALSE(tube().sucking());
    EXPECT_FALSE(bottom->activeSelf());
    EXPECT_FALSE(solid->enabled());
}

TEST_F(CoinSortTubeTest, TheMouthTakesCoinsOfTheSelectedKindUpTheTubeAndLettingGoDropsThem) {
    // Cleared first, so that the medium buzz found below belongs to this hold.
    platform::Edges::recordingHaptics()->Clear();
    CollectibleObject& gold = UnderTheTube(T::Gold);
    CollectibleObject& silver = UnderTheTube(T::Silver, 1);
    Frame();
    Hold();
    ASSERT_TRUE(RunUntil([&] { return gold.IsCollected; }, 0.5));
    EXPECT_TRUE(gold.body()->isKinematic());
    EXPECT_EQ(gold.transform().parent(), &world.Find("VacuumedObjects")->transform());
    EXPECT_GE(tube().heldCount(), 1u);  // and the other gold coins astray under the mouth
    const platform::RecordingHaptics::Record medium{platform::RecordingHaptics::Record::Kind::Preset,
                                                    platform::HapticPreset::Medium, 0, 0};
    const auto& records = platform::Edges::recordingHaptics()->records();
    EXPECT_NE(std::find(records.begin(), records.end(), medium), records.end());
    // A caught coin needs time to reach its spot; its pose is compared only after that.
    Seconds(0.6);
    // In one of the spots, stacked from the top.
    float nearest = 1;
    // Other coins may have been caught before this one, so its own index is unknown and the
    // nearest of the occupied spots is taken.
    for (std::size_t i = 0; i < tube().heldCount(); ++i)
        nearest = std::min(nearest, glm::length(gold.transform().localPosition() - tube().vacuumedObjectSpots()[i]));
    EXPECT_LT(nearest, 1e-4f);
    EXPECT_LT(platform::AngleBetween(gold.transform().rotation(), platform::EulerToQuat(TubeController::HELD_EULER)), 0.1f);
    // The silver coin lay only 0.05 beside the gold one, so it is its kind and not its distance
    // that kept it out.
    EXPECT_FALSE(silver.IsCollected);

    Let();
    EXPECT_FALSE(gold.IsCollected);
    EXPECT_EQ(gold.transform().parent(), nullptr);
    EXPECT_FALSE(gold.body()->isKinematic());
    EXPECT_EQ(gold.gameObject().layer(), CollectibleObject::UnlockedLayer());
    EXPECT_EQ(tube().heldCount(), 0u);
    // Measured one frame after the release, as the start of the fall.
    const float high = gold.transform().position().y;
    Seconds(0.5);
    EXPECT_LT(gold.transform().position().y, high - 0.2f);  // it falls
}

TEST_F(CoinSortTubeTest, AFullTubeTakesNoMoreCoins) {
    Hold();
    std::vector<CollectibleObject*> coins = Coins();
    ASSERT_GT(coins.size(), tube().capacity());
    // Raising the event directly skips the mouth and its choice of kind, so coins of both kinds
    // are offered and only the capacity can turn them away.
    for (CollectibleObject* coin : coins) hub().ObjectVacuumed.Raise(*coin);
    EXPECT_EQ(tube().heldCount(), tube().capacity());
    EXPECT_EQ(tube().spotIndex(), static_cast<int>(tube().capacity()));
    std::size_t held = 0;
    for (CollectibleObject* coin : coins) {
        held += coin->IsCollected ? 1 : 0;
        if (!coin->IsCollected) {
            // A refused coin must not be left half taken: it is neither marked as collected nor
            // parented to the tube.
            EXPECT_EQ(coin->transform().parent(), nullptr);
        }
    }
    EXPECT_EQ(held, tube().capacity());
    Seconds(0.6);
    Let();
    EXPECT_EQ(tube().heldCount(), 0u);
}

TEST_F(CoinSortTubeTest, ChangingTheKindWhileHoldingKeepsTheCatchAndOnlyNewCatchesFollowTheNewKind) {
    CollectibleObject& gold = UnderTheTube(T::Gold);
    Frame();
    Hold();
    ASSERT_TRUE(RunUntil([&] { return gold.IsCollected; }, 0.5));
    // Counts by the flag on the coins themselves, independently of the tube's own count, so the
    // last check can hold one against the other.
    auto heldOf = [&](T kind) {
        int n = 0;
        for (CollectibleObject* c : CoinsOf(kind)) n += c->IsCollected ? 1 : 0;
        return n;
    };
    Seconds(0.2);
    // Taken before the switch; an equal count afterwards means that no gold was dropped and none
    // was added.
    const int goldHeld = heldOf(T::Gold);
    Select(T::Silver);
    EXPECT_EQ(world.Find("TubeBand")->GetComponent<platform::Visual>()->materialName(), "CoinSort_Tube_Silver");
    // A fresh coin of each kind goes under the mouth after the switch, so the selection alone
    // decides which one is taken.
    CollectibleObject& secondGold = UnderTheTube(T::Gold, 1);
    CollectibleObject& silver = UnderTheTube(T::Silver, 2);
    Seconds(0.3);
    EXPECT_TRUE(gold.IsCollected);
    EXPECT_FALSE(secondGold.IsCollected);
    EXPECT_TRUE(silver.IsCollected);
    EXPECT_EQ(heldOf(T::Gold), goldHeld);
    EXPECT_EQ(tube().heldCount(), static_cast<std::size_t>(goldHeld + heldOf(T::Silver)));
}

TEST_F(CoinSortTubeTest, WhileInputIsOffHoldingTheBowlDoesNothing) {
    input->DisableInput();
    Hold();
    EXPECT_FALSE(tube().sucking());
    input->EnableInput();
    // The finger is lifted and pressed anew, so the second hold begins with input already on.
    Let();
    Hold();
    EXPECT_TRUE(tube().sucking());
}

}  // namespace
