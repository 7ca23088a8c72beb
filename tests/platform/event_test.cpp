#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/event/event.hpp"
#include "platform/object/world.hpp"

using namespace platform;

namespace {

TEST(EventTest, RaiseCallsInOrderAndTwiceAddedRunsTwice) {
    Event<int> e;
    std::vector<std::string> trace;
    Event<int>::Key a{&trace, "a"};
    e.AddKeyed(a, [&](int v) { trace.push_back("a" + std::to_string(v)); });
    e.AddKeyed({&trace, "b"}, [&](int v) { trace.push_back("b" + std::to_string(v)); });
    e.AddKeyed(a, [&](int v) { trace.push_back("a'" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "a'1"}));
    // Remove drops the most recently added matching entry only.
    e.Remove(a);
    trace.clear();
    e.Raise(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a2", "b2"}));
    e.Remove({&trace, "unknown"});
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST(EventTest, RaiseUsesTheSnapshotTakenAtItsStart) {
    Event<> e;
    std::vector<std::string> trace;
    Event<>::Key self{&trace, "self"}, other{&trace, "other"}, late{&trace, "late"};
    e.AddKeyed(self, [&] {
        trace.push_back("self");
        e.Remove(self);   // removing itself: still runs this once
        e.Remove(other);  // removing a later one: it still runs in this raise
        e.AddKeyed(late, [&] { trace.push_back("late"); });  // joins from the next raise
    });
    e.AddKeyed(other, [&] { trace.push_back("other"); });
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "other"}));
    trace.clear();
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST(EventTest, NestedRaiseSkipsEntriesRemovedBeforeItStarted) {
    Event<int> e;
    std::vector<std::string> trace;
    Event<int>::Key b{&trace, "b"};
    e.AddKeyed({&trace, "a"}, [&](int depth) {
        trace.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            e.Remove(b);
            e.Raise(1);
        }
    });
    e.AddKeyed(b, [&](int depth) { trace.push_back("b" + std::to_string(depth)); });
    e.Raise(0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "a1", "b0"}));
}

TEST(EventTest, SubscriptionEndsItsEntryEvenMidRaise) {
    Event<> e;
    int later = 0;
    Subscription second;
    auto first = e.Add([&] { second.Reset(); });
    second = e.Add([&] { ++later; });
    e.Raise();
    // The token's owner may already be gone: an ended token is never called.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventTest, TokenOutlivingTheEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Add([] {});
    }
    EXPECT_FALSE(s.Active());
    s.Reset();
}

// Places are reused after compaction: an old token must never end the listener now in its place,
// and the order of the survivors must hold through any number of compactions.
TEST(EventTest, ReusedPlacesKeepOrderAndIgnoreStaleTokens) {
    Event<> e;
    std::vector<int> trace;
    std::vector<Subscription> subs;
    constexpr int FIRST = 40;
    std::vector<int> expected;
    for (int i = 0; i < FIRST; ++i) subs.push_back(e.Add([&trace, i] { trace.push_back(i); }));
    // Ending every other one compacts the list; the new ones take the freed places.
    for (int i = 0; i < FIRST; i += 2) subs[i].Reset();
    for (int i = 1; i < FIRST; i += 2) expected.push_back(i);
    for (int i = FIRST; i < FIRST + 10; ++i) {
        subs.push_back(e.Add([&trace, i] { trace.push_back(i); }));
        expected.push_back(i);
    }
    e.Raise();
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(e.ListenerCount(), expected.size());
    for (int i = 0; i < FIRST; i += 2) subs[i].Reset();  // already ended: nothing to drop
    trace.clear();
    subs[FIRST + 1].Reset();
    subs[FIRST + 1].Reset();
    std::erase(expected, FIRST + 1);
    e.Raise();
    EXPECT_EQ(trace, expected);
}

TEST(EventTest, RemoveDropsTheLatestMatchAcrossCompactions) {
    Event<> e;
    std::vector<std::string> trace;
    Event<>::Key k{&trace, "k"};
    std::vector<Subscription> filler;
    e.AddKeyed(k, [&] { trace.push_back("k1"); });
    for (int i = 0; i < 30; ++i) filler.push_back(e.Add([] {}));
    e.AddKeyed(k, [&] { trace.push_back("k2"); });
    filler.clear();  // compacts: the keyed entries move down
    e.AddKeyed(k, [&] { trace.push_back("k3"); });
    e.Remove(k);
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"k1", "k2"}));
    e.Remove(k);
    trace.clear();
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"k1"}));
}

// A token whose entry was removed by key outlives its place: once the place is reused, ending
// the old token must leave the new listener alone.
TEST(EventTest, TokenOfAKeyedRemovalNeverEndsTheNextTenant) {
    Event<> e;
    Event<>::Key k{&e, "k"};
    int tenant = 0;
    auto old = e.Add(k, [] {});
    e.Remove(k);
    std::vector<Subscription> churn;  // enough ends to compact, so the place is freed and reused
    for (int i = 0; i < 20; ++i) churn.push_back(e.Add([] {}));
    churn.clear();
    std::vector<Subscription> tenants;
    for (int i = 0; i < 21; ++i) tenants.push_back(e.Add([&tenant] { ++tenant; }));
    old.Reset();
    e.Raise();
    EXPECT_EQ(tenant, 21);
}

// A listener may destroy the object that owns the event; later tokens still end safely.
TEST(EventTest, EventDestroyedMidRaiseLeavesTokensHarmless) {
    auto e = std::make_unique<Event<>>();
    int after = 0;
    Subscription second;
    auto first = e->Add([&] { e.reset(); });
    second = e->Add([&] { ++after; });
    e->Raise();
    EXPECT_EQ(after, 1);  // it was in the snapshot and its token is still alive
    second.Reset();
    first.Reset();
    EXPECT_FALSE(second.Active());
}

TEST(EventTest, SelfEndingListenersRunOnceAndLeaveNoListener) {
    Event<> e;
    int calls = 0;
    std::vector<Subscription> subs(5);
    for (auto& s : subs) s = e.Add([&calls, &s] {
        ++calls;
        s.Reset();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(e.ListenerCount(), 0u);
}

struct EventListener : Component {
    Event<>* source = nullptr;
    int* calls = nullptr;
    Subscription sub;
    void Awake() override {}
    void Listen() {
        sub = source->Add([this] { ++*calls; });
    }
};

TEST(EventTest, DestroyedComponentIsNeverCalled) {
    World world;
    Event<> e;
    int calls = 0;
    auto& g = world.CreateObject("listener");
    auto& l = g.AddComponent<EventListener>();
    l.source = &e;
    l.calls = &calls;
    l.Listen();
    e.Raise();
    EXPECT_EQ(calls, 1);
    world.Destroy(g);
    world.Step(1.0 / 60);
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.ListenerCount(), 0u);
}

}  // namespace
