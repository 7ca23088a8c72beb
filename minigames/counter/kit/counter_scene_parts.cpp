#include "minigames/counter/kit/counter_scene_parts.hpp"

#include "core/sound/particle_sound.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;
using platform::World;

void CounterSceneParts::BeginScene(World& world) {
    CounterTemplates::Register();
    Object(world, "BankEventManager", nullptr, {0, 0, 0}).AddComponent<BankEventManager>();
}

GameObject& CounterSceneParts::Object(World& world, const char* name, Transform* parent, Vec3 localPosition) {
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

GameObject& CounterSceneParts::ObjectAt(World& world, const char* name, Transform* parent, Vec3 position) {
    GameObject& g = world.CreateObject(name, parent);
    g.transform().SetPosition(position);
    return g;
}

Visual& CounterSceneParts::Shape(GameObject& g, VisualShape shape, Vec3 size, Color color) {
    return g.AddComponent<Visual>(shape, size, color);
}

Visual& CounterSceneParts::Text3D(GameObject& g, Vec3 size, std::string text, Color color) {
    Visual& v = Shape(g, VisualShape::Text3D, size, color);
    v.SetLabel(std::move(text));
    v.SetLabelColor(color);
    v.SetDrawOrder(2);
    return v;
}

Visual& CounterSceneParts::Text3D(World& world, const char* name, Transform& parent, Vec3 localPosition, Vec3 size,
                                  std::string text, Color color) {
    return Text3D(Object(world, name, &parent, localPosition), size, std::move(text), color);
}

platform::Camera& CounterSceneParts::MainCamera(World& world, Vec3 position, Vec3 eulerAngles, Color background) {
    GameObject& camera = Object(world, "MainCamera", nullptr, position);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().SetEulerAngles(eulerAngles);
    auto& cam = camera.AddComponent<platform::Camera>();
    cam.SetBackgroundColor(background);
    return cam;
}

platform::Camera& CounterSceneParts::MainCamera(World& world, Vec3 position, platform::Quat rotation, Color background) {
    GameObject& camera = Object(world, "MainCamera", nullptr, position);
    camera.SetTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().SetRotation(rotation);
    auto& cam = camera.AddComponent<platform::Camera>();
    cam.SetBackgroundColor(background);
    return cam;
}

GameObject& CounterSceneParts::CreateCustomerBar(GameObject& canvasRoot) {
    platform::RectTransform& bar = platform::UiBuilder::CreateElement("customerBar", canvasRoot, {0, 800}, {640, 110});
    auto& look = bar.gameObject().AddComponent<platform::Image>();
    look.SetColor({0, 0, 0, 0.25f});
    look.SetRaycastTarget(false);
    return bar.gameObject();
}

platform::ParticleSettings CounterSceneParts::OneShotBurst(float duration, int burstCount) {
    platform::ParticleSettings burst;
    burst.duration = duration;
    burst.looping = false;
    burst.burstCount = burstCount;
    burst.rateOverTime = 0;
    return burst;
}

platform::ParticleSystem& CounterSceneParts::Confetti(World& world, const char* name, Vec3 position,
                                                      const ConfettiLook& look) {
    platform::ParticleSettings confetti = OneShotBurst(1.5f, 120);
    confetti.startLifetimeMin = 1.5f;
    confetti.startLifetimeMax = 2.5f;
    confetti.startSpeedMin = look.speedMin;
    confetti.startSpeedMax = look.speedMax;
    confetti.startSize = look.size;
    confetti.startColor = look.color;
    confetti.gravityModifier = 0.6f;
    confetti.spreadAngle = 40;
    GameObject& effect = Object(world, name, nullptr, position);
    auto& burst = effect.AddComponent<platform::ParticleSystem>(confetti);
    effect.AddComponent<core::ParticleSound>(platform::SoundCue::Confetti);
    return burst;
}

}  // namespace counter
