/*
 * Renders a picture for each customer whose ID photo is still blank, using the first camera found
 * under that customer, and drops the renderer's textures whose photo no longer exists.
 */
#include "app/photo_capture.hpp"

#include "backends/sdl/software_renderer.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "platform/camera/camera.hpp"

namespace app {

void PhotoCapture::Update(platform::World& world) {
    // Runs before new pictures are taken, so a name let go here cannot remove a texture captured
    // later in the same call.
    std::erase_if(_taken, [this](const Taken& t) {
        if (!t.photo.expired()) return false;
        _renderer.textures().Remove(t.name);
        return true;
    });
    world.CollectObjectsOfType(_customers);
    for (counter::Customer* customer : _customers) {
        const std::shared_ptr<counter::PhotoTexture>& photo = customer->Data().IdPhoto;
        if (!photo || !photo->blank() || photo->width() <= 0 || photo->height() <= 0) continue;
        const auto cameras = customer->gameObject().GetComponentsInChildren<platform::Camera>(true);
        if (cameras.empty()) continue;
        const platform::RgbaImage& image =
            _renderer.CaptureCamera(world, *cameras.front(), photo->width(), photo->height(), photo->name());
        // The photo keeps its rows from the bottom up.
        std::vector<platform::Color> pixels;
        pixels.reserve(image.texels.size());
        for (int y = image.height - 1; y >= 0; --y)
            for (int x = 0; x < image.width; ++x)
                pixels.push_back(platform::UnpackColor(image.texels[static_cast<std::size_t>(y) * image.width + x]));
        photo->SetPixels(std::move(pixels));
        // Holds the photo weakly, so this list does not keep it alive and its expiry shows when to
        // remove the texture.
        _taken.push_back({photo->name(), photo});
    }
}

}  // namespace app
