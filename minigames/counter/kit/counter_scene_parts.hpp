#pragma once
#include <string>

#include "minigames/counter/kit/counter_templates.hpp"
#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/visual.hpp"

namespace platform {
class Camera;
class ParticleSystem;
struct ParticleSettings;
class World;
}  // namespace platform

namespace counter {

// The pieces of scene data the counter scenes share: placing objects, shapes and labels, the
// camera, the hub, the customer bar, the line and the closing confetti. Data only, no logic.
class CounterSceneParts {
public:
    static constexpr float CUSTOMER_ICON_SPACING = CounterTemplates::CUSTOMER_ICON_SIZE + 24;

    // What a closing confetti burst looks like; the rest of its settings are the same everywhere.
    struct ConfettiLook {
        float speedMin = 0;
        float speedMax = 0;
        float size = 0;
        platform::Color color;
    };

    // Registers the templates and makes the scene's bank event manager.
    static void BeginScene(platform::World& world);

    // A named object placed in its parent's frame.
    static platform::GameObject& Object(platform::World& world, const char* name, platform::Transform* parent,
                                        platform::Vec3 localPosition);
    // A named object placed in world space whatever its parent.
    static platform::GameObject& ObjectAt(platform::World& world, const char* name, platform::Transform* parent,
                                          platform::Vec3 position);
    static platform::Visual& Shape(platform::GameObject& g, platform::VisualShape shape, platform::Vec3 size,
                                   platform::Color color);
    // A 3D label in the given colour, drawn over the shapes it stands on.
    static platform::Visual& Text3D(platform::GameObject& g, platform::Vec3 size, std::string text, platform::Color color);
    static platform::Visual& Text3D(platform::World& world, const char* name, platform::Transform& parent,
                                    platform::Vec3 localPosition, platform::Vec3 size, std::string text,
                                    platform::Color color);

    // The tagged main camera with its background colour, turned by Euler angles or a rotation.
    static platform::Camera& MainCamera(platform::World& world, platform::Vec3 position, platform::Vec3 eulerAngles,
                                        platform::Color background);
    static platform::Camera& MainCamera(platform::World& world, platform::Vec3 position, platform::Quat rotation,
                                        platform::Color background);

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

    // Particles thrown all at once, a single time: the rest of the look is the caller's.
    static platform::ParticleSettings OneShotBurst(float duration, int burstCount);
    // The one-shot burst played when the last customer has left.
    static platform::ParticleSystem& Confetti(platform::World& world, const char* name, platform::Vec3 position,
                                              const ConfettiLook& look);

private:
    static platform::GameObject& CreateCustomerBar(platform::GameObject& canvasRoot);
};

}  // namespace counter
