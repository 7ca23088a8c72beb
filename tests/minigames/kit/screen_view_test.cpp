// What the autoplayers read off the screen, and how their finger travels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "minigames/kit/finger_path.hpp"
#include "minigames/kit/screen_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

using minigames::FingerPath;
using minigames::ScreenView;

namespace {

// The words must stand in front and everything after them must be digits. Anything else gives no
// value, so a half-readable text such as 12x is never taken for 12.
TEST(ScreenViewReading, NumbersComeOnlyAfterTheirWords) {
    EXPECT_EQ(ScreenView::NumberAfter("PIN = 4821", "PIN = "), 4821);
    EXPECT_EQ(ScreenView::NumberAfter("I NEED = $123", "I NEED = $"), 123);
    EXPECT_EQ(ScreenView::NumberAfter("PIN = ", "PIN = "), std::nullopt);
    EXPECT_EQ(ScreenView::NumberAfter("PIN = 12x", "PIN = "), std::nullopt);
    // A dollar sign alone does not match the longer words, so a price is not mistaken for the
    // requested amount.
    EXPECT_EQ(ScreenView::NumberAfter("$55", "I NEED = $"), std::nullopt);
    // With no words before it, the whole text is the number.
    EXPECT_EQ(ScreenView::NumberAfter("250", ""), 250);
    EXPECT_EQ(ScreenView::NumberAfter("", ""), std::nullopt);
}

// The whole label has to be a dollar sign followed by digits. $0 is a real amount of zero, whereas
// a lone $ gives nothing, and $87.50 is refused rather than cut to 87.
TEST(ScreenViewReading, DollarsAreReadOnlyFromADollarLabel) {
    const struct {
        const char* text;
        std::optional<int> dollars;
    } cases[] = {{"$87", 87}, {"$0", 0}, {"$", std::nullopt}, {"87", std::nullopt},
                 {"$8 7", std::nullopt}, {"$87.50", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ScreenView::Dollars(c.text), c.dollars) << '"' << c.text << '"';
}

class ScreenViewScene : public ::testing::Test {
protected:
    platform::World world;
    // Declared after the world because its initialiser creates the object in it.
    platform::GameObject& camera = world.CreateObject("MainCamera");

    void SetUp() override {
        // The projections under test are given no camera, so this one carries the main camera's
        // tag to be found.
        camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<platform::Camera>();
    }
    // Makes a new object with a text visual; a null parent puts it at the top level, and names may
    // repeat.
    platform::Visual& Labelled(const char* name, platform::Transform* parent, std::string label) {
        auto& v = world.CreateObject(name, parent).AddComponent<platform::Visual>(platform::VisualShape::Text3D);
        v.SetLabel(std::move(label));
        return v;
    }
};

// The camera stands at z -10 and looks towards +z, so a point at z 5 has depth 15 and falls on the
// centre of a 1080 by 1920 screen. InFront asks only about depth, while OnScreen also requires the
// point to lie within the edges.
TEST_F(ScreenViewScene, APointIsOnScreenOnlyInFrontOfTheCameraAndInsideTheScreen) {
    const std::optional<platform::Vec2> ahead = ScreenView::OnScreen({0, 0, 5});
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 540.0f, 0.01f);
    EXPECT_NEAR(ahead->y, 960.0f, 0.01f);
    EXPECT_NEAR(ScreenView::Project({0, 0, 5})->z, 15.0f, 1e-4f) << "the depth comes along";
    EXPECT_FALSE(ScreenView::OnScreen({0, 0, -20}).has_value()) << "behind the camera";
    EXPECT_FALSE(ScreenView::InFront({0, 0, -20}).has_value()) << "behind the camera";
    // Far to the side: past the screen's edge, yet in front.
    EXPECT_FALSE(ScreenView::OnScreen({100, 0, 5}).has_value());
    ASSERT_TRUE(ScreenView::InFront({100, 0, 5}).has_value());
    EXPECT_GT(ScreenView::InFront({100, 0, 5})->x, 1080.0f);
}

TEST_F(ScreenViewScene, OnlyDrawnVisualsAreSeen) {
    platform::Visual& shown = Labelled("Tag", nullptr, "$5");
    platform::Visual& hidden = Labelled("Tag", nullptr, "$10");
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(ScreenView::Drawn(&shown.gameObject()), &shown);
    EXPECT_EQ(ScreenView::Drawn(&hidden.gameObject()), nullptr);
    EXPECT_EQ(ScreenView::Drawn(nullptr), nullptr);
    EXPECT_EQ(ScreenView::Drawn(world, "Tag"), &shown);
    shown.gameObject().SetActive(false);
    // With the first of the two switched off, the search has to go past it to the second.
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(ScreenView::AnyDrawn(world, "Tag"), &hidden) << "the one switched on of several";
}

TEST_F(ScreenViewScene, NamedAndLabelledObjectsAreFoundAmongTheShownOnes) {
    platform::GameObject& drawer = world.CreateObject("Drawer");
    platform::GameObject& slotA = world.CreateObject("Slot", &drawer.transform());
    platform::GameObject& slotB = world.CreateObject("Slot", &drawer.transform());
    platform::GameObject& slotC = world.CreateObject("Slot", &drawer.transform());
    platform::Visual& a = Labelled("SlotLabel", &slotA.transform(), "$1");
    Labelled("SlotLabel", &slotB.transform(), "$5").gameObject().SetActive(false);
    platform::Visual& c = Labelled("SlotLabel", &slotC.transform(), "$10");
    // A tag below a tag is not searched.
    Labelled("SlotLabel", &c.transform(), "$20");

    // Four tags lie below the drawer, but the hidden $5 and the $20 nested in another tag are left
    // out. The two that remain come in the order of their slots.
    const std::vector<const platform::Transform*> tags = ScreenView::Named(drawer.transform(), "SlotLabel");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0], &a.transform());
    EXPECT_EQ(tags[1], &c.transform());
    EXPECT_EQ(ScreenView::Labelled(drawer.transform(), "$10"), &c.gameObject());
    EXPECT_EQ(ScreenView::Labelled(drawer.transform(), "$5"), nullptr) << "hidden";
    // The search by label does go down into a tag, unlike the search by name, so the nested $20 is
    // found.
    EXPECT_EQ(ScreenView::Labelled(drawer.transform(), "$20"), &c.transform().children()[0]->gameObject());
}

// Every touch the finger makes, a poll a frame.
std::vector<platform::Touch> Travel(FingerPath& path, platform::ScriptedTouchSource& touches) {
    std::vector<platform::Touch> seen;
    std::vector<platform::Touch> frame;
    // The limit ends the loop even if the path never lifts its finger.
    for (int i = 0; i < 20; ++i) {
        frame.clear();
        // Polling comes before stepping so that the touch made by Start is collected before the
        // first move.
        touches.Poll(frame);
        seen.insert(seen.end(), frame.begin(), frame.end());
        // Leaves as soon as the lift is seen, so a finished path is not stepped again.
        if (!frame.empty() && frame.back().phase == platform::TouchPhase::Ended) break;
        path.Step(touches);
    }
    return seen;
}

TEST(FingerPathTravel, ADragGoesDownMovesInEvenStepsAndLiftsWhereItEnds) {
    // Four steps give five points, both ends included. Each step is (50, 100), so the middle point
    // is (200, 300).
    const std::vector<platform::Vec2> line = FingerPath::Line({100, 100}, {300, 500}, 4);
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[0], platform::Vec2(100, 100));
    EXPECT_EQ(line[2], platform::Vec2(200, 300));
    EXPECT_EQ(line[4], platform::Vec2(300, 500));

    platform::ScriptedTouchSource touches;
    FingerPath drag;
    // The lift point is passed apart from the line and differs from its end, which shows that the
    // finger comes up there and not at (300, 500).
    drag.Start(touches, line, {310, 510});
    const std::vector<platform::Touch> seen = Travel(drag, touches);
    ASSERT_EQ(seen.size(), 6u) << "down, four moves, up";
    EXPECT_EQ(seen.front().phase, platform::TouchPhase::Began);
    EXPECT_EQ(seen.front().position, line[0]);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(seen[i].phase, platform::TouchPhase::Moved);
        EXPECT_EQ(seen[i].position, line[i]);
    }
    EXPECT_EQ(seen.back().phase, platform::TouchPhase::Ended);
    EXPECT_EQ(seen.back().position, platform::Vec2(310, 510)) << "lifted where it was asked to";
}

TEST(FingerPathTravel, StepTellsTheFrameTheFingerComesUp) {
    platform::ScriptedTouchSource touches;
    FingerPath stroke;
    // Start already puts the finger down on the first point. The first two steps move it to the
    // other two and return false; the third lifts it and returns true. With no lift point given,
    // it comes up at the last one.
    stroke.Start(touches, {{0, 0}, {10, 0}, {20, 0}});
    EXPECT_TRUE(touches.IsDown(FingerPath::FINGER));
    EXPECT_FALSE(stroke.Step(touches));
    EXPECT_FALSE(stroke.Step(touches));
    EXPECT_TRUE(stroke.Step(touches)) << "lifted at the last point";
    EXPECT_FALSE(touches.IsDown(FingerPath::FINGER));
}

}  // namespace
