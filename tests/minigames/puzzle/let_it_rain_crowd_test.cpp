// The crowd: who comes in, where they stand, how it grows with the notes, and the notes that
// rain on it.
#include <algorithm>
#include <set>

#include "let_it_rain_fixture.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

using namespace letitraintest;

namespace {

// Checks the opening crowd in two stages: half a second in, while the last arrivals are still on
// their way, then three seconds later, when everybody must stand still. At 60 frames a second,
// half a second is about 30 frames, more than twenty arrivals at one per frame need.
TEST_F(LetItRainTest, TwentyPeopleRunInOnePerFrameFromTheSideTheyWillStandOn) {
    Build();
    Start();
    Frame();
    const int early = audience().audienceCount();
    EXPECT_GE(early, 1);
    Frame();
    EXPECT_EQ(audience().audienceCount(), early + 1);
    Seconds(0.5);
    ASSERT_EQ(audience().audienceCount(), 20);
    EXPECT_EQ(controller().earnedBonus(), 0);
    const platform::Vec3 c = audience().transform().position();
    const auto& data = audience().sceneData();
    int apart = 0;
    // A reference, read again after the three-second wait below. Point i is also compared with
    // active person i, so the two lists must keep the same order.
    const auto& points = audience().standingPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(std::fabs(points[i].x - c.x), data.spawnAreaWidth / 2);
        EXPECT_LE(std::fabs(points[i].z - c.z), data.spawnAreaHeight / 2);
        // A point is compared only with those before it, so the first one counts as apart without
        // any comparison, and of two people standing close together only the later one loses its
        // count.
        bool far = true;
        for (std::size_t j = 0; j < i; ++j) far &= glm::distance(points[i], points[j]) > 2.5f;
        apart += far ? 1 : 0;
    }
    EXPECT_GE(apart, 12) << "most find a place of their own";
    // Six appearances: each is given once before any is given twice.
    const auto& skins = audience().usedSkins();
    EXPECT_EQ(std::set<int>(skins.begin(), skins.begin() + 6).size(), 6u);
    // They run in, then turn to the player and cheer.
    int running = 0;
    // This has to be counted before the wait below, after which nobody may be running any more.
    for (const auto& person : audience().activeAudiences()) running += person->running() ? 1 : 0;
    EXPECT_GT(running, 0);
    Seconds(3);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const puzzle::Audience& person = *audience().activeAudiences()[i];
        EXPECT_FALSE(person.running());
        EXPECT_NEAR(glm::distance(person.transform().position(), points[i]), 0, 1e-3f);
        EXPECT_TRUE(person.timerEnabled());
        EXPECT_NE(person.lastAction(), puzzle::AudienceAction::Run);
        const platform::Vec3 toPlayer = player().transform().position() - person.transform().position();
        // The height difference is dropped, so only the turn about the vertical axis matters. A
        // dot product above 0.99 means facing the player to within about 8 degrees.
        EXPECT_GT(glm::dot(person.transform().forward(), glm::normalize(platform::Vec3(toPlayer.x, 0, toPlayer.z))), 0.99f);
    }
}

TEST_F(LetItRainTest, TheCrowdIsDrawnCoarserThanALoneCustomerOfTheSameLook) {
    Build();
    Start();
    Seconds(0.5);
    ASSERT_FALSE(audience().activeAudiences().empty());
    // Both checks for emptiness matter: without them a crowd of nobody, or a person without
    // visuals, would pass with nothing compared.
    for (const auto& person : audience().activeAudiences()) {
        const auto visuals = person->gameObject().GetComponentsInChildren<platform::Visual>(true);
        ASSERT_FALSE(visuals.empty());
        for (const platform::Visual* v : visuals) EXPECT_EQ(v->coarser(), puzzle::Audience::COARSER_PARTS) << v->gameObject().name();
    }
    // The same look made for the counter keeps every side.
    platform::GameObject* lone = platform::Resources::Instantiate(std::string(counter::CounterTemplates::CUSTOMER_SKIN_PATHS[0]));
    ASSERT_NE(lone, nullptr);
    // The counterpart to the loop above: the look itself comes with 0, so the coarser setting
    // belongs to the people of the crowd and not to the skin they share with the counter.
    for (const platform::Visual* v : lone->GetComponentsInChildren<platform::Visual>(true)) EXPECT_EQ(v->coarser(), 0);
}

// Only the kind of the tenth note decides how many come; the nine before it do not matter. Notes
// 10 and 20 are tapped, giving 21 and 22 people, and note 30 is a gun note, giving 25.
TEST_F(LetItRainTest, EveryTenthNoteBringsOnePersonForATappedNoteAndThreeForAGunNoteUpToFifty) {
    Build();
    Start();
    Seconds(0.5);
    // The opening twenty must all be in before notes are thrown, or their arrivals would mix with
    // those the notes bring.
    ASSERT_EQ(audience().audienceCount(), 20);
    Throw(ThrowSource::MoneyBulk, 9);
    EXPECT_EQ(audience().audienceCount(), 20);
    Throw(ThrowSource::MoneyBulk);
    EXPECT_EQ(audience().audienceCount(), 21);
    Throw(ThrowSource::MoneyBulk, 10);
    EXPECT_EQ(audience().audienceCount(), 22);
    Throw(ThrowSource::MoneyGun, 9);
    EXPECT_EQ(audience().audienceCount(), 22);
    Throw(ThrowSource::MoneyGun);
    EXPECT_EQ(audience().audienceCount(), 25);
    Throw(ThrowSource::MoneyBulk, 5);
    Throw(ThrowSource::MoneyGun, 5);  // the 40th is a gun note
    EXPECT_EQ(audience().audienceCount(), 28);
    // Twenty more tens would bring sixty people. Seven of them lead from 28 to 49, and the eighth
    // has room for just one of its three, so the limit also cuts a group short.
    Throw(ThrowSource::MoneyGun, 200);
    EXPECT_EQ(audience().audienceCount(), 50);
    EXPECT_EQ(static_cast<int>(world.FindAll("Audience", true).size()), 50 + 1) << "fifty people and the crowd's root";
}

TEST_F(LetItRainTest, ThePeopleKeepCheeringANewWayEveryFewSeconds) {
    Build();
    Start();
    Seconds(3);
    const puzzle::Audience& person = *audience().activeAudiences().front();
    ASSERT_TRUE(person.timerEnabled());
    EXPECT_GE(person.timer(), 0);
    EXPECT_LE(person.timer(), 10);
    std::set<puzzle::AudienceAction> seen;
    // One minute of frames. With a timer of at most ten, that leaves room for several changes, so
    // asking for three different actions does not depend on a lucky draw.
    for (int i = 0; i < 60 * 60; ++i) {
        Frame();
        seen.insert(person.lastAction());
    }
    EXPECT_GE(seen.size(), 3u);
    for (auto action : seen) {
        EXPECT_NE(action, puzzle::AudienceAction::Idle);
        EXPECT_NE(action, puzzle::AudienceAction::Run);
    }
    ASSERT_NE(person.animator(), nullptr);
    EXPECT_NE(person.animator()->currentStateName(), "Idle");
}

TEST_F(LetItRainTest, ThrownNotesLetParticlesRainThatLeaveSmallNotesWhereTheyLand) {
    Play();
    Seconds(2);  // everybody has arrived
    // Arrivals are over and earlier records are dropped, so the two records checked below belong
    // to the single tap and the single gun note.
    particles().ClearRecords();
    Tap();
    Throw(ThrowSource::MoneyGun);
    ASSERT_EQ(particles().records().size(), 2u);
    EXPECT_EQ(particles().records()[0].count, 1);
    EXPECT_EQ(particles().records()[1].count, 10);
    int onPeople = 0, onGround = 0;
    auto a = particles().colliderHit.Add([&](const platform::ParticleHit& h) {
        // The collider is tested first because a hit may come without one; a hit counts only if
        // the object struck is a person.
        onPeople += h.collider && h.collider->gameObject().GetComponent<puzzle::Audience>() ? 1 : 0;
    });
    auto b = particles().groundHit.Add([&](const platform::ParticleHit&) { ++onGround; });
    // Enough notes that some fall on heads.
    Throw(ThrowSource::MoneyGun, 20);
    ASSERT_TRUE(RunUntil([this] { return particles().particleCount() == 0; }, 8));
    EXPECT_GT(onPeople, 0);
    EXPECT_GT(onGround, 0);
    // One particle from the tap, ten from the first gun note and 20 x 10 from the rest make 211.
    // The sum covers particles that touched people too, so those are not lost. It also needs the
    // first copies to be still lying there when the last particle ends.
    EXPECT_EQ(static_cast<int>(rain().groundCopies()), 1 + 10 + 200 - 0) << "every landing leaves a note";
    std::size_t small = 0;
    // The scale of 0.4 tells the copies on the ground from other green notes, which share the same
    // object name.
    for (platform::GameObject* note : world.FindAll("Currency_Green", false))
        small += std::fabs(note->transform().localScale().x - 0.4f) < 1e-5f ? 1 : 0;
    EXPECT_EQ(small, rain().groundCopies());
    // Three seconds after landing they go back to the pool.
    ASSERT_TRUE(RunUntil([this] { return rain().groundCopies() == 0; }, 4));
    EXPECT_EQ(Notes().spawnedCount(), 0u);
    EXPECT_GT(Notes().parkedCount(), 200u);
    // Parked notes are looked at here, since none is spawned any more. A scale left at 0.4 would
    // shrink the note for whoever takes it from the pool next.
    for (platform::GameObject* note : world.FindAll("Currency_Green", true))
        EXPECT_FLOAT_EQ(note->transform().localScale().x, 1) << "a note given back has its size reset";
}

}  // namespace
