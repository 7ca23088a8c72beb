/*
 * Paints a signature straight into the texture of the canvas's sprite. Sign takes a screen point,
 * projects it onto the canvas plane, checks that it hits the canvas and passes it to the brush,
 * which converts it to a pixel and joins it to the previous one. EndSigning breaks the line and
 * reports a completed signature through the hub if the canvas was hit. Awake must run first, as it
 * sets the brush and the texture.
 */
#include "minigames/desk/signature/drawable.hpp"

#include <algorithm>
#include <cmath>

#include "minigames/desk/signature/sign_hub.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"

namespace desk {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

void Drawable::Awake() {
    _signStarted = false;
    current_brush = &Drawable::PenBrush;
    const platform::SpriteRenderer* renderer = gameObject().GetComponent<platform::SpriteRenderer>();
    drawable_sprite = renderer ? renderer->sprite() : nullptr;
    if (!drawable_sprite) {
        platform::Log::Error("signing canvas \"" + gameObject().name() + "\" has no sprite to paint on");
        return;
    }
    drawable_texture = drawable_sprite->texture();
    // One entry per pixel, so that ResetCanvas can overwrite the whole texture in one call.
    clean_colours_array.assign(drawable_texture->GetPixels().size(), _scene.resetColour);
    if (_scene.resetCanvasOnPlay) ResetCanvas();
}

std::optional<Vec3> Drawable::ScreenToCanvasPlane(Vec2 position) const {
    const platform::Camera* camera = _scene.camera.Get();
    if (!camera) return std::nullopt;
    // Perspective cameras turn a screen point into a ray; the point is where it meets the
    // canvas, which lies in its object's x-y plane.
    const platform::Ray ray = camera->ScreenPointToRay(position);
    const Vec3 normal = transform().forward();
    const float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    // With the canvas at z = 0 and a ray from z = -10 along (0.6, 0, 0.8), this gives 10 / 0.8 =
    // 12.5, a hit at x = 7.5. The normal's sign cancels out, so either side of the canvas works.
    const float distance = glm::dot(transform().position() - ray.origin, normal) / along;
    if (!(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

void Drawable::Sign(Vec2 position) {
    if (!_scene.camera.Get()) {
        if (!_warnedNoCamera) platform::Log::Error("signing canvas \"" + gameObject().name() + "\" has no camera");
        _warnedNoCamera = true;
        return;
    }
    const std::optional<Vec3> world = ScreenToCanvasPlane(position);
    if (world && platform::Physics2D::OverlapPoint(Vec2(world->x, world->y), _scene.drawingLayers)) {
        (this->*current_brush)(*world);
        _signStarted = true;
        return;
    }
    // Off the canvas: the next point on it starts a new line instead of joining across the gap.
    previous_drag_position.reset();
}

void Drawable::EndSigning(Vec2) {
    previous_drag_position.reset();
    if (!_signStarted) return;
    // Cleared before the event is raised, so a listener that ends signing again does not complete
    // it twice.
    _signStarted = false;
    if (SignHub* hub = SignHub::Current()) hub->SignCompleted.Raise();
    else platform::Log::Warning("a signature was completed but no scene hub hears it");
}

std::optional<Drawable::PixelPoint> Drawable::WorldToPixelCoordinates(const Vec3& world) const {
    if (!drawable_sprite) return std::nullopt;
    // The inverse placement already undoes the object's scale: one local unit is
    // pixels-per-unit pixels on either axis.
    const Vec3 local = transform().InverseTransformPoint(world);
    const platform::Rect& rect = drawable_sprite->rect();
    const Vec2 size = drawable_sprite->size();
    const Vec2 pivot = drawable_sprite->pivot();
    // For a 400 by 200 rect that is 4 by 2 units large with a centred pivot, local (1, 0.5)
    // becomes pixel (300, 150). Adding rect.x and rect.y moves the result to the sprite's place
    // within its texture.
    const float x = local.x * (rect.width / size.x) + pivot.x * rect.width + rect.x;
    const float y = local.y * (rect.height / size.y) + pivot.y * rect.height + rect.y;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6f || std::fabs(y) > 1e6f) return std::nullopt;
    // Nearest pixel, halves to the even neighbour.
    return PixelPoint(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)));
}

void Drawable::PenBrush(const Vec3& world) {
    const std::optional<PixelPoint> pixel = WorldToPixelCoordinates(world);
    if (!pixel || !drawable_texture) return;
    if (previous_drag_position) ColourBetween(*previous_drag_position, *pixel, Pen_Colour);
    else MarkPixelsToColour(*pixel, Pen_Colour);
    // Once per point, after all its squares are written, instead of once per square.
    drawable_texture->Apply();
    previous_drag_position = *pixel;
}

void Drawable::MarkPixelsToColour(PixelPoint centre, const Color& colour) {
    platform::Texture2D& texture = *drawable_texture;
    const int w = texture.width(), h = texture.height();
    // Pen_Width reaches out on both sides of the centre, so 3 gives a 7 by 7 square. Clipping a
    // centre of x = -5 yields 0 to -2, an empty range that the next check drops.
    const int x0 = std::max(centre.x - Pen_Width, 0), x1 = std::min(centre.x + Pen_Width, w - 1);
    const int y0 = std::max(centre.y - Pen_Width, 0), y1 = std::min(centre.y + Pen_Width, h - 1);
    if (x0 > x1 || y0 > y1) return;
    Color* pixels = texture.pixels().data();
    for (int y = y0; y <= y1; ++y) std::fill(pixels + y * w + x0, pixels + y * w + x1 + 1, colour);
}

void Drawable::ColourBetween(PixelPoint start, PixelPoint end, const Color& colour) {
    const Vec2 from(start), step = Vec2(end) - from;
    const float length = glm::length(step);
    // A point on the spot marks its one square.
    if (!(length > 0)) {
        MarkPixelsToColour(end, colour);
        return;
    }
    // Steps one pixel at a time. From (0, 0) to (2, 2) the length is 2.83, so two steps end at
    // (1.41, 1.41), pixel (1, 1), and the end is marked separately.
    const int steps = static_cast<int>(length);
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = from + step * (static_cast<float>(i) / length);
        MarkPixelsToColour(PixelPoint(static_cast<int>(std::lrint(p.x)), static_cast<int>(std::lrint(p.y))), colour);
    }
    // The finger's own pixel, which the one-pixel steps stop short of.
    if (static_cast<float>(steps) < length) MarkPixelsToColour(end, colour);
}

std::shared_ptr<platform::Texture2D> Drawable::GetSignTexture() const {
    // A copy, because the canvas keeps painting into its own texture and ResetCanvas would
    // otherwise wipe the signature handed out.
    return drawable_texture ? drawable_texture->Copy() : nullptr;
}

void Drawable::ResetCanvas() {
    if (!drawable_texture) return;
    drawable_texture->SetPixels(clean_colours_array);
    drawable_texture->Apply();
}

}  // namespace desk
