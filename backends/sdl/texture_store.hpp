#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "backends/sdl/raster_image.hpp"

namespace platform {

// Pictures by the names visuals and materials give as their texture (the customer photos
// rendered at run time). A name nobody stored draws the surface in its plain colour.
class TextureStore {
public:
    RgbaImage& Put(const std::string& name) { return _images[name]; }
    const RgbaImage* Find(std::string_view name) const {
        if (name.empty()) return nullptr;
        auto it = _images.find(std::string(name));
        return it == _images.end() || it->second.empty() ? nullptr : &it->second;
    }
    void Remove(const std::string& name) { _images.erase(name); }
    std::size_t size() const { return _images.size(); }

private:
    std::unordered_map<std::string, RgbaImage> _images;
};

}  // namespace platform
