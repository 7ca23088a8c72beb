/*
 * Builds the single bills and banded stacks of the colour currencies and registers both for each
 * concrete colour. Names, paths and colours all derive from the CurrencyType, so a new colour
 * needs an entry in COLOUR_TYPES, COLOURS and CurrencyTypeName. Both builders put a coloured model
 * below an empty root, which leaves the root's origin at the top face.
 */
#include "minigames/counter/kit/currency_templates.hpp"

#include <string>

#include "minigames/counter/kit/counter_scene_parts.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

namespace counter {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

// Runs parallel to CurrencyTemplates::COLOURS: the same position means the same colour. Random is
// left out, so it gets no template and must be resolved before a path is asked for.
constexpr std::array<CurrencyType, 3> COLOUR_TYPES = {CurrencyType::Orange, CurrencyType::Blue, CurrencyType::Green};
// The paper band round a stack.
constexpr Color BAND{0.96f, 0.93f, 0.82f, 1};
constexpr float BAND_WIDTH = 0.22f;

GameObject& BuildBill(World& world, Transform* parent, CurrencyType type) {
    GameObject& bill = world.CreateObject(CurrencyTemplates::BillName(type), parent);
    const Vec3 size = CurrencyTemplates::BILL_SIZE;
    // Lowered by half its thickness, 0.0015 for a bill 0.003 thick, which brings the top face to
    // the root's origin.
    GameObject& model = CounterSceneParts::Object(world, CurrencyTemplates::MODEL_OBJECT_NAME, &bill.transform(),
                                                  {0, -size.y * 0.5f, 0});
    CounterSceneParts::Shape(model, VisualShape::Box, size, CurrencyTemplates::ColourOf(type));
    return bill;
}

GameObject& BuildStack(World& world, Transform* parent, CurrencyType type) {
    GameObject& stack = world.CreateObject(CurrencyTemplates::StackName(type), parent);
    // Uses the distance at which bills are laid rather than BILL_SIZE.y, so a change in that
    // spacing carries over to the stack's height.
    const float height = MoneyFactory::MONEY_THICKNESS * static_cast<float>(CurrencyTemplates::STACK_BILLS);
    const Vec3 size{CurrencyTemplates::BILL_SIZE.x, height, CurrencyTemplates::BILL_SIZE.z};
    GameObject& model = CounterSceneParts::Object(world, CurrencyTemplates::MODEL_OBJECT_NAME, &stack.transform(),
                                                  {0, -height * 0.5f, 0});
    // The band below is a child of this model, so it hops along when the model does.
    CounterSceneParts::Shape(model, VisualShape::Box, size, CurrencyTemplates::ColourOf(type));
    // A little proud of the bills all round, so it shows from every side.
    CounterSceneParts::Shape(CounterSceneParts::Object(world, "Band", &model.transform(), {0, 0, 0}), VisualShape::Box,
                             {BAND_WIDTH, height + 0.01f, size.z + 0.01f}, BAND);
    return stack;
}

}  // namespace

Color CurrencyTemplates::ColourOf(CurrencyType type) {
    // Searches by value instead of using the enum as an index, because Random is 99 and would read
    // far past the three colours.
    for (std::size_t i = 0; i < COLOUR_TYPES.size(); ++i)
        if (COLOUR_TYPES[i] == type) return COLOURS[i];
    return Color::White();
}

std::string CurrencyTemplates::BillName(CurrencyType type) {
    return BILL_NAME_PREFIX + std::string(CurrencyTypeName(type));
}

std::string CurrencyTemplates::StackName(CurrencyType type) {
    return STACK_NAME_PREFIX + std::string(CurrencyTypeName(type));
}

void CurrencyTemplates::Register() {
    // Each lambda copies the type, since it is called long after the loop has ended.
    for (CurrencyType type : COLOUR_TYPES) {
        platform::Resources::RegisterTemplate(MoneyFactory::CurrencyPath(type),
                                              [type](World& world, Transform* parent) -> GameObject& {
                                                  return BuildBill(world, parent, type);
                                              });
        platform::Resources::RegisterTemplate(MoneyFactory::MoneyStackPath(type),
                                              [type](World& world, Transform* parent) -> GameObject& {
                                                  return BuildStack(world, parent, type);
                                              });
    }
}

}  // namespace counter
