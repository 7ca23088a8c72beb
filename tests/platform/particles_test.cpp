/*
 * Checks a particle system against hand-worked ballistics, and checks its emission, playback,
 * records, listeners and correction of bad settings. The fixture's Make puts a system on one
 * shared emitter and gathers its ground hits, and Run then advances it by calling Simulate
 * directly. One test goes through World::Step instead, to show that frames follow game time. The
 * expected values come from the formulas of free fall and from counting emissions, so they depend
 * on the settings chosen in Make and in the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_recorder.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/random/random.hpp"

using namespace platform;

namespace {

// Has to agree with the gravity the system applies at a modifier of 1, since the expected times
// and distances are worked out from it.
constexpr float G = 9.81f;

struct ParticleScene : ::testing::Test {
    World world;
    // Made by its initializer, which needs world to be constructed already; keep world declared
    // above it.
    GameObject& emitter = world.CreateObject("confetti");
    std::vector<ParticleHit> hits;
    // Holds one handle, so another call to Make puts the new system's listener in place of the
    // former one.
    Subscription listening;

    // Points that fly straight along `direction` under full gravity onto the plane y = 0.
    ParticleSystem& Make(Vec3 at, Vec3 direction, float speed, float spread = 0) {
        ParticleSettings s;
        s.looping = false;
        s.rateOverTime = 0;
        s.startSpeedMin = s.startSpeedMax = speed;
        s.startLifetimeMin = s.startLifetimeMax = 10;
        s.gravityModifier = 1;
        s.direction = direction;
        s.spreadAngle = spread;
        s.collidesWithGround = true;
        emitter.transform().SetPosition(at);
        auto& ps = emitter.AddComponent<ParticleSystem>(s);
        listening = ps.groundHit.Add([this](const ParticleHit& h) { hits.push_back(h); });
        return ps;
    }
    // Steps outside a frame, so a destroyed emitter is freed at once: stop when it is gone.
    void Run(ParticleSystem& ps, float seconds, float dt) {
        // The ref is tested before each step because a listener may have destroyed the system that
        // ps refers to.
        Ref<ParticleSystem> alive = &ps;
        for (float t = 0; t < seconds && alive; t += dt) ps.Simulate(dt);
    }
};

TEST_F(ParticleScene, FallingPointsReportTheExactLandingPointWhateverTheStep) {
    // The second case falls 5 in sqrt(10 / G) = 1.01 s and drifts 5 * 1.01, to x = 6.05. The third
    // splits its speed of 10 into 7.07 up and 7.07 along z, flies 2 * 7.07 / G = 1.44 s and lands
    // at z = 10.19; its direction is not of unit length, so this also shows that only the
    // direction counts. The fourth raises the ground to 3.
    struct Case {
        Vec3 from;
        Vec3 direction;
        float speed;
        float ground;
        Vec3 landing;
    } cases[] = {
        {{0, 10, 0}, {0, 1, 0}, 0, 0, {0, 0, 0}},
        {{1, 5, 2}, {1, 0, 0}, 5, 0, {1 + 5 * std::sqrt(10 / G), 0, 2}},
        {{0, 0, 0}, {0, 1, 1}, 10, 0, {0, 0, 10 * std::sqrt(0.5f) * 2 * 10 * std::sqrt(0.5f) / G}},  // out and back
        {{0, 10, 0}, {0, -1, 0}, 2, 3, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        for (float dt : {1.0f / 60, 1.0f / 7}) {
            SCOPED_TRACE(testing::Message() << "from " << c.from.y << " speed " << c.speed << " dt " << dt);
            // A world per run, so no points or listeners carry over from the previous case.
            World stage;
            GameObject& g = stage.CreateObject("rain");
            g.transform().SetPosition(c.from);
            ParticleSettings s;
            s.rateOverTime = 0;
            s.startSpeedMin = s.startSpeedMax = c.speed;
            s.startLifetimeMin = s.startLifetimeMax = 10;
            s.gravityModifier = 1;
            s.direction = c.direction;
            s.spreadAngle = 0;
            s.collidesWithGround = true;
            s.groundHeight = c.ground;
            auto& ps = g.AddComponent<ParticleSystem>(s);
            std::vector<ParticleHit> landed;
            auto sub = ps.groundHit.Add([&](const ParticleHit& h) { landed.push_back(h); });
            ps.Emit(2);
            // The cap ends the loop if nothing lands. At 1/60 s it allows 3.3 s, and the longest
            // flight here needs about 1.44 s.
            for (int i = 0; i < 200 && landed.size() < 2; ++i) ps.Simulate(dt);
            ASSERT_EQ(landed.size(), 2u);
            EXPECT_NEAR(glm::distance(landed[0].point, c.landing), 0.0f, 2e-3f);
            // Compared exactly: the reported height is the plane itself, not a rounded result of
            // the motion.
            EXPECT_EQ(landed[0].point.y, c.ground);
            EXPECT_LT(landed[0].velocity.y, 0.0f);
            EXPECT_EQ(ps.particleCount(), 0);  // they die where they land
        }
    }
}

TEST_F(ParticleScene, FramesSimulateOnGameTimeAndLandingsArriveOnTheRightFrame) {
    auto& ps = Make({0, 10, 0}, {0, 1, 0}, 0);
    ps.Emit(3);
    world.Step(1.0 / 60);  // Start; the first Update already runs this frame
    const float fall = std::sqrt(2 * 10 / G);  // 1.43 s
    // Counts the Step above. The fall of 1.428 s is 85.7 frames, so the points land on frame 86.
    int frames = 1;
    while (hits.empty() && frames < 500) {
        world.Step(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(fall * 60)));
    Time::SetTimeScale(0);
    ps.Emit(1);
    // These frames add up to 3.3 s, more than twice the fall, so the point would have landed if it
    // ignored the time scale.
    for (int i = 0; i < 200; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(hits.size(), 3u);  // paused: nothing falls
    EXPECT_EQ(ps.particleCount(), 1);
}

TEST_F(ParticleScene, SpreadDrawsFromTheSeededRandomSource) {
    // Seeds the source, then emits and lands five points. The first call makes the system and
    // later ones reuse it, as calling Make again would add a second system to the same emitter.
    // Clearing hits leaves just this batch to compare.
    auto landings = [&](std::uint64_t seed) {
        Random::Seed(seed);
        hits.clear();
        auto& ps = emitter.GetComponent<ParticleSystem>() ? *emitter.GetComponent<ParticleSystem>()
                                                           : Make({0, 2, 0}, {0, 1, 0}, 4, 40);
        ps.Emit(5);
        Run(ps, 3, 1.0f / 60);
        std::vector<Vec3> out;
        for (auto& h : hits) out.push_back(h.point);
        return out;
    };
    auto a = landings(7);
    auto b = landings(7);
    auto c = landings(8);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (const Vec3& p : a) {
        EXPECT_GT(glm::length(Vec2(p.x, p.z)), 0.0f);  // spread out
        // Within the cone: the horizontal reach is bounded by the widest tilt.
        float maxReach = 4 * std::sin(40 * kDeg2Rad) * (4 + std::sqrt(16 + 2 * G * 2)) / G;
        // The bound pairs the longest flight, straight up for (4 + 7.43) / G = 1.17 s, with the
        // sideways speed of the widest tilt, 4 * sin(40°) = 2.57. That gives about 3.0, which no
        // single point can exceed.
        EXPECT_LE(glm::length(Vec2(p.x, p.z)), maxReach + 1e-3f);
    }
}

TEST_F(ParticleScene, PlayEmitsForItsDurationAndRecordsEveryCall) {
    auto& ps = Make({0, 1, 0}, {0, 1, 0}, 0);
    ParticleSettings s = ps.settings();
    s.duration = 1;
    s.rateOverTime = 20;
    s.burstCount = 4;
    s.collidesWithGround = false;
    s.startLifetimeMin = s.startLifetimeMax = 2;
    // The settings were changed in a copy and take effect only when handed back.
    ps.SetSettings(s);

    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // Emitted within Play itself, before any time has been simulated.
    EXPECT_EQ(ps.particleCount(), 4);  // the burst
    // Sixty steps make up the duration of 1 s, in which a rate of 20 adds 20 points to the burst
    // of 4.
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(ps.isEmitting()) << i;
        ps.Simulate(1.0f / 60);
    }
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 4 + 20);
    EXPECT_TRUE(ps.isPlaying());  // its particles still fly
    // Just past 2 s the burst has died, but points emitted near the end of the first second live
    // until about 3 s. The next Run goes beyond that.
    Run(ps, 1.02f, 1.0f / 60);
    EXPECT_TRUE(ps.isPlaying());  // the last emitted are younger than 2 s
    Run(ps, 1.0f, 1.0f / 60);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Emit(2);
    ps.Stop();
    EXPECT_EQ(ps.particleCount(), 2);  // stopping lets them fly on
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    // Play, Emit and the two Stops. The burst is counted in the record of Play, and points made by
    // the rate leave no record of their own.
    ASSERT_EQ(ps.records().size(), 4u);
    EXPECT_EQ(ps.records()[0].action, ParticleAction::Play);
    EXPECT_EQ(ps.records()[0].count, 4);
    EXPECT_EQ(ps.records()[1].action, ParticleAction::Emit);
    EXPECT_EQ(ps.records()[1].count, 2);
    EXPECT_EQ(ps.records()[2].action, ParticleAction::Stop);
    EXPECT_EQ(ps.records()[0].position, Vec3(0, 1, 0));
    // The world's recorder receives the same calls along with the name of the object that made
    // them.
    const auto& all = world.System<ParticleRecorder>().entries();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].objectName, "confetti");
}

TEST_F(ParticleScene, ALongRunKeepsTheLatestRecordsOnly) {
    auto& ps = Make({0, 1, 0}, {0, 1, 0}, 0);
    const int calls = static_cast<int>(ParticleSystem::MAX_RECORDS) + 5;
    ParticleSettings room = ps.settings();
    // The largest Emit asks for this many points, and a smaller pool would cut the recorded count.
    room.maxParticles = calls;
    ps.SetSettings(room);
    for (int i = 1; i <= calls; ++i) {
        ps.Emit(i);
        ps.Clear();
    }
    // Each Emit and its Clear: the oldest calls went first, in order.
    const auto& records = ps.records();
    // Each round leaves two records, so half the limit is the number of rounds kept. With a limit
    // of 100 there would be 105 rounds, and the oldest one kept would be 105 - 50 + 1 = 56.
    ASSERT_EQ(records.size(), ParticleSystem::MAX_RECORDS);
    EXPECT_EQ(records.front().action, ParticleAction::Emit);
    EXPECT_EQ(records.front().count, calls - static_cast<int>(ParticleSystem::MAX_RECORDS) / 2 + 1);
    EXPECT_EQ(records.back().action, ParticleAction::Clear);
    EXPECT_EQ(records[records.size() - 2].count, calls);
    const auto& all = world.System<ParticleRecorder>().entries();
    // Holds only while twice the number of calls reaches MAX_ENTRIES; raising that limit alone
    // would break this check.
    ASSERT_EQ(all.size(), ParticleRecorder::MAX_ENTRIES);
    EXPECT_EQ(all.back().record.action, ParticleAction::Clear);
    EXPECT_EQ(all[all.size() - 2].record.count, calls);
    ps.ClearRecords();
    ps.Emit(1);
    EXPECT_EQ(ps.records().size(), 1u);
}

TEST_F(ParticleScene, LoopingKeepsPlayingAndRestartsItsBurstEachCycle) {
    auto& ps = Make({0, 1, 0}, {0, 1, 0}, 0);
    ParticleSettings s = ps.settings();
    s.duration = 0.5f;
    s.looping = true;
    s.rateOverTime = 0;
    s.burstCount = 3;
    s.collidesWithGround = false;
    s.startLifetimeMin = s.startLifetimeMax = 10;
    ps.SetSettings(s);
    ps.Play();
    // Cycles restart at 0.5, 1.0 and 1.5 s, giving four bursts of 3. The time within the cycle is
    // then 1.6 - 1.5 = 0.1.
    Run(ps, 1.6f, 0.1f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 12);  // the first burst and three more cycles
    EXPECT_NEAR(ps.time(), 0.1f, 1e-3f);
}

TEST_F(ParticleScene, ListenersMayEmitOrRemoveTheEmitterWhileLandingsAreReported) {
    auto& ps = Make({0, 1, 0}, {0, 1, 0}, 0);
    int calls = 0;
    // Emits on the first landing alone; without the counter each landing would start another point
    // and the fall would go on.
    auto again = ps.groundHit.Add([&](const ParticleHit&) {
        if (++calls == 1) ps.Emit(1);
    });
    ps.Emit(2);
    Run(ps, 1, 1.0f / 60);
    EXPECT_EQ(hits.size(), 3u);

    ps.Emit(2);
    // The fixture's listener was added earlier, so it still stores the landing that triggers the
    // destroy: 3 + 1 = 4 hits.
    auto remove = ps.groundHit.Add([&](const ParticleHit&) { world.Destroy(emitter); });
    Run(ps, 1, 1.0f / 60);  // gone after the first landing; the second is not reported
    // Looked up by name, because both ps and emitter refer to destroyed objects by now.
    EXPECT_EQ(world.Find("confetti"), nullptr);
    EXPECT_EQ(hits.size(), 4u);
}

TEST_F(ParticleScene, BadSettingsAndCountsAreCorrectedWithALogLine) {
    Log::Clear();
    ParticleSettings s;
    s.duration = -1;
    s.direction = Vec3(0);
    s.maxParticles = 3;
    auto& ps = emitter.AddComponent<ParticleSystem>(s);
    EXPECT_FLOAT_EQ(ps.settings().duration, 1.0f);
    EXPECT_EQ(ps.settings().direction, Vec3(0, 1, 0));
    // One line each for the duration and the direction; a maximum of 3 is valid and adds none.
    EXPECT_EQ(Log::Lines().size(), 2u);
    // The negative count logs a line and emits nothing. The next call fills the pool with 3 of its
    // 5 and logs once, and the last finds it full and stays silent.
    ps.Emit(-2);
    ps.Emit(5);
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 3);
    EXPECT_EQ(Log::Lines().size(), 4u);  // the negative count, and one note that the pool is full
}

}  // namespace
