#include "backends/sdl/text_layout.hpp"

#include <algorithm>

namespace platform {
namespace {

// A word, the spaces after it, or a line break, in one style.
struct Piece {
    std::string text;
    std::size_t run = 0;
    bool space = false;
    bool lineBreak = false;
    int pixelSize = 0;
    float width = 0;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs, float pixelsPerUnit, FontCache& fonts) {
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        const int size = FontCache::ClampSize(runs[r].style.size * pixelsPerUnit);
        std::size_t i = 0;
        while (i < s.size()) {
            Piece p;
            p.run = r;
            p.pixelSize = size;
            if (s[i] == '\n') {
                p.lineBreak = true;
                ++i;
            } else {
                const bool space = s[i] == ' ' || s[i] == '\t';
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
                p.text = s.substr(i, j - i);
                p.space = space;
                i = j;
            }
            pieces.push_back(std::move(p));
        }
    }
    for (Piece& p : pieces)
        if (!p.lineBreak) {
            const TextStyle& st = runs[p.run].style;
            p.width = static_cast<float>(fonts.Width(p.text, p.pixelSize, st.bold, st.italic));
        }
    return pieces;
}

struct Line {
    std::vector<const Piece*> pieces;
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

}  // namespace

std::vector<PlacedText> TextLayout::Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment,
                                        float pixelsPerUnit, FontCache& fonts, bool wrap) {
    std::vector<PlacedText> out;
    if (runs.empty() || !fonts.ok()) return out;
    const std::vector<Piece> pieces = Split(runs, pixelsPerUnit, fonts);

    // Break into lines; spaces at the end of a wrapped line take no room.
    std::vector<Line> lines(1);
    for (const Piece& p : pieces) {
        Line* line = &lines.back();
        if (p.lineBreak) {
            lines.emplace_back();
            continue;
        }
        if (wrap && !p.space && !line->pieces.empty() && line->width + p.width > box.width + 0.5f) {
            while (!line->pieces.empty() && line->pieces.back()->space) {
                line->width -= line->pieces.back()->width;
                line->pieces.pop_back();
            }
            if (!line->pieces.empty()) line = &lines.emplace_back();
        }
        if (p.space && line->pieces.empty() && lines.size() > 1) continue;  // no space opens a wrapped line
        line->pieces.push_back(&p);
        line->width += p.width;
    }

    // Heights: each line as tall as its largest letters; an empty line as its neighbours' base size.
    const TextStyle& first = runs.front().style;
    const FontCache::Face baseFace =
        fonts.Metrics(FontCache::ClampSize(first.size * pixelsPerUnit), first.bold, first.italic);
    float total = 0;
    for (Line& line : lines) {
        for (const Piece* p : line.pieces) {
            const TextStyle& st = runs[p->run].style;
            const FontCache::Face f = fonts.Metrics(p->pixelSize, st.bold, st.italic);
            line.ascent = std::max(line.ascent, f.ascent);
            line.descent = std::max(line.descent, f.descent);
            line.skip = std::max(line.skip, f.lineSkip);
        }
        if (line.pieces.empty()) {
            line.ascent = baseFace.ascent;
            line.descent = baseFace.descent;
            line.skip = baseFace.lineSkip;
        }
        total += static_cast<float>(line.skip);
    }
    // The last line needs only its letters, not the gap to a next one.
    if (!lines.empty()) total -= static_cast<float>(lines.back().skip - (lines.back().ascent + lines.back().descent));

    const float hf = HorizontalFraction(alignment);
    const float vf = VerticalFraction(alignment);
    float top = box.top + (box.height - total) * (1.0f - vf);
    for (const Line& line : lines) {
        const float baseline = top + static_cast<float>(line.ascent);
        float x = box.left + (box.width - line.width) * hf;
        // Neighbouring pieces of one style go out as one string.
        for (std::size_t i = 0; i < line.pieces.size();) {
            const Piece* p = line.pieces[i];
            PlacedText placed;
            placed.style = runs[p->run].style;
            placed.pixelSize = p->pixelSize;
            placed.x = x;
            placed.baseline = baseline;
            std::size_t j = i;
            while (j < line.pieces.size() && line.pieces[j]->run == p->run) {
                placed.text += line.pieces[j]->text;
                placed.width += line.pieces[j]->width;
                ++j;
            }
            x += placed.width;
            i = j;
            if (placed.text.find_first_not_of(" \t") != std::string::npos) out.push_back(std::move(placed));
        }
        top += static_cast<float>(line.skip);
    }
    return out;
}

}  // namespace platform
