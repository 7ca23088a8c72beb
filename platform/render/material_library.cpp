/*
 * Keeps the materials of a world in a list and finds them by scanning for the name. Define
 * searches before it adds, so defining a name again updates the object that holders already refer
 * to.
 */
#include "platform/render/material_library.hpp"

#include "platform/log/log.hpp"

namespace platform {

MaterialLibrary& MaterialLibrary::Instance() { return World::Get().System<MaterialLibrary>(); }

Material& MaterialLibrary::Define(std::string_view name, const Color& color, std::string_view mainTexture) {
    if (name.empty()) Log::Warning("material defined without a name");
    if (Material* existing = Find(name)) {
        existing->SetColor(color);
        existing->SetMainTexture(std::string(mainTexture));
        return *existing;
    }
    // Each material has its own heap block, so references handed out earlier survive the vector
    // growing.
    _materials.push_back(std::make_unique<Material>(std::string(name), color, std::string(mainTexture)));
    return *_materials.back();
}

Material* MaterialLibrary::Find(std::string_view name) const {
    for (const auto& m : _materials)
        if (m->name() == name) return m.get();
    return nullptr;
}

}  // namespace platform
