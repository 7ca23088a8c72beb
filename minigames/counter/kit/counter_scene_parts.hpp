#pragma once
#include <string>

#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class World;
}  // namespace platform

namespace counter {

// The pieces of scene data the counter scenes share: beyond the mini-games' own parts (placing
// objects, shapes and labels, the camera, the closing confetti), the hub, the customer bar and
// the line. Data only, no logic.
class CounterSceneParts : public minigames::SceneParts {
public:
    static constexpr float CUSTOMER_ICON_SPACING = CounterTemplates::CUSTOMER_ICON_SIZE + 24;

    // Registers the templates and makes the scene's bank event manager.
    static void BeginScene(platform::World& world);

    // The customer bar at the top of the scene's canvas, given to the interface's scene data.
    template <class UiSceneData>
    static void CustomerBar(platform::GameObject& canvasRoot, UiSceneData& data) {
        data.customerBar = &CreateCustomerBar(canvasRoot);
        data.customerIconPrefab = std::string(CounterTemplates::CUSTOMER_ICON_PATH);
        data.iconSpacing = CUSTOMER_ICON_SPACING;
    }

    // Where the line begins and the scene's queue of customers with the kit's skins.
    template <class Queue>
    static Queue& CustomerLine(platform::World& world, platform::Vec3 lineStart) {
        platform::GameObject& start = Object(world, "LineStart", nullptr, lineStart);
        auto& queue = Object(world, "Customers", nullptr, {0, 0, 0}).AddComponent<Queue>();
        queue.SetLineStart(start.transform());
        queue.SetCharacterSkinPool(
            {CounterTemplates::CUSTOMER_SKIN_PATHS.begin(), CounterTemplates::CUSTOMER_SKIN_PATHS.end()});
        return queue;
    }

private:
    static platform::GameObject& CreateCustomerBar(platform::GameObject& canvasRoot);
};

}  // namespace counter
