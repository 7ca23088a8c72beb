#include "minigames/kit/scene_parts.hpp"

#include <utility>

#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"

namespace minigames {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

GameObject& SceneParts::Object(World& world, std::string name, Transform* parent, Vec3 localPosition) {
    GameObject& g = world.CreateObject(std::move(name), parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

GameObject& SceneParts::ObjectAt(World& world, std::string name, Transform* parent, Vec3 position) {
    GameObject& g = world.CreateObject(std::move(name), parent);
    g.transform().SetPosition(position);
    return g;
}

Visual& SceneParts::Shape(GameObject& g, VisualShape shape, Vec3 size, Color color) {
    return g.AddComponent<Visual>(shape, size, color);
}

Visual& SceneParts::Shape(World& world, std::string name, Transform* parent, Vec3 localPosition, VisualShape shape,
                          Vec3 size, Color color) {
    return Shape(Object(world, std::move(name), parent, localPosition), shape, size, color);
}

Visual& SceneParts::Text3D(GameObject& g, Vec3 size, std::string text, Color color) {
    Visual& v = Shape(g, VisualShape::Text3D, size, color);
    v.SetLabel(std::move(text));
    v.SetLabelColor(color);
    v.SetDrawOrder(2);
    return v;
}

Visual& SceneParts::Text3D(World& world, std::string name, Transform& parent, Vec3 localPosition, Vec3 size,
                           std::string text, Color color) {
    return Text3D(Object(world, std::move(name), &parent, localPosition), size, std::move(text), color);
}

platform::Camera& SceneParts::MainCamera(World& world, Vec3 position, Vec3 eulerAngles, Color background) {
    GameObject& camera = Object(world, "MainCamera", nullptr, position);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().SetEulerAngles(eulerAngles);
    auto& cam = camera.AddComponent<platform::Camera>();
    cam.SetBackgroundColor(background);
    return cam;
}

platform::Camera& SceneParts::MainCamera(World& world, Vec3 position, platform::Quat rotation, Color background) {
    GameObject& camera = Object(world, "MainCamera", nullptr, position);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().SetRotation(rotation);
    auto& cam = camera.AddComponent<platform::Camera>();
    cam.SetBackgroundColor(background);
    return cam;
}

platform::ParticleSettings SceneParts::OneShotBurst(float duration, int burstCount) {
    platform::ParticleSettings burst;
    burst.duration = duration;
    burst.looping = false;
    burst.burstCount = burstCount;
    burst.rateOverTime = 0;
    return burst;
}

platform::ParticleSystem& SceneParts::Confetti(World& world, const char* name, Vec3 position, const ConfettiLook& look) {
    platform::ParticleSettings confetti = OneShotBurst(1.5f, 120);
    confetti.startLifetimeMin = 1.5f;
    confetti.startLifetimeMax = 2.5f;
    confetti.startSpeedMin = look.speedMin;
    confetti.startSpeedMax = look.speedMax;
    confetti.startSize = look.size;
    confetti.startColor = look.color;
    confetti.gravityModifier = 0.6f;
    confetti.spreadAngle = 40;
    return Object(world, name, nullptr, position).AddComponent<platform::ParticleSystem>(confetti);
}

}  // namespace minigames
