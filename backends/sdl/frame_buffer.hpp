#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

// 0xAARRGGBB, the layout SDL calls ARGB8888.
using Pixel = std::uint32_t;

inline std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
inline Pixel PackRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}
inline Pixel PackColor(const Color& c) { return PackRgb(ToByte(c.r), ToByte(c.g), ToByte(c.b)); }
inline Color UnpackColor(Pixel p) {
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1.0f};
}

// Blends an opaque colour over a pixel with coverage `alpha` (0..255); the result stays opaque.
inline void BlendPixel(Pixel& dst, Pixel src, std::uint32_t alpha) {
    if (alpha >= 255) {
        dst = src;
        return;
    }
    if (alpha == 0) return;
    const std::uint32_t inv = 255 - alpha;
    // Red and blue together, then green: two multiplies per pixel.
    const std::uint32_t rb = ((src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv + 0x800080u) >> 8;
    const std::uint32_t g = ((src & 0x00FF00u) * alpha + (dst & 0x00FF00u) * inv + 0x008000u) >> 8;
    dst = 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// The same colour and coverage over a run of pixels.
inline void BlendSpan(Pixel* dst, int count, Pixel src, std::uint32_t alpha) {
    if (alpha >= 255) {
        for (int i = 0; i < count; ++i) dst[i] = src;
        return;
    }
    if (alpha == 0) return;
    const std::uint32_t inv = 255 - alpha;
    const std::uint32_t rbSrc = (src & 0xFF00FFu) * alpha + 0x800080u, gSrc = (src & 0x00FF00u) * alpha + 0x008000u;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t d = dst[i];
        const std::uint32_t rb = ((d & 0xFF00FFu) * inv + rbSrc) >> 8;
        const std::uint32_t g = ((d & 0x00FF00u) * inv + gSrc) >> 8;
        dst[i] = 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
    }
}

// What a frame is drawn into: opaque pixels in rows from the top, and a depth buffer holding
// 1 / view distance (0 is infinitely far, so larger is nearer).
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { Resize(width, height); }

    void Resize(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }
    int pitchBytes() const { return _width * static_cast<int>(sizeof(Pixel)); }

    Pixel* pixels() { return _pixels.data(); }
    const Pixel* pixels() const { return _pixels.data(); }
    Pixel* row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    float* depthRow(int y) { return _depth.data() + static_cast<std::size_t>(y) * _width; }

    // Row y counted from the top.
    Pixel At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    void Fill(const Color& c);
    void ClearDepth();
    // The same for rows [begin, end) only.
    void FillRows(const Color& c, int begin, int end);
    void ClearDepthRows(int begin, int end);

    // Pixels (and depths) after the last row that vector loops may read and write back
    // unchanged; never part of the picture.
    static constexpr int SPARE = 8;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
    std::vector<float> _depth;
};

}  // namespace platform
