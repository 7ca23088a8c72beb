#pragma once
#include <unordered_map>

#include "backends/sdl/font_cache.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/painter_2d.hpp"
#include "platform/object/world.hpp"

namespace platform {

class Graphic;
class Image;
class Text;

// Draws every UI canvas of a world over the frame, in the order touches see it: images in
// their colour, button tint and fill, texts with their rich-text runs, all faded by their
// groups. Positions are reference-screen pixels scaled to the target.
class UiRenderer {
public:
    explicit UiRenderer(FontCache& fonts) : _fonts(fonts) {}

    void Draw(const World& world, FrameBuffer& target);

private:
    Vec2 ToTarget(const Vec3& reference) const;
    PixelQuad QuadOf(const Graphic& g) const;
    void DrawImage(const Image& image, const Color& tint, Painter2D& painter);
    void DrawText(const Text& text, Painter2D& painter);
    void DrawGlyph(const std::string& glyph, const PixelQuad& box, const Color& color, std::uint32_t alpha,
                   Painter2D& painter);

    FontCache& _fonts;
    std::unordered_map<const Graphic*, Color> _tints;
    float _sx = 1, _sy = 1, _height = 0;
};

}  // namespace platform
