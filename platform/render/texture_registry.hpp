#pragma once
#include <memory>
#include <vector>

#include "platform/object/world.hpp"

namespace platform {

class Texture2D;

// The run-time textures of a world, so that a front end can find the pictures its visuals
// name. It holds them weakly: a texture lives as long as whoever shows or paints it.
class TextureRegistry final : public WorldSystem {
public:
    void Register(const std::shared_ptr<Texture2D>& texture);
    // The textures still alive, oldest first; the dead are dropped on the way.
    std::vector<std::shared_ptr<const Texture2D>> Live();
    // The same into `out` (cleared first), for callers that ask every frame.
    void Live(std::vector<std::shared_ptr<const Texture2D>>& out);
    std::size_t size() const { return _textures.size(); }

private:
    std::vector<std::weak_ptr<const Texture2D>> _textures;
};

}  // namespace platform
