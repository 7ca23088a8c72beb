/*
 * Holds a picture as one flat array of colours that is either empty or exactly width times height
 * long. SetPixels keeps that rule, and GetPixel relies on it for its index.
 */
#include "minigames/counter/kit/photo_texture.hpp"

#include "platform/log/log.hpp"

namespace counter {

// Negative sizes become 0, so the casts to an unsigned type below cannot turn them into huge
// numbers.
PhotoTexture::PhotoTexture(std::string name, int width, int height)
    : _name(std::move(name)), _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {}

platform::Color PhotoTexture::GetPixel(int x, int y) const {
    if (blank() || x < 0 || y < 0 || x >= _width || y >= _height) return platform::Color::Clear();
    // Rows lie one after another: at width 4, pixel (1, 2) is element 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

bool PhotoTexture::SetPixels(std::vector<platform::Color> pixels) {
    const std::size_t expected = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    if (pixels.size() != expected) {
        platform::Log::Error("photo \"" + _name + "\": " + std::to_string(pixels.size()) + " pixels given for " +
                             std::to_string(_width) + " x " + std::to_string(_height));
        return false;
    }
    _pixels = std::move(pixels);
    return true;
}

}  // namespace counter
