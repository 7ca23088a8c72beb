/*
 * Keeps pictures in memory as one flat array of colours, each under a name of its own. Create and
 * Copy both go through Make, which checks the size, picks the name and lists the texture with the
 * current world, and both then call Apply, so what they return is at version 1. Later writes leave
 * the version alone until the next Apply.
 */
#include "platform/render/texture_2d.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/render/texture_registry.hpp"

namespace platform {
namespace {
// Textures of other kinds (the customers' photos) are named by their owners; these never clash.
constexpr const char* NAME_PREFIX = "runtime/";
// One counter for the whole process, not one per world, so a name is not used again when the world
// changes.
std::uint64_t g_nextTexture = 1;
}  // namespace

Texture2D::Texture2D(Passkey, std::string name, int width, int height)
    : _name(std::move(name)),
      _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::Clear()) {}

std::shared_ptr<Texture2D> Texture2D::Make(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("texture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels not made");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(Passkey{}, NAME_PREFIX + std::to_string(g_nextTexture++), width, height);
    // With no world the texture is still made and usable, but no registry lists it.
    if (World::Exists()) World::Get().System<TextureRegistry>().Register(texture);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    std::shared_ptr<Texture2D> texture = Make(width, height);
    if (texture) texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Copy() const {
    std::shared_ptr<Texture2D> copy = Make(_width, _height);
    if (!copy) return nullptr;
    copy->_pixels = _pixels;
    copy->Apply();
    return copy;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    // Rows follow one another: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9. The values
    // are widened before multiplying, so the index of a large picture does not overflow an int.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
    // The count must match exactly; on a refusal nothing has been copied and the old pixels stay.
    if (pixels.size() != _pixels.size()) {
        Log::Error("texture \"" + _name + "\": " + std::to_string(pixels.size()) + " pixels given for " +
                   std::to_string(_width) + " x " + std::to_string(_height));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    return true;
}

void Texture2D::Fill(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), color); }

}  // namespace platform
