/*
 * Checks rays against boxes and spheres: the nearest hit, its point and normal, layer masks,
 * triggers, moved or destroyed colliders and rejected rays. The fixture puts its targets in
 * separate lanes along x, so a ray along z meets only what stands in its own lane, and a table of
 * cases runs through them. The last two tests leave the scene aside and check the table of layer
 * names, which is shared state and is therefore reset before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"

using namespace platform;

namespace {

// A row of targets along +z, one per lane on x, each reached by a ray from z = 0.
struct RaycastScene : ::testing::Test {
    World world;
    int money = Layers::Define("Money");
    int customer = Layers::Define("Customer");

    GameObject& Box(const char* name, Vec3 position, Vec3 size, int layer) {
        GameObject& g = world.CreateObject(name);
        g.transform().SetPosition(position);
        g.SetLayer(layer);
        g.AddComponent<BoxCollider>(size);
        return g;
    }

    // Most front faces stand at z = 9, which gives the usual distance of 9. The child gets there
    // through its parent: local z of 5 times 2 is 10, and its size of 1 doubles to 2.
    RaycastScene() {
        Log::Clear();
        Box("near", {0, 0, 10}, Vec3(2), money);
        Box("far", {0, 0, 20}, Vec3(2), customer);
        // Turned by 45 degrees it shows an edge to the ray, half a diagonal or 1.41 ahead of its
        // centre.
        Box("turned", {10, 0, 10}, Vec3(2), money).transform().SetEulerAngles({0, 45, 0});
        // Scaling makes it 4 deep, from z = 8 to 12, while its top stays at y = 0.5.
        Box("stretched", {20, 0, 10}, Vec3(1), money).transform().SetLocalScale({1, 1, 4});
        GameObject& ball = world.CreateObject("ball");
        ball.transform().SetPosition({-10, 0, 10});
        // The radius becomes 0.5 * 2 = 1, so the front is at z = 9.
        ball.transform().SetLocalScale({1, 2, 1});  // the largest axis scales the radius
        ball.AddComponent<SphereCollider>(0.5f);
        // Here the collider alone is off; the next box has an active collider on an inactive
        // object. Rays must pass through both.
        Box("switchedOff", {30, 0, 10}, Vec3(2), money).GetComponent<BoxCollider>()->SetEnabled(false);
        Box("hidden", {40, 0, 10}, Vec3(2), money).SetActive(false);
        GameObject& parent = world.CreateObject("parent");
        parent.transform().SetPosition({50, 0, 0});
        parent.transform().SetLocalScale(Vec3(2));
        GameObject& child = world.CreateObject("child", parent);
        child.transform().SetLocalPosition({0, 0, 5});
        child.AddComponent<BoxCollider>(Vec3(1));
        world.CreateObject("flat").AddComponent<BoxCollider2D>(Vec2(100, 100));  // rays do not see 2D
    }
};

// One row of the table. With a null expected name, distance and normal are not looked at.
struct RayCase {
    const char* label;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    std::vector<const char*> layers;  // empty: every layer
    const char* expected;              // nullptr: no hit
    float distance;
    Vec3 normal;
};

TEST_F(RaycastScene, NearestHitHonoursMasksDistancesAndColliderState) {
    const float inf = Physics::kInfinity;
    const float diagonal = 10.0f - std::sqrt(2.0f);
    const RayCase cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 1}, inf, {}, "near", 9, {0, 0, -1}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 5}, inf, {}, "near", 9, {0, 0, -1}},
        {"mask skips the nearer layer", {0, 0, 0}, {0, 0, 1}, inf, {"Customer"}, "far", 19, {0, 0, -1}},
        {"two layers at once: nearest", {0, 0, 0}, {0, 0, 1}, inf, {"Money", "Customer"}, "near", 9, {0, 0, -1}},
        {"just short of the face", {0, 0, 0}, {0, 0, 1}, 8.9f, {}, nullptr, 0, {}},
        {"reaching the face exactly", {0, 0, 0}, {0, 0, 1}, 9.0f, {}, "near", 9, {0, 0, -1}},
        {"targets behind the origin", {0, 0, 30}, {0, 0, 1}, inf, {}, nullptr, 0, {}},
        {"turned round", {0, 0, 30}, {0, 0, -1}, inf, {}, "far", 9, {0, 0, 1}},
        {"from inside a box", {0, 0, 10}, {0, 0, 1}, inf, {}, "far", 9, {0, 0, -1}},
        {"passing above", {0, 5, 0}, {0, 0, 1}, inf, {}, nullptr, 0, {}},
        {"rotated box meets its edge", {10, 0, 0}, {0, 0, 1}, inf, {}, "turned", diagonal, {0, 0, -1}},
        {"scaled box", {20, 0, 0}, {0, 0, 1}, inf, {}, "stretched", 8, {0, 0, -1}},
        {"scaled sphere", {-10, 0, 0}, {0, 0, 1}, inf, {}, "ball", 9, {0, 0, -1}},
        {"sphere from the side", {-10, 0.6f, 10}, {-1, 0, 0}, inf, {}, nullptr, 0, {}},
        {"disabled collider", {30, 0, 0}, {0, 0, 1}, inf, {}, nullptr, 0, {}},
        {"inactive object", {40, 0, 0}, {0, 0, 1}, inf, {}, nullptr, 0, {}},
        {"child of a scaled parent", {50, 0, 0}, {0, 0, 1}, inf, {}, "child", 9, {0, 0, -1}},
        {"from above onto the top face", {20, 10, 10}, {0, -1, 0}, inf, {"Money"}, "stretched", 9.5f, {0, 1, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A row with layers starts from an empty mask and adds them one by one; starting from
        // everything would make the names meaningless.
        LayerMask mask = c.layers.empty() ? LayerMask::Everything() : LayerMask();
        for (const char* name : c.layers) mask = mask | LayerMask::GetMask({name});
        RaycastHit hit;
        bool found = Physics::Raycast(Ray{c.origin, c.direction}, c.maxDistance, mask, &hit);
        if (!c.expected) {
            // The name is read only when something was found, since hit refers to no object
            // otherwise.
            EXPECT_FALSE(found) << "hit " << (found ? hit.gameObject()->name() : "");
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // Distances are in world units whatever the length of the direction: (0, 0, 5) also gives
        // 9, not 1.8.
        Vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::distance(hit.point, expectedPoint), 0.0f, 1e-3f);
        // The std::string makes this compare text; two plain char pointers would be compared by
        // address. The ray meets the edge between two faces, so either normal could be reported.
        if (c.expected != std::string("turned")) {  // its normal has a test of its own
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-3f);
        }
    }
}

TEST_F(RaycastScene, RotatedBoxNormalIsTheFaceHit) {
    RaycastHit hit;
    // Slightly off the corner so that one face is entered first.
    ASSERT_TRUE(Physics::Raycast(Ray{{10.2f, 0, 0}, {0, 0, 1}}, Physics::kInfinity, LayerMask::Everything(), &hit));
    // The faces of the turned box look along the diagonals of x and z. Right of the centre the ray
    // enters the one facing +x and -z.
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(s, 0, -s)), 0.0f, 1e-3f);
}

TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirst) {
    // Starting at z = -5 puts the front faces at distances 14 and 24, so the limit of 10 in the
    // last check stops short of both.
    auto hits = Physics::RaycastAll(Ray{{0, 0, -5}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_EQ(hits[1].gameObject()->name(), "far");
    EXPECT_TRUE(Physics::RaycastAll(Ray{{0, 0, -5}, {0, 0, 1}}, 10.0f).empty());
}

TEST_F(RaycastScene, TriggersAreHitUnlessQueriesSkipThem) {
    world.Find("near")->GetComponent<BoxCollider>()->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::kInfinity, LayerMask::Everything(), &hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::kInfinity, LayerMask::Everything(), &hit));
    // The switch is static and would carry over to other tests, so it goes back on before the
    // result is checked.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(hit.gameObject()->name(), "far");
}

TEST_F(RaycastScene, MovedAndDestroyedCollidersAreSeenAsTheyAreNow) {
    GameObject* nearBox = world.Find("near");
    // No Step follows, so the query has to read the transform as it is now. The front face moves
    // to z = 14, still ahead of "far" at 19.
    nearBox->transform().SetPosition({0, 0, 15});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::kInfinity, LayerMask::Everything(), &hit));
    EXPECT_NEAR(hit.distance, 14.0f, 1e-3f);
    world.Destroy(*nearBox);
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::kInfinity, LayerMask::Everything(), &hit));
    EXPECT_EQ(hit.gameObject()->name(), "far");
}

TEST_F(RaycastScene, BrokenRaysAreRefusedWithALogLine) {
    // A zero direction cannot be normalised, so the ray has no line to follow.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_TRUE(Log::Contains("non-zero direction"));
    // Emptied so that the next check cannot be met by the message from the first ray.
    Log::Clear();
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, -1.0f));
    EXPECT_TRUE(Log::Contains("maxDistance"));
    EXPECT_TRUE(Physics::RaycastAll(Ray{{NAN, 0, 0}, {0, 0, 1}}).empty());
}

TEST(LayersTest, NamesMapToIndicesAndMasks) {
    Layers::Reset();
    Log::Clear();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    const int money = Layers::Define("Money");
    const int customer = Layers::Define("Customer");
    // Index 0 already belongs to "Default", so the first name defined gets 1.
    EXPECT_EQ(money, 1);
    EXPECT_EQ(customer, 2);
    EXPECT_EQ(Layers::Define("Money"), money);  // defining again is harmless
    EXPECT_EQ(Layers::LayerToName(customer), "Customer");
    EXPECT_EQ(LayerMask::GetMask({"Money", "Customer"}).value, (1u << money) | (1u << customer));
    EXPECT_TRUE(Log::Lines().empty());

    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_TRUE(Log::Contains("unknown layer \"Nope\""));
    // The unknown name is left out of the mask, and its index of -1 is not used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Money", "Nope"}).value, 1u << money);

    EXPECT_EQ(Layers::Define("UI", 5), 5);
    EXPECT_EQ(Layers::Define("Other", 5), -1);  // taken
    EXPECT_EQ(Layers::Define("Money", 9), -1);  // already elsewhere
    // Valid indices run from 0 to 31, one for each bit of the mask.
    EXPECT_EQ(Layers::Define("Far", 32), -1);
    // 0, 1 and 2 are in use, so 3 is next; the refused definitions above took no index, and 5 lies
    // further up.
    EXPECT_EQ(Layers::Define("Next"), 3);  // lowest free index
    Layers::Reset();
}

TEST(LayersTest, RunningOutOfLayersIsAnError) {
    Layers::Reset();
    // Fills indices 1 to 31 in order, beside the built-in 0, until none is free.
    for (int i = 1; i < Layers::COUNT; ++i) ASSERT_EQ(Layers::Define("L" + std::to_string(i)), i);
    Log::Clear();
    EXPECT_EQ(Layers::Define("OneTooMany"), -1);
    EXPECT_TRUE(Log::Contains("all 32 layers are taken"));
    // The highest layer uses the top bit, which is why the shift is made on an unsigned 1.
    EXPECT_EQ(LayerMask::GetMask({"L31"}).value, 1u << 31);
    Layers::Reset();
}

}  // namespace
