#include "backends/sdl/font_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"

namespace platform {
namespace {

constexpr std::size_t MAX_OPEN_FONTS = 24;
constexpr std::size_t MAX_CACHED_STRINGS = 400;
constexpr std::uint64_t KEEP_FRAMES = 90;  // unused this long, a string is dropped when the cache is full
constexpr const char* SYSTEM_FONT_DIR = "/usr/share/fonts/truetype/dejavu";

std::string FirstReadable(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

int Style(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }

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
      _fonts(std::move(other._fonts)),
      _strings(std::move(other._strings)),
      _widths(std::move(other._widths)),
      _frame(other._frame) {
    other._fonts.clear();
}

void FontCache::CloseAll() {
    // Fonts outlive TTF_Quit only as handles nobody may use.
    for (OpenFont& f : _fonts)
        if (TTF_WasInit()) TTF_CloseFont(f.font);
    _fonts.clear();
}

int FontCache::ClampSize(float pixelSize) {
    if (!(pixelSize > MIN_PIXEL_SIZE)) return MIN_PIXEL_SIZE;
    if (pixelSize >= MAX_PIXEL_SIZE) return MAX_PIXEL_SIZE;
    return static_cast<int>(std::lround(pixelSize));
}

TTF_Font* FontCache::Font(int pixelSize, bool bold, bool italic) {
    if (!ok() || !TTF_WasInit()) return nullptr;
    const FontKey key{std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE), Style(bold, italic)};
    for (auto it = _fonts.begin(); it != _fonts.end(); ++it)
        if (it->key == key) {
            _fonts.splice(_fonts.begin(), _fonts, it);
            return it->font;
        }
    const std::string& file = bold ? _boldFile : _regularFile;
    TTF_Font* font = TTF_OpenFont(file.c_str(), key.size);
    if (!font) {
        Log::Error("fonts: cannot open " + file + ": " + TTF_GetError());
        _regularFile.clear();  // one line, then no more attempts
        return nullptr;
    }
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    _fonts.push_front({key, font});
    if (_fonts.size() > MAX_OPEN_FONTS) {
        TTF_CloseFont(_fonts.back().font);
        _fonts.pop_back();
    }
    return font;
}

FontCache::Face FontCache::Metrics(int pixelSize, bool bold, bool italic) {
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return {};
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontCache::Width(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return 0;
    // Kept like the drawn strings: measuring shapes the text again, with allocations, and a
    // frame measures each of its 3D texts.
    _key.assign(text);
    _key += '\x1f';
    _key += std::to_string(std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE) * 4 + Style(bold, italic));
    if (auto it = _widths.find(_key); it != _widths.end()) {
        it->second.lastUsed = _frame;
        return it->second.width;
    }
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return 0;
    _text.assign(text);  // the library wants a terminated string
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, _text.c_str(), &w, &h) != 0) return 0;
    _widths.emplace(_key, CachedWidth{w, _frame});
    return w;
}

const AlphaMask* FontCache::Render(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    _key.assign(text);
    _key += '\x1f';
    _key += std::to_string(pixelSize * 4 + Style(bold, italic));
    if (auto it = _strings.find(_key); it != _strings.end()) {
        it->second.lastUsed = _frame;
        return &it->second.mask;
    }
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (!font) return nullptr;
    const std::string s(text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        Log::Warning("fonts: cannot draw \"" + s + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) return nullptr;
    CachedString entry;
    entry.lastUsed = _frame;
    entry.mask.width = argb->w;
    entry.mask.height = argb->h;
    entry.mask.alpha.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            entry.mask.alpha[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    auto [it, inserted] = _strings.emplace(_key, std::move(entry));
    return &it->second.mask;
}

void FontCache::EndFrame() {
    ++_frame;
    if (_widths.size() > MAX_CACHED_STRINGS) {
        std::erase_if(_widths, [this](const auto& entry) { return entry.second.lastUsed + KEEP_FRAMES < _frame; });
        if (_widths.size() > MAX_CACHED_STRINGS * 2)
            std::erase_if(_widths, [this](const auto& entry) { return entry.second.lastUsed + 1 < _frame; });
    }
    if (_strings.size() <= MAX_CACHED_STRINGS) return;
    std::erase_if(_strings, [this](const auto& entry) { return entry.second.lastUsed + KEEP_FRAMES < _frame; });
    // A frame that draws more strings than the cache holds keeps only its own.
    if (_strings.size() > MAX_CACHED_STRINGS * 2)
        std::erase_if(_strings, [this](const auto& entry) { return entry.second.lastUsed + 1 < _frame; });
}

}  // namespace platform
