#pragma once
#include <string>
#include <vector>

#include "backends/sdl/font_cache.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/rich_text.hpp"

namespace platform {

// A stretch of one style placed on the target: `x` is its left edge, `baseline` the row its
// letters stand on.
struct PlacedText {
    std::string text;
    TextStyle style;
    int pixelSize = 0;
    float x = 0;
    float baseline = 0;
    float width = 0;
};

// Box in target pixels, rows from the top.
struct PixelBox {
    float left = 0, top = 0, width = 0, height = 0;
};

// Lays rich-text runs out in a box: words wrap at its width, "\n" breaks a line, and the
// block is aligned inside the box (it may spill over when it does not fit).
class TextLayout {
public:
    // `pixelsPerUnit` turns the runs' sizes into pixels.
    static std::vector<PlacedText> Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment,
                                       float pixelsPerUnit, FontCache& fonts, bool wrap = true);
};

}  // namespace platform
