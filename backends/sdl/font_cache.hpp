#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/sdl/raster_image.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The two faces every text is drawn in, opened at the pixel sizes asked for, and the
// coverage of recently drawn strings. Needs TTF_Init (see SdlLibrary).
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
    // Coverage of one line of text, or null for an empty string or no font.
    const AlphaMask* Render(std::string_view text, int pixelSize, bool bold, bool italic);

    // Forgets strings not drawn for a while; called once per drawn frame.
    void EndFrame();
    std::size_t cachedStrings() const { return _strings.size(); }

private:
    struct FontKey {
        int size;
        int style;
        bool operator==(const FontKey&) const = default;
    };
    struct OpenFont {
        FontKey key;
        TTF_Font* font;
    };
    struct CachedString {
        AlphaMask mask;
        std::uint64_t lastUsed = 0;
    };

    struct CachedWidth {
        int width;
        std::uint64_t lastUsed;
    };

    TTF_Font* Font(int pixelSize, bool bold, bool italic);
    void CloseAll();

    std::string _regularFile, _boldFile;
    std::list<OpenFont> _fonts;  // most recently used first
    std::unordered_map<std::string, CachedString> _strings;
    std::unordered_map<std::string, CachedWidth> _widths;
    std::uint64_t _frame = 0;
    std::string _key;  // scratch
    std::string _text;  // scratch
};

}  // namespace platform
