#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/texture_store.hpp"
#include "platform/object/world.hpp"

namespace platform {

class Texture2D;

// Keeps the pictures the renderer draws in step with the world's run-time textures: a texture
// applied since the last copy is copied again, one that has died leaves the store.
class RuntimeTextureSync {
public:
    void Update(const World& world, TextureStore& store);
    // Straight alpha in the top byte, rows turned to run from the top.
    static void CopyInto(const Texture2D& texture, RgbaImage& image);

private:
    struct Copied {
        std::weak_ptr<const Texture2D> texture;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::string, Copied> _copied;
    std::vector<std::shared_ptr<const Texture2D>> _live;  // scratch, kept between frames
};

}  // namespace platform
