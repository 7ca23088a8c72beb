/*
 * Instantiates the crowd's template and hands back the person component on it, so callers never
 * deal with the bare object.
 */
#include "minigames/puzzle/letitrain/audience_factroy.hpp"

#include <string>

#include "minigames/puzzle/letitrain/audience.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"

namespace puzzle {

AudienceFactroy& AudienceFactroy::Instance() {
    static AudienceFactroy instance;
    return instance;
}

Audience* AudienceFactroy::CreateAudience(platform::Transform* parent) {
    platform::GameObject* person = platform::Resources::Instantiate(AUDIENCE_PREFAB_PATH, parent);
    if (!person) return nullptr;
    if (Audience* audience = person->GetComponent<Audience>()) return audience;
    platform::Log::Error("the template \"" + std::string(AUDIENCE_PREFAB_PATH) + "\" holds no person");
    // The object was already created, so it is removed again; otherwise it would stay in the world
    // with no owner.
    platform::World::Get().Destroy(*person);
    return nullptr;
}

}  // namespace puzzle
