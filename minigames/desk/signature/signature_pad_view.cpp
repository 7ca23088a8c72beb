/*
 * Finds where the pad's canvas shows on screen and makes a signature-like stroke for it. Find
 * projects two opposite corners through the camera that stands beside the canvas, and its result
 * is what Stroke scales its fixed curve to.
 */
#include "minigames/desk/signature/signature_pad_view.hpp"

#include <cmath>

#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace desk {

std::optional<SignaturePadView::OnScreen> SignaturePadView::Find(const platform::World& world) {
    const platform::GameObject* canvas = world.Find(SignaturePadParts::CANVAS_NAME);
    const platform::Visual* look = canvas ? canvas->GetComponent<platform::Visual>() : nullptr;
    if (!look || !look->IsDrawn()) return std::nullopt;
    // The pad is drawn by the camera that stands with it.
    const platform::Transform* area = canvas->transform().parent();
    const platform::Camera* camera = area ? area->gameObject().GetComponentInChildren<platform::Camera>() : nullptr;
    if (!camera || !camera->isActiveAndEnabled()) return std::nullopt;
    const platform::Vec3 half = look->size() * 0.5f;
    const platform::Transform& t = canvas->transform();
    const platform::Vec3 a = camera->WorldToScreenPoint(t.TransformPoint({-half.x, -half.y, 0}));
    const platform::Vec3 b = camera->WorldToScreenPoint(t.TransformPoint({half.x, half.y, 0}));
    // A corner that is not in front of the camera has no usable screen position.
    if (a.z <= 0 || b.z <= 0) return std::nullopt;
    OnScreen seen;
    seen.centre = (platform::Vec2(a) + platform::Vec2(b)) * 0.5f;
    seen.size = glm::abs(platform::Vec2(b) - platform::Vec2(a));
    return seen;
}

std::vector<platform::Vec2> SignaturePadView::Stroke(const OnScreen& canvas, int points) {
    std::vector<platform::Vec2> stroke;
    // Two is the least that works, as t below divides by points - 1.
    if (points < 2) points = 2;
    stroke.reserve(static_cast<std::size_t>(points));
    const platform::Vec2 half = canvas.size * 0.5f;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        constexpr float TAU = 6.2831853f;
        // Both are fractions of the canvas's half size: x stays within 0.75 + 0.07 = 0.82 and y
        // within 0.3 + 0.22 = 0.52, so the stroke keeps clear of the edges.
        const float x = -0.75f + 1.5f * t + 0.07f * std::sin(TAU * 5 * t);
        const float y = 0.3f * std::sin(TAU * 1.5f * t) + 0.22f * std::cos(TAU * 5 * t);
        stroke.push_back(canvas.centre + platform::Vec2(x * half.x, y * half.y));
    }
    return stroke;
}

}  // namespace desk
