#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/rigid_body_world.hpp"
#include "platform/physics/trigger_volume.hpp"
#include "platform/random/random.hpp"

using namespace platform;

namespace {

constexpr double PHYSICS_STEP = 1.0 / 60;

// A world with a static floor whose top is at y = 0, and a log of what bodies and volumes hear.
struct Lab {
    World world;
    std::vector<std::string> log;
    Subscriptions subscriptions;
    GameObject& floor = world.CreateObject("floor");

    Lab() {
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<RigidBody>(BodyShape::Box({5, 0.5f, 5}), BodyType::Static);
    }
    ~Lab() { Physics::ResetLayerCollisions(); }

    RigidBody& Body(const char* name, BodyShape shape, Vec3 at, BodyType type = BodyType::Dynamic) {
        GameObject& g = world.CreateObject(name);
        g.transform().SetPosition(at);
        return g.AddComponent<RigidBody>(std::move(shape), type);
    }
    RigidBody& Ball(const char* name, Vec3 at) { return Body(name, BodyShape::Sphere(0.25f), at); }
    TriggerVolume& Zone(const char* name, Vec3 at, Vec3 halfExtents) {
        GameObject& g = world.CreateObject(name);
        g.transform().SetPosition(at);
        return g.AddComponent<TriggerVolume>(BodyShape::Box(halfExtents));
    }

    void Listen(RigidBody& body) {
        const std::string who = body.gameObject().name();
        subscriptions += body.ContactEntered.Add([this, who](RigidBody& o) { Note(who + ".ContactEntered(" + o.gameObject().name() + ")"); });
        subscriptions += body.ContactExited.Add([this, who](RigidBody& o) { Note(who + ".ContactExited(" + o.gameObject().name() + ")"); });
    }
    void Listen(TriggerVolume& zone) {
        const std::string who = zone.gameObject().name();
        subscriptions += zone.BodyEntered.Add([this, who](RigidBody& o) { Note(who + ".BodyEntered(" + o.gameObject().name() + ")"); });
        subscriptions += zone.BodyExited.Add([this, who](RigidBody& o) { Note(who + ".BodyExited(" + o.gameObject().name() + ")"); });
    }
    void Note(const std::string& what) { log.push_back(std::to_string(Time::frameCount()) + " " + what); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(PHYSICS_STEP);
    }
    RigidBodyWorld& sim() { return world.System<RigidBodyWorld>(); }
};

struct RigidBodies : ::testing::Test, Lab {};

TEST_F(RigidBodies, ABallFallsUnderGravityLandsOnceAndComesToRestOnTheFloor) {
    RigidBody& ball = Ball("ball", {0, 2.25f, 0});
    Listen(ball);
    Frames(30);
    // Half a second of free fall: 9.81 / 2 * 0.25 = 1.23 down, within the step's error.
    EXPECT_NEAR(ball.transform().position().y, 2.25f - 1.226f, 0.05f);
    EXPECT_LT(ball.velocity().y, -4.5f);
    Frames(150);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 0.05f);
    // It touched the floor once (bounces would show as more entries) and sleeps there.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("ball.ContactEntered(floor)"), std::string::npos);
    Frames(180);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(sim().AwakeBodyCount(), 0u);
}

TEST_F(RigidBodies, PausedGameTimeHoldsEveryBodyWhereItIs) {
    RigidBody& ball = Ball("ball", {0, 2, 0});
    Frames(5);
    const Vec3 before = ball.transform().position();
    world.time().timeScale = 0;
    Frames(30);
    EXPECT_EQ(ball.transform().position(), before);
    world.time().timeScale = 1;
    Frames(1);
    EXPECT_LT(ball.transform().position().y, before.y);
}

TEST_F(RigidBodies, AKinematicBodyFollowsItsTransformAndSweepsARestingBallAside) {
    RigidBody& ball = Ball("ball", {0, 0.25f, 0});
    RigidBody& pusher = Body("pusher", BodyShape::Box({0.2f, 0.2f, 0.5f}), {-1, 0.2f, 0}, BodyType::Kinematic);
    Frames(150);  // still for two seconds: asleep
    ASSERT_TRUE(ball.IsSleeping());
    // 3 units a second along x: through where the ball rests.
    for (int i = 1; i <= 40; ++i) {
        pusher.transform().SetPosition({-1 + 0.05f * static_cast<float>(i), 0.2f, 0});
        Frames(1);
    }
    EXPECT_EQ(pusher.transform().position(), Vec3(1, 0.2f, 0));
    EXPECT_GT(ball.transform().position().x, 1.2f);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.1f);
}

// What sleeps on a body must not stay hanging where it slept when that body goes or changes.
TEST_F(RigidBodies, ABoxAsleepOnAnotherFallsWhenTheOneUnderItLeavesOrChanges) {
    enum class Change { Disabled, Deactivated, Destroyed, MadeKinematicAndMoved };
    for (Change change : {Change::Disabled, Change::Deactivated, Change::Destroyed, Change::MadeKinematicAndMoved}) {
        SCOPED_TRACE(static_cast<int>(change));
        RigidBody& under = Body("under", BodyShape::Box({0.3f, 0.3f, 0.3f}), {0, 0.3f, 0});
        RigidBody& top = Body("top", BodyShape::Box({0.2f, 0.2f, 0.2f}), {0, 0.8f, 0});
        Frames(90);  // at rest for more than the sleep delay
        ASSERT_TRUE(top.IsSleeping());
        ASSERT_TRUE(under.IsSleeping());
        switch (change) {
            case Change::Disabled: under.SetEnabled(false); break;
            case Change::Deactivated: under.gameObject().SetActive(false); break;
            case Change::Destroyed: world.Destroy(under.gameObject()); break;
            case Change::MadeKinematicAndMoved:
                under.SetKinematic(true);
                under.transform().SetPosition({3, 0.3f, 0});
                break;
        }
        Frames(60);
        EXPECT_NEAR(top.transform().position().y, 0.2f, 0.02f);
        Frames(60);
        EXPECT_TRUE(top.IsSleeping());
        world.Destroy(top.gameObject());
        if (change != Change::Destroyed) world.Destroy(under.gameObject());
        Frames(1);
    }
}

// A row of boxes side by side, asleep: one hops and lands; the far end of the row sleeps on.
TEST_F(RigidBodies, ABodyMovingInARestingRowWakesItsNeighboursButNotTheRow) {
    std::vector<RigidBody*> row;
    for (int i = 0; i < 8; ++i) row.push_back(&Body("box", BodyShape::Box({0.2f, 0.2f, 0.2f}), {0.401f * static_cast<float>(i), 0.2f, 0}));
    Frames(60);
    for (RigidBody* box : row) ASSERT_TRUE(box->IsSleeping());
    row[0]->WakeUp();
    row[0]->SetVelocity({0, 3, 0});
    bool farEndWoke = false, neighbourWoke = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        farEndWoke = farEndWoke || !row.back()->IsSleeping();
        neighbourWoke = neighbourWoke || !row[1]->IsSleeping();
    }
    EXPECT_TRUE(neighbourWoke);
    EXPECT_FALSE(farEndWoke);
    EXPECT_NEAR(row[0]->transform().position().y, 0.2f, 0.01f);
    Frames(60);
    EXPECT_EQ(sim().AwakeBodyCount(), 0u);
}

TEST_F(RigidBodies, ABodyMadeKinematicHoldsItsPoseAndMadeDynamicAgainFallsFromRest) {
    RigidBody& ball = Ball("ball", {0, 2, 0});
    Frames(10);
    ball.SetKinematic(true);
    ball.transform().SetPosition({1, 3, 0});
    Frames(30);
    EXPECT_EQ(ball.transform().position(), Vec3(1, 3, 0));
    ball.SetKinematic(false);
    EXPECT_EQ(ball.velocity(), Vec3(0));
    Frames(1);
    EXPECT_LT(ball.transform().position().y, 3.0f);
    EXPECT_GT(ball.transform().position().y, 2.99f);
    // Moving a dynamic body's transform places it there.
    ball.transform().SetPosition({-2, 1, 0});
    Frames(1);
    EXPECT_NEAR(ball.transform().position().x, -2.0f, 1e-4f);
}

TEST_F(RigidBodies, ATriggerHearsABodyFallInAndOutButNeverTheStaticFloorItCrosses) {
    TriggerVolume& zone = Zone("zone", {0, 1.5f, 0}, {1, 0.5f, 1});
    Zone("floorZone", {0, 0, 0}, {1, 0.2f, 1});  // overlaps the floor: quiet until the ball arrives
    Listen(zone);
    Listen(*world.Find("floorZone")->GetComponent<TriggerVolume>());
    RigidBody& ball = Ball("ball", {0, 3, 0});
    Frames(120);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("zone.BodyEntered(ball)"), std::string::npos);
    EXPECT_NE(log[1].find("zone.BodyExited(ball)"), std::string::npos);
    EXPECT_NE(log[2].find("floorZone.BodyEntered(ball)"), std::string::npos);
    // It rests inside the floor zone; switching the zone off ends the overlap, on again starts it.
    EXPECT_TRUE(world.Find("floorZone")->GetComponent<TriggerVolume>()->Contains(ball));
    EXPECT_FALSE(zone.Contains(ball));
    log.clear();
    world.Find("floorZone")->GetComponent<TriggerVolume>()->SetEnabled(false);
    Frames(1);
    world.Find("floorZone")->GetComponent<TriggerVolume>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("floorZone.BodyExited(ball)"), std::string::npos);
    EXPECT_NE(log[1].find("floorZone.BodyEntered(ball)"), std::string::npos);
}

TEST_F(RigidBodies, ATriggerHearsKinematicBodiesComeAndGoLikeAnyMovingOne) {
    TriggerVolume& zone = Zone("zone", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    Listen(zone);
    RigidBody& carried = Body("carried", BodyShape::Box({0.1f, 0.1f, 0.1f}), {0, 3, 0}, BodyType::Kinematic);
    RigidBody& ball = Ball("ball", {2, 3, 0});
    Frames(2);
    ball.SetKinematic(true);  // picked up
    carried.transform().SetPosition({0.2f, 1, 0});
    ball.transform().SetPosition({-0.2f, 1, 0});
    Frames(2);
    EXPECT_TRUE(zone.Contains(carried));
    EXPECT_TRUE(zone.Contains(ball));
    carried.transform().SetPosition({0.2f, 3, 0});
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NE(log.back().find("zone.BodyExited(carried)"), std::string::npos);
}

TEST_F(RigidBodies, AHullTriggerHoldsWhatReachesIntoItAndNothingBeyondItsFaces) {
    // A wedge over the floor: x >= 0, z >= 0, x + z <= 2, y from 0 to 1.
    std::vector<Vec3> corners;
    for (float y : {0.0f, 1.0f}) corners.insert(corners.end(), {{0, y, 0}, {2, y, 0}, {0, y, 2}});
    BodyShape wedge = BodyShape::ConvexHull(corners);
    wedge.margin = 0.001f;
    GameObject& z = world.CreateObject("wedge");
    auto& zone = z.AddComponent<TriggerVolume>(std::move(wedge));
    struct Case {
        Vec3 at;
        bool inside;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f}, true},     // deep inside
        {{1.1f, 0.5f, 1.1f}, true},     // its centre past the slanted face, reaching back in
        {{1.3f, 0.5f, 1.3f}, false},    // clear of the slanted face
        {{-0.2f, 0.5f, 0.5f}, true},    // across the face at x = 0
        {{-0.3f, 0.5f, 0.5f}, false},   // just clear of it
        {{0.5f, 1.2f, 0.5f}, true},     // across the top
        {{3.0f, 0.5f, -1.0f}, false},   // far off
    };
    std::vector<RigidBody*> balls;
    for (const Case& c : cases) {
        RigidBody& b = Body("probe", BodyShape::Sphere(0.25f), c.at, BodyType::Kinematic);
        balls.push_back(&b);
    }
    Frames(2);
    for (std::size_t i = 0; i < balls.size(); ++i) EXPECT_EQ(zone.Contains(*balls[i]), cases[i].inside) << i;
    EXPECT_EQ(zone.OverlapCount(), 4u);
}

TEST_F(RigidBodies, AMovingTriggerFindsSleepingBodiesAndLeavesThemBehind) {
    RigidBody& ball = Ball("ball", {0, 0.25f, 0});
    Frames(150);
    ASSERT_TRUE(ball.IsSleeping());
    TriggerVolume& zone = Zone("zone", {-2, 0.25f, 0}, {0.3f, 0.3f, 0.3f});
    Listen(zone);
    for (int i = 1; i <= 40; ++i) {
        zone.transform().SetPosition({-2 + 0.1f * static_cast<float>(i), 0.25f, 0});
        Frames(1);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("zone.BodyEntered(ball)"), std::string::npos);
    EXPECT_NE(log[1].find("zone.BodyExited(ball)"), std::string::npos);
    EXPECT_TRUE(ball.IsSleeping());  // a trigger pushes nothing
}

TEST_F(RigidBodies, LayersThatIgnoreEachOtherPassThroughAndMeetAgainWhenTheLayerChanges) {
    const int ghostLayer = Layers::Define("PhysicsTestGhost");
    const int floorLayer = Layers::Define("PhysicsTestFloor");
    floor.SetLayer(floorLayer);
    Physics::IgnoreLayerCollision(ghostLayer, floorLayer);
    TriggerVolume& zone = Zone("zone", {0, -1, 0}, {1, 0.3f, 1});
    zone.gameObject().SetLayer(floorLayer);
    Listen(zone);
    RigidBody& ball = Ball("ball", {0, 1, 0});
    ball.gameObject().SetLayer(ghostLayer);
    Listen(ball);
    Frames(40);
    EXPECT_LT(ball.transform().position().y, -1.0f);  // through the floor, unseen by the zone
    EXPECT_EQ(log, std::vector<std::string>{});

    // Back above the floor on a layer that meets it: it lands.
    ball.gameObject().SetLayer(Layers::DEFAULT);
    ball.transform().SetPosition({0, 1, 0});
    ball.SetVelocity({0, 0, 0});
    Frames(90);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("ball.ContactEntered(floor)"), std::string::npos);

    // The floor's layer no longer meets the ball's: it falls again, and the contact ends.
    Physics::IgnoreLayerCollision(Layers::DEFAULT, floorLayer);
    ball.WakeUp();
    Frames(30);
    EXPECT_LT(ball.transform().position().y, 0.0f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("ball.ContactExited(floor)"), std::string::npos);
}

TEST_F(RigidBodies, ADestroyedBodyEndsItsContactsAndTheLastBodyGoneLeavesAnEmptySimulation) {
    RigidBody& ball = Ball("ball", {0, 0.25f, 0});
    TriggerVolume& zone = Zone("zone", {0, 0.25f, 0}, {1, 1, 1});
    Listen(*floor.GetComponent<RigidBody>());
    Listen(zone);
    Frames(10);
    log.clear();
    ball.gameObject().AddComponent<RigidBody>(BodyShape::Sphere(0.1f), BodyType::Kinematic);  // a second one on it
    Destroy(ball.gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"10 floor.ContactExited(ball)", "10 zone.BodyExited(ball)"}));
    EXPECT_EQ(sim().BodyCount(), 1u);
    Destroy(floor);
    Destroy(zone.gameObject());
    EXPECT_EQ(sim().BodyCount(), 0u);
    EXPECT_EQ(sim().TouchingPairCount(), 0u);
    Frames(2);  // stepping an empty simulation does nothing
}

TEST_F(RigidBodies, ABallRestsOnAStaticTriangleMeshAndRollsDownItsSlope) {
    Destroy(floor);
    // A ramp falling toward +x into a flat run.
    GameObject& ground = world.CreateObject("ground");
    ground.AddComponent<RigidBody>(
        BodyShape::TriangleMesh({{-2, 1, -1}, {0, 0, -1}, {0, 0, 1}, {-2, 1, 1}, {3, 0, -1}, {3, 0, 1}},
                                {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2}),
        BodyType::Static);
    RigidBody& ball = Ball("ball", {-1.5f, 1.5f, 0});
    Frames(90);
    EXPECT_GT(ball.transform().position().x, -1.0f);
    EXPECT_NEAR(ball.transform().position().y, ball.transform().position().x < 0 ? -0.5f * ball.transform().position().x + 0.28f : 0.25f,
                0.03f);
}

TEST_F(RigidBodies, BrokenShapesAndMovingMeshesAreReportedAndReplaced) {
    Log::Clear();
    RigidBody& odd = Body("odd", BodyShape::Box({0, 1, 1}), {0, 0.5f, 0});
    RigidBody& mesh = Body("mesh", BodyShape::TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}), {0, 0, 0});
    EXPECT_EQ(mesh.type(), BodyType::Static);
    EXPECT_EQ(odd.type(), BodyType::Dynamic);
    int errors = 0;
    for (const auto& line : Log::Lines()) errors += line.level == Log::Level::Error ? 1 : 0;
    EXPECT_EQ(errors, 2);
    Frames(60);
    EXPECT_NEAR(odd.transform().position().y, 0.05f, 0.01f);  // the stand-in sphere rests on the floor
}

// A dish of solid parts: an eight-sided floor of two crossed slabs whose top is at y = 0, and
// a rim of 16 boards sloping up from radius 0.8 to radius 1.2 at y = 0.4.
BodyShape Dish() {
    constexpr int SIDES = 16;
    std::vector<BodyShapePart> parts;
    parts.push_back({BodyShape::Box({0.82f, 0.1f, 0.82f}), {0, -0.1f, 0}});
    parts.push_back({BodyShape::Box({0.82f, 0.1f, 0.82f}), {0, -0.1f, 0}, AngleAxis(45, {0, 1, 0})});
    for (int i = 0; i < SIDES; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / SIDES;
        const Vec3 outward{std::cos(a), 0, std::sin(a)};
        const Vec3 slope = glm::normalize(outward + Vec3(0, 1, 0));
        const Vec3 normal = glm::normalize(Vec3(0, 1, 0) - outward);
        parts.push_back({BodyShape::Box({0.26f, 0.05f, 0.3f}), outward * 1.0f + Vec3(0, 0.2f, 0) - normal * 0.05f,
                         LookRotation(slope, normal)});
    }
    return BodyShape::Compound(std::move(parts));
}

// Coins (flat blocks) of a seeded pile dropped into the dish: every run from one seed gives the
// same bits.
std::vector<float> DropPile(std::uint64_t seed) {
    World world;
    Random::Seed(seed);
    world.CreateObject("bowl").AddComponent<RigidBody>(Dish(), BodyType::Static);
    std::vector<RigidBody*> coins;
    for (int i = 0; i < 40; ++i) {
        GameObject& g = world.CreateObject("coin");
        const Vec2 p = Random::InsideUnitCircle() * 0.9f;
        g.transform().SetPosition({p.x, 0.1f + 0.02f * static_cast<float>(i), p.y});
        g.transform().SetEulerAngles({90, Random::Range(0.0f, 180.0f), Random::Range(0.0f, 180.0f)});
        coins.push_back(&g.AddComponent<RigidBody>(BodyShape::Box({0.055f, 0.055f, 0.015f}), BodyType::Dynamic, 0.01f));
    }
    for (int i = 0; i < 600; ++i) world.Step(PHYSICS_STEP);
    std::vector<float> out;
    for (RigidBody* c : coins) {
        const Vec3 p = c->transform().position();
        const Quat q = c->transform().rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
}

TEST(RigidBodyReplay, TheSameSeedGivesTheSamePileAfter600StepsAndAnotherSeedAnother) {
    const std::vector<float> first = DropPile(7);
    const std::vector<float> second = DropPile(7);
    EXPECT_EQ(first, second);  // bit for bit
    EXPECT_NE(first, DropPile(8));
    // And the pile lies in the dish, none through its floor, the highest a few coins up.
    for (std::size_t i = 0; i < first.size(); i += 7) {
        EXPECT_LT(std::hypot(first[i], first[i + 2]), 1.2f);
        EXPECT_GT(first[i + 1], 0.0f);
        EXPECT_LT(first[i + 1], 0.3f);
    }
}

}  // namespace
