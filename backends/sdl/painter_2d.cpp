/*
 * Draws antialiased shapes, text masks and an edge glow straight into the frame buffer, blending
 * each pixel by its coverage times the caller's alpha. `FillShape` works in the box's own frame,
 * with lx along `right` and ly along `up`, both in pixels from `origin`. Upright boxes are filled
 * as row spans from `RowSpan`; turned ones are tested pixel by pixel with `ShapeDistance`. A new
 * shape kind therefore needs a case in both helpers.
 */
#include "backends/sdl/painter_2d.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Signed distance (pixels, negative inside) of a point of the box frame from the shape's edge.
float ShapeDistance(const ShapeStyle& s, float lx, float ly, float w, float h) {
    switch (s.kind) {
        case ShapeKind::Rect:
            return -std::min(std::min(lx, w - lx), std::min(ly, h - ly));
        case ShapeKind::RoundedRect: {
            const float r = std::clamp(s.cornerRadius, 0.0f, std::min(w, h) * 0.5f);
            // cx and cy measure how far the point lies beyond the inner box whose corners are the
            // arc centres. In a 20x20 box with r = 5, the middle has cx = cy = -5 and so a
            // distance of -5 - 5 = -10.
            const float cx = std::fabs(lx - w * 0.5f) - (w * 0.5f - r);
            const float cy = std::fabs(ly - h * 0.5f) - (h * 0.5f - r);
            const float ox = std::max(cx, 0.0f), oy = std::max(cy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(cx, cy), 0.0f) - r;
        }
        case ShapeKind::Ellipse: {
            const float a = w * 0.5f, b = h * 0.5f;
            if (!(a > 0 && b > 0)) return 1;
            const float nx = (lx - a) / a, ny = (ly - b) / b;
            // The radius in units of the half axes, scaled back by the shorter one: exact for a
            // circle, an estimate for a stretched ellipse.
            return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(a, b);
        }
    }
    return 1;
}

bool InSector(const ShapeStyle& s, float lx, float ly, float w, float h) {
    if (!s.sectorStart || std::fabs(s.sectorSweep) >= 360.0f) return true;
    if (s.sectorSweep == 0) return false;
    float angle = std::atan2(ly - h * 0.5f, lx - w * 0.5f) * 57.29578f;
    float d = s.sectorSweep > 0 ? angle - *s.sectorStart : *s.sectorStart - angle;
    // Wraps the angle travelled from the start into 0..360. With start 90 and sweep -90, a point
    // at 45 degrees gives 45 and is inside; one at 135 gives -45, wrapped to 315, and is outside.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    return d <= std::fabs(s.sectorSweep);
}

// Horizontal extent of the shape at height ly of its box (both in box pixels); false when the
// row misses it.
bool RowSpan(const ShapeStyle& s, float ly, float w, float h, float& left, float& right) {
    // A row partly over the box can have its centre just outside it; clamping gives it the span at
    // the border.
    ly = std::clamp(ly, 0.0f, h);
    switch (s.kind) {
        case ShapeKind::Rect:
            left = 0;
            right = w;
            return true;
        case ShapeKind::RoundedRect: {
            const float r = std::clamp(s.cornerRadius, 0.0f, std::min(w, h) * 0.5f);
            // How deep the row lies in a corner band, 0 between the bands. With r = 10 and ly = 4,
            // dy is 6 and the chord 8, so the row is inset by 2 at both ends.
            const float dy = std::max({0.0f, r - ly, ly - (h - r)});
            const float chord = std::sqrt(std::max(r * r - dy * dy, 0.0f));
            left = r - chord;
            right = w - r + chord;
            return right > left;
        }
        case ShapeKind::Ellipse: {
            const float a = w * 0.5f, b = h * 0.5f;
            const float ny = (ly - b) / b;
            if (!(std::fabs(ny) < 1.0f)) return false;
            const float chord = a * std::sqrt(1.0f - ny * ny);
            left = a - chord;
            right = a + chord;
            return true;
        }
    }
    return false;
}

// How much of [a0, a1] lies in [b0, b1].
float Overlap(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

void Painter2D::FillShape(const PixelQuad& q, const ShapeStyle& style, Pixel color, std::uint32_t alpha) {
    if (alpha == 0) return;
    const float w = std::hypot(q.right.x, q.right.y);
    const float h = std::hypot(q.up.x, q.up.y);
    // Written as a negated test so that NaN sizes are refused too.
    if (!(w > 0.01f && h > 0.01f) || !std::isfinite(w) || !std::isfinite(h)) return;
    const float cx0 = style.clipMinX * w, cx1 = style.clipMaxX * w;
    const float cy0 = style.clipMinY * h, cy1 = style.clipMaxY * h;
    if (!(cx1 > cx0 && cy1 > cy0)) return;
    const float tw = static_cast<float>(_target.width()), th = static_cast<float>(_target.height());

    if (std::fabs(q.right.y) < 1e-4f && std::fabs(q.up.x) < 1e-4f) {
        // Not turned: each row is one span with soft ends, worked out once per row.
        const float xDir = q.right.x > 0 ? 1.0f : -1.0f, yDir = q.up.y > 0 ? 1.0f : -1.0f;
        // `up` normally points to smaller row numbers, so `origin` is then the bottom edge and
        // yDir is -1.
        const float rowTop = std::min(q.origin.y, q.origin.y + q.up.y), rowBottom = std::max(q.origin.y, q.origin.y + q.up.y);
        if (rowBottom <= 0 || rowTop >= th) return;
        const int y0 = static_cast<int>(std::floor(std::max(rowTop, 0.0f)));
        // Last row touched, inclusive: a box from 2.3 to 5.0 covers rows 2 to 4. The limit `th`
        // keeps it inside the target.
        const int y1 = static_cast<int>(std::ceil(std::min(rowBottom, th))) - 1;
        for (int y = y0; y <= y1; ++y) {
            // Height in the box of this row's centre, and how much of the row the box covers.
            const float ly = (static_cast<float>(y) + 0.5f - q.origin.y) * yDir;
            // This softens the top and bottom edges: in a box 10 high, a row centred at ly = 9.75
            // spans 9.25 to 10.25 and is covered by 0.75.
            const float rowCover = Overlap(ly - 0.5f, ly + 0.5f, std::max(0.0f, cy0), std::min(h, cy1));
            if (rowCover <= 0) continue;
            float left, right;
            if (!RowSpan(style, ly, w, h, left, right)) continue;
            left = std::max(left, cx0);
            right = std::min(right, cx1);
            if (!(right > left)) continue;
            // A mirrored box (xDir -1) gives the ends in reverse order, hence the swap.
            float xa = q.origin.x + left * xDir, xb = q.origin.x + right * xDir;
            if (xa > xb) std::swap(xa, xb);
            if (xb <= 0 || xa >= tw) continue;
            const int xBegin = static_cast<int>(std::floor(std::max(xa, 0.0f)));
            const int xEnd = static_cast<int>(std::ceil(std::min(xb, tw))) - 1;
            Pixel* row = _target.row(y);
            const std::uint32_t rowAlpha = static_cast<std::uint32_t>(rowCover * static_cast<float>(alpha) + 0.5f);
            for (int x = xBegin; x <= xEnd; ++x) {
                const float fx = static_cast<float>(x);
                const float cover = Overlap(fx, fx + 1.0f, xa, xb);
                // From xa = 2.25 to xb = 8.5, pixel 2 is blended alone with 0.75, pixels 3 to 7 go
                // as one run, and pixel 8 is blended alone with 0.5.
                if (cover >= 0.999f && x < xEnd) {
                    // The whole middle of the span at once.
                    // Never past the target's edge, where a span that runs off it is cut.
                    const int last = std::max(x, std::min(static_cast<int>(std::floor(xb)) - 1, xEnd));
                    if (style.sectorStart && std::fabs(style.sectorSweep) < 360.0f) {
                        for (; x <= last; ++x)
                            if (InSector(style, (static_cast<float>(x) + 0.5f - q.origin.x) * xDir, ly, w, h))
                                BlendPixel(row[x], color, rowAlpha);
                    } else {
                        BlendSpan(row + x, last - x + 1, color, rowAlpha);
                        x = last + 1;
                    }
                    // x already stands one past the run, and the loop's own increment would skip a
                    // pixel.
                    --x;
                    continue;
                }
                // Sector membership is decided at the pixel's centre, so sector edges are hard
                // while the span ends are soft.
                if (style.sectorStart && !InSector(style, (fx + 0.5f - q.origin.x) * xDir, ly, w, h)) continue;
                BlendPixel(row[x], color, static_cast<std::uint32_t>(cover * static_cast<float>(rowAlpha) + 0.5f));
            }
        }
        return;
    }

    // Turned: every pixel of the bounding box is mapped back into the box.
    const float det = q.right.x * q.up.y - q.up.x * q.right.y;
    // A parallelogram with almost no area has no usable inverse.
    if (!(std::fabs(det) > 1e-6f)) return;
    // The inverse of the matrix with columns `right` and `up`. It turns an offset from `origin`
    // into fractions of the two sides, which w and h scale to box pixels. With right (0, 10) and
    // up (20, 0), the offset (5, 5) gives 0.5 and 0.25, so lx = 5 and ly = 5.
    const float i00 = q.up.y / det, i01 = -q.up.x / det, i10 = -q.right.y / det, i11 = q.right.x / det;
    const Vec2 corners[4] = {q.origin, q.origin + q.right, q.origin + q.up, q.origin + q.right + q.up};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (maxX <= 0 || maxY <= 0 || minX >= tw || minY >= th) return;
    const int x0 = static_cast<int>(std::floor(std::max(minX, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(maxX, tw))) - 1;
    const int y0 = static_cast<int>(std::floor(std::max(minY, 0.0f)));
    const int y1 = static_cast<int>(std::ceil(std::min(maxY, th))) - 1;
    for (int y = y0; y <= y1; ++y) {
        Pixel* row = _target.row(y);
        const float py = static_cast<float>(y) + 0.5f - q.origin.y;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - q.origin.x;
            const float lx = (i00 * px + i01 * py) * w;
            const float ly = (i10 * px + i11 * py) * h;
            // Drops the empty corners of the bounding box before the costlier distance; the margin
            // leaves room for the soft edge.
            if (lx < -1 || ly < -1 || lx > w + 1 || ly > h + 1) continue;
            float cover = Coverage(ShapeDistance(style, lx, ly, w, h));
            if (cover <= 0) continue;
            // The clip window counts as a rectangle of its own, with the same soft ramp.
            cover *= Coverage(-std::min(std::min(lx - cx0, cx1 - lx), std::min(ly - cy0, cy1 - ly)));
            if (cover <= 0 || !InSector(style, lx, ly, w, h)) continue;
            BlendPixel(row[x], color, static_cast<std::uint32_t>(cover * static_cast<float>(alpha) + 0.5f));
        }
    }
}

void Painter2D::BlitMask(const AlphaMask& mask, int x, int y, Pixel color, std::uint32_t alpha) {
    if (mask.empty() || alpha == 0) return;
    // Limits the loops to mask texels that land on the target: x = -3 starts at column 3, and x =
    // 95 on a target 100 wide stops after column 4.
    const int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    const int sx1 = std::min(mask.width, _target.width() - x), sy1 = std::min(mask.height, _target.height() - y);
    for (int sy = sy0; sy < sy1; ++sy) {
        Pixel* row = _target.row(y + sy) + x;
        const std::uint8_t* src = mask.alpha.data() + static_cast<std::size_t>(sy) * mask.width;
        // At full alpha the coverage is used as it is; otherwise the two are multiplied, so 128
        // with alpha 128 gives 64.
        for (int sx = sx0; sx < sx1; ++sx)
            if (src[sx]) BlendPixel(row[sx], color, alpha >= 255 ? src[sx] : src[sx] * alpha / 255);
    }
}

void Painter2D::EdgeGlow(float thickness, Pixel color, std::uint32_t alpha) {
    if (alpha == 0 || !(thickness > 0)) return;
    const int w = _target.width(), h = _target.height();
    // At most half the shorter side, so opposite bands never overlap and blend a pixel twice.
    const int band = std::min(static_cast<int>(std::ceil(thickness)), std::min(w, h) / 2);
    auto shade = [&](Pixel& p, int d) {
        // Since d stays below `thickness`, the fade stays positive. It is squared to fall off
        // quickly: halfway in, alpha 200 becomes 50.
        const float fade = 1.0f - static_cast<float>(d) / thickness;
        BlendPixel(p, color, static_cast<std::uint32_t>(fade * fade * static_cast<float>(alpha)));
    };
    for (int y = 0; y < h; ++y) {
        Pixel* row = _target.row(y);
        const int dy = std::min(y, h - 1 - y);
        if (dy < band) {
            // Taking the nearest edge makes the bands meet in the corners, with each pixel shaded
            // once.
            for (int x = 0; x < w; ++x) shade(row[x], std::min(dy, std::min(x, w - 1 - x)));
            continue;
        }
        // Away from the top and bottom only the two side bands are touched.
        for (int d = 0; d < band; ++d) {
            shade(row[d], d);
            shade(row[w - 1 - d], d);
        }
    }
}

}  // namespace platform
