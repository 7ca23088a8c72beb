/*
 * Lists textures through weak pointers and drops the expired ones whenever one is registered or
 * the list is read; in between, size() may still count dead ones.
 */
#include "platform/render/texture_registry.hpp"

#include "platform/render/texture_2d.hpp"

namespace platform {

void TextureRegistry::Register(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return;
    std::erase_if(_textures, [](const std::weak_ptr<const Texture2D>& t) { return t.expired(); });
    _textures.push_back(texture);
}

std::vector<std::shared_ptr<const Texture2D>> TextureRegistry::Live() {
    std::vector<std::shared_ptr<const Texture2D>> live;
    live.reserve(_textures.size());
    Live(live);
    return live;
}

void TextureRegistry::Live(std::vector<std::shared_ptr<const Texture2D>>& live) {
    live.clear();
    // One pass prunes and collects: a lock that succeeds also keeps the texture alive for as long
    // as the caller holds the list.
    std::erase_if(_textures, [&live](const std::weak_ptr<const Texture2D>& t) {
        std::shared_ptr<const Texture2D> texture = t.lock();
        if (!texture) return true;
        live.push_back(std::move(texture));
        return false;
    });
}

}  // namespace platform
