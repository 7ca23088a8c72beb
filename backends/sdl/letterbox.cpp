/*
 * Fits the reference screen's shape into a window and converts points both ways between the two.
 * `Fit` makes the box; the other methods only read it, so it has to be fitted again when the
 * window or the reference size changes.
 */
#include "backends/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/touch.hpp"

namespace platform {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    const long long rw = Screen::width(), rh = Screen::height();
    Letterbox box;
    // Compares the two aspect ratios by cross-multiplying, in 64 bits to avoid rounding and
    // overflow. With a 9:16 screen, a 1600x900 window takes the else branch: height 900, width
    // 506, x = 547.
    if (static_cast<long long>(windowWidth) * rh <= static_cast<long long>(windowHeight) * rw) {
        box.width = windowWidth;  // bars above and below
        box.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(windowWidth) * rh / rw)));
    } else {
        box.height = windowHeight;  // bars at the sides
        box.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(windowHeight) * rw / rh)));
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToReference(float windowX, float windowY) const {
    const float u = (windowX - static_cast<float>(x)) / static_cast<float>(std::max(width, 1));
    // Window y grows downwards and reference y upwards, hence the 1 - v below. Points on the bars
    // are not clamped and land outside the reference screen.
    const float v = (windowY - static_cast<float>(y)) / static_cast<float>(std::max(height, 1));
    return {u * static_cast<float>(Screen::width()), (1.0f - v) * static_cast<float>(Screen::height())};
}

Vec2 Letterbox::ToWindow(Vec2 reference) const {
    return {static_cast<float>(x) + reference.x / static_cast<float>(Screen::width()) * static_cast<float>(width),
            static_cast<float>(y) +
                (1.0f - reference.y / static_cast<float>(Screen::height())) * static_cast<float>(height)};
}

Letterbox Letterbox::Scaled(float sx, float sy) const {
    return {static_cast<int>(std::lround(x * sx)), static_cast<int>(std::lround(y * sy)),
            std::max(1, static_cast<int>(std::lround(width * sx))), std::max(1, static_cast<int>(std::lround(height * sy)))};
}

}  // namespace platform
