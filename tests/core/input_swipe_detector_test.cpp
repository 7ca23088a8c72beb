/*
 * Tests how touch movement becomes swipes. One test checks on its own how a pair of points and a
 * threshold are turned into a direction or no swipe. The others pass touch lists, one call after
 * another, to a detector component in a world of their own, and a subscribed handler collects the
 * reported swipes in a vector for the checks. The detector carries its state from one call to the
 * next, so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/input/swipe_detector.hpp"
#include "platform/object/world.hpp"

using namespace core;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;

namespace {

struct ClassifyCase {
    Vec2 from, to;
    std::optional<SwipeDirection> expected;
};

// Y grows upwards, and the threshold applies to each axis, not to the length of the line: (20,
// -20) is about 28 units long, yet neither axis exceeds 20, so it gives no direction.
TEST(SwipeClassify, DirectionsAndThreshold) {
    const std::vector<ClassifyCase> cases = {
        {{0, 0}, {0, 21}, SwipeDirection::Up},
        {{0, 0}, {0, -21}, SwipeDirection::Down},
        {{0, 0}, {21, 0}, SwipeDirection::Right},
        {{0, 0}, {-21, 0}, SwipeDirection::Left},
        {{0, 0}, {0, 20}, std::nullopt},    // exactly the threshold is not a swipe
        {{0, 0}, {20, -20}, std::nullopt},
        {{0, 0}, {30, 30}, SwipeDirection::Right},  // |dx| == |dy| counts as horizontal
        {{0, 0}, {-30, -30}, SwipeDirection::Left},
        {{0, 0}, {-30, 30}, SwipeDirection::Left},
        {{100, 100}, {110, 40}, SwipeDirection::Down},
        {{100, 100}, {100, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << "," << c.to.y << ")");
        EXPECT_EQ(SwipeDetector::Classify(c.from, c.to, SwipeDetector::MIN_DISTANCE_FOR_SWIPE), c.expected);
    }
}

struct SwipeDetectorTest : ::testing::Test {
    platform::World world;
    SwipeDetector* detector = nullptr;
    std::vector<SwipeData> swipes;
    // Declared after the vector, so it is destroyed first, while the vector that the handler
    // writes to still exists.
    platform::Subscription token;

    SwipeDetectorTest() {
        detector = &world.CreateObject("swipes").AddComponent<SwipeDetector>();
        token = SwipeDetector::OnSwipe.Add([this](const SwipeData& d) { swipes.push_back(d); });
    }
    void Feed(std::vector<Touch> touches) { detector->ProcessTouches(touches); }
    static Touch At(TouchPhase phase, Vec2 p, int finger = 0) { return Touch{finger, phase, p, {0, 0}}; }
};

TEST_F(SwipeDetectorTest, UpwardDragSwipesOnceAndMeasuresTheNextFromThere) {
    Feed({At(TouchPhase::Began, {500, 500})});
    Feed({At(TouchPhase::Moved, {500, 515})});
    EXPECT_TRUE(swipes.empty());
    Feed({At(TouchPhase::Moved, {500, 521})});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    // Latest position first, the swipe's start second.
    EXPECT_EQ(swipes[0].StartPosition, Vec2(500, 521));
    EXPECT_EQ(swipes[0].EndPosition, Vec2(500, 500));
    EXPECT_EQ(detector->fingerUpPosition, Vec2(500, 521));
    // Lifting less than the threshold further raises nothing more.
    Feed({At(TouchPhase::Ended, {500, 540})});
    EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(SwipeDetectorTest, LongDragProducesASeriesOfSwipes) {
    Feed({At(TouchPhase::Began, {100, 100})});
    // A distance of exactly 20 does not count, so with steps of 10 it takes three moves to pass
    // the threshold: 120 is only 20 from 100, and 130 is the first to raise a swipe. Each swipe
    // then becomes the start of the next.
    for (float x = 110; x <= 200; x += 10) Feed({At(TouchPhase::Moved, {x, 100})});
    // 100 → 121+ each time: at 130, 160, 190.
    ASSERT_EQ(swipes.size(), 3u);
    for (const auto& s : swipes) EXPECT_EQ(s.Direction, SwipeDirection::Right);
    EXPECT_EQ(swipes[1].EndPosition, Vec2(130, 100));
}

TEST_F(SwipeDetectorTest, OnlyAfterReleaseIgnoresMovesUntilTheFingerLifts) {
    detector->detectSwipeOnlyAfterRelease = true;
    Feed({At(TouchPhase::Began, {500, 500})});
    Feed({At(TouchPhase::Moved, {400, 500})});
    Feed({At(TouchPhase::Moved, {300, 500})});
    EXPECT_TRUE(swipes.empty());
    // Measured from the first touch at (500, 500), this is -200 across and 20 up, so the
    // horizontal axis decides. The two moves before it have not shifted the start.
    Feed({At(TouchPhase::Ended, {300, 520})});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Left);
    EXPECT_EQ(swipes[0].EndPosition, Vec2(500, 500));
}

TEST_F(SwipeDetectorTest, EveryFingerFeedsTheSameSwipeState) {
    // A second finger going down restarts the swipe from its own position.
    Feed({At(TouchPhase::Began, {100, 100}, 0)});
    Feed({At(TouchPhase::Stationary, {100, 100}, 0), At(TouchPhase::Began, {800, 800}, 1)});
    Feed({At(TouchPhase::Stationary, {100, 100}, 0), At(TouchPhase::Moved, {800, 760}, 1)});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Down);
    EXPECT_EQ(swipes[0].EndPosition, Vec2(800, 800));
}

TEST_F(SwipeDetectorTest, CustomThreshold) {
    detector->minDistanceForSwipe = 100;
    Feed({At(TouchPhase::Began, {0, 0})});
    Feed({At(TouchPhase::Moved, {0, 90})});
    EXPECT_TRUE(swipes.empty());
    detector->RestoreDefaults();
    EXPECT_FLOAT_EQ(detector->minDistanceForSwipe, 20.0f);
    EXPECT_FALSE(detector->detectSwipeOnlyAfterRelease);
    // Had the move to 90 become the new start, this one would cover only 5 units. It raises a
    // swipe because the start is still (0, 0), which restoring the defaults leaves alone.
    Feed({At(TouchPhase::Moved, {0, 95})});
    EXPECT_EQ(swipes.size(), 1u);
}

}  // namespace
