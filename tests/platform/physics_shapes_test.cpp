/*
 * Checks the overlap and containment maths of box, sphere and rectangle colliders against cases
 * whose answers can be worked out by hand. Each test has the fixture place an object with one
 * collider, takes the collider's world-space shape and passes shapes to the free functions
 * Overlaps and Contains. The world is never stepped, so transform, size and offset alone decide
 * each result. Objects from earlier cases stay in the world but cannot interfere, because each
 * query sees only the shapes it is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/sphere_collider.hpp"

using namespace platform;

namespace {

// Centre-to-corner distance of a square of side 2, which is how far such a box reaches along an
// axis once turned by 45 degrees.
const float ROOT2 = std::sqrt(2.0f);

struct Pose {
    Vec3 position{0, 0, 0};
    Vec3 euler{0, 0, 0};
    Vec3 scale{1, 1, 1};
};

struct ShapeScene : ::testing::Test {
    World world;
    template <class C, class... A>
    C& Make(const Pose& pose, A&&... args) {
        GameObject& g = world.CreateObject("shape");
        g.transform().SetPosition(pose.position);
        g.transform().SetEulerAngles(pose.euler);
        g.transform().SetLocalScale(pose.scale);
        return g.AddComponent<C>(std::forward<A>(args)...);
    }
};

TEST_F(ShapeScene, BoxAgainstBoxFindsEveryKindOfSeparatingAxis) {
    struct Case {
        const char* label;
        Pose a, b;
        bool overlap;
    } cases[] = {
        {"apart on x", {}, {{2.1f, 0, 0}}, false},
        {"faces touching", {}, {{2.0f, 0, 0}}, true},
        {"scaled into reach", {{0, 0, 0}, {0, 0, 0}, {2.5f, 1, 1}}, {{2.1f, 0, 0}}, true},
        {"rotated corner reaches", {{0, 0, 0}, {0, 0, 45}}, {{2.3f, 0, 0}}, true},
        {"rotated corner falls short", {{0, 0, 0}, {0, 0, 45}}, {{2.5f, 0, 0}}, false},
        // Two crossed diamonds whose only separating axis is the cross product of two edges.
        {"crossed edges apart", {{0, 0, 0}, {0, 0, 45}}, {{0, 2 * ROOT2 + 0.05f, 0}, {45, 0, 0}}, false},
        {"crossed edges through", {{0, 0, 0}, {0, 0, 45}}, {{0, 2 * ROOT2 - 0.05f, 0}, {45, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& a = Make<BoxCollider>(c.a, Vec3(2));
        auto& b = Make<BoxCollider>(c.b, Vec3(2));
        EXPECT_EQ(Overlaps(a.WorldShape(), b.WorldShape()), c.overlap);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Overlaps(b.WorldShape(), a.WorldShape()), c.overlap);
    }
}

// At (1.5, 1.5) the sphere's centre is 0.707 from the box corner (1, 1), so radius 0.6 misses and
// 0.75 reaches. Turning the box presents a face instead: the centre is 2.121 out along its normal,
// 1.121 beyond the face, and 0.75 no longer reaches.
TEST_F(ShapeScene, SphereAgainstBoxUsesTheTrueDistanceToCornersAndFaces) {
    struct Case {
        const char* label;
        Pose box;
        Vec3 sphereAt;
        float radius;
        bool overlap;
    } cases[] = {
        {"beside a face", {}, {1.5f, 0, 0}, 0.6f, true},
        {"off a corner", {}, {1.5f, 1.5f, 0}, 0.6f, false},
        {"touching a corner", {}, {1.5f, 1.5f, 0}, 0.75f, true},
        {"rotated box turns a face towards it", {{0, 0, 0}, {0, 0, 45}}, {1.5f, 1.5f, 0}, 0.75f, false},
        {"rotated box turns a corner towards it", {{0, 0, 0}, {0, 0, 45}}, {1.8f, 0, 0}, 0.45f, true},
        {"stretched box", {{0, 0, 0}, {0, 0, 0}, {1, 1, 3}}, {0, 0, 3.2f}, 0.3f, true},
        {"inside", {}, {0.2f, 0, 0}, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& box = Make<BoxCollider>(c.box, Vec3(2));
        auto& sphere = Make<SphereCollider>(Pose{c.sphereAt}, c.radius);
        EXPECT_EQ(Overlaps(box.WorldShape(), sphere.WorldShape()), c.overlap);
    }
    // A sphere stays a sphere under uneven scale and takes the largest factor, 3. The radii then
    // sum to 2.5, which lies between the two distances tried, 2.4 and 2.6.
    auto& s1 = Make<SphereCollider>(Pose{{0, 0, 0}, {}, {1, 3, 1}}, 0.5f);  // radius 1.5
    auto& s2 = Make<SphereCollider>(Pose{{2.4f, 0, 0}}, 1.0f);
    EXPECT_TRUE(Overlaps(s1.WorldShape(), s2.WorldShape()));
    s2.transform().SetPosition({2.6f, 0, 0});
    EXPECT_FALSE(Overlaps(s1.WorldShape(), s2.WorldShape()));
}

TEST_F(ShapeScene, RectanglesOverlapAndContainPointsInTheirOwnAxes) {
    auto& diamond = Make<BoxCollider2D>(Pose{{0, 0, 0}, {0, 0, 45}}, Vec2(2, 2));
    auto& square = Make<BoxCollider2D>(Pose{{1.3f, 1.3f, 0}}, Vec2(1, 1));
    // The square's nearest corner (0.8, 0.8) lies 1.131 along the diagonal, past the diamond's
    // face at 1. Centred on (1, 1) instead, that corner is at 0.707 and inside.
    EXPECT_FALSE(Overlaps(diamond.WorldShape(), square.WorldShape()));  // inside the diamond's bounds only
    square.transform().SetPosition({1.0f, 1.0f, 0});
    EXPECT_TRUE(Overlaps(diamond.WorldShape(), square.WorldShape()));

    struct Case {
        Vec2 point;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{1.3f, 0}, true}, {{1.0f, 1.0f}, false}, {{0, -1.4f}, true}, {{0, -1.45f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Contains(diamond.WorldShape(), c.point), c.inside) << c.point.x << "," << c.point.y;

    // Offset and scale move and stretch the rectangle; z plays no part.
    auto& wide = Make<BoxCollider2D>(Pose{{5, 0, 7}, {}, {2, 1, 1}}, Vec2(1, 1), Vec2(1, 0));
    // The offset is scaled too: 1 becomes 2, so the centre is x = 7 and the rectangle spans 6 to
    // 8. With an unscaled offset it would span 5 to 7 and both answers would flip.
    EXPECT_TRUE(Contains(wide.WorldShape(), {7.9f, 0.4f}));
    EXPECT_FALSE(Contains(wide.WorldShape(), {5.9f, 0.0f}));
}

}  // namespace
