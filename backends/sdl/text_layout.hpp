#pragma once
#include <cstddef>
#include <string>
#include <string_view>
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
// block is aligned inside the box (it may spill over when it does not fit). A layout kept
// and used again reuses its working lists, and `Lay` into a kept vector reuses its strings:
// laying a changed text out then costs no allocation.
class TextLayout {
public:
    // `pixelsPerUnit` turns the runs' sizes into pixels.
    void Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment, float pixelsPerUnit,
             FontCache& fonts, std::vector<PlacedText>& out, bool wrap = true);
    static std::vector<PlacedText> Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment,
                                       float pixelsPerUnit, FontCache& fonts, bool wrap = true);

private:
    // A word, the spaces after it, or a line break, in one style; its text points into the runs.
    struct Piece {
        std::string_view text;
        std::size_t run = 0;
        bool space = false;
        bool lineBreak = false;
        int pixelSize = 0;
        float width = 0;
    };
    // Pieces [first, end) of `_linePieces`.
    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0;
        int ascent = 0, descent = 0, skip = 0;
    };
    void Split(const std::vector<TextRun>& runs, float pixelsPerUnit, FontCache& fonts);

    std::vector<Piece> _pieces;
    std::vector<const Piece*> _linePieces;
    std::vector<Line> _lines;
};

}  // namespace platform
