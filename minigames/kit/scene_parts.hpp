#pragma once
#include <string>

#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/visual.hpp"

namespace platform {
class Camera;
class ParticleSystem;
struct ParticleSettings;
class World;
}  // namespace platform

namespace minigames {

// The pieces of 3D scene data every mini-game builds: named objects, shapes, labels, the main
// camera and one-shot particle bursts. Data only, no logic.
class SceneParts {
public:
    // What a closing confetti burst looks like; the rest of its settings are the same everywhere.
    struct ConfettiLook {
        float speedMin = 0;
        float speedMax = 0;
        float size = 0;
        platform::Color color;
        // How many pieces, how fast they fall and how wide they spread; most scenes keep these.
        int count = 120;
        float gravity = 0.6f;
        float spreadAngle = 40;
    };

    // A named object placed in its parent's frame.
    static platform::GameObject& Object(platform::World& world, std::string name, platform::Transform* parent,
                                        platform::Vec3 localPosition);
    // A named object placed in world space whatever its parent.
    static platform::GameObject& ObjectAt(platform::World& world, std::string name, platform::Transform* parent,
                                          platform::Vec3 position);
    static platform::Visual& Shape(platform::GameObject& g, platform::VisualShape shape, platform::Vec3 size,
                                   platform::Color color);
    // A named shape placed in its parent's frame.
    static platform::Visual& Shape(platform::World& world, std::string name, platform::Transform* parent,
                                   platform::Vec3 localPosition, platform::VisualShape shape, platform::Vec3 size,
                                   platform::Color color);
    // A 3D label in the given colour, drawn over the shapes it stands on.
    static platform::Visual& Text3D(platform::GameObject& g, platform::Vec3 size, std::string text, platform::Color color);
    static platform::Visual& Text3D(platform::World& world, std::string name, platform::Transform& parent,
                                    platform::Vec3 localPosition, platform::Vec3 size, std::string text,
                                    platform::Color color);

    // The tagged main camera with its background colour, turned by Euler angles or a rotation.
    static platform::Camera& MainCamera(platform::World& world, platform::Vec3 position, platform::Vec3 eulerAngles,
                                        platform::Color background);
    static platform::Camera& MainCamera(platform::World& world, platform::Vec3 position, platform::Quat rotation,
                                        platform::Color background);

    // Particles thrown all at once, a single time: the rest of the look is the caller's.
    static platform::ParticleSettings OneShotBurst(float duration, int burstCount);
    // The one-shot burst played when the task is won.
    static platform::ParticleSystem& Confetti(platform::World& world, const char* name, platform::Vec3 position,
                                              const ConfettiLook& look);
};

}  // namespace minigames
