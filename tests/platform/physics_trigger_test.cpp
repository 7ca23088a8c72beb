/*
 * Checks when overlapping colliders report enter and exit to the components on their objects, and
 * in what order. A shared stage holds a box trigger and a movable sphere, and listeners on both
 * append frame-stamped lines to one log. Tests change a transform, a collider or an object,
 * usually step a frame, then compare the whole log, so a missing, repeated or reordered call
 * fails. Moves and switches are noticed at the next step, whereas destruction outside a frame
 * reports at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics/trigger_system.hpp"

using namespace platform;

namespace {

// Writes "who.Enter(other)" / "who.Exit(other)" with the frame it heard it on.
struct TriggerListener : Component {
    // Borrowed from the stage, so the lines of all listeners land in one list in the order they
    // were called.
    std::vector<std::string>* log;
    explicit TriggerListener(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void Note(const char* what, Collider& other) {
        // Reads the other object's name even on exit, so a collider being destroyed must still
        // lead to its object while the exit is delivered.
        log->push_back(std::to_string(Time::frameCount()) + " " + gameObject().name() + "." + what + "(" +
                       other.gameObject().name() + ")");
    }
};

// A box trigger "zone" at the origin and a sphere "ball" that tests move about.
struct Stage {
    // Declaration order matters here: the objects are created from the world and the colliders
    // from the objects, all in member initialisers.
    World world;
    std::vector<std::string> log;
    GameObject& zone = world.CreateObject("zone");
    GameObject& ball = world.CreateObject("ball");
    BoxCollider& zoneBox = zone.AddComponent<BoxCollider>(Vec3(2));
    SphereCollider& ballSphere = ball.AddComponent<SphereCollider>(0.5f);

    Stage() {
        // Only the box is a trigger; one trigger in a pair is enough for both sides to be told.
        zoneBox.SetIsTrigger(true);
        zone.AddComponent<TriggerListener>(&log);
        ball.AddComponent<TriggerListener>(&log);
        ball.transform().SetPosition({5, 0, 0});
    }
    void Frame() { world.Step(1.0 / 60); }
    // Uses up frame 1 and drops its enter lines, so tests that start with this see only what
    // follows, with later steps stamped from 2.
    void Overlap() {
        ball.transform().SetPosition({0.5f, 0, 0});
        Frame();
        log.clear();
    }
};

struct TriggerScene : ::testing::Test, Stage {};

// Frame i + 1 sees x = -5 + 0.5 * i. The touch at -1.5 comes at i = 7, frame 8. At i = 13 the
// sphere still touches at 1.5, and at i = 14 it is at 2, giving the exit on frame 15.
TEST_F(TriggerScene, MovingThroughGivesOneEnterThenQuietThenOneExit) {
    // 0.5 a frame from x = -5: the sphere first touches the box at -1.5 and leaves after 1.5.
    for (int i = 0; i <= 16; ++i) {
        ball.transform().SetPosition({-5.0f + 0.5f * i, 0, 0});
        Frame();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"8 zone.Enter(ball)", "8 ball.Enter(zone)", "15 zone.Exit(ball)",
                                             "15 ball.Exit(zone)"}));
}

TEST_F(TriggerScene, DisablingOrDeactivatingEndsTheOverlapAndComingBackStartsItAgain) {
    Overlap();
    // Nothing is reported until the next step, hence the stamp 2. The second frame while disabled
    // shows that the exit is not repeated.
    ballSphere.SetEnabled(false);
    Frame();
    Frame();
    ballSphere.SetEnabled(true);
    Frame();
    // The deactivated object's own listener still hears the exit.
    zone.SetActive(false);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"2 zone.Exit(ball)", "2 ball.Exit(zone)", "4 zone.Enter(ball)",
                                             "4 ball.Enter(zone)", "5 zone.Exit(ball)", "5 ball.Exit(zone)"}));
}

TEST_F(TriggerScene, DestroyedSideIsNotCalledButTheOtherHearsTheExit) {
    Overlap();
    Ref<GameObject> gone = &ball;
    world.Destroy(ball);  // outside a frame: freed at once
    EXPECT_FALSE(gone);
    // The stamp is still 1 because no frame has run since the overlap began.
    EXPECT_EQ(log, (std::vector<std::string>{"1 zone.Exit(ball)"}));
    EXPECT_EQ(world.System<TriggerSystem>().OverlapCount(), 0u);
    Frame();
    EXPECT_EQ(log.size(), 1u);
}

// Destruction asked for inside a handler waits: the ball still hears its own enter after the zone
// has requested its removal. The exit then carries the same frame number, and only the surviving
// zone hears it.
TEST_F(TriggerScene, DestroyedDuringAFrameExitsAtTheEndOfThatFrame) {
    struct DestroyOnEnter : Component {
        void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject()); }
    };
    zone.AddComponent<DestroyOnEnter>();
    ball.transform().SetPosition({0.5f, 0, 0});
    Frame();
    EXPECT_EQ(world.Find("ball"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"1 zone.Enter(ball)", "1 ball.Enter(zone)", "1 zone.Exit(ball)"}));
}

TEST_F(TriggerScene, RemovingOnlyTheColliderTellsBothObjects) {
    Overlap();
    // The ball object and its listener survive, so unlike when the whole object is destroyed, both
    // sides are called.
    world.Destroy(&ballSphere);
    EXPECT_EQ(log, (std::vector<std::string>{"1 zone.Exit(ball)", "1 ball.Exit(zone)"}));
}

// Each case gets a fresh stage, altered before its first frame so that no overlap exists
// beforehand. The overlap count is checked rather than the log, which Overlap clears.
TEST(TriggerPairs, PairsThatNeverReport) {
    struct Case {
        const char* label;
        void (*arrange)(Stage&);
    } cases[] = {
        {"neither is a trigger", [](Stage& s) { s.zoneBox.SetIsTrigger(false); }},
        {"layers set to ignore each other",
         [](Stage& s) {
             s.ball.SetLayer(7);
             s.zone.SetLayer(8);
             Physics::IgnoreLayerCollision(7, 8);
         }},
        {"two colliders of one object",
         [](Stage& s) {
             // Takes the ball out of play, leaving the zone's box trigger and a sphere at the same
             // centre on the same object as the only candidates.
             s.ballSphere.SetEnabled(false);
             s.zone.AddComponent<SphereCollider>(0.5f);
         }},
        {"a 2D rectangle and a 3D box",
         [](Stage& s) {
             s.ballSphere.SetEnabled(false);
             s.world.CreateObject("card").AddComponent<BoxCollider2D>(Vec2(1, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Stage scene;
        c.arrange(scene);
        scene.Overlap();
        scene.Frame();
        EXPECT_EQ(scene.world.System<TriggerSystem>().OverlapCount(), 0u);
        // Ignored layer pairs are set through a static call and do not belong to the stage, so
        // they would carry over into later cases.
        Physics::ResetLayerCollisions();
    }
}

TEST_F(TriggerScene, RectanglesTriggerEachOtherIn2D) {
    // Parks the ball far from everything, so the log holds only the rectangles' lines.
    ball.transform().SetPosition({50, 0, 0});
    GameObject& finger = world.CreateObject("finger");
    finger.AddComponent<BoxCollider2D>(Vec2(0.2f, 0.2f)).SetIsTrigger(true);
    finger.AddComponent<TriggerListener>(&log);
    GameObject& dot = world.CreateObject("dot");
    dot.transform().SetPosition({3, 0, 9});  // depth does not matter in 2D
    dot.AddComponent<BoxCollider2D>(Vec2(1, 1));
    dot.AddComponent<TriggerListener>(&log);
    Frame();
    // The finger's right edge is now at 2.55, past the dot's left edge at 2.5. In frame 1 the
    // finger sat inside the zone's 3D box, and the expected log shows that this reported nothing.
    finger.transform().SetPosition({2.45f, 0.3f, 0});
    Frame();
    finger.transform().SetPosition({2.0f, 0.3f, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"2 finger.Enter(dot)", "2 dot.Enter(finger)", "3 finger.Exit(dot)",
                                             "3 dot.Exit(finger)"}));
}

// With two triggers each side still gets one enter, not one per trigger.
TEST_F(TriggerScene, TwoTriggersReportToEachOtherAndHandlersSeeTheNewState) {
    ballSphere.SetIsTrigger(true);
    bool sawOverlap = false;
    // Asks the system about the pair from inside the enter call, so the overlap must be recorded
    // before handlers run.
    struct Probe : Component {
        bool* saw;
        Collider* mine;
        Probe(bool* s, Collider* m) : saw(s), mine(m) {}
        void OnTriggerEnter(Collider& other) override {
            *saw = gameObject().world().System<TriggerSystem>().IsOverlapping(*mine, other);
        }
    };
    ball.AddComponent<Probe>(&sawOverlap, &ballSphere);
    ball.transform().SetPosition({0.5f, 0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1 zone.Enter(ball)", "1 ball.Enter(zone)"}));
    EXPECT_TRUE(sawOverlap);
}

}  // namespace
