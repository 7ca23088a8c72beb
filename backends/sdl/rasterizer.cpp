#include "backends/sdl/rasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One side of a triangle as the rows meet it: where a row's centre line crosses it, from its
// end with the smaller y (then x), so that two triangles sharing a side work out the very same
// crossing and leave neither a gap nor a seam between them.
struct Crossing {
    float x0, y0, slope;
    float At(float py) const { return x0 + slope * (py - y0); }
};
Crossing CrossingOf(const ScreenVertex& a, const ScreenVertex& b) {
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

// An opaque colour where the span is nearer than what is there, writing its depth. Written
// with masks, which the vectoriser takes where it refuses the plain select.
PIXEL_LOOP_CLONES void FillOpaqueSpan(Pixel* pixels, float* depth, int count, float z0, float dz, Pixel color) {
    for (int i = 0; i < count; ++i) {
        const float z = z0 + dz * static_cast<float>(i);
        const float d = depth[i];
        const Pixel keep = z >= d ? 0u : ~0u;
        pixels[i] = (pixels[i] & keep) | (color & ~keep);
        depth[i] = z >= d ? z : d;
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

}  // namespace

template <class Fill>
void Rasterizer::Raster(const ScreenVertex (&v)[3], float bias, Fill&& fill) {
    const float x0 = v[0].x, y0 = v[0].y;
    const float area = (v[1].x - x0) * (v[2].y - y0) - (v[2].x - x0) * (v[1].y - y0);
    if (!(std::fabs(area) > 1e-8f) || !std::isfinite(area)) return;
    const float minY = std::min({v[0].y, v[1].y, v[2].y});
    const float maxY = std::max({v[0].y, v[1].y, v[2].y});
    const float minX = std::min({v[0].x, v[1].x, v[2].x});
    const float maxX = std::max({v[0].x, v[1].x, v[2].x});
    const int width = _target.width();
    const int height = _target.height();
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(width) || minY > static_cast<float>(height)) return;
    const int yBegin = std::max(_rowBegin, static_cast<int>(std::ceil(std::max(minY, 0.0f) - 0.5f)));
    const int yEnd = std::min(_rowEnd, static_cast<int>(std::ceil(std::min(maxY, static_cast<float>(height)) - 0.5f)));
    if (yBegin >= yEnd) return;

    // Planar gradients of the biased 1/w and of u/w, v/w.
    const float inv = 1.0f / area;
    auto gradients = [&](float a0, float a1, float a2, float& ddx, float& ddy) {
        ddx = ((a1 - a0) * (v[2].y - y0) - (a2 - a0) * (v[1].y - y0)) * inv;
        ddy = ((a2 - a0) * (v[1].x - x0) - (a1 - a0) * (v[2].x - x0)) * inv;
    };
    const float k = 1.0f + bias;
    float zdx, zdy, udx, udy, vdx, vdy;
    gradients(v[0].invW * k, v[1].invW * k, v[2].invW * k, zdx, zdy);
    gradients(v[0].u * v[0].invW, v[1].u * v[1].invW, v[2].u * v[2].invW, udx, udy);
    gradients(v[0].v * v[0].invW, v[1].v * v[1].invW, v[2].v * v[2].invW, vdx, vdy);
    const float z0 = v[0].invW * k, u0 = v[0].u * v[0].invW, vv0 = v[0].v * v[0].invW;
    const float s = area > 0 ? 1.0f : -1.0f;

    // Inside a side when s * ((b - a) x (p - a)) >= 0: a side going down the rows bounds the
    // span on the right, one going up on the left, and a level one keeps the rows on its side.
    Crossing lefts[3], rights[3];
    int leftCount = 0, rightCount = 0;
    float levelSide[3], levelY[3];
    int levelCount = 0;
    for (int e = 0; e < 3; ++e) {
        const ScreenVertex& a = v[e];
        const ScreenVertex& b = v[(e + 1) % 3];
        const float d = s * (b.y - a.y);
        if (d > 0) rights[rightCount++] = CrossingOf(a, b);
        else if (d < 0) lefts[leftCount++] = CrossingOf(a, b);
        else {
            levelSide[levelCount] = s * (b.x - a.x);
            levelY[levelCount++] = a.y;
        }
    }

    for (int y = yBegin; y < yEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float left = -1.0f, right = static_cast<float>(width);
        for (int e = 0; e < leftCount; ++e) left = std::max(left, lefts[e].At(py));
        for (int e = 0; e < rightCount; ++e) right = std::min(right, rights[e].At(py));
        bool inside = left <= right;
        for (int e = 0; e < levelCount; ++e) inside = inside && levelSide[e] * (py - levelY[e]) >= 0;
        if (!inside) continue;
        const int xBegin = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int xEnd = std::min(width - 1, static_cast<int>(std::floor(right - 0.5f)));
        if (xBegin > xEnd) continue;
        const float dyRow = py - y0;
        const float dx = static_cast<float>(xBegin) + 0.5f - x0;
        fill(RowSpan{_target.row(y) + xBegin, _target.depthRow(y) + xBegin, xEnd - xBegin + 1,
                     z0 + zdx * dx + zdy * dyRow, zdx, u0 + udx * dx + udy * dyRow, udx, vv0 + vdx * dx + vdy * dyRow,
                     vdx});
    }
}

void Rasterizer::FillTriangle(const ScreenVertex (&v)[3], Pixel color, std::uint32_t alpha, DepthMode mode) {
    if (alpha == 0) return;
    if (alpha >= 255 && mode.test && mode.write) {
        // The common case.
        Raster(v, mode.bias, [color](const RowSpan& s) { FillOpaqueSpan(s.pixels, s.depth, s.count, s.z, s.dz, color); });
        return;
    }
    if (alpha < 255 && mode.test && !mode.write) {
        // See-through shapes, which never write depth.
        Raster(v, mode.bias,
               [color, alpha](const RowSpan& s) { BlendTestedSpan(s.pixels, s.depth, s.count, s.z, s.dz, color, alpha); });
        return;
    }
    Raster(v, mode.bias, [&](const RowSpan& s) {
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
    if (alpha == 0 || mask.empty()) return;
    const float mw = static_cast<float>(mask.width), mh = static_cast<float>(mask.height);
    const float unbias = 1.0f / (1.0f + mode.bias);
    Raster(v, mode.bias, [&](const RowSpan& s) {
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
    if (alpha == 0 || image.empty()) return;
    const float unbias = 1.0f / (1.0f + mode.bias);
    Raster(v, mode.bias, [&](const RowSpan& s) {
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
