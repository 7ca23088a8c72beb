#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/font_cache.hpp"
#include "backends/sdl/recycling_cache.hpp"
#include "backends/sdl/sdl_library.hpp"

using namespace platform;

namespace {

struct FontCacheTest : ::testing::Test {
    SdlLibrary library{SdlLibrary::Use::Drawing};
    FontCache fonts = FontCache::WithDefaultFonts();

    void SetUp() override { ASSERT_TRUE(fonts.ok()); }

    // The string as the library draws it whole.
    AlphaMask Whole(const std::string& text, int size, bool bold, bool italic = false) {
        AlphaMask mask;
        EXPECT_TRUE(fonts.RenderWhole(text, size, bold, italic, mask)) << text;
        return mask;
    }
};

void ExpectSameMask(const AlphaMask* got, const AlphaMask& want) {
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->width, want.width);
    ASSERT_EQ(got->height, want.height);
    int differing = 0;
    for (std::size_t i = 0; i < want.alpha.size(); ++i) differing += got->alpha[i] != want.alpha[i];
    EXPECT_EQ(differing, 0) << "texels unlike the library's";
}

const char* const COMPOSED[] = {
    "12.3",          // a clock
    "$1,234",        // money
    "Let it rain",
    "AVATAR To Wy",  // pairs a kerning font would pull together
    "fij jj Tj",     // letters reaching left of their pen and below the line
    "office ffl",
    "I NEED = $",
    "x  y",
    "\xC3\x80\xC3\x89 \xC3\x9Cn\xC3\xAF",  // accented capitals stand above the ascent
    "\xE2\x98\xB9\xE2\x9C\x96\xE2\x9A\x99\xE2\x98\xA0\xE2\x98\x9D",  // the symbols of button looks
    "{[(|)]} @#%&*",
};

TEST_F(FontCacheTest, StringsPutTogetherFromGlyphsMatchTheLibraryPixelForPixel) {
    // A string of a size not drawn before brings its letters' glyphs: it is put together.
    fonts.Render("x", 77, true, false);
    const std::size_t glyphs = fonts.cachedGlyphs();
    ASSERT_NE(fonts.Render("2,368", 77, true, false), nullptr);
    EXPECT_EQ(fonts.cachedGlyphs(), glyphs + 5);
    for (int size : {5, 12, 17, 31, 64, 120})
        for (bool bold : {false, true})
            for (const char* text : COMPOSED) {
                SCOPED_TRACE(std::string(text) + " at " + std::to_string(size) + (bold ? " bold" : ""));
                const AlphaMask want = Whole(text, size, bold);
                ExpectSameMask(fonts.Render(text, size, bold, false), want);
                EXPECT_EQ(fonts.Width(text, size, bold, false), want.width);
            }
}

TEST_F(FontCacheTest, StringsGlyphsCannotStandForAreDrawnByTheLibraryWhole) {
    struct Case {
        const char* text;
        bool italic;
    };
    const Case cases[] = {
        {"Slanted words", true},
        {"e\xCC\x81t\xCC\x81", false},  // combining accents are placed by shaping
        {"\xCE\xA9mega \xD0\x96", false},  // beyond Latin
        {"tab\there", false},
        {"bad \xC3 byte", false},  // malformed UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AlphaMask want = Whole(c.text, 24, false, c.italic);
        ExpectSameMask(fonts.Render(c.text, 24, false, c.italic), want);
        EXPECT_EQ(fonts.Width(c.text, 24, false, c.italic), want.width);
    }
    EXPECT_EQ(fonts.Render("", 24, false, false), nullptr);
    EXPECT_EQ(fonts.Width("", 24, false, false), 0);
}

TEST_F(FontCacheTest, AMaskStaysPutWhileTheFrameDrawsManyMore) {
    const AlphaMask* first = fonts.Render("Deposit", 40, true, false);
    ASSERT_NE(first, nullptr);
    const AlphaMask copy = *first;
    for (int i = 0; i < 1000; ++i) fonts.Render("note " + std::to_string(i), 40, true, false);
    ASSERT_EQ(first->width, copy.width);
    EXPECT_EQ(first->alpha, copy.alpha);
    EXPECT_EQ(fonts.Render("Deposit", 40, true, false), first) << "found again, not drawn again";
}

TEST_F(FontCacheTest, CachesStayBoundedWhileTextsChange) {
    // A clock changing every sixth frame keeps only the strings of the last half second.
    std::size_t most = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const std::string clock = std::to_string(frame / 6 / 10) + "." + std::to_string(frame / 6 % 10);
        ASSERT_NE(fonts.Render(clock, 48, true, false), nullptr);
        fonts.Width(clock, 48, true, false);
        fonts.EndFrame();
        most = std::max(most, fonts.cachedStrings());
    }
    EXPECT_LE(most, 12u);
    EXPECT_GE(fonts.cachedStrings(), 1u);

    // A burst of strings in one frame is kept through it, and let go in the next.
    for (int i = 0; i < 2000; ++i) fonts.Render("line " + std::to_string(i), 20, false, false);
    fonts.EndFrame();
    fonts.EndFrame();
    EXPECT_LE(fonts.cachedStrings(), 800u);
    // The glyphs of a zoom through every size, in both weights, go too.
    for (int size = 8; size < 240; size += 2) {
        fonts.Render("0123456789ABCDEFGHIJ", size, false, false);
        fonts.Render("0123456789ABCDEFGHIJ", size, true, false);
        fonts.EndFrame();
    }
    EXPECT_LE(fonts.cachedGlyphs(), 2048u);
    EXPECT_LE(fonts.cachedStrings(), 800u);
}

TEST(RecyclingCacheTest, FindsByTextAndTagAndReusesWhatEvictedEntriesHeld) {
    RecyclingCache<std::vector<int>> cache;
    cache.Insert("a", 1, 0) = {1};
    cache.Insert("a", 2, 0) = {2};
    cache.Insert("b", 1, 0) = {3};
    ASSERT_NE(cache.Find("a", 2, 0), nullptr);
    EXPECT_EQ(*cache.Find("a", 2, 0), std::vector<int>{2});
    EXPECT_EQ(*cache.Find("b", 1, 0), std::vector<int>{3});
    EXPECT_EQ(cache.Find("b", 2, 0), nullptr);
    EXPECT_EQ(cache.Find("c", 1, 0), nullptr);

    cache.Find("a", 1, 5)->resize(1000);  // used late, it survives
    cache.EvictUsedBefore(3);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Find("a", 2, 5), nullptr);
    EXPECT_EQ(cache.Find("a", 1, 5)->size(), 1000u);

    cache.EvictUsedBefore(6);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.Find("a", 1, 6), nullptr);
    std::vector<int>& reused = cache.Insert("z", 9, 6);
    EXPECT_GE(reused.capacity(), 1000u) << "an evicted value's storage is kept for the next entry";
}

TEST(RecyclingCacheTest, HoldsManyEntriesThroughGrowthAndEviction) {
    RecyclingCache<int> cache;
    for (int i = 0; i < 5000; ++i) cache.Insert(std::to_string(i), static_cast<std::uint32_t>(i % 7), i / 1000) = i;
    EXPECT_EQ(cache.size(), 5000u);
    cache.EvictUsedBefore(3);  // the first three thousand go
    EXPECT_EQ(cache.size(), 2000u);
    for (int i = 0; i < 5000; ++i) {
        const int* v = cache.Find(std::to_string(i), static_cast<std::uint32_t>(i % 7), 9);
        if (i < 3000) {
            EXPECT_EQ(v, nullptr) << i;
        } else {
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(*v, i);
        }
    }
}

}  // namespace
