/*
 * Wraps the frame's memory in a temporary SDL surface and has SDL_image write it out as a PNG.
 */
#include "backends/sdl/png_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool PngWriter::Save(const FrameBuffer& frame, const std::filesystem::path& path, std::string& error) {
    // The surface borrows the pixels without copying them. SDL asks for a mutable pointer, but
    // saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels()), frame.width(),
                                                              frame.height(), 32, frame.pitchBytes(),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot wrap the frame: ") + SDL_GetError();
        return false;
    }
    const int status = IMG_SavePNG(surface, path.string().c_str());
    // Frees only the wrapper, before the status check so that both outcomes release it.
    SDL_FreeSurface(surface);
    if (status != 0) {
        error = "cannot write " + path.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
