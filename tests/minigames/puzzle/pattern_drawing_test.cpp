#include <cmath>
#include <string>

#include "minigames/puzzle/pattern/pattern_templates.hpp"
#include "platform/resources/pools.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/ui_builder.hpp"
#include "pattern_drawing_fixture.hpp"

using namespace patterntest;
using puzzle::PatternController;

namespace {

using PatternTest = PatternDrawingTest;

int ParkedBars() { return static_cast<int>(platform::Pools::Get(puzzle::PatternTemplates::BRIDGE_PATH).parkedCount()); }

// ---- Patterns in turn ----------------------------------------------------------------------

struct TurnCase {
    const char* label;
    int storedBefore;
    int expectedIndex;
};

class PatternTurns : public PatternTest, public ::testing::WithParamInterface<TurnCase> {};

// Each visit takes the next pattern and stores it; after the last comes the first again, and a
// stored index that points past the list (an older, longer list) starts over instead of reading
// past it.
TEST_P(PatternTurns, TheNextPatternIsLoadedAndStored) {
    const TurnCase& c = GetParam();
    BuildAndStart(c.storedBefore);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PatternController::KEY_PATTERN_INDEX, -99), c.expectedIndex);
    const auto& shape = puzzle::PatternTemplates::Shapes()[static_cast<std::size_t>(c.expectedIndex)];
    EXPECT_EQ(pattern().patternItemCount(), shape.rows * shape.cols - static_cast<int>(shape.missing.size()));
    ASSERT_NE(Dot(shape.start.row, shape.start.col), nullptr);
    EXPECT_TRUE(Dot(shape.start.row, shape.start.col)->IsSelected);
    EXPECT_EQ(LitCount(), 1) << "only the start dot glows";
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Unlock Your Phone"});
    EXPECT_TRUE(Complaints().empty());
}

INSTANTIATE_TEST_SUITE_P(Visits, PatternTurns,
                         ::testing::Values(TurnCase{"first_visit", -1, 0}, TurnCase{"after_the_first", 0, 1},
                                           TurnCase{"after_the_third", 2, 3}, TurnCase{"after_the_last", 3, 0},
                                           TurnCase{"stored_past_the_list", 7, 0}, TurnCase{"stored_below_none", -5, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Drawing ---------------------------------------------------------------------------------

struct MoveCase {
    const char* label;
    int row;
    int col;
    bool joins;
};

class FirstMove : public PatternTest, public ::testing::WithParamInterface<MoveCase> {};

// From the start dot at the top left, the finger jumps straight onto another dot: only the
// eight neighbours join the stroke.
TEST_P(FirstMove, OnlyANeighbourJoins) {
    const MoveCase& c = GetParam();
    BuildAndStart();
    Press(At(0, 0));
    GlideTo(At(c.row, c.col), 1);
    EXPECT_EQ(Dot(c.row, c.col)->IsSelected, c.joins);
    EXPECT_EQ(LitCount(), c.joins ? 2 : 1);
    EXPECT_EQ(patterns().fixedBridgeCount(), c.joins ? 1 : 0);
    EXPECT_EQ(patterns().currentPatternItem(), c.joins ? Dot(c.row, c.col) : Dot(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Targets, FirstMove,
                         ::testing::Values(MoveCase{"beside", 0, 1, true}, MoveCase{"below", 1, 0, true},
                                           MoveCase{"diagonal", 1, 1, true}, MoveCase{"two_along", 0, 2, false},
                                           MoveCase{"two_down", 2, 0, false}, MoveCase{"far_corner", 2, 2, false},
                                           MoveCase{"knight_jump", 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PatternTest, GoingBackUnlightsTheLastDotAndAnyOtherLitDotBlocks) {
    BuildAndStart();
    Stroke({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false);
    EXPECT_EQ(LitCount(), 4);
    EXPECT_EQ(patterns().fixedBridgeCount(), 3);
    EXPECT_EQ(HapticCount(HapticPreset::Heavy), 4) << "the touch and three joins";

    // (0, 0) is lit and a neighbour, but not the dot the stroke came from: nothing happens.
    GlideTo(At(0, 0));
    EXPECT_EQ(LitCount(), 4);
    EXPECT_EQ(patterns().currentPatternItem(), Dot(1, 0));

    GlideTo(At(1, 1));
    EXPECT_FALSE(Dot(1, 0)->IsSelected);
    EXPECT_EQ(patterns().currentPatternItem(), Dot(1, 1));
    EXPECT_EQ(patterns().fixedBridgeCount(), 2);
    GlideTo(At(0, 1));
    GlideTo(At(0, 0));
    EXPECT_EQ(LitCount(), 1);
    EXPECT_EQ(patterns().currentPatternItem(), Dot(0, 0));
    EXPECT_EQ(patterns().fixedBridgeCount(), 0);
    EXPECT_EQ(HapticCount(HapticPreset::Medium), 3);

    // Back at the start the stroke goes on as new.
    GlideTo(At(1, 1));
    EXPECT_TRUE(Dot(1, 1)->IsSelected);
}

TEST_F(PatternTest, AStrokeThatBeginsOffTheLitDotDrawsNothing) {
    BuildAndStart();
    for (Vec2 from : {At(0, 1), Vec2{540, 1700}}) {
        Press(from);
        GlideTo(At(0, 2));
        GlideTo(At(1, 2));
        EXPECT_EQ(LitCount(), 1);
        EXPECT_EQ(patterns().currentBridge(), nullptr);
        Lift();
    }
    EXPECT_EQ(LitCount(), 1);
    EXPECT_EQ(ParkedBars(), 0) << "no bar was ever taken";
    EXPECT_TRUE(Complaints().empty());
}

struct LiftCase {
    const char* label;
    bool offTheGrid;
};

class EarlyLift : public PatternTest, public ::testing::WithParamInterface<LiftCase> {};

// Lifting with dots left unlights the whole stroke but the start dot and gives every bar
// back, wherever the finger is when it comes up.
TEST_P(EarlyLift, ResetsTheStrokeToTheStartDot) {
    BuildAndStart();
    auto way = SnakeOfPatternZero();
    way.resize(7);
    Stroke(way, false);
    EXPECT_EQ(LitCount(), 7);
    if (GetParam().offTheGrid) GlideTo({540, 1750});
    Lift();
    EXPECT_EQ(LitCount(), 1);
    EXPECT_TRUE(Dot(0, 0)->IsSelected);
    EXPECT_EQ(pattern().activatedPatternItemCount(), 1);
    EXPECT_EQ(patterns().currentPatternItem(), nullptr);
    EXPECT_EQ(patterns().fixedBridgeCount(), 0);
    EXPECT_EQ(ParkedBars(), 7) << "six fixed bars and the stretching one";
    EXPECT_EQ(Count("TaskCompleted"), 0);

    // A second stroke from the start dot works as the first did.
    Stroke(SnakeOfPatternZero(), false);
    EXPECT_TRUE(root().patternSolved());
}

INSTANTIATE_TEST_SUITE_P(Where, EarlyLift, ::testing::Values(LiftCase{"on_a_dot", false}, LiftCase{"off_the_grid", true}),
                         [](const auto& info) { return std::string(info.param.label); });

struct BarCase {
    const char* label;
    Vec2 toFinger;
    float rotationZ;  // degrees in (-180, 180]
};

class BarGeometry : public PatternTest, public ::testing::WithParamInterface<BarCase> {};

// The stretching bar turns about its pivot on the dot and reaches exactly to the finger.
TEST_P(BarGeometry, TheBarRunsFromTheDotToTheFinger) {
    const BarCase& c = GetParam();
    BuildAndStart(0);  // the second pattern: its start dot is in the middle
    const Vec2 start = At(1, 1);
    Press(start);
    GlideTo(start + c.toFinger, 1);
    platform::RectTransform* bar = patterns().currentBridge();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->size().x, glm::length(c.toFinger), 0.01f);
    EXPECT_NEAR(platform::WrapAngle180(bar->transform().eulerAngles().z), c.rotationZ, 0.01f);
    const auto corners = bar->GetWorldCorners();  // bottom-left, top-left, ...
    const Vec2 farEnd = (Vec2(corners[0]) + Vec2(corners[1])) * 0.5f;
    EXPECT_NEAR(farEnd.x, start.x + c.toFinger.x, 0.05f);
    EXPECT_NEAR(farEnd.y, start.y + c.toFinger.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, BarGeometry,
                         ::testing::Values(BarCase{"right", {90, 0}, 180}, BarCase{"up", {0, 90}, -90},
                                           BarCase{"left", {-90, 0}, 0}, BarCase{"down", {0, -90}, 90},
                                           BarCase{"down_right", {60, -60}, 135}, BarCase{"up_left", {-60, 60}, -45}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Solving ---------------------------------------------------------------------------------

TEST_F(PatternTest, LightingTheLastDotOpensTheInbox) {
    BuildAndStart();
    EXPECT_FALSE(Named("pageInbox")->activeSelf());
    EXPECT_EQ(inbox().emailCount(), static_cast<int>(Emails().size())) << "made at the start, while hidden";
    Stroke(SnakeOfPatternZero(), false);
    EXPECT_TRUE(root().patternSolved());
    EXPECT_EQ(HapticCount(HapticPreset::Success), 1);
    EXPECT_TRUE(Named("pageInbox")->activeSelf());
    auto* fade = Named("pagePattern")->GetComponent<platform::CanvasGroup>();
    EXPECT_FALSE(fade->blocksRaycasts()) << "the lock screen no longer takes touches";

    // Stepping back over the last dot reaches nothing any more: the dots are behind glass.
    GlideTo(At(2, 1));
    EXPECT_EQ(LitCount(), 9);
    Lift();
    Seconds(0.35);
    EXPECT_GT(fade->alpha(), 0.0f);
    EXPECT_LT(fade->alpha(), 0.5f) << "out-circ: most of the fade is early";
    Seconds(0.4);
    EXPECT_FALSE(Named("pagePattern")->activeSelf());
    EXPECT_EQ(HapticCount(HapticPreset::Success), 1);
    EXPECT_EQ(Count("TaskCompleted"), 0) << "the inbox is still to clear";

    // Every touch still gives its heavy tap, over the inbox too.
    ClearHaptics();
    Press({540, 200});
    Lift();
    EXPECT_EQ(HapticCount(HapticPreset::Heavy), 1);
}

struct LoadedCase {
    const char* label;
    int dots;
    bool complaint;
};

class LoadedSolved : public PatternTest, public ::testing::WithParamInterface<LoadedCase> {};

// A pattern whose dots all start lit is solved as it loads (its dot count is known before the
// start dots light); one without dots is a data fault that must not lock the player out.
TEST_P(LoadedSolved, APatternWithNothingToDrawOpensTheInboxAtOnce) {
    const LoadedCase& c = GetParam();
    const std::string path = std::string("Test/Patterns/") + c.label;
    platform::Resources::RegisterTemplate(path, [n = c.dots](platform::World& w, platform::Transform* parent) -> platform::GameObject& {
        platform::GameObject& root = w.CreateObject("Pattern", parent);
        platform::UiBuilder::Stretch(platform::RectTransform::Of(root));
        for (int i = 0; i < n; ++i) {
            auto& rt = platform::UiBuilder::CreateElement("Dot", root, {static_cast<float>(i) * 250, 0}, {120, 120});
            rt.gameObject().AddComponent<platform::Image>();
            rt.gameObject().AddComponent<puzzle::PatternItem>(0, i, true);
        }
        root.AddComponent<puzzle::Pattern>();
        return root;
    });
    Build();
    PatternController::SceneData data;
    data.patterns = {path};
    data.bridgePool = puzzle::PatternTemplates::BRIDGE_PATH;
    data.patternParent = Named("patternParent");
    data.bridgeParent = Named("bridgeParent");
    patterns().SetSceneData(std::move(data));
    Start();
    Frame();
    EXPECT_TRUE(root().patternSolved());
    EXPECT_TRUE(Named("pageInbox")->activeSelf());
    EXPECT_GT(inbox().emailCount(), 0) << "the inbox is filled all the same";
    EXPECT_EQ(HapticCount(HapticPreset::Success), 1);
    EXPECT_EQ(Complaints().empty(), !c.complaint);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadedSolved,
                         ::testing::Values(LoadedCase{"all_start_dots", 2, false}, LoadedCase{"no_dots", 0, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
