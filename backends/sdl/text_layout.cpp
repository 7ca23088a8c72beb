/*
 * Lays styled text out in three passes over shared working lists. Split cuts the runs into
 * measured words, spaces and breaks; the pieces are then gathered into lines that fit the box;
 * finally each line gets its height and position, and neighbouring pieces of one run are joined
 * into output strings. Lines refer to pieces by index range and pieces refer to runs, so these
 * lists hold only for the call that filled them.
 */
#include "backends/sdl/text_layout.hpp"

#include <algorithm>

namespace platform {

void TextLayout::Split(const std::vector<TextRun>& runs, float pixelsPerUnit, FontCache& fonts) {
    _pieces.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view s = runs[r].text;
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
                // A piece is either all blanks or all letters, so wrapping can drop the blanks
                // without cutting a word. A change of run also ends a piece.
                const bool space = s[i] == ' ' || s[i] == '\t';
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
                p.text = s.substr(i, j - i);
                p.space = space;
                i = j;
            }
            _pieces.push_back(p);
        }
    }
    for (Piece& p : _pieces)
        if (!p.lineBreak) {
            const TextStyle& st = runs[p.run].style;
            p.width = static_cast<float>(fonts.Width(p.text, p.pixelSize, st.bold, st.italic));
        }
}

std::vector<PlacedText> TextLayout::Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment,
                                        float pixelsPerUnit, FontCache& fonts, bool wrap) {
    std::vector<PlacedText> out;
    TextLayout().Lay(runs, box, alignment, pixelsPerUnit, fonts, out, wrap);
    return out;
}

void TextLayout::Lay(const std::vector<TextRun>& runs, const PixelBox& box, Alignment alignment, float pixelsPerUnit,
                     FontCache& fonts, std::vector<PlacedText>& out, bool wrap) {
    std::size_t placedCount = 0;
    // Without text or usable fonts the caller gets an empty list, not the previous layout.
    if (runs.empty() || !fonts.ok()) {
        out.clear();
        return;
    }
    Split(runs, pixelsPerUnit, fonts);

    // Break into lines; spaces at the end of a wrapped line take no room. Only the last line
    // grows, so its pieces are always the tail of `_linePieces`.
    _linePieces.clear();
    // There is at least one line from the start, so taking the last one below is valid.
    _lines.assign(1, Line{});
    for (const Piece& p : _pieces) {
        Line* line = &_lines.back();
        if (p.lineBreak) {
            _lines.push_back({_linePieces.size(), _linePieces.size()});
            continue;
        }
        // Only a word can start a new line, and only when something precedes it; a word wider than
        // the box therefore stays whole and sticks out. In a box 100 wide, a line of 60, a space
        // of 5 and a word of 40 make 105, so the space is dropped and the word moves down. The
        // half pixel absorbs small rounding differences.
        if (wrap && !p.space && line->end > line->first && line->width + p.width > box.width + 0.5f) {
            while (line->end > line->first && _linePieces.back()->space) {
                line->width -= _linePieces.back()->width;
                _linePieces.pop_back();
                --line->end;
            }
            // If trimming left nothing, the line held only blanks, and the word takes that line
            // instead of leaving an empty one above it.
            if (line->end > line->first) {
                _lines.push_back({_linePieces.size(), _linePieces.size()});
                // Adding a line may move the list in memory, so the pointer is fetched again.
                line = &_lines.back();
            }
        }
        // This also applies after an explicit break; blanks that open the very first line are kept
        // and count towards its width.
        if (p.space && line->end == line->first && _lines.size() > 1) continue;  // no space opens a wrapped line
        // Pointers into the piece list stay valid because Split has finished growing it.
        _linePieces.push_back(&p);
        ++line->end;
        line->width += p.width;
    }

    // Heights: each line as tall as its largest letters; an empty line as its neighbours' base size.
    const TextStyle& first = runs.front().style;
    const FontCache::Face baseFace =
        fonts.Metrics(FontCache::ClampSize(first.size * pixelsPerUnit), first.bold, first.italic);
    float total = 0;
    for (Line& line : _lines) {
        for (std::size_t k = line.first; k < line.end; ++k) {
            const Piece* p = _linePieces[k];
            const TextStyle& st = runs[p->run].style;
            const FontCache::Face f = fonts.Metrics(p->pixelSize, st.bold, st.italic);
            // The maxima are taken separately, so ascent and descent may come from different
            // pieces and mixed sizes still share one baseline.
            line.ascent = std::max(line.ascent, f.ascent);
            line.descent = std::max(line.descent, f.descent);
            line.skip = std::max(line.skip, f.lineSkip);
        }
        if (line.end == line.first) {
            line.ascent = baseFace.ascent;
            line.descent = baseFace.descent;
            line.skip = baseFace.lineSkip;
        }
        // Two lines with skip 24, ascent 15 and descent 5 add up to 48; the correction below takes
        // off the last gap of 4, leaving 44.
        total += static_cast<float>(line.skip);
    }
    // The last line needs only its letters, not the gap to a next one.
    if (!_lines.empty()) total -= static_cast<float>(_lines.back().skip - (_lines.back().ascent + _lines.back().descent));

    const float hf = HorizontalFraction(alignment);
    const float vf = VerticalFraction(alignment);
    // A fraction of 1 puts the block at the top and 0 at the bottom. A block of 140 centred in a
    // box of 100 starts 20 above it, spilling equally both ways.
    float top = box.top + (box.height - total) * (1.0f - vf);
    for (const Line& line : _lines) {
        const float baseline = top + static_cast<float>(line.ascent);
        float x = box.left + (box.width - line.width) * hf;
        // Neighbouring pieces of one style go out as one string, written over what `out` held.
        for (std::size_t i = line.first; i < line.end;) {
            const Piece* p = _linePieces[i];
            if (placedCount == out.size()) out.emplace_back();
            PlacedText& placed = out[placedCount];
            placed.text.clear();
            placed.style = runs[p->run].style;
            placed.pixelSize = p->pixelSize;
            placed.x = x;
            placed.baseline = baseline;
            placed.width = 0;
            std::size_t j = i;
            // Joining goes by run index, so two runs with equal styles still come out as separate
            // strings.
            while (j < line.end && _linePieces[j]->run == p->run) {
                placed.text += _linePieces[j]->text;
                placed.width += _linePieces[j]->width;
                ++j;
            }
            x += placed.width;
            i = j;
            // A stretch of blanks moves x along but is not counted, so the next stretch overwrites
            // its slot.
            if (placed.text.find_first_not_of(" \t") != std::string::npos) ++placedCount;
        }
        top += static_cast<float>(line.skip);
    }
    // Cuts off entries left from a longer earlier layout, and a final blank stretch that was not
    // counted.
    out.resize(placedCount);
}

}  // namespace platform
