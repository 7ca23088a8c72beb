// Particles striking colliders on chosen layers: where they are reported, what they pass
// through, and which of a collider and the ground comes first.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/sphere_collider.hpp"

using namespace platform;

namespace {

struct CollidingRain : ::testing::Test {
    World world;
    // Layer names outlive a single test; defining the same name again gives back the same index.
    int crowd = Layers::Define("ParticleTestCrowd");
    std::vector<ParticleHit> struck, landed;
    // Declared last and so destroyed first: the listeners write to struck and landed, which must
    // outlive them.
    Subscriptions listening;

    void TearDown() override { Log::Clear(); }

    // Points dropped straight down from `at` with full gravity onto the plane y = 0,
    // stopped by colliders on the crowd layer.
    ParticleSystem& Rain(Vec3 at, Vec3 direction = {0, -1, 0}, float speed = 0) {
        GameObject& g = world.CreateObject("rain");
        g.transform().SetPosition(at);
        ParticleSettings s;
        s.looping = false;
        // No points come by themselves; a test gets exactly as many as it asks for with Emit.
        s.rateOverTime = 0;
        s.startSpeedMin = s.startSpeedMax = speed;
        s.startLifetimeMin = s.startLifetimeMax = 10;
        s.gravityModifier = 1;
        s.direction = direction;
        s.spreadAngle = 0;
        s.collidesWithGround = true;
        s.collisionLayers = LayerMask::FromLayer(crowd);
        auto& ps = g.AddComponent<ParticleSystem>(s);
        listening += ps.colliderHit.Add([this](const ParticleHit& h) { struck.push_back(h); });
        listening += ps.groundHit.Add([this](const ParticleHit& h) { landed.push_back(h); });
        return ps;
    }
    GameObject& Person(Vec3 at, int layer) {
        GameObject& g = world.CreateObject("person");
        g.transform().SetPosition(at);
        g.SetLayer(layer);
        return g;
    }
    // Drives the system directly instead of through World::Step, so a destroy made by a listener
    // takes effect at once. The system itself must survive the loop, as the reference is not
    // checked between steps.
    void Fall(ParticleSystem& ps, float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds; t += dt) ps.Simulate(dt);
    }
};

TEST_F(CollidingRain, APointStrikesTheTopOfASphereAndOfABoxWhateverTheStep) {
    // After a fall of 14 a point moves at about 16.6 and covers some 2.4 in a step of 1/7 s. That
    // is more than the sphere's diameter of 2, so testing end positions alone could jump over it.
    for (float dt : {1.0f / 60, 1.0f / 7}) {
        SCOPED_TRACE(dt);
        struck.clear();
        landed.clear();
        // The sphere's top is at 5 + 1 = 6. The box below spans y from 0 to 2 and x from 9 to 11,
        // so its point at x = 10.5 comes down on the top face, off centre.
        GameObject& head = Person({0, 5, 0}, crowd);
        auto& sphere = head.AddComponent<SphereCollider>(1.0f);
        GameObject& crate = Person({10, 1, 0}, crowd);
        auto& box = crate.AddComponent<BoxCollider>(Vec3(2, 2, 2));
        ParticleSystem& over = Rain({0, 20, 0});
        over.Emit(1);
        ParticleSystem& overBox = Rain({10.5f, 20, 0.5f});
        overBox.Emit(1);
        // This system runs to its end before the other begins, which puts the sphere's strike
        // first in the list.
        Fall(over, 3, dt);
        Fall(overBox, 3, dt);
        ASSERT_EQ(struck.size(), 2u);
        EXPECT_TRUE(landed.empty()) << "stopped before the ground";
        EXPECT_EQ(struck[0].collider, &sphere);
        EXPECT_NEAR(glm::distance(struck[0].point, Vec3(0, 6, 0)), 0.0f, 1e-3f);
        EXPECT_NEAR(struck[0].normal.y, 1.0f, 1e-4f);
        EXPECT_LT(struck[0].velocity.y, -10.0f);
        EXPECT_EQ(struck[1].collider, &box);
        EXPECT_NEAR(glm::distance(struck[1].point, Vec3(10.5f, 2, 0.5f)), 0.0f, 1e-3f);
        EXPECT_EQ(over.particleCount(), 0) << "they die where they strike";
        // Colliders left from the first step size would catch the points of the second.
        for (GameObject* g : {&head, &crate, &over.gameObject(), &overBox.gameObject()}) world.Destroy(*g);
        world.Step(1.0 / 60);
    }
}

TEST_F(CollidingRain, OtherLayersTriggersFlatBoxesAndSwitchedOffCollidersLetPointsThrough) {
    const int other = Layers::Define("ParticleTestScenery");
    // Five obstacles stand in the path of the points, each with a different reason to be ignored.
    // If one of them counted, struck would not be empty and fewer than three points would land.
    Person({0, 5, 0}, other).AddComponent<SphereCollider>(1.0f);
    Person({0, 8, 0}, crowd).AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);
    Person({0, 11, 0}, crowd).AddComponent<BoxCollider2D>(Vec2(4, 4));
    Person({0, 14, 0}, crowd).AddComponent<SphereCollider>(1.0f).SetEnabled(false);
    Person({0, 17, 0}, crowd).AddComponent<SphereCollider>(1.0f).gameObject().SetActive(false);
    ParticleSystem& ps = Rain({0, 20, 0});
    ps.Emit(3);
    Fall(ps, 3);
    EXPECT_TRUE(struck.empty());
    ASSERT_EQ(landed.size(), 3u);
    // A landing carries no collider, which lets a listener tell it from a strike.
    EXPECT_EQ(landed[0].collider, nullptr);
    EXPECT_EQ(landed[0].normal, Vec3(0, 1, 0));
}

TEST_F(CollidingRain, WhicheverComesFirstStopsThePoint) {
    // One long step: the straight path meets a sphere (under the plane) only after the point
    // has come down on the ground, so the ground takes it.
    Person({0.98f, -0.2f, 0}, crowd).AddComponent<SphereCollider>(0.06f);
    // From height 1 the point lands after sqrt(2 / 9.81) = 0.45 s at x = 0.90. The single step of
    // 0.5 s would end near (1, -0.23), inside the sphere, so looking only at where the step ends
    // would report the wrong hit.
    ParticleSystem& low = Rain({0, 1, 0}, {1, 0, 0}, 2);
    low.Emit(1);
    Fall(low, 0.5f, 0.5f);
    EXPECT_TRUE(struck.empty());
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_NEAR(landed[0].point.x, 2 * std::sqrt(2 / 9.81f), 1e-3f);
    // Thrown at a sphere from just above the ground: it strikes it before it lands.
    landed.clear();
    // The sphere begins at x = 1.4, reached in 0.07 s after a drop of about 0.02. The ground would
    // take 0.38 s. Setting z to 5 keeps this throw clear of the first sphere.
    Person({2, 0.6f, 5}, crowd).AddComponent<SphereCollider>(0.6f);
    ParticleSystem& aimed = Rain({0, 0.7f, 5}, {1, 0, 0}, 20);
    aimed.Emit(1);
    Fall(aimed, 2);
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_LT(struck[0].point.x, 1.5f);
    EXPECT_TRUE(landed.empty());
}

TEST_F(CollidingRain, PointsKeptAfterAStrikeRestWhereTheyStruck) {
    Person({0, 5, 0}, crowd).AddComponent<SphereCollider>(1.0f);
    ParticleSystem& ps = Rain({0, 20, 0});
    ParticleSettings s = ps.settings();
    s.dieOnCollision = false;
    ps.SetSettings(s);
    ps.Emit(1);
    // The fall to the sphere takes about 1.7 s, so the point rests there for over two seconds
    // without being reported again, and its lifetime of 10 s has not run out.
    Fall(ps, 4);
    ASSERT_EQ(struck.size(), 1u);
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].position.y, 6.0f, 1e-3f);
    EXPECT_TRUE(landed.empty()) << "it lies on the sphere, not on the ground";
}

TEST_F(CollidingRain, AListenerMayTakeTheStruckColliderOrTheEmitterAway) {
    GameObject& head = Person({0, 5, 0}, crowd);
    head.AddComponent<SphereCollider>(1.0f);
    ParticleSystem& ps = Rain({0, 20, 0});
    int calls = 0;
    // Added after the listener in Rain, which has stored the hit by the time this one destroys the
    // collider.
    auto remove = ps.colliderHit.Add([&](const ParticleHit& h) {
        ++calls;
        if (h.collider) world.Destroy(h.collider->gameObject());  // freed at once outside a frame
    });
    // Both points start alike and strike in the same step, so the second is reported when the
    // sphere has already been destroyed.
    ps.Emit(2);
    Fall(ps, 3);
    ASSERT_EQ(struck.size(), 2u);
    // The stored pointer is not emptied when its collider is freed. It may be compared with null
    // here but must not be followed.
    EXPECT_NE(struck[0].collider, nullptr);
    EXPECT_EQ(struck[1].collider, nullptr) << "the second strike finds its collider gone";
    EXPECT_EQ(world.Find("person"), nullptr);

    Person({0, 5, 0}, crowd).AddComponent<SphereCollider>(1.0f);
    auto end = ps.colliderHit.Add([&](const ParticleHit&) { world.Destroy(ps.gameObject()); });
    ps.Emit(2);
    Ref<ParticleSystem> alive = &ps;
    // The ref ends the loop as soon as a listener destroys the emitter; ps must not be used after
    // that.
    for (int i = 0; i < 200 && alive; ++i) ps.Simulate(1.0f / 60);
    EXPECT_FALSE(alive);
    // Two strikes from the first round and one from the second, whose other point goes unreported.
    EXPECT_EQ(calls, 3) << "nothing is reported once the emitter is gone";
}

}  // namespace
