/*
 * Looks up texels for drawing: text coverage is blended from four neighbours and fades to 0
 * outside, while pictures take the nearest texel and repeat their border.
 */
#include "backends/sdl/raster_image.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t AlphaMask::Sample(float x, float y) const {
    if (!(x > -1.0f && y > -1.0f && x < static_cast<float>(width) + 1.0f && y < static_cast<float>(height) + 1.0f))
        return 0;
    // Moves texel centres onto whole numbers: x = 2.0 becomes 1.5, halfway between texels 1 and 2.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto at = [this](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= width || py >= height) return 0.0f;
        return At(px, py);
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return static_cast<std::uint32_t>(top + (bottom - top) * fy + 0.5f);
}

Pixel RgbaImage::Sample(float u, float v) const {
    // Clamped as floats first, so that no value (not even NaN) reaches the cast out of range.
    const float fx = std::clamp(u * static_cast<float>(width), 0.0f, static_cast<float>(width - 1));
    // The image must not be empty, or the upper limit would be -1. At v = 1 and height 4, the
    // limit gives row 3.
    const float fy = std::clamp(v * static_cast<float>(height), 0.0f, static_cast<float>(height - 1));
    // `std::clamp` hands NaN back unchanged, so it is caught here.
    const int x = std::isnan(fx) ? 0 : static_cast<int>(fx);
    const int y = std::isnan(fy) ? 0 : static_cast<int>(fy);
    return texels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace platform
