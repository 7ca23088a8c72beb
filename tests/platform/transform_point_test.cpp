/*
 * Compares two short cuts with the direct calculation they stand in for. Positions worked out
 * through the parents are held against the matrices, both when read and when set, and rotation
 * blends that prepare their arc in advance are held against a blend worked out afresh.
 */
#include <gtest/gtest.h>

#include "platform/object/world.hpp"
#include "platform/tween/tween_track.hpp"

using namespace platform;

namespace {

// World points are worked out level by level rather than through the chain's matrices; both
// must agree, also under turned, unevenly scaled and mirrored parents.
struct Level {
    // Values are relative to the level above, and a chain lists its outermost parent first. The
    // empty chain leaves the leaf without a parent.
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TransformPointTest, WorldPositionMatchesTheChainOfMatricesBothWays) {
    const std::vector<std::vector<Level>> chains = {
        {},
        {{{3, -2, 5}, {0, 0, 0}, {1, 1, 1}}},
        {{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}, {{0, 1, 0}, {30, 0, 45}, {1, 0.5f, 3}}},
        {{{-4, 0, 1}, {10, 20, 30}, {1, -1, 1}}, {{2, 2, 2}, {0, 0, 170}, {0.25f, 4, 1}},
         {{0, -3, 0.5f}, {-60, 5, 0}, {1.5f, 1.5f, 0.5f}}},
    };
    World world;
    for (std::size_t c = 0; c < chains.size(); ++c) {
        SCOPED_TRACE("chain " + std::to_string(c));
        Transform* parent = nullptr;
        for (const Level& level : chains[c]) {
            Transform& t = world.CreateObject("level", parent).transform();
            t.SetLocalPosition(level.position);
            t.SetLocalEulerAngles(level.euler);
            t.SetLocalScale(level.scale);
            parent = &t;
        }
        Transform& leaf = world.CreateObject("leaf", parent).transform();
        leaf.SetLocalPosition({0.7f, -1.3f, 2.1f});
        // With w = 1 the local origin picks up the translation, which gives the leaf's world
        // position.
        const Vec3 byMatrix = Vec3(leaf.localToWorldMatrix() * Vec4(0, 0, 0, 1));
        ExpectNear(leaf.position(), byMatrix, 1e-4f);

        const Vec3 target{5, -6, 7.5f};
        // Setting goes through the inverse of each level and reading comes back, so rounding
        // builds up, more so when dividing by a scale such as 0.25; hence the wider tolerance.
        leaf.SetPosition(target);
        ExpectNear(leaf.position(), target, 1e-3f);
        if (parent) ExpectNear(leaf.localPosition(), Vec3(parent->worldToLocalMatrix() * Vec4(target, 1)), 1e-3f);
    }
}

TEST(TransformPointTest, AParentScaledToNothingLeavesThatAxisAsGiven) {
    World world;
    Transform& flat = world.CreateObject("flat").transform();
    flat.SetLocalScale({1, 0, 1});
    Transform& child = world.CreateObject("child", &flat).transform();
    child.SetPosition({1, 2, 3});
    const Vec3 local = child.localPosition();
    // Undoing the parent's scale would divide 2 by 0 on y. The result must stay finite, since an
    // infinity or NaN would spread to whatever is worked out from it, while x and z are divided by
    // 1 and come back unchanged.
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.z, 3);
}

// Rotation tweens measure their arc once; every step must still be glm's slerp.
TEST(TweenBlendTest, RotationStepsMatchSlerpTheShortWayRound) {
    // A half turn, where both ways round are equally long, an ordinary pair, a turn so small that
    // dividing by its sine loses precision, and 350 degrees, where the short way is 10 degrees
    // back.
    const std::pair<Vec3, Vec3> ends[] = {
        {{0, 0, 0}, {0, 180, 0}}, {{10, 20, 30}, {-40, 100, 5}}, {{0, 0, 0}, {0, 0.001f, 0}}, {{0, 0, 0}, {0, 350, 0}},
    };
    for (const auto& [from, to] : ends) {
        const Quat a = EulerToQuat(from), b = EulerToQuat(to);
        TweenBlend<Quat> blend;
        blend.Set(a, b);
        // 1.2 runs past the end, as a curve that overshoots does.
        for (float t : {0.0f, 0.1f, 0.5f, 0.93f, 1.0f, 1.2f}) {
            const Quat expected = TweenMath<Quat>::Blend(a, b, t);
            const Quat got = blend.At(t);
            // Equal up to sign: q and -q are the same turn.
            EXPECT_NEAR(std::fabs(glm::dot(expected, got)), 1.0f, 1e-5f) << "t " << t;
        }
    }
}

}  // namespace
