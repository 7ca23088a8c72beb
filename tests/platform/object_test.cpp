/*
 * Checks how a World runs component callbacks, defers destruction, empties refs, passes activity
 * down, and keeps transforms, child lists and type queries in step. Tracer components send their
 * lifecycle calls through Note into the trace of the running fixture, reached by a global pointer
 * that the fixture sets on construction and clears in TearDown. The callback tests build objects,
 * advance the world with Step and compare the whole trace, so an extra or misplaced call fails as
 * surely as a lost one. The later tests query the world directly, often without a Step in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.hpp"

using namespace platform;

namespace {

// Not owned. It points at the running fixture's vector, and while it is null Note drops what it is
// given.
std::vector<std::string>* g_trace = nullptr;
void Note(std::string s) {
    if (g_trace) g_trace->push_back(std::move(s));
}

struct Tracer : Component {
    std::string label;
    explicit Tracer(std::string l) : label(std::move(l)) {}
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    void Update() override { Note(label + ".Update"); }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override {
        // The rest of the subtree must still be alive here.
        bool siblingAlive = other && other->gameObject().name() == otherName;
        Note(label + ".OnDestroy" + (other ? (siblingAlive ? "(peer alive)" : "(peer gone)") : ""));
    }
    // Peer looked at during OnDestroy. An empty ref adds no suffix at all, so "(peer gone)"
    // appears only if the ref still answers but the name no longer matches.
    Ref<Tracer> other;
    std::string otherName;
};

struct ObjectTest : ::testing::Test {
    std::vector<std::string> trace;
    World world;
    ObjectTest() { g_trace = &trace; }
    // Runs before the fixture's members are destroyed, so a callback fired while the world goes
    // down finds a null pointer and records nothing.
    void TearDown() override { g_trace = nullptr; }
};

TEST_F(ObjectTest, StartRunsOnTheNextFrameBeforeTheFirstUpdate) {
    // One frame passes before the object exists, so it is made between two frames and not ahead of
    // the first.
    world.Step(1.0 / 60);
    auto& g = world.CreateObject("a");
    g.AddComponent<Tracer>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(ObjectTest, DestroyIsDeferredAndRunsOnDestroyForTheWholeSubtreeFirst) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", parent);
    auto& pc = parent.AddComponent<Tracer>("parent");
    auto& cc = child.AddComponent<Tracer>("child");
    // The refs cross over, so the OnDestroy of parent and child each prove that the other is still
    // readable.
    pc.other = &cc;
    pc.otherName = "child";
    cc.other = &pc;
    cc.otherName = "parent";
    Ref<GameObject> childRef = &child;
    world.Step(1.0 / 60);
    trace.clear();

    // Asks for the destroy from inside its own Update, where it is deferred: the ref must still
    // answer on the next line. Resetting the target afterwards keeps later Updates from destroying
    // it again.
    struct Killer : Component {
        Ref<GameObject> target;
        void Update() override {
            if (target) {
                World::Get().Destroy(target.Get());
                Note(std::string("still there: ") + (target ? "yes" : "no"));
                target.Reset();
            }
        }
    };
    auto& k = world.CreateObject("killer").AddComponent<Killer>();
    k.target = &parent;
    world.Step(1.0 / 60);  // killer starts
    world.Step(1.0 / 60);
    EXPECT_TRUE(std::find(trace.begin(), trace.end(), "still there: yes") != trace.end());
    // Keeps just the closing calls. Both objects are disabled before either is destroyed, and the
    // parent goes ahead of the child in both rounds.
    std::vector<std::string> ends;
    for (auto& t : trace)
        if (t.find("OnDestroy") != std::string::npos || t.find("OnDisable") != std::string::npos) ends.push_back(t);
    EXPECT_EQ(ends, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy(peer alive)",
                                              "child.OnDestroy(peer alive)"}));
    // Only the parent was named in Destroy, yet the ref to its child is empty too.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.Find("child", true), nullptr);
}

TEST_F(ObjectTest, RefIsEmptyAfterDestroyEvenWhenTheSlotIsReused) {
    auto* g = &world.CreateObject("first");
    Ref<GameObject> ref = g;
    // Outside a frame nothing is deferred: the ref is empty on the next line, without a Step.
    world.Destroy(g);
    EXPECT_FALSE(ref);
    auto& again = world.CreateObject("second");  // likely the same slot
    // An address alone could not tell "second" from "first" if the memory is reused, so this fails
    // for a ref that merely compares pointers.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(&again));
}

TEST_F(ObjectTest, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdate) {
    auto& parent = world.CreateObject("p");
    auto& child = world.CreateObject("c", parent);
    child.AddComponent<Tracer>("c");
    world.Step(1.0 / 60);
    trace.clear();
    parent.SetActive(false);
    world.Step(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"}));
    trace.clear();
    parent.SetActive(true);
    world.Step(1.0 / 60);
    // Neither Awake nor Start comes back on reactivation.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnEnable", "c.Update"}));
}

TEST_F(ObjectTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto& a = world.CreateObject("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    auto& b = world.CreateObject("b");
    b.transform().SetPosition({12, 4, 0});
    // True keeps the world pose, so the local one is worked out from the parent: x is (12 - 10) /
    // 2 = 1 and y is (4 - 0) / 2 = 2.
    b.transform().SetParent(&a.transform(), true);
    EXPECT_NEAR(b.transform().position().x, 12, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().y, 2, 1e-4);
    auto& c = world.CreateObject("c");
    c.transform().SetPosition({1, 0, 0});
    // False keeps the local pose, and the object moves in the world: x becomes 10 + 1 * 2 = 12.
    c.transform().SetParent(&a.transform(), false);
    EXPECT_NEAR(c.transform().position().x, 12, 1e-4);
    EXPECT_EQ(a.transform().Find("c"), &c.transform());
    EXPECT_EQ(world.FindPath("a/c"), &c);
}

// A parent with room reserved takes children on, and hands them back, without moving its list.
TEST_F(ObjectTest, ReservedChildrenAreTakenOnInPlace) {
    auto& parent = world.CreateObject("parent");
    parent.transform().ReserveChildren(40);
    auto& first = world.CreateObject("first");
    first.transform().SetParent(&parent.transform());
    // The address of the list's storage. Growing past the reserved room would move it, so
    // comparing it later reveals a reallocation.
    const Transform* const* list = parent.transform().children().data();
    for (int i = 0; i < 39; ++i) world.CreateObject("child", &parent.transform());
    EXPECT_EQ(parent.transform().childCount(), 40u);
    EXPECT_EQ(parent.transform().children().data(), list);
    // Leaves 39 children, and "again" makes 40 once more, still within the room reserved.
    first.transform().SetParent(nullptr);
    world.CreateObject("again", &parent.transform());
    EXPECT_EQ(parent.transform().children().data(), list);
}

}  // namespace

namespace {

struct Marker : Component {
    int id;
    explicit Marker(int i) : id(i) {}
};
// Adds a marker to its own object when it wakes, as game code may.
struct Spawner : Component {
    void Awake() override { gameObject().AddComponent<Marker>(99); }
};

std::vector<int> MarkersOf(const World& world, bool includeInactive = false) {
    std::vector<Marker*> found;
    world.CollectObjectsOfType(found, includeInactive);
    std::vector<int> ids;
    for (const Marker* m : found) ids.push_back(m->id);
    return ids;
}

TEST_F(ObjectTest, ObjectsOfATypeFollowEveryComponentThatComesOrGoesAndEveryChangeOfActivity) {
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Marker>(1);
    GameObject& b = world.CreateObject("b", a);
    b.AddComponent<Marker>(2);
    Marker& third = b.AddComponent<Marker>(3);
    EXPECT_EQ(MarkersOf(world), (std::vector<int>{1, 2, 3}));

    // Activity changes no structure: still seen at once.
    a.SetActive(false);
    EXPECT_EQ(MarkersOf(world), std::vector<int>{});
    EXPECT_EQ(MarkersOf(world, true), (std::vector<int>{1, 2, 3}));
    a.SetActive(true);

    // Objects in the order they were made, components in the order they were added.
    GameObject& c = world.CreateObject("c");
    c.AddComponent<Marker>(4);
    // Added after marker 4, but listed behind 1, because its object was made before the one that
    // holds 4.
    a.AddComponent<Marker>(5);
    EXPECT_EQ(MarkersOf(world), (std::vector<int>{1, 5, 2, 3, 4}));

    // Gone from the moment a destroy is asked for, and after it is carried out.
    world.Destroy(&third);
    EXPECT_EQ(MarkersOf(world), (std::vector<int>{1, 5, 2, 4}));
    // Takes the child b along, so 1, 5 and 2 leave together and only 4 remains.
    world.Destroy(a);
    EXPECT_EQ(MarkersOf(world), (std::vector<int>{4}));
    world.Step(1.0 / 60);
    // Inactive ones are included here, which shows that the destroyed markers are gone and not
    // merely hidden.
    EXPECT_EQ(MarkersOf(world, true), (std::vector<int>{4}));

    // One added while another wakes.
    world.CreateObject("d").AddComponent<Spawner>();
    EXPECT_EQ(MarkersOf(world), (std::vector<int>{4, 99}));
}

}  // namespace
