#pragma once
#include <memory>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {

class Sprite;
class Visual;

// Shows a sprite flat in its object's x-y plane, facing along the object's z axis, at the
// sprite's size in local units. It keeps the sprite (and so its texture) alive and draws it
// through a picture quad on the same object, which it adds when there is none. The quad is
// the whole texture centred on the object: a sprite cut from part of a texture, or with its
// pivot off centre, is drawn that way too (with one warning).
class SpriteRenderer final : public Component {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    // None hides the quad.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const Color& color() const { return _color; }
    void SetColor(const Color& color);
    // Among overlapping surfaces, higher orders draw on top.
    void SetDrawOrder(int order);
    Visual* visual() const;

protected:
    void Awake() override;

private:
    void UpdateVisual();

    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    Ref<Visual> _visual;
    bool _warnedDrawnWhole = false;
};

}  // namespace platform
