#pragma once
#include <string>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/letterbox.hpp"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

// A resizable desktop window showing frames drawn in memory, letterboxed to the reference
// screen's 9:16 with black bars. Frames are copied straight onto the window's own surface:
// no graphics driver is loaded for one picture a frame. SDL's video subsystem must be
// running (SdlLibrary::Use::Window).
class SdlWindow {
public:
    static constexpr int DEFAULT_WIDTH = 540;  // the 1080 x 1920 reference screen halved
    static constexpr int DEFAULT_HEIGHT = 960;

    SdlWindow(const std::string& title, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    unsigned id() const;

    // Window size in the units of mouse events, and the game's box in them.
    void Size(int& width, int& height) const;
    Letterbox letterbox() const;
    // The game's box in drawable pixels: the size a frame should be drawn at.
    Letterbox drawableBox() const;

    void Present(const FrameBuffer& frame);
    // The window changed size: its next surface gets its bars painted again.
    void OnResized() { _barsPaintedOn = nullptr; }

private:
    // Rows straight into a 32-bit surface of the same channel order; false when it is not one.
    bool CopyRows(const FrameBuffer& frame, SDL_Surface* screen, const Letterbox& box);

    SDL_Window* _window = nullptr;
    std::string _error;
    // The surface whose bars were last painted black: a new one (a resize) needs them again.
    const void* _barsPaintedOn = nullptr;
    int _barsWidth = 0, _barsHeight = 0;
};

}  // namespace platform
