/*
 * Makes sprites only after checking them against their texture, so one that comes out of Create
 * has a texture, a non-empty rectangle within it and a finite scale above 0. The whole-texture
 * overload works out the rectangle and pivot, then hands over to the checking one.
 */
#include "platform/render/sprite.hpp"

#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/render/texture_2d.hpp"

namespace platform {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vec2 pivot,
                                             float pixelsPerUnit) {
    if (!texture) {
        Log::Error("sprite not made: it has no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Written as negated comparisons so that a NaN, for which each comparison is false, is refused
    // too. In a texture 64 wide, x 32 with width 32 ends at 64 and passes; width 33 ends at 65 and
    // fails.
    if (!(rect.width > 0 && rect.height > 0) || !(rect.x >= 0 && rect.y >= 0) || !(rect.xMax() <= w && rect.yMax() <= h)) {
        Log::Error("sprite not made: its rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                   std::to_string(rect.width) + ", " + std::to_string(rect.height) + ") is not inside texture \"" +
                   texture->name() + "\"");
        return nullptr;
    }
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        Log::Error("sprite not made: pixels per unit must be above 0 and the pivot finite");
        return nullptr;
    }
    return std::make_shared<const Sprite>(Passkey{}, std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // A null texture has no size to read, so the other overload logs and refuses it.
    if (!texture) return Create(nullptr, Rect{}, Vec2(0.5f), pixelsPerUnit);
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, Vec2(0.5f), pixelsPerUnit);
}

bool Sprite::coversWholeTexture() const {
    return _rect.x == 0 && _rect.y == 0 && _rect.width == static_cast<float>(_texture->width()) &&
           _rect.height == static_cast<float>(_texture->height());
}

}  // namespace platform
