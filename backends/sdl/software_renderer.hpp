#pragma once
#include <string>
#include <vector>

#include "backends/sdl/font_cache.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/runtime_texture_sync.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/texture_store.hpp"
#include "backends/sdl/ui_renderer.hpp"
#include "platform/object/world.hpp"

namespace platform {

class Camera;

// Draws whole frames without a graphics card: the window and the screenshots share it, so
// a screenshot shows exactly what the window does. Needs TTF_Init for its texts.
class SoftwareRenderer {
public:
    // Seen when no camera is on.
    static constexpr Color NO_CAMERA_BACKGROUND{0.08f, 0.08f, 0.10f, 1};

    SoftwareRenderer();
    explicit SoftwareRenderer(FontCache fonts);
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // Every enabled camera of the world in depth order (the first clears to its background),
    // then the UI on top.
    void Render(const World& world, FrameBuffer& target);
    // What `camera` sees (enabled or not), as a picture stored under `name`.
    const RgbaImage& CaptureCamera(const World& world, const Camera& camera, int width, int height,
                                   const std::string& name);

    TextureStore& textures() { return _textures; }
    FontCache& fonts() { return _fonts; }
    std::size_t trianglesDrawn() const { return _triangles; }

private:
    FontCache _fonts;
    TextureStore _textures;
    RuntimeTextureSync _runtimeTextures;
    SceneRenderer _scene;
    UiRenderer _ui;
    FrameBuffer _photo;
    std::size_t _triangles = 0;
    std::vector<Camera*> _cameras;  // scratch, kept between frames
};

}  // namespace platform
