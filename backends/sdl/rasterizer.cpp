#include "backends/sdl/rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

EdgeCrossing CrossingOf(const ScreenVertex& a, const ScreenVertex& b) {
    const bool aFirst = a.y < b.y || (a.y == b.y && a.x < b.x);
    const ScreenVertex& p = aFirst ? a : b;
    const ScreenVertex& q = aFirst ? b : a;
    return {p.x, p.y, (q.x - p.x) / (q.y - p.y)};
}

Pixel Modulate(Pixel texel, const Color& tint) {
    const float r = static_cast<float>((texel >> 16) & 0xFF) * tint.r;
    const float g = static_cast<float>((texel >> 8) & 0xFF) * tint.g;
    const float b = static_cast<float>(texel & 0xFF) * tint.b;
    return PackRgb(static_cast<std::uint8_t>(std::min(r, 255.0f)), static_cast<std::uint8_t>(std::min(g, 255.0f)),
                   static_cast<std::uint8_t>(std::min(b, 255.0f)));
}

// The two loops nearly every pixel of a frame goes through, built twice: for AVX2, which
// fills eight pixels a step, and for any x86-64. The loader picks one at start.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define PIXEL_LOOP_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PIXEL_LOOP_CLONES
#endif

// The span of each row of a triangle (Sides 2) or quad (Sides 3) within rows [yBegin, yEnd)
// of a target `width` wide: `span(y, py, xBegin, count)`, py being the row's centre line.
template <int Sides, class Span>
__attribute__((always_inline)) inline void WalkRows(const TriangleSetup& t, int yBegin, int yEnd, int width,
                                                    Span&& span) {
    const float fullWidth = static_cast<float>(width);
    for (int y = yBegin; y < yEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float left = -1.0f, right = fullWidth;
        for (int e = 0; e < Sides; ++e) {
            left = std::max(left, t.lefts[e].At(py));
            right = std::min(right, t.rights[e].At(py));
        }
        bool inside = left <= right;
        if (t.level) inside = inside && t.levelSide * (py - t.levelY) >= 0;
        if (!inside) continue;
        // Both now lie in [-1, width].
        const int xBegin = std::max(0, CeilToInt(left - 0.5f));
        const int xEnd = std::min(width - 1, FloorToInt(right - 0.5f));
        if (xBegin > xEnd) continue;
        span(y, py, xBegin, xEnd - xBegin + 1);
    }
}

typedef float Floats8 __attribute__((vector_size(32)));
typedef int Ints8 __attribute__((vector_size(32)));

// The spans of eight rows from y0 at once, lane by lane as WalkRows works each: its first
// pixel and its length, 0 where the row has none.
template <int Sides>
__attribute__((always_inline)) inline void SpansOfEightRows(const TriangleSetup& t, int y0, int width, Ints8& first,
                                                          Ints8& count) {
    const Floats8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
    const Floats8 py = static_cast<float>(y0) + 0.5f + lanes;
    const Floats8 lowest = Floats8{} - 1.0f, widest = Floats8{} + static_cast<float>(width);
    Floats8 left = lowest, right = widest;
    for (int e = 0; e < Sides; ++e) {
        const Floats8 l = t.lefts[e].x0 + t.lefts[e].slope * (py - t.lefts[e].y0);
        const Floats8 r = t.rights[e].x0 + t.rights[e].slope * (py - t.rights[e].y0);
        left = left < l ? l : left;     // std::max
        right = r < right ? r : right;  // std::min
    }
    Ints8 inside = left <= right;
    if (t.level) inside &= t.levelSide * (py - t.levelY) >= 0;
    // Rows without a span may hold any value: kept inside [-1, width] like the others, so that
    // each converts to an int.
    left = left < widest ? left : widest;
    right = right > lowest ? right : lowest;
    // CeilToInt and FloorToInt, lane by lane.
    const Floats8 l = left - 0.5f, r = right - 0.5f;
    const Ints8 li = __builtin_convertvector(l, Ints8), ri = __builtin_convertvector(r, Ints8);
    Ints8 begin = li - (__builtin_convertvector(li, Floats8) < l);
    Ints8 end = ri + (__builtin_convertvector(ri, Floats8) > r);
    begin = begin < 0 ? Ints8{} : begin;
    end = end > width - 1 ? Ints8{} + (width - 1) : end;
    first = begin;
    count = inside & (begin <= end) & (end - begin + 1);
}

// An opaque colour where the triangle is nearer than what is there, writing its depth: eight
// pixels a step with AVX2, else two steps of four, with no branch on a depth test (in a crowd
// they pass and fail in no order a branch could guess). Most spans of a busy scene are a few
// pixels, so each is one step; the lanes past its end write back what they read (the frame
// buffer has room for them after its last row).
PIXEL_LOOP_CLONES void FillOpaqueRows(const TriangleSetup& setup, Pixel* pixels, float* depths, int width, int yBegin,
                                      int yEnd, Pixel color) {
    const TriangleSetup t = setup;
    const Floats8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
    const Ints8 laneIndex = {0, 1, 2, 3, 4, 5, 6, 7};
    const Ints8 fill = Ints8{} + static_cast<int>(color);
    // Rows are worked out eight at a time: most of a crowd's faces are a few pixels wide, where
    // finding a row's span costs more than filling it.
    for (int y0 = yBegin; y0 < yEnd; y0 += 8) {
        Ints8 firsts, counts;
        if (t.quad) SpansOfEightRows<3>(t, y0, width, firsts, counts);
        else SpansOfEightRows<2>(t, y0, width, firsts, counts);
        const int rows = std::min(8, yEnd - y0);
        for (int row = 0; row < rows; ++row) {
            const int count = counts[row];
            if (count <= 0) continue;
            const int y = y0 + row, xBegin = firsts[row];
            const float py = static_cast<float>(y) + 0.5f;
            const float dx = static_cast<float>(xBegin) + 0.5f - t.x0;
            const float z0 = t.z0 + t.zdx * dx + t.zdy * (py - t.y0);
            const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + xBegin;
            Pixel* p = pixels + first;
            float* d = depths + first;
            // A span has at least one pixel: the first step is not a branch to guess.
            int i = 0;
            do {
                const Floats8 z = z0 + t.zdx * (static_cast<float>(i) + lanes);
                const Ints8 live = (i + laneIndex) < count;
                Floats8 there;
                Ints8 old;
                std::memcpy(&there, d + i, sizeof there);
                std::memcpy(&old, p + i, sizeof old);
                const Ints8 pass = (z >= there) & live;
                const Ints8 colours = (fill & pass) | (old & ~pass);
                const Floats8 nearest = pass ? z : there;
                std::memcpy(p + i, &colours, sizeof colours);
                std::memcpy(d + i, &nearest, sizeof nearest);
                i += 8;
            } while (i < count);
        }
    }
}

// A see-through colour (alpha 1..254) where the span is nearer, leaving the depth as it is:
// BlendPixel's arithmetic, worked for every pixel and kept where the depth test passes.
PIXEL_LOOP_CLONES void BlendTestedSpan(Pixel* pixels, const float* depth, int count, float z0, float dz, Pixel color,
                                       std::uint32_t alpha) {
    const std::uint32_t inv = 255 - alpha;
    const std::uint32_t rbSrc = (color & 0xFF00FFu) * alpha + 0x800080u, gSrc = (color & 0x00FF00u) * alpha + 0x008000u;
    for (int i = 0; i < count; ++i) {
        const float z = z0 + dz * static_cast<float>(i);
        const Pixel keep = z >= depth[i] ? 0u : ~0u;
        const Pixel p = pixels[i];
        const std::uint32_t rb = ((p & 0xFF00FFu) * inv + rbSrc) >> 8;
        const std::uint32_t g = ((p & 0x00FF00u) * inv + gSrc) >> 8;
        const Pixel blended = 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
        pixels[i] = (p & keep) | (blended & ~keep);
    }
}

// Twice the signed area of a-b-c.
float DoubleArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// The plane through a, b, c (area being DoubleArea of them): the biased 1/w and u/w, v/w at
// a and their steps per pixel across and down.
void PlaneOf(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, float area, float bias,
             bool textured, TriangleSetup& t) {
    const float inv = 1.0f / area;
    auto gradients = [&](float a0, float a1, float a2, float& ddx, float& ddy) {
        ddx = ((a1 - a0) * (c.y - a.y) - (a2 - a0) * (b.y - a.y)) * inv;
        ddy = ((a2 - a0) * (b.x - a.x) - (a1 - a0) * (c.x - a.x)) * inv;
    };
    const float k = 1.0f + bias;
    t.x0 = a.x;
    t.y0 = a.y;
    gradients(a.invW * k, b.invW * k, c.invW * k, t.zdx, t.zdy);
    t.z0 = a.invW * k;
    if (textured) {
        gradients(a.u * a.invW, b.u * b.invW, c.u * c.invW, t.udx, t.udy);
        gradients(a.v * a.invW, b.v * b.invW, c.v * c.invW, t.vdx, t.vdy);
        t.u0 = a.u * a.invW;
        t.v0 = a.v * a.invW;
    }
}

// The rows an N-cornered shape's centres reach on a target `height` rows high.
template <int N>
void RowsOf(const ScreenVertex (&v)[N], int height, TriangleSetup& t) {
    float minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < N; ++i) {
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    t.yBegin = CeilToInt(std::max(minY, 0.0f) - 0.5f);
    t.yEnd = CeilToInt(std::min(maxY, static_cast<float>(height)) - 0.5f);
}

}  // namespace

bool Rasterizer::Setup(const ScreenVertex (&v)[3], float bias, bool textured, TriangleSetup& t) const {
    const float area = DoubleArea(v[0], v[1], v[2]);
    if (!(std::fabs(area) > 1e-8f) || !std::isfinite(area)) return false;
    const int height = _target.height();
    if (ReachesNoPixelCentre(v, _target.width(), height)) return false;
    RowsOf(v, height, t);
    PlaneOf(v[0], v[1], v[2], area, bias, textured, t);
    const float s = area > 0 ? 1.0f : -1.0f;

    // Inside a side when s * ((b - a) x (p - a)) >= 0: a side going down the rows bounds the
    // span on the right, one going up on the left, and a level one keeps the rows on its side.
    int leftCount = 0, rightCount = 0;
    t.quad = false;
    t.level = false;
    for (int e = 0; e < 3; ++e) {
        const ScreenVertex& a = v[e];
        const ScreenVertex& b = v[(e + 1) % 3];
        const float d = s * (b.y - a.y);
        if (d > 0) t.rights[rightCount++] = CrossingOf(a, b);
        else if (d < 0) t.lefts[leftCount++] = CrossingOf(a, b);
        else {
            // Two level sides make a flat triangle, which has no area.
            t.level = true;
            t.levelSide = s * (b.x - a.x);
            t.levelY = a.y;
        }
    }
    if (leftCount == 0 || rightCount == 0) return false;
    if (leftCount == 1) t.lefts[1] = t.lefts[0];
    if (rightCount == 1) t.rights[1] = t.rights[0];
    return true;
}

bool Rasterizer::IsConvex(const ScreenVertex (&v)[4]) {
    // No two corners turn opposite ways (a corner in line with its sides turns neither way).
    bool left = false, right = false;
    for (int i = 0; i < 4; ++i) {
        const float turn = DoubleArea(v[i], v[(i + 1) % 4], v[(i + 2) % 4]);
        left = left || turn > 0;
        right = right || turn < 0;
    }
    return !(left && right);
}

bool Rasterizer::Setup(const ScreenVertex (&v)[4], float bias, bool textured, TriangleSetup& t) const {
    const float half1 = DoubleArea(v[0], v[1], v[2]), half2 = DoubleArea(v[0], v[2], v[3]);
    const float area = half1 + half2;
    if (!(std::fabs(area) > 1e-8f) || !std::isfinite(area) || !IsConvex(v)) return false;
    const int height = _target.height();
    if (ReachesNoPixelCentre(v, _target.width(), height)) return false;
    RowsOf(v, height, t);
    // The plane from the larger half, the better conditioned one.
    if (std::fabs(half1) >= std::fabs(half2)) PlaneOf(v[0], v[1], v[2], half1, bias, textured, t);
    else PlaneOf(v[0], v[2], v[3], half2, bias, textured, t);
    const float s = area > 0 ? 1.0f : -1.0f;

    // As for a triangle; a level side of a convex shape lies on its top or bottom row, which
    // the rows it reaches already keep to. A closed quad has at most three sides of a kind.
    int leftCount = 0, rightCount = 0;
    t.quad = true;
    t.level = false;
    for (int e = 0; e < 4; ++e) {
        const ScreenVertex& a = v[e];
        const ScreenVertex& b = v[(e + 1) % 4];
        const float d = s * (b.y - a.y);
        if (d > 0) t.rights[rightCount++] = CrossingOf(a, b);
        else if (d < 0) t.lefts[leftCount++] = CrossingOf(a, b);
    }
    if (leftCount == 0 || rightCount == 0) return false;
    for (int i = leftCount; i < 3; ++i) t.lefts[i] = t.lefts[0];
    for (int i = rightCount; i < 3; ++i) t.rights[i] = t.rights[0];
    return true;
}

template <bool Textured, int Sides, class Fill>
void Rasterizer::Rows(const TriangleSetup& setup, Fill&& fill) {
    // Copied out: the pixel stores could otherwise alias them, and each row would load them again.
    const TriangleSetup t = setup;
    const int width = _target.width();
    Pixel* const pixels = _target.pixels();
    float* const depths = _target.depthRow(0);
    WalkRows<Sides>(t, std::max(_rowBegin, t.yBegin), std::min(_rowEnd, t.yEnd), width, [&](int y, float py,
                                                                                              int xBegin, int count) {
        const float dyRow = py - t.y0;
        const float dx = static_cast<float>(xBegin) + 0.5f - t.x0;
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + xBegin;
        RowSpan span{pixels + first, depths + first, count, t.z0 + t.zdx * dx + t.zdy * dyRow, t.zdx, 0, 0, 0, 0};
        if constexpr (Textured) {
            span.uw = t.u0 + t.udx * dx + t.udy * dyRow;
            span.duw = t.udx;
            span.vw = t.v0 + t.vdx * dx + t.vdy * dyRow;
            span.dvw = t.vdx;
        }
        fill(span);
    });
}

void Rasterizer::FillTriangle(const ScreenVertex (&v)[3], Pixel color, std::uint32_t alpha, DepthMode mode) {
    TriangleSetup t;
    if (alpha != 0 && Setup(v, mode.bias, false, t)) FillTriangle(t, color, alpha, mode);
}

void Rasterizer::FillTriangle(const TriangleSetup& t, Pixel color, std::uint32_t alpha, DepthMode mode) {
    if (alpha == 0) return;
    if (alpha >= 255 && mode.test && mode.write) {
        // The common case.
        FillOpaqueRows(t, _target.pixels(), _target.depthRow(0), _target.width(), std::max(_rowBegin, t.yBegin),
                       std::min(_rowEnd, t.yEnd), color);
        return;
    }
    if (alpha < 255 && mode.test && !mode.write) {
        // See-through shapes, which never write depth.
        Rows<false>(t, [color, alpha](const RowSpan& s) {
            BlendTestedSpan(s.pixels, s.depth, s.count, s.z, s.dz, color, alpha);
        });
        return;
    }
    Rows<false>(t, [&](const RowSpan& s) {
        for (int i = 0; i < s.count; ++i) {
            const float z = s.z + s.dz * static_cast<float>(i);
            if (mode.test && z < s.depth[i]) continue;
            BlendPixel(s.pixels[i], color, alpha);
            if (mode.write) s.depth[i] = z;
        }
    });
}

void Rasterizer::MaskTriangle(const ScreenVertex (&v)[3], const AlphaMask& mask, Pixel color, std::uint32_t alpha,
                              DepthMode mode) {
    TriangleSetup t;
    if (alpha != 0 && !mask.empty() && Setup(v, mode.bias, true, t)) MaskTriangle(t, mask, color, alpha, mode);
}

void Rasterizer::MaskTriangle(const TriangleSetup& t, const AlphaMask& mask, Pixel color, std::uint32_t alpha,
                              DepthMode mode) {
    if (alpha == 0 || mask.empty()) return;
    const float mw = static_cast<float>(mask.width), mh = static_cast<float>(mask.height);
    const float unbias = 1.0f / (1.0f + mode.bias);
    Rows<true>(t, [&](const RowSpan& s) {
        for (int i = 0; i < s.count; ++i) {
            const float z = s.z + s.dz * static_cast<float>(i);
            if (mode.test && z < s.depth[i]) continue;
            const float w = z * unbias;
            const float fi = static_cast<float>(i);
            const std::uint32_t cover = mask.Sample((s.uw + s.duw * fi) / w * mw, (s.vw + s.dvw * fi) / w * mh);
            if (cover == 0) continue;
            BlendPixel(s.pixels[i], color, cover * alpha / 255);
            if (mode.write) s.depth[i] = z;
        }
    });
}

void Rasterizer::ImageTriangle(const ScreenVertex (&v)[3], const RgbaImage& image, const Color& tint,
                               std::uint32_t alpha, DepthMode mode) {
    TriangleSetup t;
    if (alpha != 0 && !image.empty() && Setup(v, mode.bias, true, t)) ImageTriangle(t, image, tint, alpha, mode);
}

void Rasterizer::ImageTriangle(const TriangleSetup& t, const RgbaImage& image, const Color& tint,
                               std::uint32_t alpha, DepthMode mode) {
    if (alpha == 0 || image.empty()) return;
    const float unbias = 1.0f / (1.0f + mode.bias);
    Rows<true>(t, [&](const RowSpan& s) {
        for (int i = 0; i < s.count; ++i) {
            const float z = s.z + s.dz * static_cast<float>(i);
            if (mode.test && z < s.depth[i]) continue;
            const float w = z * unbias;
            const float fi = static_cast<float>(i);
            const Pixel texel = image.Sample((s.uw + s.duw * fi) / w, (s.vw + s.dvw * fi) / w);
            const std::uint32_t a = (texel >> 24) * alpha / 255;
            if (a == 0) continue;
            BlendPixel(s.pixels[i], Modulate(texel, tint), a);
            if (mode.write) s.depth[i] = z;
        }
    });
}

bool Rasterizer::DiscRows(float cx, float cy, float radius, int& first, int& last) const {
    if (!(radius > 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius)) return false;
    const float w = static_cast<float>(_target.width()), h = static_cast<float>(_target.height());
    if (cx + radius < 0 || cy + radius < 0 || cx - radius > w || cy - radius > h) return false;
    first = std::max(0, static_cast<int>(std::floor(std::max(cy - radius, 0.0f))));
    last = std::min(_target.height() - 1, static_cast<int>(std::ceil(std::min(cy + radius, h - 1))));
    return first <= last;
}

void Rasterizer::FillDisc(float cx, float cy, float radius, float invW, Pixel color, std::uint32_t alpha,
                          DepthMode mode) {
    if (alpha == 0 || !(radius > 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius)) return;
    const float w = static_cast<float>(_target.width()), h = static_cast<float>(_target.height());
    if (cx + radius < 0 || cy + radius < 0 || cx - radius > w || cy - radius > h) return;
    const int y0 = std::max(_rowBegin, static_cast<int>(std::floor(std::max(cy - radius, 0.0f))));
    const int y1 = std::min(_rowEnd - 1, static_cast<int>(std::ceil(std::min(cy + radius, h - 1))));
    const int x0 = static_cast<int>(std::floor(std::max(cx - radius, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(cx + radius, w - 1)));
    const float z = invW * (1.0f + mode.bias);
    // Small discs still cover at least the pixel they sit on.
    const float r2 = std::max(radius * radius, 0.5f);
    for (int y = y0; y <= y1; ++y) {
        Pixel* row = _target.row(y);
        float* depth = _target.depthRow(y);
        const float dy = static_cast<float>(y) + 0.5f - cy;
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            if (dx * dx + dy * dy > r2) continue;
            if (mode.test && z < depth[x]) continue;
            BlendPixel(row[x], color, alpha);
            if (mode.write) depth[x] = z;
        }
    }
}

}  // namespace platform
