/*
 * Checks how a bubble drifts over its canvas: the direction it starts in, the distance it covers
 * per frame, the limits it turns at and how it stops. The fixture puts a bubble of 200 by 200 on a
 * canvas, and Enable has to be called before stepping the world moves it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/currency/moving_bubble_element.hpp"
#include "platform/object/world.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/ui_builder.hpp"

using namespace core;

namespace {

// The members depend on each other in the order declared: world, canvas, rect, then bubble. The
// fixed seed makes the random directions the same on each run.
struct BubbleTest : ::testing::Test {
    platform::World world;
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "canvas");
    platform::RectTransform& rect = platform::UiBuilder::CreateElement("bubble", canvas.gameObject(), {0, 0}, {200, 200});
    MovingBubbleElement& bubble = rect.gameObject().AddComponent<MovingBubbleElement>();

    BubbleTest() {
        platform::Random::Seed(5);
        bubble.parentCanvas = &canvas;
        bubble.movementSpeed = 10;
        world.Step(1.0 / 60);
    }
};

TEST_F(BubbleTest, EnableStartsItDriftingDownward) {
    // The direction is random, so several starts are sampled. Its y stays between -1 and -0.5,
    // which rules out a level or upward start.
    for (int i = 0; i < 20; ++i) {
        bubble.Enable();
        EXPECT_TRUE(bubble.isMoving());
        EXPECT_TRUE(bubble.gameObject().activeSelf());
        EXPECT_GE(bubble.direction().x, -1.0f);
        EXPECT_LE(bubble.direction().x, 1.0f);
        EXPECT_GE(bubble.direction().y, -1.0f);
        EXPECT_LE(bubble.direction().y, -0.5f);
        EXPECT_EQ(bubble.direction().z, 0.0f);
    }
}

TEST_F(BubbleTest, MovesAFixedStepPerFrameAndStaysOnTheCanvas) {
    bubble.Enable();
    const platform::Vec3 direction = bubble.direction();
    const platform::Vec3 before = bubble.transform().position();
    world.Step(1.0 / 60);
    const platform::Vec3 step = bubble.transform().position() - before;
    // The speed is a distance per frame and is not scaled by time; scaled, it would give 10 / 60
    // here.
    EXPECT_NEAR(step.x, direction.x * 10, 1e-3);
    EXPECT_NEAR(step.y, direction.y * 10, 1e-3);
    // Half the canvas less half the bubble, plus one step of overshoot before it turns.
    for (int i = 0; i < 2000; ++i) {
        world.Step(1.0 / 60);
        const platform::Vec3 local = bubble.transform().localPosition();
        // The limits come to 460 sideways and 880 up and down, measured from the canvas centre.
        ASSERT_LE(std::fabs(local.x), 1080 / 2 - 100 + 2 * 10.0f);
        ASSERT_LE(std::fabs(local.y), 1920 / 2 - 100 + 2 * 10.0f);
    }
}

TEST_F(BubbleTest, DisableStopsAndHidesIt) {
    bubble.Enable();
    world.Step(1.0 / 60);
    bubble.Disable();
    EXPECT_FALSE(bubble.isMoving());
    EXPECT_FALSE(bubble.gameObject().activeSelf());
}

}  // namespace
