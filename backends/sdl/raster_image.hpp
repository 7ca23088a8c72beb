#pragma once
#include <cstdint>
#include <vector>

#include "backends/sdl/frame_buffer.hpp"

namespace platform {

// Coverage of drawn text, 0..255 a texel, rows from the top; tinted when drawn.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
    // Bilinear coverage at texel coordinates (texel centres at +0.5); 0 outside.
    std::uint32_t Sample(float x, float y) const;
};

// A picture with straight alpha in the top byte (0xAARRGGBB), rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> texels;

    bool empty() const { return width <= 0 || height <= 0; }
    // Nearest texel at u, v in [0, 1] (v = 0 at the top row), clamped to the edges.
    Pixel Sample(float u, float v) const;
};

}  // namespace platform
