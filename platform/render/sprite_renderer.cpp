/*
 * Passes a sprite and its colour on to a Visual quad on the same object. Awake finds or adds that
 * quad; before then SetSprite and SetColor only store their values, and Awake's call to
 * UpdateVisual applies them. The draw order is kept by the quad alone.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture_2d.hpp"
#include "platform/render/visual.hpp"

namespace platform {
namespace {
// No depth: the quad lies across its z axis, in the object's x-y plane.
constexpr float QUAD_THICKNESS = 0.0f;
}  // namespace

void SpriteRenderer::Awake() {
    Visual* visual = gameObject().GetComponent<Visual>();
    if (!visual) visual = &gameObject().AddComponent<Visual>(VisualShape::Quad, Vec3(0), Color::White());
    _visual = visual;
    UpdateVisual();
}

Visual* SpriteRenderer::visual() const { return _visual.Get(); }

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    UpdateVisual();
}

void SpriteRenderer::SetColor(const Color& color) {
    _color = color;
    if (Visual* visual = _visual.Get()) visual->SetColor(color);
}

void SpriteRenderer::SetDrawOrder(int order) {
    if (Visual* visual = _visual.Get()) visual->SetDrawOrder(order);
}

void SpriteRenderer::UpdateVisual() {
    Visual* visual = _visual.Get();
    if (!visual) return;
    visual->SetShape(VisualShape::Quad);
    visual->SetColor(_color);
    // With no sprite the quad is hidden and lets go of the texture name, so it no longer names a
    // picture that may be gone.
    if (!_sprite) {
        visual->SetVisible(false);
        visual->SetTexture({});
        return;
    }
    const Vec2 size = _sprite->size();
    // A rectangle of 200 x 100 pixels at 100 pixels per unit gives a quad of 2 x 1.
    visual->SetSize({size.x, size.y, QUAD_THICKNESS});
    visual->SetTexture(_sprite->texture()->name());
    visual->SetVisible(true);
    const bool centred = _sprite->pivot() == Vec2(0.5f);
    // The flag is not reset by a new sprite, so a renderer warns once however often its sprite
    // changes.
    if ((!_sprite->coversWholeTexture() || !centred) && !_warnedDrawnWhole) {
        Log::Warning("sprite on \"" + gameObject().name() + "\" is drawn as its whole texture, centred");
        _warnedDrawnWhole = true;
    }
}

}  // namespace platform
