#include "backends/sdl/frame_buffer.hpp"

#include <algorithm>

namespace platform {

void FrameBuffer::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    const std::size_t n = static_cast<std::size_t>(_width) * _height;
    _pixels.assign(n, 0xFF000000u);
    _depth.assign(n, 0.0f);
}

void FrameBuffer::Fill(const Color& c) { std::fill(_pixels.begin(), _pixels.end(), PackColor(c)); }

void FrameBuffer::ClearDepth() { std::fill(_depth.begin(), _depth.end(), 0.0f); }

}  // namespace platform
