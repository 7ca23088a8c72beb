#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/painter_2d.hpp"

namespace {

using platform::FrameBuffer;
using platform::Painter2D;
using platform::Pixel;
using platform::PixelQuad;
using platform::ShapeStyle;

constexpr Pixel BLACK = 0xFF000000u;
constexpr Pixel BLUE_PIXEL = 0xFF0000FFu;

FrameBuffer Cleared(int w, int h) {
    FrameBuffer fb(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) fb.row(y)[x] = BLACK;
    return fb;
}

struct OverhangCase {
    const char* label;
    float left;   // pixels
    float width;  // runs past the right edge of a 100-pixel row
    ShapeStyle style;
};

class PainterOverhang : public ::testing::TestWithParam<OverhangCase> {};

// A box hanging out past the right edge used to paint its span beyond the row, onto the start
// of the next one (and past the buffer on the last row).
TEST_P(PainterOverhang, ABoxPastTheRightEdgePaintsOnlyItsOwnPartOfEachRow) {
    const OverhangCase& c = GetParam();
    FrameBuffer fb = Cleared(100, 40);
    Painter2D painter(fb);
    // The bottom rows, so a span running on would leave the buffer.
    painter.FillShape(PixelQuad{{c.left, 40}, {c.width, 0}, {0, -20}}, c.style, BLUE_PIXEL, 255);
    for (int y = 20; y < 40; ++y) {
        for (int x = 0; x < static_cast<int>(c.left); ++x) ASSERT_EQ(fb.row(y)[x], BLACK) << "x " << x << " y " << y;
        for (int x = static_cast<int>(c.left) + 1; x < 100; ++x) ASSERT_EQ(fb.row(y)[x], BLUE_PIXEL) << "x " << x << " y " << y;
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(fb.row(y)[x], BLACK);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PainterOverhang,
                         ::testing::Values(OverhangCase{"far_past", 10.4f, 300, ShapeStyle{}},
                                           OverhangCase{"just_past", 47.3f, 53.2f, ShapeStyle{}},
                                           OverhangCase{"from_the_left_edge", 0, 101.5f, ShapeStyle{}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
