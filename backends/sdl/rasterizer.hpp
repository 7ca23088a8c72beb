#pragma once
#include <algorithm>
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

// One side of a triangle as the rows meet it: where a row's centre line crosses it, from its
// end with the smaller y (then x), so that two triangles sharing a side work out the very same
// crossing and leave neither a gap nor a seam between them.
struct EdgeCrossing {
    float x0, y0, slope;
    float At(float py) const { return x0 + slope * (py - y0); }
};

// std::ceil and std::floor to an int for values well inside the int range: without SSE4.1
// both are a call-sized sequence, and rows take them twice each.
inline int CeilToInt(float x) {
    const int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
}
inline int FloorToInt(float x) {
    const int i = static_cast<int>(x);
    return i - (static_cast<float>(i) > x ? 1 : 0);
}

// True when the bounds of a triangle or quad hold no pixel centre of a width x height target
// (rows counted by centres as the fill does, columns with a little slack for its rounding):
// such a shape draws nothing, so it need not be shaded or set up.
inline bool ReachesNoPixelCentre(const ScreenVertex* v, int count, int width, int height) {
    float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, v[i].x);
        maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    if (!(maxX >= 0 && maxY >= 0 && minX <= static_cast<float>(width) && minY <= static_cast<float>(height))) return true;
    if (CeilToInt(std::max(minY, 0.0f) - 0.5f) >= CeilToInt(std::min(maxY, static_cast<float>(height)) - 0.5f))
        return true;
    const int xFirst = std::max(0, CeilToInt(std::max(minX, -1.0f) - 0.5f - 1e-3f));
    const int xLast = std::min(width - 1, FloorToInt(std::min(maxX, static_cast<float>(width)) - 0.5f + 1e-3f));
    return xFirst > xLast;
}
template <int N>
inline bool ReachesNoPixelCentre(const ScreenVertex (&v)[N], int width, int height) {
    return ReachesNoPixelCentre(v, N, width, height);
}

// A triangle or a flat convex quad worked out once - its rows, the sides bounding each row,
// and the planar gradients of depth and texture - so that drawing it band by band repeats
// none of that. Left unset when made (it is made for every shape of a frame): Setup fills it in.
struct TriangleSetup {
    int yBegin, yEnd;  // rows whose centres it reaches, on the whole target
    float x0, y0;      // the corner the gradients start from
    float z0, zdx, zdy;
    float u0, udx, udy, v0, vdx, vdy;  // u/w and v/w (pictures only)
    // A row's span runs from the largest left crossing to the smallest right one; a shape
    // with fewer sides of a kind repeats one. A triangle has at most two of a kind (the third
    // is never read), a quad three.
    EdgeCrossing lefts[3], rights[3];
    bool quad;
    // A level side of a triangle keeps the rows on its side of it.
    bool level;
    float levelSide, levelY;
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

    // Works a triangle out for the whole target; false when it covers no pixel centre (too
    // small, off the target, or flat), so that nothing needs to be drawn. `textured` adds the
    // texture gradients.
    bool Setup(const ScreenVertex (&v)[3], float bias, bool textured, TriangleSetup& out) const;
    // The same for a flat convex quad, corners in order around it (a face of a box, a band of a
    // tube or a sphere): its rows are walked once instead of once for each of two triangles.
    // A quad whose corners do not all turn one way (a dart, a bow tie) is refused.
    bool Setup(const ScreenVertex (&v)[4], float bias, bool textured, TriangleSetup& out) const;
    static bool IsConvex(const ScreenVertex (&v)[4]);

    // One colour; `alpha` below 255 blends it over what is there.
    void FillTriangle(const ScreenVertex (&v)[3], Pixel color, std::uint32_t alpha, DepthMode mode);
    void FillTriangle(const TriangleSetup& t, Pixel color, std::uint32_t alpha, DepthMode mode);
    // Text coverage tinted by `color` (u, v in [0, 1] over the mask, v = 0 at its top row).
    void MaskTriangle(const ScreenVertex (&v)[3], const AlphaMask& mask, Pixel color, std::uint32_t alpha,
                      DepthMode mode);
    void MaskTriangle(const TriangleSetup& t, const AlphaMask& mask, Pixel color, std::uint32_t alpha,
                      DepthMode mode);
    // A picture multiplied by `tint`.
    void ImageTriangle(const ScreenVertex (&v)[3], const RgbaImage& image, const Color& tint, std::uint32_t alpha,
                       DepthMode mode);
    void ImageTriangle(const TriangleSetup& t, const RgbaImage& image, const Color& tint, std::uint32_t alpha,
                       DepthMode mode);
    // A screen-facing disc of `radius` pixels at one depth (particles).
    void FillDisc(float cx, float cy, float radius, float invW, Pixel color, std::uint32_t alpha, DepthMode mode);
    // The rows [first, last] FillDisc may touch on the whole target; false when none.
    bool DiscRows(float cx, float cy, float radius, int& first, int& last) const;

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
    template <bool Textured, int Sides, class Fill>
    void Rows(const TriangleSetup& t, Fill&& fill);
    template <bool Textured, class Fill>
    void Rows(const TriangleSetup& t, Fill&& fill) {
        if (t.quad) Rows<Textured, 3>(t, fill);
        else Rows<Textured, 2>(t, fill);
    }

    FrameBuffer& _target;
    int _rowBegin = 0;
    int _rowEnd;
};

}  // namespace platform
