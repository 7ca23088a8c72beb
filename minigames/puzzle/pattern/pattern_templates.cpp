// Scene data of the lock screen: the dot grids to unlock and the bar that joins two dots.
#include "minigames/puzzle/pattern/pattern_templates.hpp"

#include <algorithm>

#include "minigames/puzzle/pattern/pattern.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "minigames/puzzle/pattern/phone_ui_parts.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {

using platform::GameObject;
using platform::Vec2;
using Parts = PhoneUiParts;

namespace {

constexpr platform::Color HALO{1, 1, 1, 0.12f};
constexpr platform::Color BRIDGE{0.25f, 1.0f, 0.35f, 0.9f};

bool Missing(const PatternTemplates::Shape& shape, int row, int col) {
    return std::any_of(shape.missing.begin(), shape.missing.end(),
                       [&](const PatternTemplates::Cell& c) { return c.row == row && c.col == col; });
}

// Centres the grid on GRID_CENTRE, with y falling as the row grows. In a 3 × 3 grid, cell (0,0)
// gets x = (0 - 1) * 250 = -250 and y = (1 - 0) * 250 = 250, which the centre shifts to (-250,
// 20). With four columns the middle falls between dots, so column 0 sits at x = -375.
Vec2 DotPosition(const PatternTemplates::Shape& shape, int row, int col) {
    const float x = (static_cast<float>(col) - static_cast<float>(shape.cols - 1) * 0.5f) * PatternTemplates::DOT_SPACING;
    const float y = (static_cast<float>(shape.rows - 1) * 0.5f - static_cast<float>(row)) * PatternTemplates::DOT_SPACING;
    return PatternTemplates::GRID_CENTRE + Vec2(x, y);
}

GameObject& BuildPattern(const PatternTemplates::Shape& shape, platform::World& world, platform::Transform* parent) {
    GameObject& root = world.CreateObject("Pattern", parent);
    // The root fills its parent, so dot positions are measured from the parent's own centre.
    platform::UiBuilder::Stretch(platform::RectTransform::Of(root));
    // Halos first: drawn under every dot, and they let touches through to it.
    for (int r = 0; r < shape.rows; ++r)
        for (int c = 0; c < shape.cols; ++c)
            if (!Missing(shape, r, c))
                Parts::Shape("Halo", root, DotPosition(shape, r, c), {PatternTemplates::HALO_SIZE, PatternTemplates::HALO_SIZE},
                             HALO, "dot");
    for (int r = 0; r < shape.rows; ++r)
        for (int c = 0; c < shape.cols; ++c) {
            // An empty place creates no object, so a dot's place in the grid comes from the row
            // and column it is given, not from its child index.
            if (Missing(shape, r, c)) continue;
            platform::RectTransform& rt =
                Parts::Element("Dot", root, DotPosition(shape, r, c), {PatternTemplates::DOT_SIZE, PatternTemplates::DOT_SIZE});
            // The image goes on before PatternItem, whose Awake looks for it on the same object.
            // Unlike the halo, it catches touches.
            Parts::AddImage(rt, PatternItem::UNLIT_COLOR, "dot", true);
            rt.gameObject().AddComponent<PatternItem>(r, c, r == shape.start.row && c == shape.start.col);
        }
    // Added last, when all the dots already exist under the root.
    root.AddComponent<Pattern>();
    return root;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its elements stay
// valid. The list order is the play order. A start cell must not also be listed as missing, or no
// dot would be marked as the start; the grid without corners therefore starts at (0,1).
const std::vector<PatternTemplates::Shape>& PatternTemplates::Shapes() {
    static const std::vector<Shape> shapes = {
        {"PatternDrawing/Prefabs/Patterns/Pattern_0", 3, 3, {}, {0, 0}},
        {"PatternDrawing/Prefabs/Patterns/Pattern_1", 3, 3, {}, {1, 1}},
        {"PatternDrawing/Prefabs/Patterns/Pattern_2", 4, 4, {{0, 0}, {0, 3}, {3, 0}, {3, 3}}, {0, 1}},
        {"PatternDrawing/Prefabs/Patterns/Pattern_3", 4, 3, {}, {3, 1}},
    };
    return shapes;
}

std::vector<std::string> PatternTemplates::Paths() {
    std::vector<std::string> paths;
    for (const Shape& s : Shapes()) paths.push_back(s.path);
    return paths;
}

void PatternTemplates::Register() {
    // Each lambda keeps a reference to its shape and runs later, which works because Shapes()
    // returns a static list that is not modified.
    for (const Shape& shape : Shapes())
        platform::Resources::RegisterTemplate(shape.path, [&shape](platform::World& world, platform::Transform* parent) -> GameObject& {
            return BuildPattern(shape, world, parent);
        });
    platform::Resources::RegisterTemplate(BRIDGE_PATH, [](platform::World& world, platform::Transform* parent) -> GameObject& {
        GameObject& bar = world.CreateObject("Bridge", parent);
        platform::RectTransform& rt = platform::RectTransform::Of(bar);
        // The pivot is the end that sits on the dot; the bar grows along its negative x axis.
        rt.SetPivot({1, 0.5f});
        // Zero width: the bar has no length until it is stretched towards the next dot.
        rt.SetSizeDelta({0, BRIDGE_HEIGHT});
        Parts::AddImage(rt, BRIDGE, "bar");
        return bar;
    });
}

}  // namespace puzzle
