#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/sdl/font_cache.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/painter_2d.hpp"
#include "backends/sdl/text_layout.hpp"
#include "platform/ui/ui_raycaster.hpp"
#include "platform/object/world.hpp"

namespace platform {

class Graphic;
class Image;
class Selectable;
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

    // A text's laid-out pieces, kept while what they were laid out from stays the same, so a
    // still text costs neither shaping nor allocations frame after frame.
    struct Layout {
        std::string text;
        TextStyle base;
        bool richText = true;
        Alignment alignment = Alignment::MiddleCenter;
        PixelBox box;
        float pixelsPerUnit = 0;
        std::vector<TextRun> runs;  // kept with the pieces so a changed text reuses their strings
        std::vector<PlacedText> placed;
        std::uint64_t lastDrawn = 0;
    };
    const std::vector<PlacedText>& LayoutOf(const Text& text, const PixelBox& box, float pixelsPerUnit);
    const Color* TintOf(const Graphic& g) const;

    FontCache& _fonts;
    std::vector<std::pair<const Graphic*, Color>> _tints;  // kept between frames, like the lists below
    std::vector<Selectable*> _selectables;
    UiRaycaster::Scratch _order;
    TextLayout _textLayout;
    std::unordered_map<const Text*, Layout> _layouts;
    std::uint64_t _frame = 0;
    float _sx = 1, _sy = 1, _height = 0;
};

}  // namespace platform
