/*
 * Starts camera shakes with known settings, steps a world at 1/60 s and checks the recorded calls
 * and the offsets that result. The shaker is a system of the current world, reached through
 * Instance, so a test needs a living World before it calls the shaker, and a new World brings a
 * shaker with no past shakes. Offsets are read after each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/camera_shake.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

constexpr double SHAKE_DT = 1.0 / 60;

// Offsets frame by frame for a fixed run of shakes.
std::vector<Vec3> RunShakes(int frames) {
    // A world for each run gives both runs the same starting point, without which the comparison
    // of two runs would mean nothing.
    World world;
    std::vector<Vec3> out;
    for (int i = 0; i < frames; ++i) {
        if (i == 0) CameraShaker::Instance().ShakeOnce(2, 4, 0.3f, 0.3f);
        // The first shake lasts 36 frames, so this one overlaps it and the run also covers how
        // shakes add up. It ends about frame 40, leaving still frames at the end.
        if (i == 10) CameraShaker::Instance().ShakeOnce(1, 10, 0, 0.5f);
        world.Step(SHAKE_DT);
        out.push_back(CameraShaker::Instance().positionOffset());
        out.push_back(CameraShaker::Instance().rotationOffset());
    }
    return out;
}

TEST(CameraShakeTest, RecordsEveryCallWithItsFrame) {
    World world;
    world.Step(SHAKE_DT);
    CameraShaker& shaker = CameraShaker::Instance();
    shaker.ShakeOnce(2, 4, 0.3f, 0.3f);
    ASSERT_EQ(shaker.shakes().size(), 1u);
    const CameraShake& s = shaker.shakes()[0];
    EXPECT_EQ(s.magnitude, 2);
    EXPECT_EQ(s.roughness, 4);
    EXPECT_FLOAT_EQ(s.fadeInTime, 0.3f);
    EXPECT_FLOAT_EQ(s.fadeOutTime, 0.3f);
    // One step has run before the call, hence frame 1.
    EXPECT_EQ(s.frame, 1u);
    EXPECT_EQ(&shaker, &world.System<CameraShaker>());
}

TEST(CameraShakeTest, OffsetStaysSmallAndDecaysToExactlyZero) {
    World world;
    CameraShaker& shaker = CameraShaker::Instance();
    EXPECT_EQ(shaker.positionOffset(), Vec3(0));
    shaker.ShakeOnce(2, 4, 0.3f, 0.3f);
    float largest = 0;
    int frames = 0;
    // The cap ends the loop should a shake never finish; the frame count below would then fail.
    while (shaker.isShaking() && frames < 1000) {
        world.Step(SHAKE_DT);
        ++frames;
        const Vec3& p = shaker.positionOffset();
        const Vec3& r = shaker.rotationOffset();
        for (int axis = 0; axis < 3; ++axis) {
            // The bound for an axis is the shake's magnitude, 2, times that axis's influence, with
            // a little room for rounding.
            EXPECT_LE(std::fabs(p[axis]), 2 * CameraShaker::POSITION_INFLUENCE[axis] + 1e-6f);
            EXPECT_LE(std::fabs(r[axis]), 2 * CameraShaker::ROTATION_INFLUENCE[axis] + 1e-6f);
        }
        largest = std::max(largest, glm::length(r));
    }
    EXPECT_NEAR(frames, 36, 1);  // 0.6 s of frames
    EXPECT_GT(largest, 0.2f);    // it did move
    // Compared exactly: a tiny leftover would keep the view slightly off after the shake.
    EXPECT_EQ(shaker.positionOffset(), Vec3(0));
    EXPECT_EQ(shaker.rotationOffset(), Vec3(0));
}

TEST(CameraShakeTest, SameCallsShakeTheSameWayOnEveryRun) {
    auto first = RunShakes(60);
    auto second = RunShakes(60);
    EXPECT_EQ(first, second);
}

TEST(CameraShakeTest, BadParametersAreIgnoredWithALogLine) {
    World world;
    Log::Clear();
    CameraShaker::Instance().ShakeOnce(-1, 4, 0.3f, 0.3f);
    CameraShaker::Instance().ShakeOnce(1, 4, NAN, 0.3f);
    EXPECT_TRUE(CameraShaker::Instance().shakes().empty());
    // One line for each refused call, the negative magnitude and the NaN roughness.
    EXPECT_EQ(Log::Lines().size(), 2u);
    EXPECT_TRUE(Log::Contains("camera shake ignored"));
    // A shake with no time to run is still recorded but never moves the view.
    CameraShaker::Instance().ShakeOnce(2, 4, 0, 0);
    world.Step(SHAKE_DT);
    EXPECT_EQ(CameraShaker::Instance().shakes().size(), 1u);
    EXPECT_FALSE(CameraShaker::Instance().isShaking());
    EXPECT_EQ(CameraShaker::Instance().positionOffset(), Vec3(0));
}

}  // namespace
