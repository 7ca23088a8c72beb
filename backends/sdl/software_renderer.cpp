/*
 * Draws a world into a pixel buffer in a fixed order: runtime textures are brought up to date, the
 * world's cameras draw the scene over each other, then the UI goes on top. A capture uses the same
 * scene drawing for one camera, but in a buffer of its own and without UI, and copies the pixels
 * into the texture store.
 */
#include "backends/sdl/software_renderer.hpp"

#include <algorithm>

#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"

namespace platform {

SoftwareRenderer::SoftwareRenderer() : SoftwareRenderer(FontCache::WithDefaultFonts()) {}

SoftwareRenderer::SoftwareRenderer(FontCache fonts)
    : _fonts(std::move(fonts)), _scene(_fonts, _textures), _ui(_fonts) {}

void SoftwareRenderer::Render(const World& world, FrameBuffer& target) {
    _triangles = 0;
    _runtimeTextures.Update(world, _textures);
    bool cleared = false;
    Camera::AllCameras(_cameras);
    for (const Camera* camera : _cameras) {
        // The camera list is not limited to one world, so cameras belonging to others are skipped
        // here.
        if (&camera->gameObject().world() != &world) continue;
        const Color background = camera->backgroundColor();
        // Only the first camera passes a background; a later one passes null, so the picture
        // beneath it is not cleared away.
        _scene.Draw(world, ViewSetup::Of(*camera), target, cleared ? nullptr : &background);
        _triangles += _scene.trianglesDrawn();
        cleared = true;
    }
    if (!cleared) target.Fill(NO_CAMERA_BACKGROUND);
    _ui.Draw(world, target);
    _fonts.EndFrame();
}

const RgbaImage& SoftwareRenderer::CaptureCamera(const World& world, const Camera& camera, int width, int height,
                                                 const std::string& name) {
    _runtimeTextures.Update(world, _textures);
    // The name is taken before the size check, so a bad size leaves an empty image under it.
    RgbaImage& image = _textures.Put(name);
    if (width <= 0 || height <= 0) {
        Log::Warning("photo \"" + name + "\": size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not a picture; nothing captured");
        image = {};
        return image;
    }
    _photo.Resize(width, height);
    const Color background = camera.backgroundColor();
    // The view gets the picture's own proportions: 200 by 100 gives 2.
    _scene.Draw(world, ViewSetup::Of(camera, static_cast<float>(width) / static_cast<float>(height)), _photo,
                &background);
    image.width = width;
    image.height = height;
    image.texels.assign(_photo.pixels(), _photo.pixels() + static_cast<std::size_t>(width) * height);
    return image;
}

}  // namespace platform
