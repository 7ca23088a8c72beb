#pragma once
#include <cstdint>
#include <optional>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/raster_image.hpp"

namespace platform {

// A parallelogram on the target in pixels (rows from the top): `origin` is the corner a UI
// box calls bottom-left, `right` runs to the bottom-right corner and `up` to the top-left.
struct PixelQuad {
    Vec2 origin{0, 0};
    Vec2 right{0, 0};
    Vec2 up{0, 0};
};

enum class ShapeKind { Rect, RoundedRect, Ellipse };

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rect;
    float cornerRadius = 0;  // pixels, for a rounded rect
    // Part of the box that shows, as fractions of its width and height (a bar filled in part).
    float clipMinX = 0, clipMaxX = 1, clipMinY = 0, clipMaxY = 1;
    // Radial fill: degrees counter-clockwise from the box's right, signed sweep (negative clockwise).
    std::optional<float> sectorStart;
    float sectorSweep = 360;
};

// Flat 2D drawing with smooth edges for the UI layer: shapes with blending, and text coverage.
class Painter2D {
public:
    explicit Painter2D(FrameBuffer& target) : _target(target) {}

    void FillShape(const PixelQuad& quad, const ShapeStyle& style, Pixel color, std::uint32_t alpha);
    // Text coverage with its top-left corner at (x, y).
    void BlitMask(const AlphaMask& mask, int x, int y, Pixel color, std::uint32_t alpha);
    // A band `thickness` pixels wide along every edge of the target, fading inwards.
    void EdgeGlow(float thickness, Pixel color, std::uint32_t alpha);

private:
    FrameBuffer& _target;
};

}  // namespace platform
