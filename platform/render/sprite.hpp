#pragma once
#include <memory>

#include "platform/math/math.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class Texture2D;

// A part of a texture shown on a surface: the rectangle in pixels, the pivot in fractions of
// that rectangle (0.5, 0.5 is its centre) and how many pixels make one local unit. The
// texture is shared, so painting it changes every sprite made from it.
class Sprite {
public:
    // Null (with a log line) without a texture, for a rectangle outside it or empty, or for
    // pixels-per-unit that are not above 0.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vec2 pivot,
                                                float pixelsPerUnit = 100);
    // The whole texture, pivot at its centre.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    Vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Width and height in local units.
    Vec2 size() const { return _rect.size() / _pixelsPerUnit; }
    bool coversWholeTexture() const;

    struct Passkey {
        explicit Passkey() = default;
    };
    Sprite(Passkey, std::shared_ptr<Texture2D> texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit)
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace platform
