#include "backends/sdl/sdl_window.hpp"

#include <SDL.h>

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

void SdlWindow::Present(const FrameBuffer& frame) {
    if (!_window) return;
    // Asked for every frame: a resize replaces the surface.
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    if (!screen) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels()), frame.width(),
                                                              frame.height(), 32, frame.pitchBytes(),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    const Letterbox box = Letterbox::Fit(screen->w, screen->h);
    SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    if (box.width == frame.width() && box.height == frame.height()) SDL_BlitSurface(picture, nullptr, screen, &dst);
    else SDL_BlitScaled(picture, nullptr, screen, &dst);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(_window);
}

}  // namespace platform
