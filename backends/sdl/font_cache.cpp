#include "backends/sdl/font_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"

namespace platform {
namespace {

constexpr std::size_t MAX_CACHED_STRINGS = 400;
constexpr std::size_t MAX_CACHED_GLYPHS = 2048;
constexpr std::uint64_t KEEP_FRAMES = 30;  // unused this long, an entry may be dropped
constexpr const char* SYSTEM_FONT_DIR = "/usr/share/fonts/truetype/dejavu";

std::string FirstReadable(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

int Style(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }

std::uint32_t StringTag(int pixelSize, int style) { return static_cast<std::uint32_t>(pixelSize * 4 + style); }
// A letter of a face and size: sizes stay below 512, so the codepoint takes the upper 21 bits.
std::uint32_t GlyphTag(std::uint32_t codepoint, int pixelSize, int style) {
    return codepoint << 11 | StringTag(pixelSize, style);
}

// Letters the library draws alone exactly as within a string: no shaping moves or joins them.
// Combining marks, zero-width and direction marks, and scripts beyond Latin are left to it.
bool StandsAlone(std::uint32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    if (c < 0x300) return true;
    return (c >= 0x2010 && c < 0x20D0) || (c >= 0x2100 && c < 0x2C00);
}

// One UTF-8 letter from `text` at `i`, or false for a malformed sequence.
bool NextCodepoint(std::string_view text, std::size_t& i, std::uint32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        c = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    constexpr std::uint32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[extra]) return false;  // overlong
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Room for `size` bytes of coverage. Cache entries are reused by strings of every length: each
// grows in powers of two, so that after a few texts every entry fits what it meets.
void SizeCoverage(std::vector<std::uint8_t>& alpha, std::size_t size) {
    if (alpha.capacity() < size) alpha.reserve(std::bit_ceil(std::max<std::size_t>(size, 1024)));
    alpha.resize(size);
}

// The coverage of a surface the library drew, into storage that keeps its capacity.
bool CopyCoverage(SDL_Surface* drawn, AlphaMask& out) {
    SDL_Surface* argb = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? drawn
                            : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    SizeCoverage(out.alpha, static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::uint8_t* dst = out.alpha.data() + static_cast<std::size_t>(y) * argb->w;
        for (int x = 0; x < argb->w; ++x) dst[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    if (argb != drawn) SDL_FreeSurface(argb);
    return true;
}

}  // namespace

FontCache::FontCache(std::vector<std::string> regularFiles, std::vector<std::string> boldFiles)
    : _regularFile(FirstReadable(regularFiles)), _boldFile(FirstReadable(boldFiles)) {
    if (_regularFile.empty()) {
        std::string tried;
        for (const std::string& f : regularFiles) tried += (tried.empty() ? "" : ", ") + f;
        Log::Error("fonts: no readable font file among " + tried + "; texts are not drawn");
        _boldFile.clear();
    } else if (_boldFile.empty()) {
        Log::Warning("fonts: no bold face found; bold texts use " + _regularFile);
        _boldFile = _regularFile;
    }
}

FontCache FontCache::WithDefaultFonts() {
    const std::filesystem::path assets = Resources::assetsDir() / "Fonts";
    auto candidates = [&](const char* file) {
        return std::vector<std::string>{(assets / file).string(), std::string(SYSTEM_FONT_DIR) + "/" + file};
    };
    return FontCache(candidates("DejaVuSans.ttf"), candidates("DejaVuSans-Bold.ttf"));
}

FontCache::~FontCache() { CloseAll(); }

FontCache::FontCache(FontCache&& other) noexcept
    : _regularFile(std::move(other._regularFile)),
      _boldFile(std::move(other._boldFile)),
      _fonts(other._fonts),
      _openFonts(other._openFonts),
      _strings(std::move(other._strings)),
      _widths(std::move(other._widths)),
      _glyphs(std::move(other._glyphs)),
      _frame(other._frame),
      _glyphsMatch(other._glyphsMatch) {
    other._openFonts = 0;
}

void FontCache::CloseAll() {
    // Fonts outlive TTF_Quit only as handles nobody may use.
    for (std::size_t i = 0; i < _openFonts; ++i)
        if (TTF_WasInit()) TTF_CloseFont(_fonts[i].font);
    _openFonts = 0;
}

int FontCache::ClampSize(float pixelSize) {
    if (!(pixelSize > MIN_PIXEL_SIZE)) return MIN_PIXEL_SIZE;
    if (pixelSize >= MAX_PIXEL_SIZE) return MAX_PIXEL_SIZE;
    return static_cast<int>(std::lround(pixelSize));
}

TTF_Font* FontCache::Font(int pixelSize, bool bold, bool italic) {
    if (!ok() || !TTF_WasInit()) return nullptr;
    const FontKey key{std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE), Style(bold, italic)};
    const auto open = _fonts.begin() + static_cast<std::ptrdiff_t>(_openFonts);
    for (auto it = _fonts.begin(); it != open; ++it)
        if (it->key == key) {
            std::rotate(_fonts.begin(), it, it + 1);
            return _fonts.front().font;
        }
    const std::string& file = bold ? _boldFile : _regularFile;
    TTF_Font* font = TTF_OpenFont(file.c_str(), key.size);
    if (!font) {
        Log::Error("fonts: cannot open " + file + ": " + TTF_GetError());
        _regularFile.clear();  // one line, then no more attempts
        return nullptr;
    }
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (_openFonts == MAX_OPEN_FONTS) TTF_CloseFont(_fonts[--_openFonts].font);
    std::move_backward(_fonts.begin(), _fonts.begin() + static_cast<std::ptrdiff_t>(_openFonts),
                       _fonts.begin() + static_cast<std::ptrdiff_t>(_openFonts) + 1);
    _fonts.front() = {key, font};
    ++_openFonts;
    return font;
}

FontCache::Face FontCache::Metrics(int pixelSize, bool bold, bool italic) {
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return {};
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

bool FontCache::GlyphsMatchTheLibrary(TTF_Font* font, int pixelSize, int style) {
    // Letters a kerning or shaping library would move: if its string is not the glyphs' box,
    // strings of this weight are left to it whole.
    constexpr std::string_view PROBE = "AVATAR To Wy fij 1.7";
    std::int8_t& known = _glyphsMatch[static_cast<std::size_t>(style)];
    if (known < 0) {
        known = 0;
        StringBox box;
        int w = 0, h = 0;
        _text.assign(PROBE);
        if (Decode(PROBE) && Measure(font, pixelSize, style, box) && TTF_SizeUTF8(font, _text.c_str(), &w, &h) == 0)
            known = w == box.maxX - box.minX && h == box.bottom - box.top;
        if (!known) Log::Warning("fonts: this font library places letters its own way; strings are drawn whole");
    }
    return known > 0;
}

bool FontCache::Decode(std::string_view text) {
    _codepoints.clear();
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t c = 0;
        if (!NextCodepoint(text, i, c) || !StandsAlone(c)) return false;
        _codepoints.push_back(c);
    }
    return true;
}

bool FontCache::Composable(std::string_view text, TTF_Font* font, int pixelSize, int style) {
    // The library slants each letter alone, which does not match it slanting a string.
    if (style & Style(false, true)) return false;
    return GlyphsMatchTheLibrary(font, pixelSize, style) && Decode(text);
}

FontCache::Glyph* FontCache::GlyphOf(TTF_Font* font, std::uint32_t codepoint, int pixelSize, int style) {
    const std::uint32_t tag = GlyphTag(codepoint, pixelSize, style);
    if (Glyph* known = _glyphs.Find({}, tag, _frame)) return known;
    Glyph& g = _glyphs.Insert({}, tag, _frame);
    g.drawn = false;
    g.image.width = g.image.height = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) != 0) {
        g.minX = g.maxX = g.minY = g.maxY = g.advance = 0;
    }
    return &g;
}

bool FontCache::Measure(TTF_Font* font, int pixelSize, int style, StringBox& box) {
    // Like the library: the box holds every letter's ink and the pen's end; rows reach past
    // the face's ascent and descent only where some letter does.
    const int ascent = TTF_FontAscent(font);
    box = {0, 0, 0, TTF_FontHeight(font)};
    _pens.clear();
    int pen = 0;
    for (std::uint32_t c : _codepoints) {
        const Glyph* g = GlyphOf(font, c, pixelSize, style);
        _pens.push_back(pen);
        box.minX = std::min(box.minX, pen + g->minX);
        box.maxX = std::max(box.maxX, pen + g->maxX);
        box.top = std::min(box.top, ascent - g->maxY);
        box.bottom = std::max(box.bottom, ascent - g->minY);
        pen += g->advance;
    }
    box.maxX = std::max(box.maxX, pen);
    return box.maxX > box.minX;
}

bool FontCache::Compose(TTF_Font* font, int pixelSize, int style, AlphaMask& out) {
    StringBox box;
    if (!Measure(font, pixelSize, style, box)) return false;
    const int ascent = TTF_FontAscent(font);
    out.width = box.maxX - box.minX;
    out.height = box.bottom - box.top;
    SizeCoverage(out.alpha, static_cast<std::size_t>(out.width) * out.height);
    std::fill(out.alpha.begin(), out.alpha.end(), std::uint8_t{0});
    for (std::size_t i = 0; i < _codepoints.size(); ++i) {
        Glyph& g = *GlyphOf(font, _codepoints[i], pixelSize, style);
        if (!g.drawn) {
            g.drawn = true;
            g.image.width = g.image.height = 0;
            if (SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, _codepoints[i], SDL_Color{255, 255, 255, 255})) {
                if (!CopyCoverage(drawn, g.image)) g.image.width = g.image.height = 0;
                SDL_FreeSurface(drawn);
            }
        }
        if (g.image.empty()) continue;
        // A letter drawn alone starts at its ink when that lies left of the pen, and its rows
        // at its top when that stands above the ascent.
        const int left = -box.minX + _pens[i] - std::max(0, -g.minX);
        const int top = std::min(0, ascent - g.maxY) - box.top;
        for (int y = 0; y < g.image.height; ++y) {
            const int row = top + y;
            if (row < 0 || row >= out.height) continue;
            const std::uint8_t* src = g.image.alpha.data() + static_cast<std::size_t>(y) * g.image.width;
            std::uint8_t* dst = out.alpha.data() + static_cast<std::size_t>(row) * out.width;
            const int from = std::max(0, -left), to = std::min(g.image.width, out.width - left);
            // Overlapping letters combine as the library combines them.
            for (int x = from; x < to; ++x) dst[left + x] |= src[x];
        }
    }
    return true;
}

int FontCache::Width(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return 0;
    // Kept like the drawn strings: a frame measures each of its 3D texts.
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const int style = Style(bold, italic);
    if (const int* known = _widths.Find(text, StringTag(pixelSize, style), _frame)) return *known;
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return 0;
    int w = 0;
    if (StringBox box; Composable(text, font, pixelSize, style)) {
        w = Measure(font, pixelSize, style, box) ? box.maxX - box.minX : 0;
    } else {
        _text.assign(text);  // the library wants a terminated string
        int h = 0;
        if (TTF_SizeUTF8(font, _text.c_str(), &w, &h) != 0) return 0;
    }
    _widths.Insert(text, StringTag(pixelSize, style), _frame) = w;
    return w;
}

bool FontCache::RenderWhole(std::string_view text, int pixelSize, bool bold, bool italic, AlphaMask& out) {
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font || text.empty()) return false;
    _text.assign(text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, _text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        Log::Warning("fonts: cannot draw \"" + _text + "\": " + TTF_GetError());
        return false;
    }
    const bool copied = CopyCoverage(drawn, out);
    SDL_FreeSurface(drawn);
    return copied;
}

const AlphaMask* FontCache::Render(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const int style = Style(bold, italic);
    const std::uint32_t tag = StringTag(pixelSize, style);
    if (const AlphaMask* known = _strings.Find(text, tag, _frame)) return known->empty() ? nullptr : known;
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return nullptr;
    // A string that cannot be drawn is kept too, empty, so it is not tried again every frame.
    AlphaMask& mask = _strings.Insert(text, tag, _frame);
    const bool drawn = Composable(text, font, pixelSize, style) ? Compose(font, pixelSize, style, mask)
                                                       : RenderWhole(text, pixelSize, bold, italic, mask);
    if (!drawn) mask.width = mask.height = 0;
    return mask.empty() ? nullptr : &mask;
}

namespace {

// Strings not drawn for a while are let go every so often, full or not: one composed again
// costs little, and a text that changes all the time (a clock) then reuses a few entries
// instead of filling the cache. Glyphs serve every string, so they go only when it is full.
constexpr std::uint64_t SWEEP_FRAMES = 10;

template <class Cache>
void Trim(Cache& cache, std::size_t most, std::uint64_t frame, bool sweep) {
    if (frame > KEEP_FRAMES && (sweep || cache.size() > most)) cache.EvictUsedBefore(frame - KEEP_FRAMES);
    // A frame that uses more than the cache holds keeps only its own.
    if (cache.size() > most * 2) cache.EvictUsedBefore(frame - 1);
}

}  // namespace

void FontCache::EndFrame() {
    ++_frame;
    const bool sweep = _frame % SWEEP_FRAMES == 0;
    Trim(_widths, MAX_CACHED_STRINGS, _frame, sweep);
    Trim(_strings, MAX_CACHED_STRINGS, _frame, sweep);
    Trim(_glyphs, MAX_CACHED_GLYPHS, _frame, false);
}

}  // namespace platform
