/*
 * Works out the colour and texture to draw by looking the material up by name at each call, so one
 * that is defined or recoloured later shows without the visual being told.
 */
#include "platform/render/visual.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "platform/render/material_library.hpp"

namespace platform {

void Visual::SetMaterial(std::string name) {
    _materialName = std::move(name);
    // A new name may earn a warning of its own.
    _warnedMissingMaterial = false;
}

Material* Visual::material() const {
    if (_materialName.empty()) return nullptr;
    const MaterialLibrary* library = gameObject().world().FindSystem<MaterialLibrary>();
    Material* m = library ? library->Find(_materialName) : nullptr;
    if (!m && !_warnedMissingMaterial) {
        Log::Warning("visual \"" + gameObject().name() + "\": unknown material \"" + _materialName + "\"");
        _warnedMissingMaterial = true;
    }
    return m;
}

Color Visual::ResolvedColor() const {
    const Material* m = material();
    return m ? m->color() : _color;
}

std::string Visual::ResolvedTexture() const {
    // The visual's own texture comes before the material's, the reverse of ResolvedColor, where
    // the material comes first.
    if (!_texture.empty()) return _texture;
    const Material* m = material();
    return m ? m->mainTexture() : std::string();
}

}  // namespace platform
