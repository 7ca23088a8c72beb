#include "backends/sdl/rasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Pixel columns [first, last] whose centres lie inside the half-plane C - D * x >= 0 meet,
// narrowed from the given range; false when empty.
bool NarrowSpan(float c, float d, float& left, float& right) {
    if (d > 0) right = std::min(right, c / d);
    else if (d < 0) left = std::max(left, c / d);
    else if (c < 0) return false;
    return left <= right;
}

Pixel Modulate(Pixel texel, const Color& tint) {
    const float r = static_cast<float>((texel >> 16) & 0xFF) * tint.r;
    const float g = static_cast<float>((texel >> 8) & 0xFF) * tint.g;
    const float b = static_cast<float>(texel & 0xFF) * tint.b;
    return PackRgb(static_cast<std::uint8_t>(std::min(r, 255.0f)), static_cast<std::uint8_t>(std::min(g, 255.0f)),
                   static_cast<std::uint8_t>(std::min(b, 255.0f)));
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
    const int yBegin = static_cast<int>(std::ceil(std::max(minY, 0.0f) - 0.5f));
    const int yEnd = static_cast<int>(std::ceil(std::min(maxY, static_cast<float>(height)) - 0.5f));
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

    for (int y = yBegin; y < yEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float left = -1.0f, right = static_cast<float>(width);
        bool inside = true;
        for (int e = 0; e < 3 && inside; ++e) {
            const ScreenVertex& a = v[e];
            const ScreenVertex& b = v[(e + 1) % 3];
            // Inside when s * ((b - a) x (p - a)) >= 0, written as C - D * x >= 0.
            const float d = s * (b.y - a.y);
            const float c = s * ((b.x - a.x) * (py - a.y) + (b.y - a.y) * a.x);
            inside = NarrowSpan(c, d, left, right);
        }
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
        // The common case, kept free of branches so that it runs several pixels at a time.
        Raster(v, mode.bias, [color](const RowSpan& s) {
            for (int i = 0; i < s.count; ++i) {
                const float z = s.z + s.dz * static_cast<float>(i);
                const bool nearer = z >= s.depth[i];
                s.pixels[i] = nearer ? color : s.pixels[i];
                s.depth[i] = nearer ? z : s.depth[i];
            }
        });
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
    const int y0 = static_cast<int>(std::floor(std::max(cy - radius, 0.0f)));
    const int y1 = static_cast<int>(std::ceil(std::min(cy + radius, h - 1)));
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
