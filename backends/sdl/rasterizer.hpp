#pragma once
#include <cstdint>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/raster_image.hpp"

namespace platform {

// A projected vertex: pixel position (rows from the top), 1 / view distance, and texture
// coordinates that are interpolated with perspective.
struct ScreenVertex {
    float x = 0, y = 0;
    float invW = 1;
    float u = 0, v = 0;
};

struct DepthMode {
    bool test = true;
    bool write = true;
    // Relative pull towards the viewer, so that coplanar surfaces drawn later win.
    float bias = 0;
};

// Fills triangles into a frame buffer with a depth test, sampling pixel centres so that
// triangles sharing an edge leave no gap. Both windings are drawn: culling is the caller's.
class Rasterizer {
public:
    explicit Rasterizer(FrameBuffer& target) : _target(target), _rowEnd(target.height()) {}

    // Only rows [begin, end) are touched from now on (a band of the target).
    void SetRows(int begin, int end) {
        _rowBegin = begin;
        _rowEnd = end;
    }

    // One colour; `alpha` below 255 blends it over what is there.
    void FillTriangle(const ScreenVertex (&v)[3], Pixel color, std::uint32_t alpha, DepthMode mode);
    // Text coverage tinted by `color` (u, v in [0, 1] over the mask, v = 0 at its top row).
    void MaskTriangle(const ScreenVertex (&v)[3], const AlphaMask& mask, Pixel color, std::uint32_t alpha,
                      DepthMode mode);
    // A picture multiplied by `tint`.
    void ImageTriangle(const ScreenVertex (&v)[3], const RgbaImage& image, const Color& tint, std::uint32_t alpha,
                       DepthMode mode);
    // A screen-facing disc of `radius` pixels at one depth (particles).
    void FillDisc(float cx, float cy, float radius, float invW, Pixel color, std::uint32_t alpha, DepthMode mode);

private:
    // The pixels of one row inside a triangle, with the values at its first pixel and their
    // steps per pixel: depth z (1/w with the bias), and u/w, v/w for pictures.
    struct RowSpan {
        Pixel* pixels;
        float* depth;
        int count;
        float z, dz;
        float uw, duw, vw, dvw;
    };
    template <class Fill>
    void Raster(const ScreenVertex (&v)[3], float bias, Fill&& fill);

    FrameBuffer& _target;
    int _rowBegin = 0;
    int _rowEnd;
};

}  // namespace platform
