/*
 * Turns a signature texture into a sprite and shows it on the paper's renderer. SetSignSprite has
 * to come first, since it supplies both the renderer and the scale; a missing texture leaves the
 * earlier signature in place.
 */
#include "minigames/desk/signature/document.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"

namespace desk {

void Document::SetSignSprite(platform::SpriteRenderer& signSprite, float pixelsPerUnit) {
    _signSprite = &signSprite;
    _pixelsPerUnit = pixelsPerUnit;
}

platform::SpriteRenderer* Document::signSprite() const { return _signSprite.Get(); }

void Document::UpdateSignSprite(std::shared_ptr<platform::Texture2D> texture) {
    if (!texture) {
        platform::Log::Error("paper \"" + gameObject().name() + "\" was given no signature");
        return;
    }
    const platform::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // At 100 pixels per unit, a 400 by 200 texture shows 4 by 2 units large. The sprite is stored
    // before the renderer is checked, so signature() returns it even when it cannot be shown.
    _signature = platform::Sprite::Create(std::move(texture), whole, platform::Vec2(0.5f), _pixelsPerUnit);
    platform::SpriteRenderer* renderer = _signSprite.Get();
    if (!renderer) {
        platform::Log::Error("paper \"" + gameObject().name() + "\" has no place to show its signature");
        return;
    }
    renderer->SetSprite(_signature);
}

}  // namespace desk
