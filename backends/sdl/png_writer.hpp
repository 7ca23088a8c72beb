#pragma once
#include <filesystem>
#include <string>

#include "backends/sdl/frame_buffer.hpp"

namespace platform {

// Saves a drawn frame as a PNG file (SDL_image); false with the reason in `error`.
class PngWriter {
public:
    static bool Save(const FrameBuffer& frame, const std::filesystem::path& path, std::string& error);
};

}  // namespace platform
