#include <gtest/gtest.h>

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

struct Listener : Component {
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
    auto& l = g.AddComponent<Listener>();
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
