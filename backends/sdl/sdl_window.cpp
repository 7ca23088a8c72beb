#include "backends/sdl/sdl_window.hpp"

#include <SDL.h>

#include <cstring>

namespace platform {

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // The window's plain framebuffer, not one made of a graphics-driver texture: loading a
    // driver costs far more memory than copying one picture a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(_window, 90, 160);
    if (!SDL_GetWindowSurface(_window)) _error = std::string("cannot draw into the window: ") + SDL_GetError();
}

SdlWindow::~SdlWindow() {
    if (_window) SDL_DestroyWindow(_window);
}

unsigned SdlWindow::id() const { return _window ? SDL_GetWindowID(_window) : 0; }

void SdlWindow::Size(int& width, int& height) const {
    width = height = 1;
    if (_window) SDL_GetWindowSize(_window, &width, &height);
}

Letterbox SdlWindow::letterbox() const {
    int w, h;
    Size(w, h);
    return Letterbox::Fit(w, h);
}

Letterbox SdlWindow::drawableBox() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSizeInPixels(_window, &w, &h);
    if (w <= 0 || h <= 0) Size(w, h);
    return Letterbox::Fit(w, h);
}

bool SdlWindow::CopyRows(const FrameBuffer& frame, SDL_Surface* screen, const Letterbox& box) {
    const Uint32 format = screen->format->format;
    // Both keep blue in the low byte and red above green; the top byte is not shown.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (box.width != frame.width() || box.height != frame.height()) return false;
    if (box.x < 0 || box.y < 0 || box.x + box.width > screen->w || box.y + box.height > screen->h) return false;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width()) * sizeof(Pixel);
    auto* to = static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(box.y) * screen->pitch +
               static_cast<std::ptrdiff_t>(box.x) * 4;
    for (int y = 0; y < frame.height(); ++y, to += screen->pitch)
        std::memcpy(to, frame.pixels() + static_cast<std::size_t>(y) * frame.width(), rowBytes);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

void SdlWindow::Present(const FrameBuffer& frame) {
    if (!_window) return;
    // Asked for every frame: a resize replaces the surface.
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    if (!screen) return;
    const Letterbox box = Letterbox::Fit(screen->w, screen->h);
    // The usual case: the frame is drawn at the box's size, so its rows are copied as they are
    // and the bars, which nothing draws over, are painted once per surface.
    if (_barsPaintedOn != screen || _barsWidth != screen->w || _barsHeight != screen->h) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        _barsPaintedOn = screen;
        _barsWidth = screen->w;
        _barsHeight = screen->h;
    }
    if (CopyRows(frame, screen, box)) {
        SDL_UpdateWindowSurface(_window);
        return;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels()), frame.width(),
                                                              frame.height(), 32, frame.pitchBytes(),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    SDL_Rect dst{box.x, box.y, box.width, box.height};
    if (box.width == frame.width() && box.height == frame.height()) SDL_BlitSurface(picture, nullptr, screen, &dst);
    else SDL_BlitScaled(picture, nullptr, screen, &dst);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(_window);
}

}  // namespace platform
