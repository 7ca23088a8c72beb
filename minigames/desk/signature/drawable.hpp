#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/layers.hpp"

namespace platform {
class Camera;
class Sprite;
class Texture2D;
}  // namespace platform

namespace desk {

// The signing canvas: the finger's strokes are painted in red into the texture of the sprite
// on its object, and lifting the finger after a stroke that touched it completes the
// signature on the loaded scene's hub. Its object carries the sprite renderer (made first)
// and a 2D hit shape on one of the drawing layers.
class Drawable final : public platform::Component {
public:
    using PixelPoint = glm::ivec2;

    static constexpr platform::Color Pen_Colour{1, 0, 0, 1};
    // Half the pen's side: every painted point colours (2 x 5 + 1)^2 pixels around it.
    static constexpr int Pen_Width = 5;

    struct SceneData {
        // The layers a touch must find the canvas on to draw.
        platform::LayerMask drawingLayers;
        // Through which screen positions are turned into points on the canvas.
        platform::Ref<platform::Camera> camera;
        bool resetCanvasOnPlay = true;
        platform::Color resetColour = platform::Color::Clear();
    };
    explicit Drawable(SceneData data) : _scene(std::move(data)) {}

    // A stroke point at a screen position (the finger went down or moved).
    void Sign(platform::Vec2 position);
    // The stroke's end at a screen position, which is not painted.
    void EndSigning(platform::Vec2 position);
    // A new texture of the canvas's size holding a copy of what is painted.
    std::shared_ptr<platform::Texture2D> GetSignTexture() const;
    // Back to the clean colour everywhere.
    void ResetCanvas();

    // The pen: paints the pen square at the pixel under a world point, joined by a line to
    // the stroke's last point when there is one.
    void PenBrush(const platform::Vec3& world);
    // The pixel of the canvas texture under a world point, whatever the canvas's placement
    // and scale; none without a sprite.
    std::optional<PixelPoint> WorldToPixelCoordinates(const platform::Vec3& world) const;
    // Colours the pen square around a pixel, clipped at the texture's edges.
    void MarkPixelsToColour(PixelPoint centre, const platform::Color& colour);
    // Pen squares at one-pixel steps from `start` to `end`, both included.
    void ColourBetween(PixelPoint start, PixelPoint end, const platform::Color& colour);

    // Where the finger's screen position meets the canvas plane; none when it cannot.
    std::optional<platform::Vec3> ScreenToCanvasPlane(platform::Vec2 position) const;

    bool signStarted() const { return _signStarted; }
    const std::optional<PixelPoint>& previousDragPosition() const { return previous_drag_position; }
    const std::shared_ptr<platform::Texture2D>& texture() const { return drawable_texture; }
    const std::shared_ptr<const platform::Sprite>& sprite() const { return drawable_sprite; }

protected:
    void Awake() override;

private:
    using Brush = void (Drawable::*)(const platform::Vec3&);

    SceneData _scene;
    Brush current_brush = &Drawable::PenBrush;
    std::shared_ptr<const platform::Sprite> drawable_sprite;
    std::shared_ptr<platform::Texture2D> drawable_texture;
    // The last painted point of the stroke; none between strokes and after leaving the canvas.
    std::optional<PixelPoint> previous_drag_position;
    std::vector<platform::Color> clean_colours_array;
    bool _signStarted = false;
    bool _warnedNoCamera = false;
};

}  // namespace desk
