#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/raster_image.hpp"
#include "backends/sdl/recycling_cache.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The two faces every text is drawn in, opened at the pixel sizes asked for, and the
// coverage of recently drawn strings. A string is put together from glyphs drawn once per
// face and size, pixel for pixel as the font library draws the whole string; a string with
// letters that shaping may join or move (marks, scripts beyond Latin, italics) is drawn by
// the library whole. Once warm, drawing new strings costs no heap allocation.
// Needs TTF_Init (see SdlLibrary).
class FontCache {
public:
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 320;

    struct Face {
        int ascent = 0;   // pixels above the baseline
        int descent = 0;  // pixels below it (positive)
        int lineSkip = 0;
    };

    // Regular and bold font files; the first readable one of each list is used.
    FontCache(std::vector<std::string> regularFiles, std::vector<std::string> boldFiles);
    // The DejaVu faces of the system, or of the assets folder.
    static FontCache WithDefaultFonts();
    ~FontCache();
    FontCache(FontCache&&) noexcept;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // False (after one log line) when no font file could be read: texts are then skipped.
    bool ok() const { return !_regularFile.empty(); }

    static int ClampSize(float pixelSize);
    Face Metrics(int pixelSize, bool bold, bool italic);
    // Advance width of a line of text in pixels.
    int Width(std::string_view text, int pixelSize, bool bold, bool italic);
    // Coverage of one line of text, or null for an empty string or no font. It stays valid
    // until the next EndFrame.
    const AlphaMask* Render(std::string_view text, int pixelSize, bool bold, bool italic);
    // The same drawn by the font library as one string, uncached (to check the glyphs against).
    bool RenderWhole(std::string_view text, int pixelSize, bool bold, bool italic, AlphaMask& out);

    // Forgets strings and glyphs not drawn for a while; called once per drawn frame.
    void EndFrame();
    std::size_t cachedStrings() const { return _strings.size(); }
    std::size_t cachedGlyphs() const { return _glyphs.size(); }

private:
    static constexpr std::size_t MAX_OPEN_FONTS = 24;

    struct FontKey {
        int size;
        int style;
        bool operator==(const FontKey&) const = default;
    };
    struct OpenFont {
        FontKey key;
        TTF_Font* font;
    };
    // One letter of a face at a size: its metrics, and its coverage as the library draws it
    // alone (drawn when first composed, not when only measured).
    struct Glyph {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        bool drawn = false;
        AlphaMask image;
    };
    // Where a string's glyphs go: its box around the pen, from the origin of its first letter.
    struct StringBox {
        int minX = 0, maxX = 0, top = 0, bottom = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold, bool italic);
    void CloseAll();
    // True when the string can be put together from glyphs; its letters are then in `_codepoints`.
    bool Composable(std::string_view text, TTF_Font* font, int pixelSize, int style);
    // Checked once for each weight, on a string a kerning library would draw tighter.
    bool GlyphsMatchTheLibrary(TTF_Font* font, int pixelSize, int style);
    // The string's letters into `_codepoints`; false when one is not a letter glyphs stand for.
    bool Decode(std::string_view text);
    Glyph* GlyphOf(TTF_Font* font, std::uint32_t codepoint, int pixelSize, int style);
    // Lays `_codepoints` out, filling `_pens`; false when a glyph is missing.
    bool Measure(TTF_Font* font, int pixelSize, int style, StringBox& box);
    bool Compose(TTF_Font* font, int pixelSize, int style, AlphaMask& out);

    std::string _regularFile, _boldFile;
    std::array<OpenFont, MAX_OPEN_FONTS> _fonts{};  // most recently used first
    std::size_t _openFonts = 0;
    RecyclingCache<AlphaMask> _strings;
    RecyclingCache<int> _widths;
    RecyclingCache<Glyph> _glyphs;
    std::uint64_t _frame = 0;
    std::string _text;  // scratch
    std::vector<std::uint32_t> _codepoints;  // scratch
    std::vector<int> _pens;  // scratch
    std::array<std::int8_t, 4> _glyphsMatch{-1, -1, -1, -1};  // by style: unknown, no, yes
};

}  // namespace platform
