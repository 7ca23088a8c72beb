#include <gtest/gtest.h>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/painter_2d.hpp"

using namespace platform;

namespace {

constexpr Pixel BLACK = 0xFF000000u;
constexpr Pixel WHITE = 0xFFFFFFFFu;

// A box that runs past the target's right edge is cut there: nothing of it comes round on the
// next row's left, and on the last row nothing is written past the end of the frame.
TEST(Painter2D, AShapeRunningOffTheRightEdgeIsCutThere) {
    struct Case {
        const char* what;
        float bottom;  // the box's lower edge, in rows from the top
    };
    for (const Case c : {Case{"in the middle", 6}, Case{"on the last rows", 10}}) {
        FrameBuffer frame(20, 10);
        frame.Fill(Color::Black());
        Painter2D painter(frame);
        // From x 14.5 to 30.5, three rows high.
        painter.FillShape({{14.5f, c.bottom}, {16, 0}, {0, -3}}, ShapeStyle{}, WHITE, 255);
        const int top = static_cast<int>(c.bottom) - 3;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const bool inside = y >= top && y < top + 3 && x >= 15;
                if (inside) EXPECT_EQ(frame.At(x, y), WHITE) << c.what << " at " << x << "," << y;
                else if (x < 14) EXPECT_EQ(frame.At(x, y), BLACK) << c.what << " at " << x << "," << y;
            }
    }
}

}  // namespace
