#include "backends/sdl/sdl_window.hpp"

#include <SDL.h>

namespace platform {

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(_window, 90, 160);
    // Any renderer will do: it only copies a finished picture. Pacing is ours, not vsync's.
    _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) _error = std::string("cannot draw into the window: ") + SDL_GetError();
}

SdlWindow::~SdlWindow() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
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
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (w <= 0 || h <= 0) Size(w, h);
    return Letterbox::Fit(w, h);
}

void SdlWindow::Present(const FrameBuffer& frame) {
    if (!_renderer) return;
    if (!_texture || _textureWidth != frame.width() || _textureHeight != frame.height()) {
        if (_texture) SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        _textureWidth = frame.width();
        _textureHeight = frame.height();
        if (!_texture) return;
    }
    SDL_UpdateTexture(_texture, nullptr, frame.pixels(), frame.pitchBytes());
    const Letterbox box = drawableBox();
    const SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, &dst);
    SDL_RenderPresent(_renderer);
}

}  // namespace platform
