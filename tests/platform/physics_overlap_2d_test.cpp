/*
 * Checks point and rectangle queries on flat colliders: which one is picked, in what order several
 * are listed, and what masks, inactive objects and invalid input do. The fixture lays out named
 * cards that overlap, turn or are switched off, and the tests compare the names found. Among
 * matches the smallest z wins, and equal depths go to the collider made first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"

using namespace platform;

namespace {

// Cards on a table seen from the front: "paper" behind, "pen" in front overlapping its corner.
struct CardTable : ::testing::Test {
    World world;
    int ui = Layers::Define("Paper");
    int tool = Layers::Define("Tool");

    // Returns the object so that the constructor can go on to turn it or switch it off.
    GameObject& Card(const char* name, Vec3 position, Vec2 size, int layer) {
        GameObject& g = world.CreateObject(name);
        g.transform().SetPosition(position);
        g.SetLayer(layer);
        g.AddComponent<BoxCollider2D>(size);
        return g;
    }
    CardTable() {
        // Paper covers x from -2 to 2 and y from -3 to 3; pen covers 1.5 to 2.5 and 2.5 to 3.5.
        // They share the corner around (1.8, 2.8), where pen wins with z = 1 against 5.
        Card("paper", {0, 0, 5}, {4, 6}, ui);
        Card("pen", {2, 3, 1}, {1, 1}, tool);
        Card("stamp", {-10, 0, 0}, {2, 2}, tool).transform().SetEulerAngles({0, 0, 45});
        Card("folded", {10, 0, 0}, {2, 2}, tool).SetActive(false);
        world.CreateObject("block").AddComponent<BoxCollider>(Vec3(100));  // 3D: not in 2D queries
    }
    // Turns a missing result into "none", so a failed comparison prints a readable name.
    static std::string Name(Collider* c) { return c ? c->gameObject().name() : "none"; }
};

TEST_F(CardTable, OverlapPointPicksTheFrontmostMatchOnTheMask) {
    // The stamp's corners show that the turn counts. Its half diagonal is 1.41, so (-10, 1.3) is
    // inside; (-9.1, 0.9) lies within the unturned square but outside the turned one, as 0.9 + 0.9
    // = 1.8 is more than 1.41.
    struct Case {
        Vec2 point;
        LayerMask mask;
        const char* expected;
    } cases[] = {
        {{0, 0}, LayerMask::Everything(), "paper"},
        {{1.8f, 2.8f}, LayerMask::Everything(), "pen"},  // both; the pen is nearer the viewer
        {{1.8f, 2.8f}, LayerMask::GetMask({"Paper"}), "paper"},
        {{2.4f, 3.4f}, LayerMask::Everything(), "pen"},
        {{2.6f, 0}, LayerMask::Everything(), "none"},
        {{-10, 1.3f}, LayerMask::Everything(), "stamp"},  // the turned stamp reaches up to 1.41
        {{-9.1f, 0.9f}, LayerMask::Everything(), "none"},
        {{10, 0}, LayerMask::Everything(), "none"},  // inactive
        {{0, 0}, LayerMask::Nothing(), "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name(Physics2D::OverlapPoint(c.point, c.mask)), c.expected) << c.point.x << "," << c.point.y;

    auto all = Physics2D::OverlapPointAll({1.8f, 2.8f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Name(all[0]), "pen");
    EXPECT_EQ(Name(all[1]), "paper");
}

TEST_F(CardTable, OverlapPointBreaksATieOfDepthsByWhatWasMadeFirstAsTheFullListDoes) {
    Card("note", {0, -2, 5}, {2, 2}, tool);  // as far from the viewer as the paper
    EXPECT_EQ(Name(Physics2D::OverlapPoint({0, -2})), "paper");
    EXPECT_EQ(Name(Physics2D::OverlapPointAll({0, -2}).front()), "paper");
    // With the paper masked out the note is found, so it was there all along and lost only the
    // tie.
    EXPECT_EQ(Name(Physics2D::OverlapPoint({0, -2}, LayerMask::GetMask({"Tool"}))), "note");
    Log::Clear();
    EXPECT_EQ(Name(Physics2D::OverlapPoint({std::nanf(""), 0})), "none");
    EXPECT_TRUE(Log::Contains("2D overlap ignored"));
}

TEST_F(CardTable, OverlapRectFindsWhatTheAreaTouches) {
    // The arguments are a centre and a full size: this area runs from (2, 3) to (4, 5) and meets
    // the paper just at its corner.
    EXPECT_EQ(Name(Physics2D::OverlapRect({3, 4}, {2, 2})), "pen");
    EXPECT_EQ(Name(Physics2D::OverlapRect({3, 4}, {2, 2}, LayerMask::GetMask({"Paper"}))), "paper");
    // Spans x from -8.7 to -1.3. The turned stamp reaches to -8.59 and would end at -9 if it were
    // not turned.
    EXPECT_EQ(Physics2D::OverlapRectAll({-5, 0}, {7.4f, 1}).size(), 2u);  // paper and the stamp's corner
    EXPECT_EQ(Name(Physics2D::OverlapRect({5, 0}, {1, 1})), "none");
    EXPECT_EQ(Name(Physics2D::OverlapRect({0, 0}, {0, 0})), "paper");  // a point
    Log::Clear();
    EXPECT_EQ(Name(Physics2D::OverlapRect({0, 0}, {-1, 1})), "none");
    EXPECT_TRUE(Log::Contains("2D overlap ignored"));
}

}  // namespace
