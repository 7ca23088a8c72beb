#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/sdl_library.hpp"
#include "backends/sdl/software_renderer.hpp"
#include "platform/input/touch.hpp"
#include "platform/math/math.hpp"

// Colour checks on drawn pixels: flat shading scales a colour, so hue is what survives.
namespace render_test {

// The test scenes' colours: saturated and far apart in hue, on a dark background.
inline constexpr platform::Color BACKGROUND{0.10f, 0.10f, 0.12f, 1};
inline constexpr platform::Color RED{0.9f, 0.1f, 0.1f, 1};
inline constexpr platform::Color GREEN{0.1f, 0.8f, 0.2f, 1};
inline constexpr platform::Color BLUE{0.15f, 0.3f, 0.9f, 1};

inline float Channel(platform::Pixel p, int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.0f; }

inline platform::Color ColorOf(platform::Pixel p) { return {Channel(p, 16), Channel(p, 8), Channel(p, 0), 1}; }

// True when the pixel is the colour scaled by some brightness in [minShade, 1].
inline bool SameHue(platform::Pixel p, const platform::Color& c, float minShade = 0.3f, float tolerance = 0.08f) {
    const platform::Color got = ColorOf(p);
    const float wantMax = std::max({c.r, c.g, c.b});
    const float gotMax = std::max({got.r, got.g, got.b});
    if (wantMax <= 0) return gotMax < tolerance;
    if (gotMax < wantMax * minShade) return false;
    const float k = wantMax / gotMax;
    return std::fabs(got.r * k - c.r) < tolerance * 2 && std::fabs(got.g * k - c.g) < tolerance * 2 &&
           std::fabs(got.b * k - c.b) < tolerance * 2;
}

inline bool Near(platform::Pixel p, const platform::Color& c, float tolerance = 0.03f) {
    const platform::Color got = ColorOf(p);
    return std::fabs(got.r - c.r) <= tolerance && std::fabs(got.g - c.g) <= tolerance && std::fabs(got.b - c.b) <= tolerance;
}

inline float Brightness(platform::Pixel p) {
    const platform::Color c = ColorOf(p);
    return c.r + c.g + c.b;
}

// The frame pixel under a point of the reference screen (origin bottom-left).
inline platform::Pixel AtScreen(const platform::FrameBuffer& frame, platform::Vec2 screen) {
    const int x = static_cast<int>(screen.x / platform::Screen::width() * static_cast<float>(frame.width()));
    const int y = static_cast<int>((1.0f - screen.y / platform::Screen::height()) * static_cast<float>(frame.height()));
    EXPECT_TRUE(x >= 0 && y >= 0 && x < frame.width() && y < frame.height()) << screen.x << ", " << screen.y;
    return frame.At(std::clamp(x, 0, frame.width() - 1), std::clamp(y, 0, frame.height() - 1));
}

// Frame pixels inside a reference-screen box that differ from `background`.
inline int CountDiffering(const platform::FrameBuffer& frame, float x0, float y0, float x1, float y1,
                          const platform::Color& background) {
    const float sx = static_cast<float>(frame.width()) / platform::Screen::width();
    const float sy = static_cast<float>(frame.height()) / platform::Screen::height();
    int n = 0;
    for (int y = std::max(0, static_cast<int>(frame.height() - y1 * sy));
         y < std::min(frame.height(), static_cast<int>(frame.height() - y0 * sy)); ++y)
        for (int x = std::max(0, static_cast<int>(x0 * sx)); x < std::min(frame.width(), static_cast<int>(x1 * sx)); ++x)
            if (!Near(frame.At(x, y), background, 0.02f)) ++n;
    return n;
}

}  // namespace render_test
