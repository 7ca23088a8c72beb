/*
 * Mirrors run-time textures into the picture store under their names: each Update first drops
 * copies whose texture has expired, then converts afresh those that are new or whose version has
 * changed.
 */
#include "backends/sdl/runtime_texture_sync.hpp"

#include "platform/render/texture_2d.hpp"
#include "platform/render/texture_registry.hpp"

namespace platform {

void RuntimeTextureSync::CopyInto(const Texture2D& texture, RgbaImage& image) {
    const int w = texture.width(), h = texture.height();
    image.width = w;
    image.height = h;
    image.texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const std::vector<Color>& pixels = texture.GetPixels();
    for (int row = 0; row < h; ++row) {
        // Turns the rows over: with h = 4, image row 0 takes texture row 3.
        const Color* from = pixels.data() + static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w);
        Pixel* to = image.texels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
        // The top byte must carry the texture's own alpha, which ImageTriangle reads as texel >>
        // 24.
        for (int x = 0; x < w; ++x) to[x] = (Pixel(ToByte(from[x].a)) << 24) | (PackColor(from[x]) & 0x00FFFFFFu);
    }
}

void RuntimeTextureSync::Update(const World& world, TextureStore& store) {
    // Done before the copying, so that a new texture reusing an expired one's name gets a fresh
    // entry instead of matching the old version.
    std::erase_if(_copied, [&store](const auto& entry) {
        if (!entry.second.texture.expired()) return false;
        store.Remove(entry.first);
        return true;
    });
    auto* registry = world.FindSystem<TextureRegistry>();
    if (!registry) return;
    registry->Live(_live);
    for (const std::shared_ptr<const Texture2D>& texture : _live) {
        auto [it, added] = _copied.try_emplace(texture->name(), Copied{texture, 0});
        // A new entry is copied whatever its version, even 0.
        if (!added && it->second.version == texture->version()) continue;
        it->second.version = texture->version();
        CopyInto(*texture, store.Put(texture->name()));
    }
    _live.clear();  // the renderer holds no texture alive between frames
}

}  // namespace platform
