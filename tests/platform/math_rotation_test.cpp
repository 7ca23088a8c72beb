/*
 * Checks the rotation helpers: conversion between Euler angles and quaternions, angle wrapping,
 * axis rotations, look directions, and turning by a limited step. Angles are in degrees, with x as
 * pitch, y as yaw and z as roll. Since one rotation can have several angle triples and two
 * quaternion signs, many tests compare what a rotation does to vectors rather than its stored
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/math/math.hpp"

using namespace platform;

namespace {

// Serves both for parts of unit vectors and for angles in degrees.
constexpr float kEps = 1e-3f;

void ExpectVecNear(const Vec3& actual, const Vec3& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Two axes are enough, since the third follows from them. A small turn moves a unit vector by
// about its angle in radians, so 0.05 degrees, doubled for slack, allows about 0.0017 per
// component.
void ExpectSameRotation(const Quat& a, const Quat& b, float degrees = 0.05f) {
    // Compare by what they do to the axes: q and -q are the same rotation.
    ExpectVecNear(a * Vec3(0, 0, 1), b * Vec3(0, 0, 1), degrees * kDeg2Rad * 2);
    ExpectVecNear(a * Vec3(0, 1, 0), b * Vec3(0, 1, 0), degrees * kDeg2Rad * 2);
}

// The upper end is open: 360 must read as 0. NaN fails too, as its comparisons are false.
bool InRange360(float a) { return a >= 0.0f && a < 360.0f && std::isfinite(a); }

struct EulerCase {
    Vec3 input;
    Vec3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackWrappedIntoZeroTo360) {
    const EulerCase& c = GetParam();
    Vec3 e = QuatToEuler(EulerToQuat(c.input));
    ExpectVecNear(e, c.readBack);
    EXPECT_TRUE(InRange360(e.x) && InRange360(e.y) && InRange360(e.z));
    // The angles may differ from the input, so this checks that they still rebuild the same
    // rotation.
    ExpectSameRotation(EulerToQuat(e), EulerToQuat(c.input));
}

// Whole turns drop out: -370 reads back as 350 and 735 as 15. Pitch 120 becomes 180 - 120 = 60,
// with yaw and roll each turned by 180.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{0, 350, 0}, {0, 350, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, -10, 0}, {0, 350, 0}},
                                           EulerCase{{-30, 0, 0}, {330, 0, 0}},
                                           EulerCase{{0, 0, -45}, {0, 0, 315}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{350, 200, 10}, {350, 200, 10}},
                                           EulerCase{{10, -370, 5}, {10, 350, 5}},
                                           EulerCase{{0, 735, 0}, {0, 15, 0}},
                                           EulerCase{{45, 180, 0}, {45, 180, 0}},
                                           // Pitch beyond 90 reads back as the equivalent triple.
                                           EulerCase{{120, 0, 0}, {60, 180, 180}}));

TEST(EulerConvention, YawPitchRollAxesAndOrder) {
    // Yaw turns forward towards +x, positive pitch looks down, roll turns right towards up.
    ExpectVecNear(EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectVecNear(EulerToQuat({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    ExpectVecNear(EulerToQuat({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});

    // Applied roll first, then pitch, then yaw.
    const Vec3 e(20, 70, -35);
    // Quaternion products act from right to left on a vector, so the roll factor stands last.
    Quat composed = AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
    ExpectSameRotation(EulerToQuat(e), composed);
}

// At a pitch of 90 either way, yaw and roll turn about the same line, so the split between them is
// not unique. The test therefore compares rotations, with a wider tolerance, and not the angles
// themselves.
TEST(EulerConvention, PitchNearStraightUpOrDownStaysFiniteAndRebuildsTheRotation) {
    const Vec3 cases[] = {{89.9f, 30, 0}, {90, 30, 0},   {-90, 30, 0},    {-89.99f, 200, 10},
                          {90, 0, 45},    {270, 0, 0},   {90.01f, 10, 0}, {89.999f, 0, 0}};
    for (const Vec3& in : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << in.x << " yaw " << in.y << " roll " << in.z);
        Vec3 e = QuatToEuler(EulerToQuat(in));
        EXPECT_TRUE(InRange360(e.x) && InRange360(e.y) && InRange360(e.z));
        ExpectSameRotation(EulerToQuat(e), EulerToQuat(in), 0.2f);
    }
}

TEST(EulerConvention, TinyNegativeAnglesNeverReadBackAs360) {
    // In float, 360 - 1e-7 rounds to exactly 360, so adding a full turn to a tiny negative angle
    // is not enough to stay below the limit.
    for (float a : {-1e-7f, -1e-5f, -0.0004f, 359.9999f}) {
        Vec3 e = QuatToEuler(EulerToQuat({a, a, a}));
        EXPECT_TRUE(InRange360(e.x) && InRange360(e.y) && InRange360(e.z)) << a;
    }
}

TEST(AngleHelpers, WrapAndDelta) {
    // A half turn keeps its positive sign in the second range: 540 gives 180, not -180. For
    // -720.5, adding two turns gives -0.5 and adding three gives 359.5.
    struct Case {
        float in, wrap360, wrap180;
    } cases[] = {{0, 0, 0}, {360, 0, 0}, {-90, 270, -90}, {190, 190, -170}, {540, 180, 180}, {-720.5f, 359.5f, -0.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(WrapAngle360(c.in), c.wrap360, 1e-4f) << c.in;
        EXPECT_NEAR(WrapAngle180(c.in), c.wrap180, 1e-4f) << c.in;
    }
    // The plain difference is -340; the short way across zero is 20.
    EXPECT_NEAR(DeltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(DeltaAngle(10, 350), -20, 1e-4f);
}

TEST(AngleAxisTest, RightMultiplyTurnsAboutTheLocalAxisLeftAboutTheWorldAxis) {
    Quat yawed = EulerToQuat({0, 90, 0});  // local right is now world -z
    // The factor on the right acts in the object's own axes, so this adds pitch and leaves yaw at
    // 90.
    Quat local = yawed * AngleAxis(30, {1, 0, 0});
    ExpectVecNear(QuatToEuler(local), {30, 90, 0});
    Quat world = AngleAxis(30, {1, 0, 0}) * yawed;
    // Turning about world x tilts the forward (+x) away from the horizontal plane not at all,
    // but rolls the object instead.
    ExpectVecNear(world * Vec3(0, 0, 1), {1, 0, 0});
    EXPECT_GT(AngleBetween(local, world), 1.0f);
    // An unnormalised axis means the same axis.
    ExpectSameRotation(AngleAxis(45, {0, 5, 0}), AngleAxis(45, {0, 1, 0}));
}

// The length of the direction does not matter, as (3, 0, 3) shows. Looking down by 45 degrees is
// pitch 45, and looking up by the same amount reads as 315.
TEST(LookRotationTest, FacesTheDirectionWithUpTowardsWorldUp) {
    struct Case {
        Vec3 forward;
        Vec3 euler;
    } cases[] = {{{0, 0, 1}, {0, 0, 0}},    {{1, 0, 0}, {0, 90, 0}},   {{0, 0, -1}, {0, 180, 0}},
                 {{-1, 0, 0}, {0, 270, 0}}, {{0, -1, 1}, {45, 0, 0}},  {{0, 1, 1}, {315, 0, 0}},
                 {{3, 0, 3}, {0, 45, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quat q = LookRotation(c.forward);
        ExpectVecNear(q * Vec3(0, 0, 1), glm::normalize(c.forward));
        ExpectVecNear(QuatToEuler(q), c.euler);
        EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0.0f, kEps);  // no roll
    }
}

// Looking along the up vector leaves no sideways direction to derive a heading from, so yaw 0 is
// the fixed choice there.
TEST(LookRotationTest, StraightUpOrDownKeepsYawZeroAndBadInputIsIdentity) {
    // Continuous with looking almost straight up / down from the default heading.
    ExpectVecNear(QuatToEuler(LookRotation({0, -1, 0})), {90, 0, 0});
    ExpectVecNear(QuatToEuler(LookRotation({0, 1, 0})), {270, 0, 0});
    ExpectSameRotation(LookRotation({0, 0, 0}), Quat(1, 0, 0, 0));
    // A zero up falls back to world up rather than producing NaN.
    Quat q = LookRotation({1, 0, 0}, {0, 0, 0});
    ExpectVecNear(q * Vec3(0, 0, 1), {1, 0, 0});
    ExpectVecNear(q * Vec3(0, 1, 0), {0, 1, 0});
}

TEST(AngleBetweenTest, ShortestAngleBetweenRotations) {
    struct Case {
        Vec3 a, b;
        float degrees;
    } cases[] = {{{0, 0, 0}, {0, 90, 0}, 90},  {{0, 10, 0}, {0, 350, 0}, 20}, {{0, 0, 0}, {0, 180, 0}, 180},
                 {{0, 0, 0}, {0, 270, 0}, 90}, {{30, 0, 0}, {30, 0, 0}, 0},   {{0, 0, 0}, {40, 0, 0}, 40}};
    // The result is the short way round, so yaw 10 to 350 counts as 20 and yaw 0 to 270 as 90.
    for (const Case& c : cases) EXPECT_NEAR(AngleBetween(EulerToQuat(c.a), EulerToQuat(c.b)), c.degrees, 0.05f);
    Quat q = EulerToQuat({10, 20, 30});
    EXPECT_NEAR(AngleBetween(q, -q), 0.0f, 0.05f);  // the same rotation, the other sign
}

TEST(RotateTowardsTest, TakesTheShortWayAndStopsAtTheTarget) {
    // From yaw 10 to 350 the short way leads down through zero, so a step of 5 ends at 5. A step
    // of 200 stops at the target 90, and a step of 0 stays put.
    struct Case {
        float fromYaw, toYaw, step, expectedYaw;
    } cases[] = {{10, 350, 5, 5}, {350, 10, 5, 355}, {0, 270, 30, 330}, {0, 90, 30, 30}, {0, 90, 200, 90}, {0, 90, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromYaw << " -> " << c.toYaw << " by " << c.step);
        Quat r = RotateTowards(EulerToQuat({0, c.fromYaw, 0}), EulerToQuat({0, c.toYaw, 0}), c.step);
        // A result that is not of unit length would distort vectors and build up error over
        // repeated steps.
        EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
        EXPECT_NEAR(QuatToEuler(r).y, c.expectedYaw, 0.05f);
    }
    // Targets stored with the opposite sign still go the short way.
    Quat from = EulerToQuat({0, 0, 0});
    // Negating all four parts keeps the rotation but makes a plain blend take the long way, so the
    // sign has to be evened out before stepping.
    Quat to = -EulerToQuat({0, 40, 0});
    EXPECT_NEAR(QuatToEuler(RotateTowards(from, to, 10)).y, 10, 0.05f);
}

}  // namespace
