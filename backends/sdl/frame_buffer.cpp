/*
 * Sets the size of the pixel and depth buffers and clears them, whole or by rows, so a frame can
 * be prepared in separate bands.
 */
#include "backends/sdl/frame_buffer.hpp"

#include <algorithm>

namespace platform {

void FrameBuffer::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    const std::size_t n = static_cast<std::size_t>(_width) * _height;
    // Earlier contents are dropped: pixels become opaque black, depths 0. Both get the spare tail,
    // which `Fill` and `ClearDepth` also overwrite.
    _pixels.assign(n + SPARE, 0xFF000000u);
    _depth.assign(n + SPARE, 0.0f);
}

void FrameBuffer::Fill(const Color& c) { std::fill(_pixels.begin(), _pixels.end(), PackColor(c)); }

void FrameBuffer::ClearDepth() { std::fill(_depth.begin(), _depth.end(), 0.0f); }

void FrameBuffer::FillRows(const Color& c, int begin, int end) {
    begin = std::clamp(begin, 0, _height);
    // Clamped against the new `begin`, so a reversed range becomes empty.
    end = std::clamp(end, begin, _height);
    std::fill(row(begin), row(begin) + static_cast<std::size_t>(end - begin) * _width, PackColor(c));
}

void FrameBuffer::ClearDepthRows(int begin, int end) {
    begin = std::clamp(begin, 0, _height);
    end = std::clamp(end, begin, _height);
    std::fill(depthRow(begin), depthRow(begin) + static_cast<std::size_t>(end - begin) * _width, 0.0f);
}

}  // namespace platform
