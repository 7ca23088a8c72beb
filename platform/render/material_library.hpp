#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/render/material.hpp"

namespace platform {

// The materials of a world by name. Scene data defines them; a material lives as long as its
// world, so that a colour changed in one scene still shows in the next.
class MaterialLibrary final : public WorldSystem {
public:
    // The library of the current world.
    static MaterialLibrary& Instance();

    // Creates the material, or resets an existing one to these values (the same object, so
    // references to it stay good).
    Material& Define(std::string_view name, const Color& color, std::string_view mainTexture = {});
    // Null for a name nobody defined.
    Material* Find(std::string_view name) const;
    std::size_t size() const { return _materials.size(); }

private:
    std::vector<std::unique_ptr<Material>> _materials;  // in definition order
};

}  // namespace platform
