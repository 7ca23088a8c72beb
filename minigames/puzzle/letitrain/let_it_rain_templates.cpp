/*
 * Supplies builder functions for a crowd person and a green note, and registers them under the
 * resource paths that AudienceFactroy and MoneyFactory name. Register has to run before either
 * path is used to create an object. Both builders keep the root unscaled and put what is seen on a
 * child.
 */
#include "minigames/puzzle/letitrain/let_it_rain_templates.hpp"

#include <string>

#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/audience.hpp"
#include "minigames/puzzle/letitrain/audience_factroy.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_animator_controllers.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"

namespace puzzle {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::World;

constexpr float NOTE_THICKNESS = 0.02f;

// Layer and collider sit on the root while only the skin child is scaled, so SKIN_SCALE does not
// shrink the sphere: in the root's units it is centred at 4.2 and spans 3.1 to 5.3 in height.
GameObject& BuildAudiencePerson(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("Audience", parent);
    root.SetLayer(LetItRainTemplates::AudienceLayer());
    GameObject& skin = world.CreateObject("Skin", root);
    skin.transform().SetLocalScale(Vec3(LetItRainTemplates::SKIN_SCALE));
    skin.transform().ReserveChildren(1);  // the look the person wears, put on as it joins
    root.AddComponent<platform::SphereCollider>(LetItRainTemplates::HEAD_RADIUS, Vec3(0, LetItRainTemplates::HEAD_HEIGHT, 0));
    root.AddComponent<Audience>(&skin, LetItRainAnimatorControllers::Audience());
    return root;
}

// A note is a root with its model as first child, lifted by half its thickness so that a
// note put down on the ground lies on it.
GameObject& BuildNote(World& world, Transform* parent) {
    GameObject& note = world.CreateObject("Currency_Green", parent);
    GameObject& model = world.CreateObject("Model", note);
    // At a thickness of 0.02 the box is raised by 0.01, which brings its underside level with the
    // root.
    model.transform().SetLocalPosition({0, NOTE_THICKNESS / 2, 0});
    model.AddComponent<platform::Visual>(platform::VisualShape::Box, Vec3(1.25f, NOTE_THICKNESS, 0.53f), LetItRainTemplates::NOTE_GREEN);
    return note;
}

}  // namespace

int LetItRainTemplates::AudienceLayer() { return platform::Layers::Define(AUDIENCE_LAYER); }

void LetItRainTemplates::Register() {
    counter::CounterTemplates::Register();
    platform::Resources::RegisterTemplate(std::string(AudienceFactroy::AUDIENCE_PREFAB_PATH), BuildAudiencePerson);
    const std::string& note = counter::MoneyFactory::CurrencyPath(counter::CurrencyType::Green);
    // The path is shared with other scenes, so a template already registered there is kept and
    // BuildNote only fills the gap.
    if (!platform::Resources::HasTemplate(note)) platform::Resources::RegisterTemplate(note, BuildNote);
}

}  // namespace puzzle
