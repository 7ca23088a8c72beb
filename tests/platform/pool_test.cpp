/*
 * Exercises pooled objects in a live world: how they are spawned, parked, reused, and dropped when
 * something else destroys them. The fixture registers a prefab template whose probe component
 * counts lifecycle calls into a struct owned by the fixture, so a test can tell a reused object
 * from a newly built one by its Awake count. Pools are found by path through a global lookup,
 * while the objects belong to the fixture's world. Tests that depend on deferred destruction,
 * scene loading or running tweens advance the world with explicit steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

// Lives outside the probes, so the totals cover several pooled objects and stay readable after an
// object is destroyed.
struct Counts {
    int awake = 0, enable = 0, disable = 0;
};

struct PooledProbe : Component {
    Counts* counts;
    explicit PooledProbe(Counts* c) : counts(c) {}
    void Awake() override { ++counts->awake; }
    void OnEnable() override { ++counts->enable; }
    void OnDisable() override { ++counts->disable; }
};

// Runs a function inside a frame, where destruction is deferred.
struct Script : Component {
    std::function<void()> body;
    void Update() override {
        // The function is moved out before it is called, so it runs once and later updates find it
        // empty.
        if (body) std::exchange(body, nullptr)();
    }
};

// Does nothing when applied, so the tween test observes lifetime alone.
struct NoTrack final : TweenTrack {
    void Capture(bool) override {}
    void Apply(float) override {}
    void ReverseToFrom(bool) override {}
};

constexpr const char* BILL = "Test/Prefabs/Bill";

struct PoolTest : ::testing::Test {
    World world;
    Counts counts;
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        // The template captures the fixture and hands out the address of its counters, so it must
        // be removed in TearDown before the fixture goes away.
        Resources::RegisterTemplate(BILL, [this](World& w, Transform* parent) -> GameObject& {
            GameObject& bill = w.CreateObject("Bill", parent);
            // A scale other than 1 shows whether a respawn restores the template's scale or just a
            // default one.
            bill.transform().SetLocalScale({2, 2, 2});
            w.CreateObject("Label", bill);
            bill.AddComponent<PooledProbe>(&counts);
            return bill;
        });
    }
    void TearDown() override { Resources::RemoveTemplate(BILL); }
    ObjectPool& pool() { return Pools::Get(BILL); }
};

TEST_F(PoolTest, GivenBackObjectsAreReusedWithAFreshPose) {
    GameObject& left = world.CreateObject("Left");
    GameObject& right = world.CreateObject("Right");
    // The offset separates world from local placement: a later spawn at x = 5 taken as local would
    // end up at x = 105.
    right.transform().SetPosition({100, 0, 0});

    GameObject* bill = pool().Spawn({1, 2, 3}, &left.transform());
    ASSERT_NE(bill, nullptr);
    EXPECT_TRUE(bill->activeInHierarchy());
    EXPECT_EQ(bill->transform().parent(), &left.transform());
    EXPECT_EQ(bill->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool().spawnedCount(), 1u);

    // Spoils scale and rotation while the object is out; the next spawn has to undo both.
    bill->transform().SetLocalScale({0, 0, 0});
    bill->transform().SetLocalEulerAngles({0, 90, 0});
    pool().Despawn(*bill);
    EXPECT_FALSE(bill->activeSelf());
    EXPECT_EQ(left.transform().childCount(), 0u);  // parked out of its old parent
    EXPECT_EQ(pool().parkedCount(), 1u);
    EXPECT_EQ(pool().spawnedCount(), 0u);

    GameObject* again = pool().Spawn({5, 0, 0}, &right.transform());
    EXPECT_EQ(again, bill);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().parent(), &right.transform());
    EXPECT_EQ(again->transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(again->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(AngleBetween(again->transform().localRotation(), Quat(1, 0, 0, 0)), 0.0f, 1e-3f);
    // One object served both spawns: built once, enabled at each spawn, disabled at the single
    // return.
    EXPECT_EQ(counts.awake, 1);
    EXPECT_EQ(counts.enable, 2);
    EXPECT_EQ(counts.disable, 1);

    // The only pooled object is still out, so this spawn builds a second one, this time with a
    // rotation and no parent.
    GameObject* turned = pool().Spawn({0, 0, 0}, EulerToQuat({0, 45, 0}), nullptr);
    EXPECT_NEAR(turned->transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PoolTest, GivingBackTwiceDoesNothingMore) {
    GameObject* bill = pool().Spawn({0, 0, 0});
    pool().Despawn(*bill);
    // Repeats are harmless through the pool and through the global lookup alike: no second
    // disable, no second parked entry and no log line.
    pool().Despawn(*bill);
    Pools::Despawn(*bill);
    EXPECT_EQ(counts.disable, 1);
    EXPECT_EQ(pool().parkedCount(), 1u);
    // Parked once, so handed out once: the second spawn is a new object.
    GameObject* a = pool().Spawn({0, 0, 0});
    GameObject* b = pool().Spawn({0, 0, 0});
    EXPECT_EQ(a, bill);
    EXPECT_NE(b, bill);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PoolTest, ObjectsDestroyedElsewhereLeaveThePool) {
    GameObject& customer = world.CreateObject("Customer");
    GameObject* held = pool().Spawn({0, 0, 0}, &customer.transform());
    // The weak reference can be tested after the object dies, which the raw pointer cannot.
    Ref<GameObject> heldRef = held;
    GameObject* parked = pool().Spawn({0, 0, 0});
    pool().Despawn(*parked);
    ASSERT_EQ(pool().spawnedCount(), 1u);

    // Called outside a frame, so the destruction has taken effect by the next line.
    world.Destroy(customer);  // the bill goes with the customer holding it
    EXPECT_FALSE(heldRef);
    EXPECT_EQ(pool().spawnedCount(), 0u);
    EXPECT_EQ(pool().parkedCount(), 1u);
    EXPECT_EQ(Pools::Get(BILL).Spawn({0, 0, 0}), parked);

    // Destroyed while parked and still pending at the end of the frame: never handed out.
    pool().Despawn(*parked);
    Ref<GameObject> parkedRef = parked;
    // Filled from inside the frame; the lambda captures locals by reference, which works because
    // both steps run before this test returns.
    GameObject* spawnedInFrame = nullptr;
    world.CreateObject("Runner").AddComponent<Script>().body = [&] {
        // Destruction is still pending when the spawn follows, so the pool has to skip an object
        // that still exists in memory.
        world.Destroy(parkedRef.Get());
        spawnedInFrame = pool().Spawn({0, 0, 0});
    };
    world.Step(1.0 / 60);  // Start
    world.Step(1.0 / 60);  // Update
    ASSERT_NE(spawnedInFrame, nullptr);
    EXPECT_FALSE(parkedRef);
    EXPECT_NE(Ref<GameObject>(spawnedInFrame), parkedRef);
    EXPECT_EQ(pool().parkedCount(), 0u);
    EXPECT_EQ(pool().spawnedCount(), 1u);
}

TEST_F(PoolTest, PoolsOutliveSceneLoadsButParkedObjectsGoWithTheScene) {
    world.scenes().Register("Next", [](World& w) { w.CreateObject("NextRoot"); });
    GameObject& ui = world.CreateObject("PersistentUI");
    // Keeps this root, and the spawned object under it, alive across the load; the parked object
    // has no such protection.
    world.DontDestroyOnLoad(ui);
    GameObject* kept = pool().Spawn({0, 0, 0}, &ui.transform());
    Ref<GameObject> parked = pool().Spawn({0, 0, 0});
    pool().Despawn(*parked);
    // Compared by address after the load to show that the lookup still yields the same pool.
    ObjectPool* before = &pool();

    world.scenes().LoadScene("Next");
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    ASSERT_NE(world.Find("NextRoot"), nullptr);

    EXPECT_EQ(&pool(), before);
    EXPECT_FALSE(parked);
    EXPECT_EQ(pool().parkedCount(), 0u);
    EXPECT_EQ(pool().spawnedCount(), 1u);
    pool().Despawn(*kept);  // parks in the new scene
    EXPECT_EQ(pool().Spawn({0, 0, 0}), kept);
}

TEST_F(PoolTest, DespawnAllAndPrewarm) {
    pool().Prewarm(3);
    EXPECT_EQ(pool().parkedCount(), 3u);
    EXPECT_EQ(counts.awake, 3);
    EXPECT_EQ(counts.enable, 0);  // made switched off
    // The argument is a target, not an addition: three are already parked, so asking for two
    // builds nothing.
    pool().Prewarm(2);
    EXPECT_EQ(counts.awake, 3);

    // Three spawns drain the parked objects and two build new ones, which takes the Awake count
    // from 3 to 5.
    for (int i = 0; i < 5; ++i) pool().Spawn({0, 0, 0});
    EXPECT_EQ(counts.awake, 5);
    EXPECT_EQ(pool().spawnedCount(), 5u);
    pool().DespawnAll();
    EXPECT_EQ(pool().spawnedCount(), 0u);
    EXPECT_EQ(pool().parkedCount(), 5u);
    EXPECT_EQ(counts.disable, 5);
}

TEST_F(PoolTest, GivingBackKillsTheTweensOfTheWholeTree) {
    GameObject* bill = pool().Spawn({0, 0, 0});
    GameObject& label = bill->transform().GetChild(0)->gameObject();
    // Three kinds of owner are covered: the root object, its child object and a component on the
    // root. Returning the root must end the tweens of each.
    TweenSystem& tweens = world.System<TweenSystem>();
    TweenId onBill = tweens.Create(*bill, std::make_unique<NoTrack>(), 5);
    TweenId onLabel = tweens.Create(label, std::make_unique<NoTrack>(), 5);
    TweenId onProbe = tweens.Create(*bill->GetComponent<PooledProbe>(), std::make_unique<NoTrack>(), 5);
    // Shows that the tween survives an ordinary step, so its end below comes from the despawn.
    world.Step(1.0 / 60);
    ASSERT_TRUE(tweens.IsActive(onBill));
    pool().Despawn(*bill);
    EXPECT_FALSE(tweens.IsActive(onBill));
    EXPECT_FALSE(tweens.IsActive(onLabel));
    EXPECT_FALSE(tweens.IsActive(onProbe));
}

TEST_F(PoolTest, UnknownTemplatesAndStrangersAreLogged) {
    EXPECT_EQ(Pools::Get("Test/Prefabs/Missing").Spawn({0, 0, 0}), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("Test/Prefabs/Missing"));
    // Drops the missing-template line so that the count of three below covers just the despawn
    // calls.
    Log::Clear();

    GameObject& stranger = world.CreateObject("Stranger");
    // Three refused calls give three lines: the stranger through the pool, the stranger through
    // the global lookup, and null.
    pool().Despawn(stranger);
    Pools::Despawn(stranger);
    pool().Despawn(nullptr);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(Log::Contains("Stranger"));

    // A bill goes back to its own pool, not to another.
    GameObject* bill = pool().Spawn({0, 0, 0});
    Pools::Get("Test/Prefabs/Missing").Despawn(*bill);
    EXPECT_TRUE(bill->activeSelf());
    // The global call finds the owning pool by itself, so the object parks where it was spawned.
    Pools::Despawn(*bill);
    EXPECT_FALSE(bill->activeSelf());
    EXPECT_EQ(pool().parkedCount(), 1u);
}

}  // namespace
