/*
 * Builds ready-made pieces of a scene in a world and hands back references to them, so that
 * callers can go on adjusting what they get. Object creates and places the bare object; the named
 * forms of Shape and Text3D, both main cameras and Confetti start from it and then add their
 * components. A 3D text is a shape with a label set on it, and a confetti burst is a OneShotBurst
 * with its look filled in. Nothing is remembered between calls.
 */
#include "minigames/kit/scene_parts.hpp"

#include <utility>

#include "core/sound/particle_sound.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"

namespace minigames {
namespace {

// Tagged and placed; the caller turns it before the camera itself is added.
platform::GameObject& MainCameraObject(platform::World& world, platform::Vec3 position) {
    // The camera gets no parent, so there is no parent frame to shift or turn the position it is
    // given.
    platform::GameObject& camera = SceneParts::Object(world, "MainCamera", nullptr, position);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    return camera;
}

// Both MainCamera overloads end here once the object is placed and turned, so they differ only in
// how the rotation is given.
platform::Camera& AddCamera(platform::GameObject& camera, platform::Color background) {
    auto& cam = camera.AddComponent<platform::Camera>();
    cam.SetBackgroundColor(background);
    return cam;
}

}  // namespace

platform::GameObject& SceneParts::Object(platform::World& world, std::string name, platform::Transform* parent,
                                         platform::Vec3 localPosition) {
    platform::GameObject& g = world.CreateObject(std::move(name), parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

platform::GameObject& SceneParts::ObjectAt(platform::World& world, std::string name, platform::Transform* parent,
                                           platform::Vec3 position) {
    platform::GameObject& g = world.CreateObject(std::move(name), parent);
    // Sets the world position, where Object sets the local one. Under an unturned, unscaled parent
    // at x = 100, an x of 30 lands at world x 30 here and at 130 through Object.
    g.transform().SetPosition(position);
    return g;
}

platform::Visual& SceneParts::Shape(platform::GameObject& g, platform::VisualShape shape, platform::Vec3 size,
                                    platform::Color color) {
    return g.AddComponent<platform::Visual>(shape, size, color);
}

platform::Visual& SceneParts::Shape(platform::World& world, std::string name, platform::Transform* parent,
                                    platform::Vec3 localPosition, platform::VisualShape shape, platform::Vec3 size,
                                    platform::Color color) {
    return Shape(Object(world, std::move(name), parent, localPosition), shape, size, color);
}

platform::Visual& SceneParts::Text3D(platform::GameObject& g, platform::Vec3 size, std::string text,
                                     platform::Color color) {
    platform::Visual& v = Shape(g, platform::VisualShape::Text3D, size, color);
    v.SetLabel(std::move(text));
    // The label's colour is set apart from the visual's own, which Shape has already been given;
    // both get the same one.
    v.SetLabelColor(color);
    v.SetDrawOrder(2);
    return v;
}

platform::Visual& SceneParts::Text3D(platform::World& world, std::string name, platform::Transform& parent,
                                     platform::Vec3 localPosition, platform::Vec3 size, std::string text,
                                     platform::Color color) {
    return Text3D(Object(world, std::move(name), &parent, localPosition), size, std::move(text), color);
}

platform::Camera& SceneParts::MainCamera(platform::World& world, platform::Vec3 position, platform::Vec3 eulerAngles,
                                         platform::Color background) {
    platform::GameObject& camera = MainCameraObject(world, position);
    camera.transform().SetEulerAngles(eulerAngles);
    return AddCamera(camera, background);
}

platform::Camera& SceneParts::MainCamera(platform::World& world, platform::Vec3 position, platform::Quat rotation,
                                         platform::Color background) {
    platform::GameObject& camera = MainCameraObject(world, position);
    camera.transform().SetRotation(rotation);
    return AddCamera(camera, background);
}

platform::ParticleSettings SceneParts::OneShotBurst(float duration, int burstCount) {
    platform::ParticleSettings burst;
    burst.duration = duration;
    burst.looping = false;
    burst.burstCount = burstCount;
    // With no steady rate the burst is the only source of particles: a count of 120 throws 120
    // pieces, and without looping they are not thrown again.
    burst.rateOverTime = 0;
    return burst;
}

platform::ParticleSystem& SceneParts::Confetti(platform::World& world, const char* name, platform::Vec3 position,
                                               const ConfettiLook& look) {
    platform::ParticleSettings confetti = OneShotBurst(1.5f, look.count);
    // Pieces live 1.5 to 2.5 seconds, so some can outlast the 1.5 second duration of the burst
    // itself.
    confetti.startLifetimeMin = 1.5f;
    confetti.startLifetimeMax = 2.5f;
    confetti.startSpeedMin = look.speedMin;
    confetti.startSpeedMax = look.speedMax;
    confetti.startSize = look.size;
    confetti.startColor = look.color;
    confetti.gravityModifier = look.gravity;
    confetti.spreadAngle = look.spreadAngle;
    platform::GameObject& effect = Object(world, name, nullptr, position);
    // The settings are passed in as the component is made, so every field has to be filled in
    // before this point.
    auto& burst = effect.AddComponent<platform::ParticleSystem>(confetti);
    effect.AddComponent<core::ParticleSound>(platform::SoundCue::Confetti);
    return burst;
}

}  // namespace minigames
